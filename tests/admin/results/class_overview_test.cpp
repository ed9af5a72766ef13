// The class overview built from a class folder, its printed lines and its spreadsheet file.
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

#include "admin/results/ClassOverview.h"
#include "common/fs/FileIo.h"
#include "common/pupil/PupilFiles.h"
#include "tests/admin/results/ResultTables.h"

namespace fd::admin {
namespace {

using testing::defaultExamSettings;
using testing::tableWith;

// A class folder with pupils' result files; a file left out does not exist.
class ClassFolder {
 public:
  // Ends in a slash, the form in which PupilFiles and buildClassOverview get the folder here;
  // filePath, entries and build all build on it.
  QString path() const { return dir_.path() + u'/'; }

  // Gives the path as PupilFiles names the file, so tests can compare it with the paths in
  // brokenFiles.
  QString filePath(const QString& name, const QString& className, PupilFile file) const {
    return PupilFiles(path(), name, className).path(file);
  }

  // A failed ASSERT inside this void helper returns from the helper only; the calling test goes on
  // and fails later on its own checks.
  void put(const QString& name, const QString& className, PupilFile file, const QByteArray& bytes) {
    ASSERT_TRUE(writeFileAtomically(filePath(name, className, file), bytes));
  }
  // Well-formed result files go through encodeResultTable, while the byte overload writes files
  // that are broken or are no results at all, such as "short" or "not results".
  void put(const QString& name, const QString& className, PupilFile file,
           const ResultTable& table) {
    put(name, className, file, encodeResultTable(table));
  }

  // Gives only the file names, sorted, so a check against it shows a file added or removed but not
  // one rewritten in place.
  QStringList entries() const { return QDir(path()).entryList(QDir::Files, QDir::Name); }

  // The defaults are the Practised level, the 13-scale and class 7A, with the exam settings of an
  // unchanged Proeve.ini.
  ClassOverview build(OverviewLevel level = OverviewLevel::Practised,
                      GradingScale scale = GradingScale::Ka13,
                      const QString& className = QStringLiteral("7A")) const {
    return buildClassOverview(path(), className, level, scale, defaultExamSettings());
  }

