/*
 * Tests the main window's pure rules: which configuration file the arguments name, which status
 * bar panel lies under an x, panel widths fitted to a bar, the client size inside a frame, the
 * first missing text file and the colours of result cells. It then drives a real TForm1 over the
 * fixture's exercise texts. The window tests cover a whole exercise typed with one mistake,
 * input-method commits, leaving with Esc and help opened from the status bar and with F1.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>

#include "common/prompts/ScriptedPrompter.h"
#include "common/text/Cp1252.h"
#include "common/text/TextLines.h"
#include "common/widgets/HelpWindow.h"
#include "tests/support/ModalDialogs.h"
#include "tests/tutor/mainwindow/ProgramFolderTest.h"
#include "tutor/mainwindow/ExercisePage.h"
#include "tutor/mainwindow/MainWindowRules.h"
#include "tutor/mainwindow/PanelBar.h"
#include "tutor/mainwindow/ResultColumns.h"
#include "tutor/mainwindow/TForm1.h"
#include "tutor/mainwindow/TypingField.h"
#include "tutor/settings/SettingsTab.h"
#include "tutor/settings/TFormOploesning.h"
#include "tutor/users/TFormNavn.h"

namespace fd {
namespace {

using mainwindow::statusPanelAt;

TEST(MainWindowRules, ConfigurationFileFromTheArguments) {
  // Only a single extra argument names the file; with none, or with more than one, the name is
  // "TASTO.INI".
  EXPECT_EQ(mainwindow::configFileName({"Tasto"}), "TASTO.INI");
  EXPECT_EQ(mainwindow::configFileName({"Tasto", "skole.ini"}), "skole.ini");
  EXPECT_EQ(mainwindow::configFileName({"Tasto", "a.ini", "b.ini"}), "TASTO.INI");
}

TEST(MainWindowRules, StatusBarPanelUnderThePointer) {
  struct Case {
    int x;
    int panel;
  };
  // With the default widths, panel 0 covers x 0 to 150 and panel 1 starts at 151; panel 6 ends at
  // 700, and any x past that gives -1. Each right edge belongs to its own panel.
  for (const Case& c : {Case{0, 0}, Case{150, 0}, Case{151, 1}, Case{200, 1}, Case{201, 2},
                        Case{651, 6}, Case{700, 6}, Case{701, -1}}) {
    EXPECT_EQ(statusPanelAt(c.x), c.panel) << c.x;
  }
}

TEST(MainWindowRules, StatusBarPanelsKeepTheDesignProportionsAndHoldTheirTexts) {
  using mainwindow::fittedPanelWidths;
  using mainwindow::PanelWidths;
  const auto total = [](const PanelWidths& w) { return std::accumulate(w.begin(), w.end(), 0); };
  // Room enough: the design widths, 1.45 times.
  EXPECT_EQ(fittedPanelWidths(2000, {}), (PanelWidths{217, 72, 290, 145, 145, 72, 72}));
  // A 1000 pixel bar whose last panel needs 90 ("F1 = Hjælp"): it gets them, from the others'
  // spare room, and a click finds the panels where they are drawn.
  const PanelWidths fitted = fittedPanelWidths(1000, {60, 50, 200, 90, 0, 40, 90});
  // The last panel gets exactly the 90 it needs and panel 2 at least its 200, with the sum kept
  // within the 1000. Given the fitted widths, statusPanelAt puts one pixel inside the right end on
  // panel 6 and one pixel past it on no panel.
  EXPECT_EQ(fitted[6], 90);
  EXPECT_GE(fitted[2], 200);
  EXPECT_LE(total(fitted), 1000);
  EXPECT_EQ(statusPanelAt(total(fitted) - 1, fitted), 6);
  EXPECT_EQ(statusPanelAt(total(fitted) + 1, fitted), -1);
  EXPECT_EQ(statusPanelAt(fitted[0] + 1, fitted), 1);
}

TEST(MainWindowRules, MainWindowWithItsFrameFitsTheScreen) {
  // A title bar of 30 pixels and borders of 4: 1024 x 740 in all, as without a window manager.
  EXPECT_EQ(mainwindow::mainWindowClientSize({4, 30, 4, 4}), QSize(1016, 706));
  // The margins 4, 30, 4 and 4 take 8 from the width and 34 from the height: 1024 - 8 = 1016 and
  // 740 - 34 = 706. With no frame the client is the whole 1024 x 740.
  EXPECT_EQ(mainwindow::mainWindowClientSize({}), QSize(1024, 740));
}

TEST(MainWindowRules, FirstMissingTextFileIsReported) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  // The B file is made in lower case, yet the report skips it and names "Korrekt.Txt", so the
  // check matches file names whatever their case.
  for (const char* name : {"OevelseA.Txt", "oevelseb.txt"}) {
    QFile f(folder + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(mainwindow::missingTextFileMessage(folder), " Tekstfilen \"Korrekt.Txt\" mangler.");
  // With two files missing, the one named is the first in the order A, B, Korrekt.
  QFile::remove(folder + "OevelseA.Txt");
  EXPECT_EQ(mainwindow::missingTextFileMessage(folder), " Tekstfilen \"OevelseA.Txt\" mangler.");

  // checkTextFiles shows the message through the prompter with its own caption, then throws
  // ProgramEnd; exactly one prompt is recorded.
  ScriptedPrompter prompter;
  EXPECT_THROW(TForm1::checkTextFiles(folder, prompter), ProgramEnd);
  ASSERT_EQ(prompter.prompts.size(), 1);
  EXPECT_EQ(prompter.prompts[0].caption, " Installationsfejl ");
}

TEST(ResultColumns, ColoursAtTheExactLimits) {
  // The limits are speed 40 and 60 and error percent 3.0 and 2.0, each inclusive. Speed 60 or
  // error 2.0 is green, 40 or 3.0 is yellow, and 39 or 3.01 is red. A speed of "0" shows "- " in
  // both cells in black, whatever the error. Errors show two decimals after a comma.
  const Thresholds t{40, 60, 3.0, 2.0};
  struct Case {
    const char* speed;
    double error;
    QString speedText, errorText;
    ResultColour speedColour, errorColour;
  };
  for (const Case& c : {
           Case{"0", 0.0, "- ", "- ", ResultColour::Black, ResultColour::Black},
           Case{"50", 2.5, "50", "2,50", ResultColour::Yellow, ResultColour::Yellow},
           Case{"60", 2.0, "60", "2,00", ResultColour::Green, ResultColour::Green},
           Case{"40", 3.0, "40", "3,00", ResultColour::Yellow, ResultColour::Yellow},
           Case{"39", 3.01, "39", "3,01", ResultColour::Red, ResultColour::Red},
           Case{"200", 0.0, "200", "0,00", ResultColour::Green, ResultColour::Green},
       }) {
    const ResultCells cells = resultCells({1, QString::fromLatin1(c.speed), "x", c.error}, t);
    EXPECT_EQ(cells.speed.text, c.speedText);
    EXPECT_EQ(cells.error.text, c.errorText);
    EXPECT_EQ(cells.speed.colour, c.speedColour) << c.speed;
    EXPECT_EQ(cells.error.colour, c.errorColour) << c.error;
  }
}

// A program folder with exercise texts whose first exercise has five short lines.
using MainWindowTest = test::ProgramFolderTest;

TEST_F(MainWindowTest, TypingAWholeExerciseThroughTheField) {
  TForm1 window(folder, QStringLiteral("TASTO.INI"), prompter);
  window.loadExerciseTexts();
  window.showPages();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The frame has the full 1024 x 740 design size, and the window cannot be shrunk below 700 x
  // 550.
  EXPECT_EQ(window.frameGeometry().size(), QSize(1024, 740));
  EXPECT_EQ(window.minimumSize(), QSize(700, 550));

  window.TabSheet1->BtHentOK->click();
  EXPECT_EQ(window.PgCoOevelse->currentWidget(), window.TabSheet2);
  EXPECT_EQ(window.LbTekst->text(), "fj dk 1");
  EXPECT_EQ(window.StatusBar1->panelText(0), "Ledetaster");
  EXPECT_EQ(window.StatusBar1->panelText(1), "Serie 1");

  window.Edit1->setFocus();
  // One wrong key inside the first line, then every line typed and ended with Enter.
  QTest::keyClicks(window.Edit1, "fx");
  QTest::keyClick(window.Edit1, Qt::Key_Backspace);
  // The "x" is counted as one error, and the Backspace leaves the count there. The field still
  // holds the "f", so the loop below types the first line from its second character.
  EXPECT_EQ(window.engine().errorCount(), 1);
  // The result dialog that follows the fifth line is left with "&Afbryd".
  QString resultCaption;
  test::onNextModal([&resultCaption](QWidget* dialog) {
    resultCaption = dialog->windowTitle();
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  for (int line = 1; line <= 5; ++line) {
    const QString text = QStringLiteral("fj dk %1").arg(line);
    QTest::keyClicks(window.Edit1, line == 1 ? text.mid(1) : text);
    QTest::keyClick(window.Edit1, Qt::Key_Return);
  }
  // The exercise has ended: judged into record 1, back on the A page.
  EXPECT_EQ(resultCaption, "Fortsæt med øvelse ---");
  EXPECT_TRUE(window.tables().resultsA[1].hasResult());
  EXPECT_EQ(window.PgCoOevelse->currentWidget(), window.TabSheet1);
  EXPECT_GT(window.tables().keyTally[6].keystrokes, 0);  // "f"
}

TEST_F(MainWindowTest, ComposedCharactersAreJudgedLikeKeyPresses) {
  TForm1 window(folder, QStringLiteral("TASTO.INI"), prompter);
  window.loadExerciseTexts();
  window.showPages();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.TabSheet1->BtHentOK->click();
  window.Edit1->setFocus();
  QTest::keyClicks(window.Edit1, "f");
  // A dead key or AltGr letter arrives as an input-method commit: a wrong one is swallowed and
  // counted, a right one is typed.
  const auto commit = [&window](const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(window.Edit1, &event);
  };
  commit(QStringLiteral("é"));
  EXPECT_EQ(window.Edit1->text(), "f");
  EXPECT_EQ(window.engine().errorCount(), 1);
  commit(QStringLiteral("j"));
  EXPECT_EQ(window.Edit1->text(), "fj");
  // The swallowed "é" does not move the position: after "f" and "j" it is 3, the place of the
  // third character.
  EXPECT_EQ(window.engine().position(), 3);
}

TEST_F(MainWindowTest, EscLeavesTheTypingForTheChoiceTab) {
  TForm1 window(folder, QStringLiteral("TASTO.INI"), prompter);
  window.loadExerciseTexts();
  window.showPages();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Index 1 is the B page, TabSheet5. After Esc the window returns to that page with the engine's
  // characters cleared and its timing stopped.
  window.PgCoOevelse->setCurrentIndex(1);
  window.TabSheet5->BtHentOK->click();
  window.Edit1->setFocus();
  QTest::keyClicks(window.Edit1, "fj");
  QTest::keyClick(window.Edit1, Qt::Key_Escape);
  EXPECT_EQ(window.PgCoOevelse->currentWidget(), window.TabSheet5);
  EXPECT_EQ(window.engine().characterCount(), 0);
  EXPECT_FALSE(window.engine().timingOn());
}

TEST_F(MainWindowTest, HelpFromTheStatusBarAndF1) {
  TForm1 window(folder, QStringLiteral("TASTO.INI"), prompter);
  // Only the last panel, 6, opens help, with topic 10. Panel 5 and a click outside every panel
  // (-1) leave the topic shown at 0.
  window.StatusBar1Click(5);
  EXPECT_EQ(window.helpTopicShown(), 0);
  window.StatusBar1Click(-1);
  EXPECT_EQ(window.helpTopicShown(), 0);
  window.StatusBar1Click(6);
  EXPECT_EQ(window.helpTopicShown(), 10);
  EXPECT_EQ(mainwindow::helpTopicOf(window.TabSheet1->BtHentOK), 50);
  EXPECT_EQ(mainwindow::helpTopicOf(window.Edit1), 70);

  // F1 in another window of the program: the sign-in dialog, and a modal dialog, whose help
  // window must be modal too to take input.
  QTest::keyClick(window.FormNavn->EditNavn, Qt::Key_F1);
  EXPECT_EQ(window.helpTopicShown(), 180);
  bool helpModal = false;
  test::onNextModal([&](QWidget* dialog) {
    QTest::keyClick(dialog, Qt::Key_F1);
    auto* help = window.findChild<HelpWindow*>();
    helpModal = help && help->isVisible() && help->windowModality() == Qt::ApplicationModal;
    help->close();
    dialog->close();
  });
  // exec blocks, and the onNextModal handler runs inside it. The handler presses F1 in the dialog,
  // checks that the help window is application modal, then closes both windows so that exec
  // returns.
  window.TabSheet4->FormOploesning->exec();
  EXPECT_EQ(window.helpTopicShown(), 250);
  EXPECT_TRUE(helpModal);
}

}  // namespace
}  // namespace fd
