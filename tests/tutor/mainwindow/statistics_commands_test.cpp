// The statistics and print commands of the main window: their guards, the windows they open and
// the pages they print or save.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "common/prompts/ScriptedPrompter.h"
#include "common/text/TextLines.h"
#include "tests/support/FakePrintService.h"
#include "tests/support/ModalDialogs.h"
#include "tests/tutor/mainwindow/ProgramFolderTest.h"
#include "tutor/keyboard/DrillTab.h"
#include "tutor/mainwindow/ExercisePage.h"
#include "tutor/mainwindow/TForm1.h"
#include "tutor/stats/KeyClassGrid.h"
#include "tutor/stats/TFormFejlTyperSum.h"
#include "tutor/stats/TFormGennemsnit.h"
#include "tutor/stats/TStatKorrektion.h"
#include "tutor/users/TFormNavn.h"

namespace fd {
namespace {

// Each test gets a fresh main window wired to a fake print service; signIn skips the sign-in
// dialog by emitting its signal with a prepared pupil.
class StatisticsCommandsTest : public test::ProgramFolderTest {
 protected:
  // Declared before window, so it is destroyed after the window that was given it through
  // setPrintService.
  test::FakePrintService printing;
  std::unique_ptr<TForm1> window;

  void SetUp() override {
    test::ProgramFolderTest::SetUp();
    window = std::make_unique<TForm1>(folder, QStringLiteral("TASTO.INI"), prompter);
    window->setPrintService(printing);
    window->loadExerciseTexts();
  }

  void signIn() {
    PupilTables tables;
    // Two known results, one in table A (row 1) and one in table B (row 80); the print, PDF and
    // averages tests look for exactly these texts, with the decimal comma as shown.
    tables.resultsA[1].speedText = "185";
    tables.resultsA[1].errorText = "2,50";
    tables.resultsA[1].errorPercent = 2.5;
    tables.resultsB[80].speedText = "95";
    tables.resultsB[80].errorText = "1,25";
    tables.resultsB[80].errorPercent = 1.25;
    const SignedInPupil pupil{
        .name = QStringLiteral("Anna Bo"),
        .className = QStringLiteral("7A"),
        .statisticsFolder = folder,
        .top20Folder = folder,
        .files = PupilFiles(folder, QStringLiteral("Anna Bo"), QStringLiteral("7A")),
        .tables = tables,
        .settings = std::nullopt,
        .password = QStringLiteral("hemmelig"),
        .screenAnswer = {},
    };
    // Emitting the signal directly gives a signed-in session without any password dialog.
    Q_EMIT window->FormNavn->signedIn(pupil);
    // Prompts raised while signing in are dropped, so each test sees only the prompts its command
    // raises.
    prompter.prompts.clear();
  }