 private:
  // Each ClassFolder starts as a new, empty temporary folder, which is removed with the object.
  QTemporaryDir dir_;
};

// Gives nine cells, a name and eight result columns, all "-" except the first: the row of a pupil
// with no usable results.
QStringList dashes(const QString& first) {
  QStringList cells(9, QStringLiteral("-"));
  cells[0] = first;
  return cells;
}

// Cecilie's files name class 8B, so she gets no row, while Bo's "7a" files do get one; she still
// counts in pupilEntries.
TEST(BuildClassOverview, RowsFollowTheClassFilesAndNothingIsWritten) {
  ClassFolder folder;
  // Anna: A 150 and 151 (150.5 rounds to the even 150), B, and one correction drill.
  folder.put("Anna", "7A", PupilFile::ResultsA,
             tableWith({{1, "150", 1.0}, {2, "151", 2.0}, {81, "90", 0.125}}));
  folder.put("Anna", "7A", PupilFile::ResultsB, tableWith({{11, "120", 0.5}}));
  // Bo's files name the class in lower case; he has no "#" and no exam file.
  folder.put("Bo", "7a", PupilFile::ResultsA, tableWith({{1, "151", 0.0}}));
  folder.put("Cecilie", "8B", PupilFile::ResultsA, tableWith({{1, "300", 0.0}}));
  folder.put("Dorte", "7A", PupilFile::ResultsA, ResultTable::empty());
  folder.put("Anna", "7A", PupilFile::Settings, QByteArray("not results"));
  // Taken before build so the test can show that building the overview creates and deletes no file
  // in the class folder.
  const QStringList before = folder.entries();

  const ClassOverview overview = folder.build();

  EXPECT_EQ(folder.entries(), before);
  // Neither Anna's settings file, which holds no results, nor Dorte's empty table counts as
  // broken.
  EXPECT_TRUE(overview.brokenFiles.isEmpty()) << overview.brokenFiles.join(", ").toStdString();
  EXPECT_EQ(overview.header[0],
            QStringList({"Klasse: 7A", "Eksamen", "Eksamen", "SkriveA", "SkriveA", "SkriveB",
                         "SkriveB", "Korrekt", "Korrekt"}));
  EXPECT_EQ(overview.header[1], QStringList({"Navn", "Rette", "Ikke rette", "Hast.", "Fejl-%",
                                             "Hast.", "Fejl-%", "Hast.", "Fejl-%"}));
  // Four pupils are counted (Anna, Bo, Cecilie and Dorte), each once, although Anna has three
  // files.
  EXPECT_EQ(overview.pupilEntries, 4);
  // With 4 entries the width is 484, the same as with 9 in the grid test below; it becomes 500
  // only at 10.
  EXPECT_EQ(overview.gridWidth(), 484);
  ASSERT_EQ(overview.pupils.size(), 3);
  EXPECT_EQ(overview.pupils[0].cells,
            QStringList({"Anna", "-", "-", "150", "1,50", "120", "0,50", "90", "0,13"}));
  EXPECT_EQ(overview.pupils[1].cells,
            QStringList({"Bo", "-", "-", "151", "0,00", "-", "-", "-", "-"}));
  // A pupil with no results at all shows "-" everywhere and counts nowhere.
  EXPECT_EQ(overview.pupils[2].cells, dashes("Dorte"));
  // 150 and 151 average 150.5, shown as 151; the errors 1,50 and 0,00 as 0,75.
  EXPECT_EQ(overview.classAverage.cells,
            QStringList({"Klassens Snit", "-", "-", "151", "0,75", "120", "0,50", "90", "0,13"}));

  const OverviewRow& anna = overview.pupils[0];
  // The stored numbers are the rounded ones the averages use: 150 and not 150.5, and 0.13 and not
  // 0.125.
  EXPECT_EQ(anna.speeds, (std::array<std::optional<double>, 3>{150.0, 120.0, 90.0}));
  EXPECT_EQ(anna.errors, (std::array<std::optional<double>, 3>{1.5, 0.5, 0.13}));
  // All three are empty for Dorte, so she adds nothing to any class average, though she still gets
  // a row.
  EXPECT_EQ(overview.pupils[2].speeds, (std::array<std::optional<double>, 3>{}));
}

// Column 1 ("Rette") holds the grade average with correction and column 2 ("Ikke rette") the one
// without. Anna's 150 at 2.0 % gives 90 points with the factor 20 and 120 points with the factor
// 10.
TEST(BuildClassOverview, GradeAveragesAndTheirClassAverageOnBothScales) {
  ClassFolder folder;
  // Øvet: Anna 120 points ("  9") without and 90 ("  8") with correction; Bo 30 points ("  6")
  // without and 5 ("00", on the 7-step scale "- 3") with correction.
  folder.put("Anna", "7A", PupilFile::ResultsA, ResultTable::empty());
  folder.put("Anna", "7A", PupilFile::Exam, tableWith({{1, "150", 2.0}, {21, "150", 2.0}}));
  folder.put("Bo", "7A", PupilFile::ResultsA, ResultTable::empty());
  folder.put("Bo", "7A", PupilFile::Exam, tableWith({{1, "30"}, {21, "5"}}));

  struct Case {
    GradingScale scale;
    QStringList anna, bo, average;  // columns 1 and 2
  };
  const Case cases[] = {
      {GradingScale::Ka13, {"8,00", "9,00"}, {"0,00", "6,00"}, {"4,00", "7,50"}},
      // A negative average does not count in the class's.
      {GradingScale::Ka7, {"7,00", "7,00"}, {"-3,00", "2,00"}, {"7,00", "4,50"}},
  };
  // On Ka13, Bo's "00" counts as 0, so (8 + 0) / 2 = 4,00 and (9 + 6) / 2 = 7,50. On Ka7, Bo's -3
  // is left out, so column 1 is Anna's 7 alone and column 2 is (7 + 2) / 2 = 4,50.
  for (const Case& c : cases) {
    // The same folder is read again for each scale; build keeps nothing between calls.
    const ClassOverview overview = folder.build(OverviewLevel::Practised, c.scale);
    ASSERT_EQ(overview.pupils.size(), 2);
    EXPECT_EQ(overview.pupils[0].cells.mid(1, 2), c.anna);
    EXPECT_EQ(overview.pupils[1].cells.mid(1, 2), c.bo);
    EXPECT_EQ(overview.classAverage.cells.mid(1, 2), c.average);
  }
}

// Column 1 comes from records 21–30 and column 2 from records 1–10. Anna's 150 and 151 give
// "151-0,00", and her 150 and 160 at 1 % and 2 % give "155-1,50". Bo has only record 1, so his
// column 1 is "-".
TEST(BuildClassOverview, SpeedsAndErrorsInsteadOfGrades) {
  ClassFolder folder;
  folder.put("Anna", "7A", PupilFile::ResultsA, ResultTable::empty());
  folder.put("Anna", "7A", PupilFile::Exam,
             tableWith({{1, "150", 1.0}, {2, "160", 2.0}, {21, "150"}, {22, "151"}}));
  folder.put("Bo", "7A", PupilFile::ResultsA, ResultTable::empty());
  folder.put("Bo", "7A", PupilFile::Exam, tableWith({{1, "100", 0.5}}));

  const ClassOverview overview = folder.build(OverviewLevel::SpeedAndErrors);

  ASSERT_EQ(overview.pupils.size(), 2);
  // Anna's 150.5 shows as 151 but adds 150 (halves to even) to the class total.
  EXPECT_EQ(overview.pupils[0].cells.mid(1, 2), QStringList({"151-0,00", "155-1,50"}));
  EXPECT_EQ(overview.pupils[1].cells.mid(1, 2), QStringList({"-", "100-0,50"}));
  // (155 + 100) / 2 = 127.5 and (1.50 + 0.50) / 2.
  EXPECT_EQ(overview.classAverage.cells.mid(1, 2), QStringList({"150-0,00", "128-1,00"}));
}

// An exam record that cannot be read turns both grade columns into "?". A bad A record or a
// wrong-sized B file turns that whole column into "?", yet the correction drill, record 81 of the
// A file, is still shown. In the class average Bo stands alone: column 2 is his 30 points ("  6"),
// and column 1 is "-" because he has no record 21–30.
TEST(BuildClassOverview, AFileThatCannotBeReadShowsQuestionMarksAndIsNamed) {
  ClassFolder folder;
  // Anna: an A speed that is no number, a "#" file of the wrong size, an exam speed that is
  // no number; her correction drill is fine.
  folder.put("Anna", "7A", PupilFile::ResultsA,
             tableWith({{1, "100"}, {5, "1x", 1.0}, {81, "80", 1.0}}));
  folder.put("Anna", "7A", PupilFile::ResultsB, QByteArray("short"));
  folder.put("Anna", "7A", PupilFile::Exam, tableWith({{3, "x"}}));
  folder.put("Bo", "7A", PupilFile::ResultsA, tableWith({{1, "120", 2.0}}));
  folder.put("Bo", "7A", PupilFile::ResultsB, tableWith({{1, "110", 1.0}}));
  folder.put("Bo", "7A", PupilFile::Exam, tableWith({{1, "30"}}));

  const ClassOverview overview = folder.build();

  ASSERT_EQ(overview.pupils.size(), 2);
  EXPECT_EQ(overview.pupils[0].cells,
            QStringList({"Anna", "?", "?", "?", "?", "?", "?", "80", "1,00"}));
  // A broken column holds no value, so it is left out of the class average just as a missing
  // result is.
  EXPECT_EQ(overview.pupils[0].speeds[0], std::nullopt);
  EXPECT_EQ(overview.classAverage.cells, QStringList({"Klassens Snit", "-", "6,00", "120", "2,00",
                                                      "110", "1,00", "80", "1,00"}));
  // Both lists are sorted before they are compared, so the order in which build names the broken
  // files does not matter.
  QStringList broken = overview.brokenFiles;
  QStringList expected = {folder.filePath("Anna", "7A", PupilFile::ResultsA),
                          folder.filePath("Anna", "7A", PupilFile::ResultsB),
                          folder.filePath("Anna", "7A", PupilFile::Exam)};
  broken.sort();
  expected.sort();
  EXPECT_EQ(broken, expected);

  // Without grades only the exam column of the broken record is unknown.
  const ClassOverview speeds = folder.build(OverviewLevel::SpeedAndErrors);
  EXPECT_EQ(speeds.pupils[0].cells.mid(1, 2), QStringList({"-", "?"}));
}

// Nine entries, one of them Zoe's from class 8B, still give 484. A tenth, Elev9, widens the grid
// to 500.
TEST(BuildClassOverview, GridWidthFollowsThePupilEntriesOfTheFolder) {
  ClassFolder folder;
  // The entry of another class counts although it gets no row.
  folder.put("Zoe", "8B", PupilFile::ResultsA, ResultTable::empty());
  for (int i = 1; i <= 8; ++i) {
    folder.put(QStringLiteral("Elev%1").arg(i), "7A", PupilFile::ResultsA, ResultTable::empty());
  }
  const ClassOverview nine = folder.build();
  EXPECT_EQ(nine.pupilEntries, 9);
  EXPECT_EQ(nine.pupils.size(), 8);
  EXPECT_EQ(nine.gridWidth(), 484);

  folder.put("Elev9", "7A", PupilFile::ResultsA, ResultTable::empty());
  EXPECT_EQ(folder.build().gridWidth(), 500);
}

// With no class name the header's first cell is empty rather than "Klasse: ". With no files at
// all, every average is "-".
TEST(BuildClassOverview, NoClassLeavesTheFirstHeaderCellEmpty) {
  ClassFolder folder;
  const ClassOverview overview = folder.build(OverviewLevel::Practised, GradingScale::Ka13, "");
  EXPECT_EQ(overview.header[0][0], "");
  EXPECT_EQ(overview.classAverage.cells, dashes("Klassens Snit"));
}

// The stream's operations in short: fonts, sizes, bold, T for a text, E for a line end.
QString opSummary(const PrintStream& stream) {
  QStringList parts;
  // Only the kind of each operation is kept, in order; the printed words are checked separately
  // through plainLines.
  for (const PrintOp& op : stream.ops()) {
    switch (op.kind) {
      case PrintOp::Font:
        parts.append("F:" + op.text);
        break;
      case PrintOp::Size:
        parts.append("S:" + QString::number(op.size));
        break;
      case PrintOp::Bold:
        parts.append(op.bold ? "B:1" : "B:0");
        break;
      case PrintOp::Text:
        parts.append("T");
        break;
      case PrintOp::EndLine:
        parts.append("E");
        break;
    }
  }
  return parts.join(u'|');
}

// The rows are set by hand and not built from files. The 25-letter name is cut to its first 18
// letters, and an empty line follows every third pupil row, as the two "E|E" runs in the Courier
// part show.
TEST(OverviewPrint, FourPupilsLineByLine) {
  ClassOverview overview;
  overview.pupils = {
      {{"Anna", "9,00", "8,00", "150", "1,50", "120", "0,50", "90", "0,13"}, {}, {}},
      {dashes("Abcdefghijklmnopqrstuvwxy"), {}, {}},
      {dashes("Bo"), {}, {}},
      {{"Carl", "10,33", "-3,00", "98", "12,25", "-", "-", "?", "?"}, {}, {}},
  };
  overview.classAverage = {
      {"Klassens Snit", "9,67", "2,50", "124", "6,88", "120", "0,50", "90", "0,13"}, {}, {}};
  overview.pupilEntries = 4;

  // The date text is printed as passed, trailing space included.
  const PrintStream print = overviewPrint(overview, "7A", OverviewLevel::Practised, "12-05-2025 ");

  const QStringList expected = {
      QString(38, u' ') + "Fingerdans",
      "",
      QString(55, u' ') + "Gennemsnitsresultater for klasse: 7A",
      QString(88, u' ') + "Dato: 12-05-2025 ",
      "",
      "",
      "",
      "\t\t\t\t       Eksamenskarakterer                  SkriveA                      SkriveB     "
      " "
      "                Korrektion",
      "\t\t    Navn                   Rette            Ikke rette          Hast.        Fejl-%    "
      "    Hast.        Fejl-%        Hast.        Fejl-%",
      "",
      "              Anna        9,00        8,00     150    1,50     120    0,50      90    0,13",
      "Abcdefghijklmnopqr           -           -       -       -       -       -       -       -",
      "                Bo           -           -       -       -       -       -       -       -",
      "",
      "              Carl       10,33       -3,00      98   12,25       -       -       ?       ?",
      "",
      "",
      "     Klassens Snit        9,67        2,50     124    6,88     120    0,50      90    0,13",
      "",
      "",
      QString(56, u' ') + "Eksamenskarakterne er beregnet ud fra niveauet Øvet",
  };
  // The title is in Times New Roman 20 bold, the class line in 14, the date in 12 and the headings
  // in 10. The rows use Courier 9 without bold, and the closing line goes back to Times New Roman
  // 12 bold.
  EXPECT_EQ(plainLines(print), expected);
  EXPECT_EQ(opSummary(print),
            "F:Times New Roman|S:20|B:1|T|E|E|S:14|T|E|S:12|T|E|E|S:10|E|E|T|E|T|E|"
            "F:Courier|S:9|B:0|E|T|E|T|E|T|E|E|T|E|E|E|T|E|E|E|F:Times New Roman|S:12|B:1|T");
}

TEST(OverviewPrint, HeadingAndClosingLineFollowTheLevel) {
  const QString grades =
      "\t\t\t\t       Eksamenskarakterer                  SkriveA                      SkriveB"
      "                      Korrektion";
  const QString speeds =
      "\t\t\t\t       Eksamensresultater                     SkriveA                     SkriveB"
      "                    Korrektion";
  const struct {
    OverviewLevel level;
    QString heading;
    QString closing;
  } cases[] = {
      {OverviewLevel::Beginner, grades, "Eksamenskarakterne er beregnet ud fra niveauet Begynder"},
      {OverviewLevel::Expert, grades, "Eksamenskarakterne er beregnet ud fra niveauet Ekspert"},
      {OverviewLevel::SpeedAndErrors, speeds,
       "Eksamensresultaterne viser hastighed og fejlprocent"},
  };
  for (const auto& c : cases) {
    // Even an empty overview prints the heading lines and the closing line. The ASSERT keeps
    // lines[7] from being read past the end.
    const QStringList lines = plainLines(overviewPrint(ClassOverview{}, "7A", c.level, "1-2-25 "));
    ASSERT_GT(lines.size(), 7);
    EXPECT_EQ(lines[7], c.heading);
    EXPECT_EQ(lines.last(), QString(56, u' ') + c.closing);
  }
}

// A name is cut to 18 characters (see the four-pupil print), but a result cell wider than its
// column is printed whole, and the cells after it move right.
TEST(OverviewPrintLine, ACellWiderThanItsColumnIsPrintedWhole) {
  EXPECT_EQ(overviewPrintLine({"Kim", "10000-10,50", "-", "1234", "100,00", "-", "-", "-", "-"}),
            "               Kim  10000-10,50           -     1234   100,00       -       -       -"
            "       -");
}

// The file is read back by Python's csv module with ';' as the separator and a UTF-8 byte order
// mark allowed. The test is skipped where python3 is missing.
TEST(OverviewCsv, ReadBackBySpreadsheetRules) {
  const QString python = QStandardPaths::findExecutable("python3");
  if (python.isEmpty()) {
    GTEST_SKIP() << "python3 is not installed";
  }
  ClassFolder folder;
  // The semicolon and the quotes come back intact only if the file quotes and escapes the cell
  // correctly.
  const QString name = "Ma;ja \"M\"";
  folder.put(name, "7A", PupilFile::ResultsA, tableWith({{1, "150", 1.25}}));
  folder.put("Bo", "7A", PupilFile::ResultsA, ResultTable::empty());
  const ClassOverview overview = folder.build();
  ASSERT_EQ(overview.pupils.size(), 2);
  ASSERT_EQ(overview.pupils[1].cells[0], name);

  const QByteArray csv = overviewCsv(overview);
  // The file starts with the UTF-8 byte order mark.
  EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(csv.endsWith("\r\n"));
  // Every line break is a CR LF pair; a lone LF would make the two counts differ.
  EXPECT_EQ(csv.count("\n"), csv.count("\r\n"));

  QTemporaryDir dir;
  const QString path = dir.filePath("oversigt.csv");
  ASSERT_TRUE(writeFileAtomically(path, csv));
  const char* script =
      "import csv, json, sys\n"
      "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
      "    print(json.dumps(list(csv.reader(f, delimiter=';'))))\n";
  QProcess process;
  process.start(python, {"-c", script, path});
  ASSERT_TRUE(process.waitForFinished(30000));
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

  // The file must hold exactly these rows in this order: both header rows, each pupil row, then
  // the class average row.
  QList<QStringList> expected = {overview.header[0], overview.header[1]};
  for (const OverviewRow& row : overview.pupils) {
    expected.append(row.cells);
  }
  expected.append(overview.classAverage.cells);
  QList<QStringList> read;
  for (const QJsonValue& row : QJsonDocument::fromJson(process.readAllStandardOutput()).array()) {
    read.append(row.toVariant().toStringList());
  }
  EXPECT_EQ(read, expected);
}

}  // namespace
}  // namespace fd::admin
