// Averages, drill statistics and their colours, and the two windows that show them.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "common/prompts/ScriptedPrompter.h"
#include "tests/support/FakePrintService.h"
#include "tutor/stats/StatGrid.h"
#include "tutor/stats/StoredResults.h"
#include "tutor/stats/TFormGennemsnit.h"
#include "tutor/stats/TStatKorrektion.h"

namespace fd {
namespace {

using stats::FigureColour;

// Writes one result row the way the stored tables hold it: the speed as text, plus the error both
// as a number and as a two-decimal text from the default QLocale.
void setResult(ResultTable& table, int position, const QString& speed, double error) {
  table[position].speedText = speed;
  table[position].errorPercent = error;
  table[position].errorText = QLocale().toString(error, 'f', 2);
}

// Worked cases: speeds 100 and 101 average 100.5, which rounds to the even 100, and errors 2.5 and
// 2.0 give 2.25. Speeds 101 and 102 give 101.5, which rounds to 102. A single 12.345 keeps two
// decimals as 12,35. No rows at all shows "-" in both cells.
TEST(StoredResults, AveragesRoundSpeedsHalfToEvenAndKeepTwoDecimals) {
  struct Case {
    QList<int> speeds;
    QList<double> errors;
    QString speed, error;
  };
  for (const Case& c :
       {Case{{100, 101}, {2.5, 2.0}, "100", "2,25"}, Case{{101, 102}, {1.0, 0.0}, "102", "0,50"},
        Case{{95}, {12.345}, "95", "12,35"}, Case{{}, {}, "-", "-"}}) {
    ResultTable table = ResultTable::empty();
    for (int i = 0; i < c.speeds.size(); ++i) {
      // Spreads the rows over positions 3, 13, …, so the average reads positions that are not next
      // to each other.
      setResult(table, 10 * i + 3, QString::number(c.speeds[i]), c.errors[i]);
    }
    // Averages positions 1 to 80 of the table. The next test shows that position 80 is included.
    const stats::GroupAverage average = stats::groupAverage(table, 1, 80);
    EXPECT_EQ(average.speed, c.speed) << c.speeds.size();
    EXPECT_EQ(average.error, c.error);
  }
}

// Index 0 is the A exercises, 1 the B exercises and 2 the drills. A row 81 counts only as a drill,
// so the A group stays empty. The drills at 81 and 114 give speed (60 + 80) / 2 = 70 and error
// (3.0 + 1.0) / 2 = 2,00. Position 115 lies past the last drill key (34 = "Tal") and is left out.
TEST(StoredResults, TheThreeGroupsAreIndependent) {
  PupilTables tables;
  setResult(tables.resultsB, 80, "150", 1.0);   // the last B exercise
  setResult(tables.resultsA, 81, "60", 3.0);    // drill "A" counts as a drill, not as A row 9
  setResult(tables.resultsA, 114, "80", 1.0);   // drill "Tal"
  setResult(tables.resultsA, 115, "999", 0.0);  // beyond the drills: never counted
  const std::array<stats::GroupAverage, 3> all = stats::averages(tables);
  EXPECT_EQ(all[0].speed, "-");
  EXPECT_EQ(all[0].error, "-");
  EXPECT_EQ(all[1].speed, "150");
  EXPECT_EQ(all[2].speed, "70");
  EXPECT_EQ(all[2].error, "2,00");
}

TEST(StoredResults, FigureColoursAtTheLimits) {
  // Thresholds are read here as red below speed 40, green from speed 60, red from error 3.0 and
  // green below error 2.0. Each limit value itself already belongs to the next band, as the pairs
  // below check on both sides.
  const Thresholds t{40, 60, 3.0, 2.0};
  for (const auto& [speed, colour] :
       {std::pair{39, FigureColour::Red}, std::pair{40, FigureColour::Black},
        std::pair{59, FigureColour::Black}, std::pair{60, FigureColour::Green}}) {
    EXPECT_EQ(stats::speedColour(speed, t), colour) << speed;
  }
  for (const auto& [error, colour] :
       {std::pair{1.99, FigureColour::Green}, std::pair{2.0, FigureColour::Black},
        std::pair{2.99, FigureColour::Black}, std::pair{3.0, FigureColour::Red}}) {
    EXPECT_EQ(stats::errorColour(error, t), colour) << error;
  }
  // Parses both a decimal comma and a point. The hyphen of an empty cell counts as 0.
  EXPECT_DOUBLE_EQ(stats::percentFromText("2,50"), 2.5);
  EXPECT_DOUBLE_EQ(stats::percentFromText("12.05"), 12.05);
  EXPECT_DOUBLE_EQ(stats::percentFromText("-"), 0.0);
}

TEST(StoredResults, ShownTextsAreColouredAndHyphensStayBlack) {
  const Thresholds t{40, 60, 3.0, 2.0};
  // Colours are worked out from the shown texts. Speed "39" is below 40 and error "3,00" is at the
  // red limit, so both are red. A hyphen stays black rather than being read as 0, which would make
  // an error green.
  const stats::FigureColours shown = stats::figureColours("39", "3,00", t);
  EXPECT_EQ(shown.speed, FigureColour::Red);
  EXPECT_EQ(shown.error, FigureColour::Red);
  const stats::FigureColours none = stats::figureColours("-", "-", t);
  EXPECT_EQ(none.speed, FigureColour::Black);
  EXPECT_EQ(none.error, FigureColour::Black);
}

// drillCells reads A position 80 + key, so key 30 is position 110. Drill names run A–Z for keys
// 1–26, then Æ at 27; 30 is Komma, 31 Punktum and 34 Tal.
TEST(StoredResults, DrillCellsAndNames) {
  ResultTable a = ResultTable::empty();
  setResult(a, 80 + 30, "120", 1.5);
  EXPECT_EQ(stats::drillCells(a, 30).speed, "120");
  EXPECT_EQ(stats::drillCells(a, 30).error, "1,50");
  EXPECT_EQ(stats::drillCells(a, 1).speed, "-");
  EXPECT_EQ(stats::drillCells(a, 1).error, "-");
  EXPECT_EQ(stats::drillKeyName(1), "A");
  EXPECT_EQ(stats::drillKeyName(26), "Z");
  EXPECT_EQ(stats::drillKeyName(27), "Æ");
  EXPECT_EQ(stats::drillKeyName(30), "Komma");
  EXPECT_EQ(stats::drillKeyName(31), "Punktum");
  EXPECT_EQ(stats::drillKeyName(34), "Tal");
}

// Row 0 holds the headings and rows 1–3 the A, B and drill groups. A averages 100 and 101 to 100
// (half to even) and errors 1.0 and 1.5 to 1,25, both green. B's 30 and 5.0 are both red. The
// empty drill group shows a black hyphen.
TEST(TFormGennemsnit, ShowsTheThreeGroupsInTheirColours) {
  PupilTables tables;
  setResult(tables.resultsA, 1, "100", 1.0);
  setResult(tables.resultsA, 2, "101", 1.5);
  setResult(tables.resultsB, 5, "30", 5.0);
  TFormGennemsnit window(tables, Thresholds{40, 60, 3.0, 2.0}, false);
  QTableWidget* grid = window.StringGrid1;
  const auto text = [grid](int row, int column) { return grid->item(row, column)->text(); };
  const auto colour = [grid](int row, int column) {
    return grid->item(row, column)->foreground().color();
  };
  EXPECT_EQ(window.windowTitle(), "Gennemsnit i alle øvelser...");
  EXPECT_EQ(text(0, 1), "Hastighed");
  EXPECT_EQ(text(0, 2), "Fejl-%");
  EXPECT_EQ(text(1, 0), " Skriveøvelser A");
  EXPECT_EQ(text(3, 0), " Korrektionsøvelser");
  EXPECT_EQ(text(1, 1), "100");
  EXPECT_EQ(text(1, 2), "1,25");
  EXPECT_EQ(colour(1, 1), stats::textColour(FigureColour::Green));
  EXPECT_EQ(colour(1, 2), stats::textColour(FigureColour::Green));
  EXPECT_EQ(text(2, 1), "30");
  EXPECT_EQ(colour(2, 1), stats::textColour(FigureColour::Red));
  EXPECT_EQ(colour(2, 2), stats::textColour(FigureColour::Red));
  EXPECT_EQ(text(3, 1), "-");
  EXPECT_EQ(colour(3, 1), QColor(Qt::black));
  // Checks only a lower bound, so the widest group label fits in the first column.
  EXPECT_GE(grid->columnWidth(0), 115);
}

// Each test fills `tables` before calling open(), because the window reads the tables when it is
// built.
class DrillStatisticsTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  PupilTables tables;
  ScriptedPrompter prompter;
  test::FakePrintService printing;

