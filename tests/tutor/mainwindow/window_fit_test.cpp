// Every window of the tutor on a school's 1024 x 768 screen: no window is larger than the screen,
// no control hangs outside its window, and every text fits the control that shows it: the tabs
// of the main window one by one, the status bar's panels, and each dialog. The pictures are
// written when FINGERDANS_SCREENSHOT_DIR names a folder.
#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>

#include "common/widgets/Artwork.h"
#include "tests/support/WindowFit.h"
#include "tests/tutor/mainwindow/ProgramFolderTest.h"
#include "tutor/keyboard/DrillTab.h"
#include "tutor/keyboard/KeyboardGuide.h"
#include "tutor/mainwindow/ExercisePage.h"
#include "tutor/mainwindow/MainWindowRules.h"
#include "tutor/mainwindow/PanelBar.h"
#include "tutor/mainwindow/SplashWindow.h"
#include "tutor/mainwindow/TAboutBox.h"
#include "tutor/mainwindow/TForm1.h"
#include "tutor/mainwindow/TypingField.h"
#include "tutor/settings/SettingsTab.h"
#include "tutor/users/TFormBrugere.h"
#include "tutor/users/TFormNavn.h"

namespace fd {
namespace {

// Every panel of the status bar shows its whole text.
QStringList panelProblems(const PanelBar& bar) {
  QStringList problems;
  // Ends up holding the right edge of the last panel, which is then compared with the bar's width.
  int right = 0;
  for (int i = 0; i < int(mainwindow::kPanelWidths.size()); ++i) {
    const QRect cell = bar.panelRect(i);
    // The text margin is taken off both sides of the panel.
    const int room = cell.width() - 2 * PanelBar::kTextMargin;
    // A text fits only if elidedText returns it unchanged; otherwise the message gives the pixels
    // the text needs and the pixels it has.
    if (bar.fontMetrics().elidedText(bar.panelText(i), Qt::ElideRight, room) != bar.panelText(i)) {
      problems << QStringLiteral("status bar panel %1: \"%2\" needs %3 pixels, has %4")
                      .arg(i)
                      .arg(bar.panelText(i))
                      .arg(bar.fontMetrics().horizontalAdvance(bar.panelText(i)))
                      .arg(room);
    }
    right = cell.right();
  }
  // QRect::right() is left + width − 1, so right ≥ width means the last panel runs past the bar.
  // For example, a width of 800 and a right edge of 805 gives 805 − 800 + 1 = 6 pixels.
  if (right >= bar.width()) {
    problems << QStringLiteral("status bar: the panels run %1 pixels past its end")
                    .arg(right - bar.width() + 1);
  }
  return problems;
}

// Each test starts from a fresh main window with the exercise texts loaded; no pupil is signed in
// until signIn is called.
class WindowFitTest : public test::ProgramFolderTest {
 protected:
  std::unique_ptr<TForm1> window;

  void SetUp() override {
    test::ProgramFolderTest::SetUp();
    window = std::make_unique<TForm1>(folder, QStringLiteral("TASTO.INI"), prompter);
    window->loadExerciseTexts();
  }

  // A pupil with a name of the longest length the sign-in takes.
  void signIn() {
    const SignedInPupil pupil{
        .name = QStringLiteral("Mads Emil Kristensen"),
        .className = QStringLiteral("10ABC"),
        .statisticsFolder = folder,
        .top20Folder = folder,
        .files =
            PupilFiles(folder, QStringLiteral("Mads Emil Kristensen"), QStringLiteral("10ABC")),
        .tables = {},
        .settings = std::nullopt,
        .password = QStringLiteral("hemmelig"),
        .screenAnswer = {},
    };
    Q_EMIT window->FormNavn->signedIn(pupil);
  }