  // Finds the menu action by object name; a failed ASSERT here only returns from this helper, so
  // the test itself keeps running after the failure.
  void trigger(const char* action) {
    QAction* a = window->findChild<QAction*>(QString::fromLatin1(action));
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
  }
};

TEST_F(StatisticsCommandsTest, ToolBarAndMenuHoldTheCommandsInOrder) {
  QStringList order;
  // Only buttons named zIconColBtn… are kept, so other tool buttons on the bar do not disturb the
  // order that is compared.
  for (QToolButton* b : window->findChild<QToolBar*>("ToolBar1")->findChildren<QToolButton*>()) {
    if (b->objectName().startsWith("zIconColBtn")) {
      order << b->objectName();
    }
  }
  EXPECT_EQ(order, QStringList({"zIconColBtnStop", "zIconColBtnTop20", "zIconColBtnTop20Internet",
                                "zIconColBtn1", "zIconColBtnTumle", "zIconColBtnBane",
                                "zIconColBtnEksamen", "zIconColBtnUdskriv", "zIconColBtnHelp"}));
  EXPECT_EQ(window->zIconColBtn1->toolTip(), "Se dine fejltyper...");
  EXPECT_EQ(window->zIconColBtnUdskriv->toolTip(), "Udskriv statistik på printer");
  for (const char* name :
       {"Fejltyper1", "Nulstilfejltyper1", "Gennemsnit1", "Udskrivstatistik1", "GemsomPDF1"}) {
    EXPECT_NE(window->findChild<QAction*>(name), nullptr) << name;
  }
}

// Before sign-in, each of the five menu commands raises exactly one prompt with the same text and
// caption. The print tool button has its own guard, with a different text, a caption padded with
// spaces, and no print dialog.
TEST_F(StatisticsCommandsTest, GuardsBeforeSignIn) {
  struct Case {
    const char* action;
    QString text;
    QString caption;
  };
  const QString first = QStringLiteral("Indtast først Klasse og Brugernavn...");
  for (const Case& c :
       {Case{"Fejltyper1", first, "Fingerdans"}, Case{"Nulstilfejltyper1", first, "Fingerdans"},
        Case{"Gennemsnit1", first, "Fingerdans"}, Case{"Udskrivstatistik1", first, "Fingerdans"},
        Case{"GemsomPDF1", first, "Fingerdans"}}) {
    prompter.prompts.clear();
    trigger(c.action);
    ASSERT_EQ(prompter.prompts.size(), 1) << c.action;
    EXPECT_EQ(prompter.prompts[0].text, c.text) << c.action;
    EXPECT_EQ(prompter.prompts[0].caption, c.caption) << c.action;
  }
  prompter.prompts.clear();
  window->zIconColBtnUdskriv->click();
  ASSERT_EQ(prompter.prompts.size(), 1);
  EXPECT_EQ(prompter.prompts[0].text, "Ingen brugernavn indtastet");
  EXPECT_EQ(prompter.prompts[0].caption, " Fejl ");
  EXPECT_EQ(printing.printDialogs, 0);
}

TEST_F(StatisticsCommandsTest, PrintsTheAAndBPagesThroughThePrintDialog) {
  signIn();
  // With printToFile set, the fake writes what is printed to a PDF; page 1 is expected to hold
  // table A and page 2 table B. simplified() collapses the whitespace that text extraction puts
  // between words.
  printing.printToFile = dir.filePath("udskrift.pdf");
  window->zIconColBtnUdskriv->click();
  EXPECT_EQ(printing.printDialogs, 1);
  EXPECT_TRUE(prompter.prompts.isEmpty());
  const QString a = test::pdfText(printing.printToFile, 1);
  EXPECT_TRUE(a.simplified().contains("Resultater for: Anna Bo 7A")) << a.toStdString();
  EXPECT_TRUE(a.contains("Ledetaster"));
  EXPECT_TRUE(a.contains("185"));
  EXPECT_TRUE(a.contains("2,50"));
  const QString b = test::pdfText(printing.printToFile, 2);
  EXPECT_TRUE(b.contains("Byens verden")) << b.toStdString();
  EXPECT_TRUE(b.contains("95"));
  EXPECT_TRUE(b.contains("1,25"));
}

TEST_F(StatisticsCommandsTest, CancelledDialogOrNoPrinterPrintsNothing) {
  signIn();
  printing.printToFile = dir.filePath("udskrift.pdf");
  // A cancelled dialog counts as one dialog, gives no prompt and writes no file.
  printing.confirmDialog = false;
  trigger("Udskrivstatistik1");
  EXPECT_EQ(printing.printDialogs, 1);
  EXPECT_TRUE(prompter.prompts.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(printing.printToFile));

  printing.confirmDialog = true;
  // An installed printer is missing but a printer is chosen; each of the two pages reports it
  // separately, with the caption "Fejl" unpadded, unlike the " Fejl " of the sign-in guard.
  printing.printerInstalled = false;
  printing.printerChosen = true;
  window->zIconColBtnUdskriv->click();
  // Each page job looks for the printer on its own.
  EXPECT_EQ(prompter.texts(),
            QStringList({"Ingen printer tilsluttet", "Ingen printer tilsluttet"}));
  EXPECT_EQ(prompter.prompts[0].caption, "Fejl");
  EXPECT_FALSE(QFileInfo::exists(printing.printToFile));
}

// The print dialog's "print to file" works on a machine with no printer at all.
TEST_F(StatisticsCommandsTest, WithoutAPrinterTheDialogsFileGetsBothPages) {
  signIn();
  // With no printer installed but a file chosen in the dialog, both pages still reach the file
  // without any prompt.
  printing.printerInstalled = false;
  printing.printToFile = dir.filePath("udskrift.pdf");
  window->zIconColBtnUdskriv->click();
  EXPECT_EQ(printing.printDialogs, 1);
  EXPECT_TRUE(prompter.prompts.isEmpty()) << prompter.texts().join(u'|').toStdString();
  EXPECT_TRUE(
      test::pdfText(printing.printToFile, 1).simplified().contains("Resultater for: Anna Bo 7A"));
  EXPECT_TRUE(test::pdfText(printing.printToFile, 2).contains("Byens verden"));
}

TEST_F(StatisticsCommandsTest, SavesThePagesAsPdfWithoutAPrinter) {
  signIn();
  printing.printerInstalled = false;
  printing.pdfAnswer = dir.filePath("anna.pdf");
  trigger("GemsomPDF1");
  // The suggested file name is the pupil's name, a space, the class, and ".pdf".
  EXPECT_EQ(printing.pdfSuggestion, "Anna Bo 7A.pdf");
  EXPECT_EQ(prompter.texts(), QStringList({"Gemt i filen " + *printing.pdfAnswer}));
  EXPECT_TRUE(
      test::pdfText(*printing.pdfAnswer, 1).simplified().contains("Resultater for: Anna Bo 7A"));
  EXPECT_TRUE(test::pdfText(*printing.pdfAnswer, 2).contains("Byens verden"));

  prompter.prompts.clear();
  // A path inside a folder that does not exist cannot be written and yields the failure prompt.
  printing.pdfAnswer = dir.filePath("mangler/anna.pdf");
  trigger("GemsomPDF1");
  EXPECT_EQ(prompter.texts(),
            QStringList({"Filen " + *printing.pdfAnswer + " kunne ikke skrives."}));
}

TEST_F(StatisticsCommandsTest, AveragesAndDrillStatisticsOpenFromMenuAndDrillTab) {
  signIn();
  QString averageA;
  test::onNextModal([&averageA](QWidget* modal) {
    if (auto* averages = qobject_cast<TFormGennemsnit*>(modal)) {
      // Cell (1,1) of the averages grid shows table A row 1's speed, which is "185"; BtGlad closes
      // the modal so trigger returns.
      averageA = averages->StringGrid1->item(1, 1)->text();
      averages->BtGlad->click();
    }
  });
  trigger("Gennemsnit1");
  EXPECT_EQ(averageA, "185");

  window->PgCoOevelse->setCurrentWidget(window->TabSheet3);
  // The drill statistics window is not modal: it is found as a child and is still visible after
  // the click returns.
  window->TabSheet3->BitBtnStatistik->click();
  auto* drills = window->findChild<TStatKorrektion*>();
  ASSERT_NE(drills, nullptr);
  EXPECT_TRUE(drills->isVisible());
  // The page is switched away before cancelling, to show that closing the drill statistics brings
  // the drill tab back.
  window->PgCoOevelse->setCurrentWidget(window->TabSheet1);
  drills->BitBtnAfbryd->click();
  EXPECT_EQ(window->PgCoOevelse->currentWidget(), window->TabSheet3);
}

TEST_F(StatisticsCommandsTest, ErrorTypesFromToolButtonAndTheResetOfTheTallies) {
  signIn();
  // keyTally entry 5 gets {40, 3}; the totals grid cell (1, 5) shows the 3, and the reset is
  // expected to zero that second value (errorTypes).
  window->tables().keyTally[5] = {40, 3};
  window->tables().confusion.at(5, 17) = 2;
  QString totalsTitle;
  QString cellOfE;
  test::onNextModal([&](QWidget* modal) {
    if (auto* totals = qobject_cast<TFormFejlTyperSum*>(modal)) {
      totalsTitle = totals->windowTitle();
      cellOfE = totals->StringGrid1->cell(1, 5);
      totals->BitBtnOK->click();
    }
  });
  window->zIconColBtn1->click();
  EXPECT_EQ(totalsTitle, "Oversigt over antal fejl i alle øvelser");
  EXPECT_EQ(cellOfE, "3");

  // Yes confirms the reset and No declines the "Fortryd?" question, so the reset stands: the
  // tallies and confusion counts go to zero while the results table keeps its "185".
  prompter.answers << PromptButton::Yes << PromptButton::No;
  trigger("Nulstilfejltyper1");
  EXPECT_EQ(prompter.captions(), QStringList({" Nulstil oversigt over fejltyper ", " Fortryd? "}));
  EXPECT_EQ(window->tables().keyTally[5].errorTypes, 0);
  EXPECT_EQ(window->tables().confusion.at(5, 17), 0);
  EXPECT_EQ(window->tables().resultsA[1].speedText, "185");
}

}  // namespace
}  // namespace fd
