/*
 * Drives the settings tab through its named widgets, with a scripted prompter, a display switch
 * fed a recorded screen size and no real waits. The tests check that each control exists and has a
 * name, that typing, clicks and suggestions pass through the same order check and just-chosen mark
 * as the logic beneath, and that changes are signalled to the main window. They also check that
 * saving and signing in again reproduce the same controls, that a new pupil on another screen is
 * asked in the resolution dialog, and that the sound test returns quickly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include "common/fs/FileIo.h"
#include "common/platform/DisplayMode.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"
#include "common/text/TextLines.h"
#include "common/widgets/ColourCombo.h"
#include "common/widgets/GradientBackground.h"
#include "support/ModalDialogs.h"
#include "tutor/settings/SettingsTab.h"
#include "tutor/settings/TFormOploesning.h"
#include "tutor/settings/TestSound.h"

namespace fd {
namespace {

// The recorded mode makes the screen look like the given size, 1280 x 1024 unless a test passes
// another, and the sleep function handed to the switch does nothing.
struct Tab {
  explicit Tab(QSize screen = {1280, 1024}) {
    display.setRecordedMode({screen.width(), screen.height(), qint64(1) << 24, 60});
  }
  ScriptedPrompter prompter;
  NoDisplayModes desktop;
  DisplayModeSwitch display{desktop, [](std::chrono::milliseconds) {}};
  // Declared last because members are built in declaration order, so prompter and display exist
  // before the tab takes them.
  SettingsTab tab{prompter, display};
};

// What a pupil sees on the tab, control by control.
struct Shown {
  bool keyboard, flash, plain;
  int sound, video, oneLine, suggestion;
  ColourRef top, bottom;
  std::array<int, 4> spins;
  // The defaulted comparison lets a whole tab's state be compared in one EXPECT_EQ, as the
  // round-trip test does.
  friend bool operator==(const Shown&, const Shown&) = default;
};

// checkedId gives -1 for a group with no button checked, so an empty group shows as -1 here.
Shown shown(const SettingsTab& t) {
  return {
      t.ChBoxTastatur->isChecked(),
      t.ChBoxAktiverTast->isChecked(),
      t.ChBoxDefaultFarve->isChecked(),
      t.soundButtons()->checkedId(),
      t.videoButtons()->checkedId(),
      t.oneLineButtons()->checkedId(),
      t.suggestionButtons()->checkedId(),
      t.zcColorComboFarveTop->colour(),
      t.zcColorComboFarveBund->colour(),
      {t.SeHastGroen->value(), t.SeHastGul->value(), t.SeFEjlGroen->value(), t.SeFejlGul->value()}};
}

// Selecting all first makes the typed characters replace the old value, and Return ends the edit
// so the spin box commits it and the order check runs.
void typeInto(QSpinBox* spin, const QString& text) {
  spin->setFocus();
  spin->findChild<QLineEdit*>()->selectAll();
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(spin, &press);
  }
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(spin, &enter);
}

// Sends only a mouse press, 3 pixels in from the lower right corner, with no release.
void clickOn(QWidget* widget) {
  const QPointF at(widget->width() - 3, widget->height() - 3);
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
}

// A widget counts as named when it has an accessible name or a tool tip, or is a button or group
// box, which carry their own text.
TEST(SettingsTab, EveryNamedControlIsThere) {
  Tab t;
  EXPECT_EQ(t.tab.objectName(), QStringLiteral("TabSheet4"));
  for (const char* name :
       {"GroupBox1", "ChBoxTastatur", "ChBoxAktiverTast", "RadioGroupLyd", "Image3", "RgVideo",
        "RgOneLine", "GbBaggrundsFarve", "zcColorComboFarveTop", "zcColorComboFarveBund",
        "ChBoxDefaultFarve", "zGradBtnVisBaggrund", "GbGraensVaerdier", "SeHastGroen", "SeHastGul",
        "SeFEjlGroen", "SeFejlGul", "RgForeslaaVaerdi", "KnGem"}) {
    QWidget* w = t.tab.findChild<QWidget*>(QLatin1String(name));
    ASSERT_NE(w, nullptr) << name;
    const bool named = !w->accessibleName().isEmpty() || !w->toolTip().isEmpty() ||
                       qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w);
    EXPECT_TRUE(named) << name;
  }
  EXPECT_EQ(t.tab.KnGem->text(), QStringLiteral("Gem indstillinger"));
  EXPECT_EQ(t.tab.RgForeslaaVaerdi->title(), QStringLiteral(" Foreslå værdi "));
  EXPECT_EQ(t.tab.suggestionButtons()->button(2)->text(), QStringLiteral("Ø&vede"));
  EXPECT_EQ(t.tab.ChBoxDefaultFarve->text(), QStringLiteral(" Ingen farve"));
  EXPECT_EQ(t.tab.Image3->toolTip(), QStringLiteral("Test lyden"));
}

// Typing 70 into yellow speed while green holds 60 ends at 59, green minus one, and green itself
// does not move.
TEST(SettingsTab, TypedYellowSpeedAboveGreenIsPutBelowIt) {
  Tab t;
  t.tab.show();
  typeInto(t.tab.SeHastGul, QStringLiteral("70"));
  EXPECT_EQ(t.tab.SeHastGul->value(), 59);
  EXPECT_EQ(t.tab.SeHastGroen->value(), 60);
}

TEST(SettingsTab, SuggestionFillsTheFieldsAndReportsTheThresholds) {
  Tab t;
  t.tab.show();
  std::optional<ThresholdSet> reported;
  QObject::connect(&t.tab, &SettingsTab::thresholdsChanged,
                   [&](const ThresholdSet& s) { reported = s; });
  t.tab.SeHastGroen->setValue(45);  // a plain change: no new threshold set
  EXPECT_FALSE(reported);

  t.tab.suggestionButtons()->button(2)->click();  // "Ø&vede"
  EXPECT_EQ(shown(t.tab).spins, (std::array<int, 4>{150, 120, 10, 15}));
  ASSERT_TRUE(reported);
  EXPECT_EQ(*reported, (ThresholdSet{120, 150, 15, 10}));

  // Right after the choice the fields are not checked; a click on the speed box ends that.
  t.tab.SeHastGul->setValue(200);
  EXPECT_EQ(t.tab.SeHastGul->value(), 200);
  // Pressing on the speed group box clears the mark, so 250 is pulled down to green 150 minus one,
  // 149.
  clickOn(t.tab.GbHastighed);
  t.tab.SeHastGul->setValue(250);
  EXPECT_EQ(t.tab.SeHastGul->value(), 149);
}

// The window is made active because setFocus only moves focus at once in an active window; moving
// focus from the first suggestion button to a field clears the mark.
TEST(SettingsTab, LeavingTheSuggestionGroupSwitchesTheCheckOn) {
  Tab t;
  t.tab.show();
  QApplication::setActiveWindow(&t.tab);
  QAbstractButton* beginners = t.tab.suggestionButtons()->button(0);
  beginners->setFocus();
  beginners->click();
  ASSERT_TRUE(t.tab.logic().suggestionJustChosen());
  t.tab.SeFejlGul->setFocus();
  EXPECT_FALSE(t.tab.logic().suggestionJustChosen());
}

// The tab is never shown, yet clicks still emit. Keyboard and flash start ticked, so one click
// each reports 0; ticking Ingen farve reports the starting blue over black as plain, and picking
// Rød reports the new top at once.
TEST(SettingsTab, ControlChangesAreReportedToTheMainWindow) {
  Tab t;
  QStringList heard;
  QObject::connect(&t.tab, &SettingsTab::keyboardShownChanged,
                   [&](bool on) { heard << QStringLiteral("keyboard %1").arg(on); });
  QObject::connect(&t.tab, &SettingsTab::flashKeysChanged,
                   [&](bool on) { heard << QStringLiteral("flash %1").arg(on); });
  QObject::connect(&t.tab, &SettingsTab::soundChoiceChanged,
                   [&](SoundChoice s) { heard << QStringLiteral("sound %1").arg(int(s)); });
  QObject::connect(
      &t.tab, &SettingsTab::backgroundChanged,
      [&](const QColor& top, const QColor& bottom, bool plain) {
        heard << QStringLiteral("background %1 %2 %3").arg(top.name(), bottom.name()).arg(plain);
      });
  t.tab.ChBoxTastatur->click();
  t.tab.ChBoxAktiverTast->click();
  t.tab.soundButtons()->button(2)->click();
  t.tab.ChBoxDefaultFarve->click();
  t.tab.zcColorComboFarveTop->setCurrentIndex(
      t.tab.zcColorComboFarveTop->findText(QStringLiteral("Rød")));
  EXPECT_EQ(heard,
            (QStringList{QStringLiteral("keyboard 0"), QStringLiteral("flash 0"),
                         QStringLiteral("sound 2"), QStringLiteral("background #0000ff #000000 1"),
                         QStringLiteral("background #ff0000 #000000 1")}));
  // The preview follows the boxes.
  EXPECT_EQ(t.tab.zGradBtnVisBaggrund->startColour(), QColor(Qt::red));
  EXPECT_TRUE(t.tab.zGradBtnVisBaggrund->plain());
}

// Sets the controls away from their start, saves, parses the written file and signs a second tab
// in with it; both tabs must then show the same controls and thresholds, and the password must
// read back.
TEST(SettingsTab, SaveParseApplyGivesTheSameControls) {
  QTemporaryDir dir;
  const PupilFiles files(dir.path() + QDir::separator(), QStringLiteral("Bo"),
                         QStringLiteral("5B"));
  ASSERT_TRUE(writeFileAtomically(files.path(PupilFile::Settings),
                                  formatDefaultSettings(QStringLiteral("x"), QString())));
  Tab t;
  t.tab.setPupil(files);
  t.tab.setCurrentPassword(QStringLiteral("kode7"));
  t.tab.ChBoxAktiverTast->click();
  t.tab.soundButtons()->button(1)->click();
  t.tab.videoButtons()->button(0)->click();
  t.tab.oneLineButtons()->button(0)->click();
  t.tab.zcColorComboFarveTop->setCurrentIndex(3);
  t.tab.zcColorComboFarveBund->setCurrentIndex(
      t.tab.zcColorComboFarveBund->findText(QStringLiteral("Himmelblå")));
  t.tab.ChBoxDefaultFarve->click();
  t.tab.SeHastGroen->setValue(110);
  t.tab.SeHastGul->setValue(75);
  // Yellow errors are set before green errors so 12 stays below 40 and neither is moved by the
  // check.
  t.tab.SeFejlGul->setValue(40);
  t.tab.SeFEjlGroen->setValue(12);

  bool firstPage = false;
  std::optional<bool> oneField;
  QObject::connect(&t.tab, &SettingsTab::firstPageRequested, [&] { firstPage = true; });
  QObject::connect(&t.tab, &SettingsTab::oneFieldChanged, [&](bool on) { oneField = on; });
  // Saving also asks for the first page and reports one-line mode, turned on above by the first
  // one-line button.
  t.tab.KnGem->click();
  EXPECT_TRUE(firstPage);
  EXPECT_EQ(oneField, true);
  EXPECT_EQ(t.prompter.texts().value(0),
            QStringLiteral("Visse ændringer træder først i kraft næste gang, programmet startes."));

  const SettingsRead read = parseSettings(*readWholeFile(files.path(PupilFile::Settings)));
  EXPECT_EQ(read.password(), QStringLiteral("kode7"));
  Tab again;
  again.tab.applySignIn(read);
  EXPECT_EQ(shown(again.tab), shown(t.tab));
  EXPECT_EQ(again.tab.thresholds(), t.tab.thresholds());
  EXPECT_TRUE(again.tab.backgroundTypePlain());
}

// No settings file was written, so save meets the deleted-file case: it shows only that question,
// creates nothing, and still asks for the first page.
TEST(SettingsTab, SaveAfterTheFileWasDeletedLeavesNoFile) {
  QTemporaryDir dir;
  Tab t;
  t.tab.setPupil(
      PupilFiles(dir.path() + QDir::separator(), QStringLiteral("Bo"), QStringLiteral("5B")));
  bool firstPage = false;
  QObject::connect(&t.tab, &SettingsTab::firstPageRequested, [&] { firstPage = true; });
  t.tab.KnGem->click();
  EXPECT_EQ(t.prompter.texts(), QStringList{QStringLiteral(" Ini-fil findes ikke ")});
  EXPECT_EQ(t.prompter.captions(), QStringList{QStringLiteral(" Filen slettet siden opstart ")});
  EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
  EXPECT_TRUE(firstPage);
}

// On 1280 x 1024 the new-pupil file opens the resolution dialog modally; the handler reads its
// label and presses Ja, giving SetResu=Yes and the first video button checked. The 1024 x 768 tab
// writes an empty SetResu with no dialog, so no handler is set for it.
TEST(SettingsTab, NewPupilOnAnotherScreenIsAskedInTheDialog) {
  Tab t({1280, 1024});
  QString label;
  test::onNextModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<TFormOploesning*>(modal);
    ASSERT_NE(dialog, nullptr);
    label = dialog->LbNuvaerendeOploesning->text();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Skærmopløsning ved start af programmet"));
    dialog->BitBtnJa->click();
  });
  const QByteArray file = t.tab.newPupilSettings(QStringLiteral("abc"));
  EXPECT_EQ(label, QStringLiteral("Nuværende skærmopløsning: 1280 x 1024"));
  EXPECT_EQ(splitLines(file).value(11), "SetResu=Yes");
  EXPECT_EQ(t.tab.screenAnswer(), QStringLiteral("Yes"));
  EXPECT_EQ(t.tab.videoButtons()->checkedId(), 0);

  Tab flat({1024, 768});
  EXPECT_EQ(splitLines(flat.tab.newPupilSettings(QStringLiteral("abc"))).value(11), "SetResu=");
}

// A click on the dialog's status bar shows one message pointing to F1.
TEST(TFormOploesning, StatusBarClickPointsToF1) {
  ScriptedPrompter prompter;
  TFormOploesning dialog(prompter);
  dialog.StatusBar1Click();
  EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Tast på funktionstasten F1")});
}

TEST(SettingsTab, SoundTestNeverBlocks) {
  Tab t;
  // The wave comes with the program, linked in from the library.
  QFile wave(t.tab.testSound().wave().toString().mid(3));
  // Dropping the first three characters of the address text leaves a path QFile can open, and the
  // RIFF header shows a wave file.
  ASSERT_TRUE(wave.open(QIODevice::ReadOnly)) << wave.fileName().toStdString();
  EXPECT_TRUE(wave.read(12).startsWith("RIFF"));
  QElapsedTimer timer;
  timer.start();
  // Four rounds of choosing a sound and pressing the test button, then one event pass, must finish
  // in under two seconds, so neither step waits for the sound to end.
  for (int id : {0, 1, 2, 0}) {
    t.tab.soundButtons()->button(id)->click();
    t.tab.Image3->click();
  }
  QCoreApplication::processEvents();
  EXPECT_LT(timer.elapsed(), 2000);
}

}  // namespace
}  // namespace fd