  // The problems are joined and compared with "", so a failure prints every problem on its own
  // line. more carries problems the caller found itself, such as those of the status bar panels.
  static void expectFits(QWidget* shown, const QString& picture, QStringList more = {}) {
    test::savePicture(shown, picture);
    EXPECT_EQ((test::fitProblems(shown) + more).join(u'\n').toStdString(), "")
        << picture.toStdString();
  }
};

TEST_F(WindowFitTest, MainWindowWithEachTab) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // The first picture is taken before sign-in, with the sign-in dialog still on the window.
  expectFits(window.get(), QStringLiteral("main-sign-in"), panelProblems(*window->StatusBar1));
  window->FormNavn->hide();
  signIn();
  // Panel 5 gets a text so that its width is checked against something shown.
  window->StatusBar1->setPanelText(5, QStringLiteral("CAPS"));
  const std::vector<std::pair<QWidget*, const char*>> tabs = {
      {window->TabSheet1, "main-a"},        {window->TabSheet5, "main-b"},
      {window->TabSheet3, "main-drills"},   {window->TabSheet2, "main-typing"},
      {window->TabSheet4, "main-settings"},
  };
  for (const auto& [tab, picture] : tabs) {
    window->PgCoOevelse->setCurrentWidget(tab);
    expectFits(window.get(), QString::fromLatin1(picture), panelProblems(*window->StatusBar1));
  }
  // The number drill shows the numeric pad; the German exercise names its keyboard.
  window->PgCoOevelse->setCurrentWidget(window->TabSheet3);
  // On the drill tab, the 7 key switches the keyboard guide to its numeric pad, which is asserted
  // before the picture.
  QTest::keyClick(window->TabSheet3->BitBtnStatistik, Qt::Key_7, Qt::NoModifier);
  ASSERT_TRUE(window->Keyboard->numericPadMode());
  expectFits(window.get(), QStringLiteral("main-number-drill"), panelProblems(*window->StatusBar1));
  window->StatusBar1->setPanelText(4, QStringLiteral("Tysk tastatur"));
  // The trailing spaces are part of the text, so they count toward the width panel 0 must hold.
  window->StatusBar1->setPanelText(0, QStringLiteral("Skrivemaskinens historie     "));
  window->StatusBar1->setPanelText(1, QStringLiteral("Serie 10"));
  EXPECT_EQ(panelProblems(*window->StatusBar1).join(u'\n').toStdString(), "");
}

TEST_F(WindowFitTest, StatusBarPanelsOnTheNarrowestWindow) {
  // Resizing to the minimum size before showing tests the panels at the narrowest the window
  // allows.
  window->resize(window->minimumSize());
  signIn();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  EXPECT_EQ(panelProblems(*window->StatusBar1).join(u'\n').toStdString(), "");
}

TEST_F(WindowFitTest, EveryDialogOfTheTutor) {
  signIn();
  std::vector<std::pair<QWidget*, QString>> windows;
  // Every dialog owned by the main window is collected, named by its object name. The splash, the
  // about box and the pupil list are not its children, so they are added by hand.
  for (QDialog* dialog : window->findChildren<QDialog*>()) {
    windows.emplace_back(dialog, dialog->objectName());
  }
  SplashWindow splash(builtArtwork(QString::fromLatin1(kEmblemResource), kEmblemSize));
  windows.emplace_back(&splash, QStringLiteral("splash"));
  TAboutBox about;
  windows.emplace_back(&about, QStringLiteral("about"));
  TFormBrugere pupils(window->session(),
                      {{QStringLiteral("Mads Emil Kristensen"), QStringLiteral("10ABC")},
                       {QStringLiteral("Anna Bo"), QStringLiteral("4A")}});
  windows.emplace_back(&pupils, QStringLiteral("pupil-list"));
  // Requiring at least ten windows makes the test fail if the dialogs stop being found as
  // children.
  ASSERT_GE(windows.size(), 10u);
  for (const auto& [shown, name] : windows) {
    shown->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown)) << name.toStdString();
    expectFits(shown, QStringLiteral("dialog-") + name);
    // Each window is hidden again before the next one is shown and measured.
    shown->hide();
  }
}

}  // namespace
}  // namespace fd
