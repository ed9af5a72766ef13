// The printed lines and styles of the A, B and exam pages of one pupil's results.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>

#include "common/print/ResultPages.h"

// Readable QStrings in failure messages.
static void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace fd {
namespace {

// Titles carry '&' markers; the expected lines print them without the '&', so the page builder
// drops them.
const QStringList kTitlesA = {"&Ledetaster",        "Ø&vre tastatur",     "&Nedre tastatur",
                              "Almindelige ord &A", "Almindelige ord &B", "Almindelige ord &C",
                              "&Sætninger",         "Om dette &program"};
const QStringList kTitlesB = {"&Byens verden",
                              "Byens &verden fortsat",
                              "&Skrivemaskinens historie     ",
                              "&Skovly",
                              "&Mere Skovly",
                              "&Jorinde og Joringel",
                              "&Engelsk",
                              "&Tysk"};

// The ten series lines of a block whose two rows hold no result.
const QStringList kEmptySeries = {
    "\t\t\t\t 1\t  -\t0,00\t\t\t\t 1\t  -\t0,00", "\t\t\t\t 2\t  -\t0,00\t\t\t\t 2\t  -\t0,00",
    "\t\t\t\t 3\t  -\t0,00\t\t\t\t 3\t  -\t0,00", "\t\t\t\t 4\t  -\t0,00\t\t\t\t 4\t  -\t0,00",
    "\t\t\t\t 5\t  -\t0,00\t\t\t\t 5\t  -\t0,00", "\t\t\t\t 6\t  -\t0,00\t\t\t\t 6\t  -\t0,00",
    "\t\t\t\t 7\t  -\t0,00\t\t\t\t 7\t  -\t0,00", "\t\t\t\t 8\t  -\t0,00\t\t\t\t 8\t  -\t0,00",
    "\t\t\t\t 9\t  -\t0,00\t\t\t\t 9\t  -\t0,00", "\t\t\t\t10\t  -\t0,00\t\t\t\t10\t  -\t0,00"};
// The column heads repeat for the left and right half of each block, each half opened by four
// tabs.
const QString kColumnHeads = "\t\t\t\tNr.  Hastighed  Fejl%\t\t\t\tNr.  Hastighed  Fejl%";

// Line index of the title line of block 1..4 on a result page.
int titleLine(int block) {
  return 6 + 14 * (block - 1);
}

void setResult(ResultTable& table, int position, const QString& speed, const QString& errorText,
               double percent) {
  // All three fields are set, so a test can show which one the page prints: Anna's "2,5" comes out
  // as "2,50", from errorPercent.
  table[position].speedText = speed;
  table[position].errorText = errorText;
  table[position].errorPercent = percent;
}

// Anna of 7A: row 1 series 1 and 10 (a speed below 100), row 2 series 2.
ResultTable annaTable() {
  // Positions 1 to 10 fill the left half of block 1 and 11 to 20 the right half, so 12 is
  // right-hand series 2.
  ResultTable t = ResultTable::empty();
  setResult(t, 1, "185", "2,5", 2.5);
  setResult(t, 10, "95", "1,25", 1.25);
  setResult(t, 12, "120", "12,5", 12.5);
  return t;
}

PrintStream annaPage(ResultFamily family, PrintVariant variant,
                     const ResultTable& table = annaTable()) {
  return buildResultPage(family, "Anna", "7A", "24.05.2024 ",
                         family == ResultFamily::A ? kTitlesA : kTitlesB, table, variant);
}

// The stream with its style changes shown in braces, one entry per line.
QStringList styledLines(const PrintStream& stream) {
  // Starts with one empty entry for the first ops to append to. Each EndLine opens a new entry, so
  // a stream ending in EndLine leaves a trailing empty entry.
  QStringList lines{QString()};
  for (const PrintOp& op : stream.ops()) {
    switch (op.kind) {
      case PrintOp::Font:
        // Style changes are written into the text where they occur, so tests can check both what
        // is bold and where it switches.
        lines.last() += "{" + op.text + "}";
        break;
      case PrintOp::Size:
        lines.last() += "{" + QString::number(op.size) + "}";
        break;
      case PrintOp::Bold:
        lines.last() += op.bold ? "{b}" : "{/b}";
        break;
      case PrintOp::Text:
        lines.last() += op.text;
        break;
      case PrintOp::EndLine:
        lines.append(QString());
        break;
    }
  }
  return lines;
}

TEST(ResultPage, TutorPageOfAPupilWithResults) {
  const QStringList lines = plainLines(annaPage(ResultFamily::A, PrintVariant::Tutor));
  // 62 lines: 6 head lines and four blocks of 14.
  ASSERT_EQ(lines.size(), 62);
  // Head lines are placed by leading spaces (35, 60, 80). Name and class are joined by two spaces,
  // and the date keeps its trailing space.
  const QStringList head = {
      QString(35, ' ') + "Fingerdans",
      "",
      QString(60, ' ') + "Resultater for: Anna  7A",
      QString(80, ' ') + "Dato: 24.05.2024 ",
      "",
      "",
      "\t\t\t\tLedetaster\t\t\t\t\tØvre tastatur",
      kColumnHeads,
      "\t\t\t\t 1\t185\t2,50\t\t\t\t 1\t  -\t0,00",
      "\t\t\t\t 2\t  -\t0,00\t\t\t\t 2\t120\t12,50",
      kEmptySeries[2],
      kEmptySeries[3],
      kEmptySeries[4],
      kEmptySeries[5],
      kEmptySeries[6],
      kEmptySeries[7],
      kEmptySeries[8],
      "\t\t\t\t10\t95\t1,25\t\t\t\t10\t  -\t0,00",
      "",
      "",
      "\t\t\t\tNedre tastatur\t\t\t\t\tAlmindelige ord A",
      kColumnHeads,
  };
  for (int i = 0; i < head.size(); ++i) {
    // Comparing line by line names the first line that differs instead of printing two 62-line
    // lists.
    EXPECT_EQ(lines[i], head[i]) << "line " << i;
  }
  // Block 3 has only four tabs between its titles, where blocks 1 and 2 have five; the run depends
  // on the title.
  EXPECT_EQ(lines[titleLine(3)], "\t\t\t\tAlmindelige ord B\t\t\t\tAlmindelige ord C");
  EXPECT_EQ(lines[titleLine(4)], "\t\t\t\tSætninger\t\t\t\t\tOm dette program");
  EXPECT_EQ(lines.mid(titleLine(4) + 2, 10), kEmptySeries);
  // The two blank lines that close block 4 are the last lines of the page.
  EXPECT_EQ(lines.mid(60), QStringList({"", ""}));
}

TEST(ResultPage, AdminPagePadsSpeedsBelowHundredOnly) {
  const QStringList tutor = plainLines(annaPage(ResultFamily::A, PrintVariant::Tutor));
  QStringList expected = tutor;
  expected[17] = "\t\t\t\t10\t  95\t1,25\t\t\t\t10\t  -\t0,00";
  EXPECT_EQ(plainLines(annaPage(ResultFamily::A, PrintVariant::Admin)), expected);
}

TEST(ResultPage, TitleLinesHaveTheTabRunsOfTheirFamily) {
  struct Case {
    ResultFamily family;
    int block;
    QString line;
  };
  // In B block 2 the long title with its trailing spaces is followed by three tabs instead of
  // five.
  const Case cases[] = {
      {ResultFamily::A, 1, "\t\t\t\tLedetaster\t\t\t\t\tØvre tastatur"},
      {ResultFamily::A, 2, "\t\t\t\tNedre tastatur\t\t\t\t\tAlmindelige ord A"},
      {ResultFamily::B, 1, "\t\t\t\tByens verden\t\t\t\t\tByens verden fortsat"},
      {ResultFamily::B, 2, "\t\t\t\tSkrivemaskinens historie     \t\t\tSkovly"},
      {ResultFamily::B, 3, "\t\t\t\tMere Skovly\t\t\t\t\tJorinde og Joringel"},
      {ResultFamily::B, 4, "\t\t\t\tEngelsk\t\t\t\t\tTysk"},
  };
  for (const Case& c : cases) {
    const QStringList lines = plainLines(annaPage(c.family, PrintVariant::Tutor));
    EXPECT_EQ(lines[titleLine(c.block)], c.line) << "block " << c.block;
  }
}

TEST(ResultPage, HeaderBoldAndRowTitlesBoldResultsNormal) {
  const QStringList lines = styledLines(annaPage(ResultFamily::B, PrintVariant::Tutor));
  EXPECT_EQ(lines[0], "{Times New Roman}{20}{b}" + QString(35, ' ') + "Fingerdans");
  EXPECT_EQ(lines[2], "{14}" + QString(60, ' ') + "Resultater for: Anna  7A");
  EXPECT_EQ(lines[3], "{12}" + QString(80, ' ') + "Dato: 24.05.2024 ");
  EXPECT_EQ(lines[4], "{10}{/b}");
  EXPECT_EQ(lines[6], "\t\t\t\t{b}Byens verden{/b}\t\t\t\t\t{b}Byens verden fortsat");
  // Bold set before the right-hand title stays on until the start of the column-heads line.
  EXPECT_EQ(lines[7], "{/b}" + kColumnHeads);
  EXPECT_EQ(lines[8], "\t\t\t\t 1\t185\t2,50\t\t\t\t 1\t  -\t0,00");
}

TEST(ResultPage, PupilWithoutResultsPrintsHyphensAndZeroEverywhere) {
  for (ResultFamily family : {ResultFamily::A, ResultFamily::B}) {
    for (PrintVariant variant : {PrintVariant::Tutor, PrintVariant::Admin}) {
      // The same empty table must give identical blocks for both families and variants, with no
      // padding difference when there are no speeds.
      const QStringList lines = plainLines(annaPage(family, variant, ResultTable::empty()));
      ASSERT_EQ(lines.size(), 62);
      for (int block = 1; block <= 4; ++block) {
        EXPECT_EQ(lines[titleLine(block) + 1], kColumnHeads);
        EXPECT_EQ(lines.mid(titleLine(block) + 2, 10), kEmptySeries) << "block " << block;
      }
    }
  }
}

TEST(ResultPage, DateTextsCutTheShortDateAndTime) {
  const QDateTime morning(QDate(2024, 5, 24), QTime(9, 5));
  const QLocale danish(QLocale::Danish, QLocale::Denmark);
  // The tutor text is the short date with a space after it; admin B keeps only eight characters;
  // the US locale shows that the locale's own short date format is used.
  EXPECT_EQ(tutorDateText(morning, danish), "24.05.2024 ");
  EXPECT_EQ(adminDateText(ResultFamily::A, morning, danish), "24.05.2024");
  EXPECT_EQ(adminDateText(ResultFamily::B, morning, danish), "24.05.20");
  EXPECT_EQ(examDateText(morning, danish), "24.05.2024");
  EXPECT_EQ(tutorDateText(morning, QLocale(QLocale::English, QLocale::UnitedStates)), "5/24/24 ");
}

// Records 21..30 with correction: speeds 7, 45, 100, 250; records 1..10 without: none.
ResultTable annaExam() {
  ResultTable t = ResultTable::empty();
  setResult(t, 21, "7", "3,5", 3.5);
  setResult(t, 22, "45", "1,2", 1.2);
  setResult(t, 23, "100", "0,5", 0.5);
  setResult(t, 24, "250", "0", 0.0);
  return t;
}

TEST(ExamPage, PadsSpeedsAndAveragesTheCorrectedGroup) {
  // Every record line begins with this lead, then the record number (1 to 10) and the corrected
  // speed and percent.
  const QString lead = "\t\t\t\t\tEksamenstekst nr. ";
  // Records 1 to 10 hold no results here, so the uncorrected columns print hyphens on every line.
  const QString emptyRight = "\t\t        -\t        -";
  const QStringList expected = {
      QString(35, ' ') + "Fingerdans",
      "",
      QString(52, ' ') + "Eksamensresultater for: Anna  7A",
      QString(80, ' ') + "Dato: 24.05.2024",
      "",
      "",
      "\t\t\t\tHastighed og fejlprocent",
      "\t\t\t\t\t\t\t\t\t  Rette\t\t         Ikke rette",
      "\t\t\t\t\t\t\t\t\tHast  %\t     Hast         %",
      lead + "  1     \t         7\t    3,5" + emptyRight,
      lead + "  2     \t       45\t    1,2" + emptyRight,
      lead + "  3     \t     100\t    0,5" + emptyRight,
      lead + "  4     \t     250\t        -" + emptyRight,
      lead + "  5     \t         -\t        -" + emptyRight,
      lead + "  6     \t         -\t        -" + emptyRight,
      lead + "  7     \t         -\t        -" + emptyRight,
      lead + "  8     \t         -\t        -" + emptyRight,
      lead + "  9     \t         -\t        -" + emptyRight,
      lead + "10     \t         -\t        -" + emptyRight,
      "\t\t\t\t\tGennemsnit:\t\t\t     101      1,30\t            -            - ",
  };
  EXPECT_EQ(plainLines(buildExamPage("Anna", "7A", "24.05.2024", annaExam())), expected);
}

TEST(ExamPage, AverageLineForEachGroupCase) {
  struct Case {
    const char* what;
    QList<std::pair<int, QString>> records;  // position, speed; error = speed / 100
    QString averages;
  };
  // Records 21 to 30 form the corrected group and 1 to 10 the plain one. "both below 100": (45 +
  // 50) / 2 = 47.5 gives 48 and 0.475 gives 0,48. The leading spaces before an average vary with
  // its digit count.
  const Case cases[] = {
      {"both below 100",
       {{21, "45"}, {22, "50"}, {1, "60"}},
       "   48      0,48\t           60      0,60"},
      {"corrected none, plain 100 or more",
       {{1, "100"}, {10, "250"}},
       "     -          - \t        175      1,75"},
      {"corrected 100 or more, plain below",
       {{30, "300"}, {5, "9"}},
       " 300      3,00\t           9      0,09"},
      {"no results", {}, "     -          - \t            -            - "},
  };
  for (const Case& c : cases) {
    ResultTable exam = ResultTable::empty();
    for (const auto& [position, speed] : c.records) {
      // The error text "x" is not a number, yet averages come out right: they are taken from
      // errorPercent, here speed / 100.
      setResult(exam, position, speed, "x", speed.toDouble() / 100);
    }
    const QStringList lines = plainLines(buildExamPage("Bo", "9B", "01.02.2025", exam));
    // Only the averages differ between cases; the lead of the average line is fixed.
    EXPECT_EQ(lines.last(), "\t\t\t\t\tGennemsnit:\t\t\t    " + c.averages) << c.what;
  }
}

TEST(ExamPage, StylesOfHeadingsAndAverages) {
  const QStringList lines = styledLines(buildExamPage("Anna", "7A", "24.05.2024", annaExam()));
  EXPECT_EQ(lines[0], "{Times New Roman}{20}{b}" + QString(35, ' ') + "Fingerdans");
  EXPECT_EQ(lines[1], "{14}");
  EXPECT_EQ(lines[4], "{10}{/b}");
  // The section heading alone is size 12 and bold; size returns to 10 on the same line.
  EXPECT_EQ(lines[6], "\t\t\t\t{12}{b}Hastighed og fejlprocent{10}");
  EXPECT_EQ(lines[9],
            "{/b}\t\t\t\t\tEksamenstekst nr.   1     \t         7\t    3,5\t\t        -"
            "\t        -");
  // The label and the corrected averages are bold, while the uncorrected hyphens follow within the
  // same bold run.
  EXPECT_EQ(lines[19],
            "\t\t\t\t\t{b}Gennemsnit:{/b}\t\t\t    {b} 101      1,30"
            "\t            -            - ");
}

TEST(PrintStream, PlainLinesKeepTabsAndAnUnfinishedLastLine) {
  PrintStream s;
  s.font("Courier").size(9).text("a\tb").bold(true).text("  c").endLine().endLine().text("end");
  // Font, size and bold ops leave no trace, tabs stay as they are, and text after the last EndLine
  // still forms a line.
  EXPECT_EQ(plainLines(s), QStringList({"a\tb  c", "", "end"}));
  // A final EndLine adds no empty entry, unlike styledLines.
  EXPECT_EQ(plainLines(PrintStream().text("x").endLine()), QStringList({"x"}));
}

}  // namespace
}  // namespace fd
