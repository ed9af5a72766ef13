// The tutor's start and its painting while a pupil types: the sign-in comes before the rest of
// the main window, the fixed pictures come ready-drawn from the resources, and a keystroke paints
// the typing field before the keys it changes, without repainting what lies behind the keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "common/widgets/Application.h"
#include "common/widgets/Artwork.h"
#include "common/widgets/ColouredKeyButton.h"
#include "common/widgets/DotMatrixLabel.h"
#include "tests/tutor/mainwindow/ProgramFolderTest.h"
#include "tutor/keyboard/KeyboardGuide.h"
#include "tutor/mainwindow/ExercisePage.h"
#include "tutor/mainwindow/MainWindowRules.h"
#include "tutor/mainwindow/SplashWindow.h"
#include "tutor/mainwindow/TForm1.h"
#include "tutor/mainwindow/TypingField.h"
#include "tutor/settings/SettingsTab.h"
#include "tutor/settings/TestSound.h"
#include "tutor/users/TFormNavn.h"

namespace fd {
namespace {

using namespace Qt::StringLiterals;
using StartTest = test::ProgramFolderTest;

SignedInPupil pupilIn(const QString& folder) {
  return {.name = u"Anna Bo"_s,
          .className = u"7A"_s,
          .statisticsFolder = folder,
          .top20Folder = folder,
          .files = PupilFiles(folder, u"Anna Bo"_s, u"7A"_s),
          .tables = {},
          .settings = std::nullopt,
          .password = u"hemmelig"_s,
          .screenAnswer = {}};
}

TEST_F(StartTest, TheSignInComesFirstAndTheRestOfTheWindowWithTheSignIn) {
  TForm1 window(folder, u"TASTO.INI"_s, prompter, nullptr, TForm1::Build::SignInFirst);
  window.loadExerciseTexts();
  // The frame is there: the tool bar with its pictures, and the sign-in dialog.
  ASSERT_NE(window.FormNavn, nullptr);
  EXPECT_FALSE(window.zIconColBtnTop20->icon().isNull());
  window.show();
  window.FormNavn->show();
  QTest::qWait(100);
  // While the pupil signs in, the pages and the other dialogs do not exist yet.
  EXPECT_FALSE(window.complete());
  EXPECT_EQ(window.PgCoOevelse, nullptr);
  EXPECT_EQ(window.FormFortsaet, nullptr);

  Q_EMIT window.FormNavn->signedIn(pupilIn(folder));
  EXPECT_TRUE(window.complete());
  EXPECT_TRUE(window.PgCoOevelse->isVisible());
  EXPECT_EQ(window.PgCoOevelse->currentWidget(), window.TabSheet1);
  EXPECT_NE(window.FormFortsaet, nullptr);
  EXPECT_EQ(window.TabSheet4->testSound().wave(), QUrl(u"qrc:/tutor/sounds/fejl.wav"_s));
  window.TabSheet1->BtHentOK->click();
  EXPECT_EQ(window.LbTekst->text(), "fj dk 1");
}

TEST_F(StartTest, WhatTheMenuNeedsBeforeTheSignInIsBuiltOnDemand) {
  TForm1 window(folder, u"TASTO.INI"_s, prompter, nullptr, TForm1::Build::SignInFirst);
  window.show();
  // "Version" shows the version label in the middle of the empty window.
  window.VersionsNrClick();
  ASSERT_NE(window.zcDotLabelVersion, nullptr);
  EXPECT_TRUE(window.zcDotLabelVersion->isVisible());
  // The label belongs to the rest of the window, which came with it.
  EXPECT_TRUE(window.complete());
  EXPECT_FALSE(window.PgCoOevelse->isVisible());
}

TEST(Artwork, TheTutorsPicturesAreInTheResourcesAtTheirSizes) {
  for (const ToolIcon kind : kToolIcons) {
    // The stored pixels are the drawing's, to the byte.
    const QImage icon = builtArtwork(toolIconResource(kind), {kToolIconSize, kToolIconSize});
    ASSERT_FALSE(icon.isNull()) << toolIconName(kind).toStdString();
    EXPECT_EQ(rawArtwork(icon), rawArtwork(toolIcon(kind).pixmap(64, 64).toImage()))
        << toolIconName(kind).toStdString();
  }
  const QImage emblem = builtArtwork(QString::fromLatin1(kEmblemResource), kEmblemSize);
  EXPECT_EQ(rawArtwork(emblem), rawArtwork(fd::emblem(kEmblemSize).toImage()));
  // A resource of another size is refused rather than read past its end.
  EXPECT_TRUE(builtArtwork(QString::fromLatin1(kEmblemResource), {401, 250}).isNull());
  // The splash shown before the toolkit starts is the splash window's own drawing, so a start
  // with it and one with the window itself look the same; a picture whose stated size does not
  // match its bytes is refused.
  SplashWindow splash(emblem);
  EXPECT_EQ(builtPicture(QString::fromLatin1(kSplashResource)),
            splash.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
  EXPECT_TRUE(builtPicture(QString::fromLatin1(kEmblemResource)).isNull());
}

// Both kinds of splash fade the same way: from 255 down to 5 in steps of 5, then they end, once.
TEST(SplashFade, StepsDownByFiveToFiveThenEndsOnce) {
  QList<int> steps;
  int ends = 0;
  SplashFade fade([&steps](int opacity) { steps << opacity; }, [&ends] { ++ends; });
  fade.start();
  ASSERT_TRUE(QTest::qWaitFor([&ends] { return ends > 0; }, 5000));
  QTest::qWait(60);
  QList<int> expected;
  for (int opacity = 250; opacity >= 5; opacity -= 5) {
    expected << opacity;
  }
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(ends, 1);
}

// A tool bar too narrow for its entries shows its extension button with Qt's own picture, read
// when it is drawn, without loading the image format plugins.
TEST(Artwork, TheExtensionButtonIsDrawnWithoutTheImagePlugins) {
  const auto pluginsMapped = [] {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
  };
  if (pluginsMapped()) {
    GTEST_SKIP() << "an earlier test of this process loaded the image plugins";
  }
  setUpApplication(*qApp, "Tasto");
  QToolBar bar;
  for (int i = 0; i < 20; ++i) {
    bar.addAction(QStringLiteral("Punkt %1").arg(i));
  }
  bar.resize(80, 40);
  bar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  QToolButton* extension = nullptr;
  for (QToolButton* button : bar.findChildren<QToolButton*>()) {
    if (qstrcmp(button->metaObject()->className(), "QToolBarExtension") == 0) {
      extension = button;
    }
  }
  ASSERT_NE(extension, nullptr);
  ASSERT_TRUE(extension->isVisible());
  extension->grab();
  EXPECT_EQ(extension->icon().availableSizes().size(), 3);
  EXPECT_FALSE(extension->icon().pixmap(16, 16).isNull());
  EXPECT_FALSE(pluginsMapped());
}

// A field as the style draws it, on the page's colour.
class StyleDrawnField : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void paintEvent(QPaintEvent* event) override {
    {
      QPainter corners(this);
      corners.fillRect(event->rect(), palette().window());
    }
    QLineEdit::paintEvent(event);
  }
};

// The typing field keeps its frame as a picture; it must look exactly like a field the style
// draws, with and without the focus, also when the kept picture is used again after a keystroke.
TEST(TypingFieldLook, TheKeptFrameLooksLikeTheStylesOwn) {
  QApplication::setCursorFlashTime(0);  // a steady cursor
  QWidget page;
  page.resize(700, 150);
  QPushButton elsewhere(u"OK"_s, &page);
  TypingField field(&page);
  StyleDrawnField plain(&page);
  for (QLineEdit* edit : {static_cast<QLineEdit*>(&field), static_cast<QLineEdit*>(&plain)}) {
    QFont font = edit->font();
    font.setPixelSize(22);
    edit->setFont(font);
    edit->resize(640, 36);
  }
  field.move(0, 50);
  plain.move(0, 100);
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
  const auto look = [](QLineEdit* edit, QWidget* focus) {
    focus->setFocus();
    return edit->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  for (const QString& text : {u"Fingerdans"_s, u"Fingerdans æøå"_s}) {
    field.setText(text);
    plain.setText(text);
    EXPECT_EQ(look(&field, &elsewhere), look(&plain, &elsewhere)) << text.toStdString();
    EXPECT_EQ(look(&field, &field), look(&plain, &plain)) << text.toStdString();
  }
}

// A character typed at the end is on the screen before the event loop runs again, and what the
// field paints afterwards is the same picture: drawn ahead with the font the tutor types in, after
// texts typed key by key over kerned pairs, Danish letters, descenders and spaces; near the right
// edge, where the field scrolls, nothing is drawn ahead.
TEST(TypingFieldLook, ACharacterDrawnAheadIsWhatTheFieldPaintsAfterIt) {
  QWidget page;
  page.resize(700, 100);
  // The focus stays on the button, so the field paints no blinking caret to compare.
  QPushButton elsewhere(u"OK"_s, &page);
  TypingField field(&page);
  field.setFont(mainwindow::typingFont(20));
  field.setGeometry(20, 40, 640, 40);
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  elsewhere.setFocus();
  const auto onScreen = [&] {
    const auto* picture = static_cast<const QImage*>(page.backingStore()->paintDevice());
    return picture->copy(QRect(field.pos(), field.size()));
  };
  const QString nearTheEdge = u"Fingerdans for alle elever i hele landet, hver eneste"_s;
  struct Case {
    QString before;
    QString typed;
    bool ahead;
  };
  const Case cases[] = {
      {u""_s, u"F"_s, true},
      {u"T"_s, u"o"_s, true},
      {u"Fingerdans A"_s, u"V"_s, true},
      {u"AVAVA Ty, Te. Wa fj"_s, u"A"_s, true},
      {u"Fingerdans y"_s, u"."_s, true},
      {u"Bl\u00e5b\u00e6r og r\u00f8dgr\u00f8"_s, u"d"_s, true},
      {u"R\u00f8dgr\u00f8d med "_s, u"\u00c6"_s, true},
      {u"Jeg og jagt"_s, u"j"_s, true},
      {u"Fingerdans"_s, u" "_s, false},
      {nearTheEdge, u"x"_s, false},
  };
  const auto check = [&](const Case& c) {
    field.clear();
    QTest::keyClicks(&field, c.before);
    QTest::qWait(30);
    const QImage before = onScreen();
    QTest::keyClicks(&field, c.typed);
    const QImage ahead = onScreen();
    QTest::qWait(30);
    const QImage after = onScreen();
    const std::string name = (c.before + u'|' + c.typed).toStdString();
    ASSERT_EQ(field.text(), c.before + c.typed) << name;
    EXPECT_EQ(ahead != before, c.ahead) << name;
    if (c.ahead) {
      EXPECT_EQ(ahead, after) << name;
    }
  };
  for (const Case& c : cases) {
    check(c);
  }
  // The same letters in another size (the drills' font): nothing laid out for the first is used.
  field.setFont(mainwindow::typingFont(14));
  check(cases[2]);
  check(cases[3]);
}

// The field takes a character key without modifiers itself, even where the window has it as a
// shortcut; a key with Alt stays the window's shortcut.
TEST(TypingFieldKeys, CharacterKeysAreTypedAndAltKeysStayShortcuts) {
  QWidget page;
  TypingField field(&page);
  int plain = 0;
  int withAlt = 0;
  QShortcut x(QKeySequence(u"X"_s), &page, [&] { ++plain; });
  QShortcut altX(QKeySequence(u"Alt+X"_s), &page, [&] { ++withAlt; });
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
  field.setFocus();
  QTest::keyClick(&field, Qt::Key_X);
  QTest::keyClick(&field, 'X', Qt::ShiftModifier);
  QTest::keyClick(&field, Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(field.text(), u"xX"_s);
  EXPECT_EQ(plain, 0);
  EXPECT_EQ(withAlt, 1);
}

// Notes the widgets painted, in order, with a null entry where a new round of repainting (and
// of sending the pictures to the screen) begins.
class PaintLog : public QObject {
 public:
  QList<QWidget*> painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      painted << static_cast<QWidget*>(watched);
    } else if (event->type() == QEvent::UpdateRequest && watched->isWidgetType() &&
               static_cast<QWidget*>(watched)->isWindow()) {
      painted << nullptr;
    }
    return false;
  }
};

TEST_F(StartTest, AKeystrokePaintsTheFieldFirstAndOnlyTheKeysItChanges) {
  TForm1 window(folder, u"TASTO.INI"_s, prompter);
  window.loadExerciseTexts();
  Q_EMIT window.FormNavn->signedIn(pupilIn(folder));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.TabSheet1->BtHentOK->click();
  window.Edit1->setFocus();
  QTest::qWait(50);

  ColouredKeyButton* f = window.Keyboard->PanelTastatur->button(u"zBtF"_s);
  ColouredKeyButton* x = window.Keyboard->PanelTastatur->button(u"zBtX"_s);
  ASSERT_TRUE(f && x);
  const QColor resting = f->faceColour();

  PaintLog log;
  qApp->installEventFilter(&log);
  // "x" where "f" is expected: the field takes it, "f" is marked as the key to use and "x" as
  // the wrong one. The marks are set at once and painted after the field.
  QTest::keyClick(window.Edit1, 'x');
  EXPECT_NE(f->faceColour(), resting);
  EXPECT_NE(x->faceColour(), resting);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return log.painted.contains(f) && log.painted.contains(x); }, 2000));
  qApp->removeEventFilter(&log);

  // The field in one round, the keys in a later one, although the keys were changed first.
  const qsizetype field = log.painted.indexOf(window.Edit1);
  ASSERT_GE(field, 0);
  const qsizetype nextRound = log.painted.indexOf(nullptr, field);
  ASSERT_GT(nextRound, field);
  EXPECT_GT(log.painted.indexOf(f), nextRound);
  EXPECT_GT(log.painted.indexOf(x), nextRound);
  // Behind the field and the keys nothing is repainted: not the keyboard's frame, not the page.
  for (QWidget* behind :
       {static_cast<QWidget*>(window.Keyboard->PanelTastatur),
        static_cast<QWidget*>(window.Keyboard), window.TabSheet2, window.centralWidget()}) {
    EXPECT_FALSE(log.painted.contains(behind)) << behind->objectName().toStdString();
  }
}

}  // namespace
}  // namespace fd