  // The window is left undeleted here. The tests expect it to be gone once deferred deletes run,
  // which shows it deletes itself when it is left. The fixed clock keeps the date label
  // predictable.
  TStatKorrektion* open() {
    auto* window = new TStatKorrektion(tables, Thresholds{40, 60, 3.0, 2.0},
                                       QStringLiteral("Anna Bo"), prompter, printing, false);
    window->setClock([] { return QDateTime(QDate(2026, 12, 12), QTime(9, 30)); });
    window->show();
    return window;
  }
};

// The grid has two halves. Keys 1–17 sit in columns 0–2, and keys 18–34 sit in columns 3–5 on the
// same rows, so row 1 pairs A with R and row 17 pairs Q with Tal. A's 50 and 2.5 fall in the black
// bands. R's 1.0 is green.
TEST_F(DrillStatisticsTest, CellsColoursAndEsc) {
  setResult(tables.resultsA, 80 + 1, "50", 2.5);   // A: black speed, black error
  setResult(tables.resultsA, 80 + 18, "70", 1.0);  // R: right half, green
  QPointer<TStatKorrektion> window = open();
  QTableWidget* grid = window->StringGrid1;
  EXPECT_EQ(window->windowTitle(), "Statitik for korrektionsøvelser");
  EXPECT_EQ(grid->item(0, 3)->text(), "Tast");
  EXPECT_EQ(grid->item(1, 0)->text(), "A");
  EXPECT_EQ(grid->item(1, 1)->text(), "50");
  // Speed cells and error cells get different backgrounds, whatever their text colour.
  EXPECT_EQ(grid->item(1, 1)->background().color(), stats::kYellow);
  EXPECT_EQ(grid->item(1, 2)->text(), "2,50");
  EXPECT_EQ(grid->item(1, 2)->background().color(), stats::kTooltipYellow);
  EXPECT_EQ(grid->item(1, 3)->text(), "R");
  EXPECT_EQ(grid->item(1, 4)->foreground().color(), stats::textColour(FigureColour::Green));
  EXPECT_EQ(grid->item(17, 0)->text(), "Q");
  EXPECT_EQ(grid->item(17, 3)->text(), "Tal");
  EXPECT_EQ(grid->item(17, 4)->text(), "-");
  EXPECT_EQ(grid->item(17, 5)->text(), "-");
  EXPECT_EQ(grid->item(17, 4)->foreground().color(), QColor(Qt::black));

  // Esc both signals the return to the drill tab and schedules deletion. Flushing DeferredDelete
  // is what lets the QPointer turn null.
  QSignalSpy left(window.data(), &TStatKorrektion::leftToDrillTab);
  QTest::keyClick(window->StringGrid1, Qt::Key_Escape);
  EXPECT_EQ(left.count(), 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

// With no printer installed, a printer chosen in the print dialog gets the message; the dialog's
// "print to file" still writes the picture. The window closes either way.
TEST_F(DrillStatisticsTest, PrintingWithoutAPrinter) {
  printing.printerInstalled = false;
  printing.printToFile = dir.filePath("korrektion.pdf");
  // A fresh window is opened on each pass, because every print attempt closes the window it was
  // run from.
  for (const bool printerChosen : {true, false}) {
    printing.printerChosen = printerChosen;
    prompter.prompts.clear();
    QPointer<TStatKorrektion> window = open();
    window->BitBtnUdskriv->click();
    if (printerChosen) {
      ASSERT_EQ(prompter.prompts.size(), 1);
      EXPECT_EQ(prompter.prompts[0].text, "Ingen printer tilsluttet");
      EXPECT_EQ(prompter.prompts[0].caption, "Fejl");
      // Choosing a printer that is not there ends in the message alone, with nothing written to
      // the file.
      EXPECT_FALSE(QFileInfo::exists(printing.printToFile));
    } else {
      EXPECT_TRUE(prompter.prompts.isEmpty()) << prompter.texts().join(u'|').toStdString();
      // More than 1000 bytes shows the picture itself reached the file, not just an empty PDF.
      EXPECT_GT(QFileInfo(printing.printToFile).size(), 1000);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << printerChosen;
  }
}

TEST_F(DrillStatisticsTest, PrintedPictureCarriesNameAndDateAndTheButtonsComeBack) {
  printing.printToFile = dir.filePath("korrektion.pdf");
  QPointer<TStatKorrektion> window = open();
  // printPicture fills in the name and date labels for the picture only. Afterwards the labels are
  // hidden again and the print button shows again, as the checks below confirm.
  const QImage picture = window->printPicture();
  EXPECT_EQ(window->LbNavn->text(), "Navn: Anna Bo");
  // The label keeps a trailing space after the date.
  EXPECT_EQ(window->LbDato->text(), "Dato: 12.12.2026 ");
  EXPECT_FALSE(picture.isNull());
  EXPECT_TRUE(window->BitBtnUdskriv->isVisible());
  EXPECT_FALSE(window->LbNavn->isVisible());

  window->BitBtnUdskriv->click();
  EXPECT_EQ(printing.printDialogs, 1);
  EXPECT_GT(QFileInfo(printing.printToFile).size(), 1000);
  EXPECT_TRUE(prompter.prompts.isEmpty());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

// "Gem som PDF..." writes the grid as text a PDF reader can search, then leaves the window.
TEST_F(DrillStatisticsTest, SavedAsPdfTextWhereTheUserChose) {
  // A is position 81 and Punktum is 80 + 31 = 111. Punktum therefore shares row 14 with N (key
  // 14), as checked below.
  setResult(tables.resultsA, 80 + 1, "50", 2.5);     // A
  setResult(tables.resultsA, 80 + 31, "120", 12.0);  // Punktum
  printing.printerInstalled = false;
  printing.pdfAnswer = dir.filePath("valgt.pdf");
  QPointer<TStatKorrektion> window = open();
  window->BitBtnGemPdf->click();
  EXPECT_EQ(printing.pdfSuggestion, "Korrektionsøvelser Anna Bo.pdf");
  ASSERT_EQ(prompter.prompts.size(), 1);
  EXPECT_EQ(prompter.prompts[0].text, "Gemt i filen " + *printing.pdfAnswer);

  const QStringList lines = test::pdfText(*printing.pdfAnswer).split(u'\n');
  // Returns the first PDF line whose whitespace-collapsed text starts with `start`, or an empty
  // string if none does. The collapsing removes the date label's trailing space. The trailing
  // space in prefixes such as "A " stops them matching longer words.
  const auto line = [&lines](const QString& start) {
    for (const QString& l : lines) {
      if (l.simplified().startsWith(start)) {
        return l.simplified();
      }
    }
    return QString();
  };
  EXPECT_EQ(line("Fingerdans"), "Fingerdans");
  EXPECT_EQ(line("Navn:"), "Navn: Anna Bo");
  EXPECT_EQ(line("Dato:"), "Dato: 12.12.2026");
  EXPECT_EQ(line("Tast"), "Tast Hastighed Fejl% Tast Hastighed Fejl%");
  EXPECT_EQ(line("A "), "A 50 2,50 R - -");
  EXPECT_EQ(line("N "), "N - - Punktum 120 12,00");
  EXPECT_EQ(line("Q "), "Q - - Tal - -");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace fd
