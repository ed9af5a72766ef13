/*
 * Builds a class's average-results overview from each pupil's result files, then renders it as a
 * print stream or as semicolon CSV. buildClassOverview lists the "fjl" files in the class folder,
 * keeps those whose class part matches the class, and hands each to one PupilRowBuilder, which
 * reads the A, B and exam files, fills nine cells and adds what it shows into a shared
 * ClassTotals. classAverageRow then turns those totals into the "Klassens Snit" row. Most class
 * averages are summed from the shown cell text, so they agree with what the teacher sees; the exam
 * speed columns are summed from the numbers instead. A file that exists but cannot be read as a
 * result table shows "?" and is listed once in brokenFiles.
 */
#include "admin/results/ClassOverview.h"

#include <QFileInfo>
#include <QLocale>

#include "common/fs/FileIo.h"
#include "common/fs/FileLookup.h"
#include "common/fs/PathRules.h"
#include "common/pupil/PupilFiles.h"
#include "common/text/NumberFormat.h"

namespace fd::admin {
namespace {

// A "-" cell means no result; hundredths and wholeNumber skip any cell containing "-", so such
// cells never reach the class totals.
const QString kNothing = QStringLiteral("-");
const QString kUnreadable = QStringLiteral("?");
// Name, two exam columns, then speed and error for A, B and the correction drills.
constexpr int kColumns = 9;

// The overview always writes a decimal comma: the class totals read the shown averages back as
// hundredths by dropping it.
const QLocale& danishLocale() {
  static const QLocale locale(QLocale::Danish);
  return locale;
}

QString danish(double value, QStringView pattern) {
  return formatPattern(value, pattern, danishLocale());
}

// The sums over the records of one group that hold a result.
struct GroupSums {
  int count = 0;
  double speeds = 0.0;
  double errors = 0.0;

  // Only called after a check that count is above zero.
  double averageSpeed() const { return speeds / count; }
  double averageError() const { return errors / count; }
};

// Records first..last; std::nullopt when a record with a result has a speed that is no number.
std::optional<GroupSums> sumGroup(const ResultTable& table, int first, int last) {
  // Both ends are inclusive, so 1..80 covers 80 records. Records without a result are skipped, but
  // one non-numeric speed fails the whole group rather than giving a partial average.
  GroupSums sums;
  for (int position = first; position <= last; ++position) {
    const ResultRecord& record = table[position];
    if (!record.hasResult()) {
      continue;
    }
    bool ok = false;
    const int speed = record.speedText.toInt(&ok);
    if (!ok) {
      return std::nullopt;
    }
    ++sums.count;
    sums.speeds += speed;
    sums.errors += record.errorPercent;
  }
  return sums;
}

// A result file as the overview sees it: a missing one holds no results; one that exists but is
// not a result table of ours cannot be shown.
std::optional<ResultTable> readResultTable(const QString& path) {
  // A missing file is not broken: it yields an empty table, and its cells stay "-".
  const QFileInfo info(path);
  if (!info.exists()) {
    return ResultTable::empty();
  }
  // Anything other than a plain file of exactly kRecords × kSize bytes is treated as broken and
  // never read.
  if (!info.isFile() || info.size() != qint64(ResultTable::kRecords) * ResultRecord::kSize) {
    return std::nullopt;
  }
  const std::optional<QByteArray> bytes = readWholeFile(path, kMaxRecordFileBytes);
  return bytes ? decodeResultTable(*bytes) : std::nullopt;
}

// A shown average as a whole number of hundredths ("7,50" is 750). Cells with a "-" do not
// count: no result, or a negative grade average on the 7-step scale; "?" does not parse.
std::optional<qint64> hundredths(const QString& cell) {
  // A negative grade average such as "-3,00" is skipped here, not counted as minus three.
  if (cell.contains(u'-')) {
    return std::nullopt;
  }
  bool ok = false;
  // remove changes the string in place, hence the copy of the const cell.
  const qint64 value = QString(cell).remove(u',').toLongLong(&ok);
  return ok ? std::optional<qint64>(value) : std::nullopt;
}

// A shown average speed; "-" and "?" do not count.
std::optional<qint64> wholeNumber(const QString& cell) {
  if (cell.contains(u'-')) {
    return std::nullopt;
  }
  bool ok = false;
  const qint64 value = cell.toLongLong(&ok);
  return ok ? std::optional<qint64>(value) : std::nullopt;
}

struct Total {
  qint64 sum = 0;
  int count = 0;

  // count grows only for values that parsed, so the average divides by shown values alone.
  void add(std::optional<qint64> value) {
    if (value) {
      sum += *value;
      ++count;
    }
  }
  double average() const { return double(sum) / count; }
};

// Speed and error of one exam mode with "&Hast. og %": the speeds count per pupil whose
// average speed is not zero, and that count also divides the error total.
struct ExamSpeedTotal {
  qint64 speeds = 0;
  qint64 errors = 0;
  int count = 0;
};

struct ClassTotals {
  std::array<Total, 2> grades;  // columns 1 and 2, in hundredths
  std::array<ExamSpeedTotal, 2> examSpeeds;
  std::array<Total, 3> speeds;  // columns 3, 5, 7
  std::array<Total, 3> errors;  // columns 4, 6, 8, in hundredths
};

// Practised and SpeedAndErrors both fall through to Practised.
ExamLevel examLevel(OverviewLevel level) {
  switch (level) {
    case OverviewLevel::Beginner:
      return ExamLevel::Beginner;
    case OverviewLevel::Expert:
      return ExamLevel::Expert;
    case OverviewLevel::Practised:
    case OverviewLevel::SpeedAndErrors:  // not graded; never asked for
      break;
  }
  return ExamLevel::Practised;
}

OverviewRow emptyRow() {
  OverviewRow row;
  row.cells = QStringList(kColumns, kNothing);
  return row;
}

// Builds one pupil's row and adds what counts to the class totals.
class PupilRowBuilder {
 public:
  PupilRowBuilder(const QString& folder, OverviewLevel level, GradingScale scale,
                  const ExamSettings& settings, ClassTotals& totals, QStringList& brokenFiles)
      : folder_(folder),
        level_(level),
        scale_(scale),
        settings_(settings),
        totals_(totals),
        brokenFiles_(brokenFiles) {}

  // The A file is read once and supplies two groups: records 1..80 to columns 3-4 and 81..114 to
  // the correction columns 7-8. The B file's 1..80 fills columns 5-6. The exam file gives grades
  // or, with SpeedAndErrors, speed and error pairs.
  OverviewRow build(const QString& entry, const QString& name, const QString& classPart) {
    OverviewRow row = emptyRow();
    row.cells[0] = name;
    const PupilFiles files(folder_, name, classPart);
    const QString pathA = folder_ + entry;
    const QString pathB = files.path(PupilFile::ResultsB);
    const QString pathExam = files.path(PupilFile::Exam);

    const std::optional<ResultTable> a = readResultTable(pathA);
    fillGroup(row, 0, a, 1, 80, pathA);
    fillGroup(row, 2, a, 81, 114, pathA);
    fillGroup(row, 1, readResultTable(pathB), 1, 80, pathB);

    const std::optional<ResultTable> exam = readResultTable(pathExam);
    if (level_ == OverviewLevel::SpeedAndErrors) {
      fillExamSpeeds(row, 1, exam, 21, pathExam);
      fillExamSpeeds(row, 2, exam, 1, pathExam);
    } else {
      fillGrades(row, exam, pathExam);
    }
    return row;
  }

 private:
  // A broken A file fails two groups, yet its path is listed only once.
  void markBroken(const QString& path) {
    if (!brokenFiles_.contains(path)) {
      brokenFiles_.append(path);
    }
  }

  // Columns 3 + 2 × group and the one after it: A, B and the correction drills.
  void fillGroup(OverviewRow& row, int group, const std::optional<ResultTable>& table, int first,
                 int last, const QString& path) {
    // Group 0 gives column 3, group 1 column 5, group 2 column 7.
    const int column = 3 + 2 * group;
    const auto index = std::size_t(group);
    // On failure both cells become "?" and the early return keeps the group out of the class
    // totals.
    const std::optional<GroupSums> sums = table ? sumGroup(*table, first, last) : std::nullopt;
    if (!sums) {
      markBroken(path);
      row.cells[column] = kUnreadable;
      row.cells[column + 1] = kUnreadable;
      return;
    }
    if (sums->count > 0) {
      const qint64 speed = roundHalfEven(sums->averageSpeed());
      row.cells[column] = QString::number(speed);
      row.cells[column + 1] = danish(sums->averageError(), u"#0.00");
      row.speeds[index] = double(speed);
      // The number is read back from the two-decimal text, so an average error of 3.456 shows
      // "3,46" and is stored as 3.46.
      row.errors[index] = danishLocale().toDouble(row.cells[column + 1]);
    }
    // The totals take the shown text: "3,46" adds 346 hundredths. With no results the cells stay
    // "-" and nothing is added.
    totals_.speeds[index].add(wholeNumber(row.cells[column]));
    totals_.errors[index].add(hundredths(row.cells[column + 1]));
  }

  void fillGrades(OverviewRow& row, const std::optional<ResultTable>& exam, const QString& path) {
    // A missing exam file arrives as an empty table and is still graded; only an unreadable file
    // or a failed grading gives "?".
    const std::optional<GradeSheet> sheet =
        exam ? gradeExam(*exam, settings_, examLevel(level_), scale_) : std::nullopt;
    if (!sheet) {
      markBroken(path);
      row.cells[1] = kUnreadable;
      row.cells[2] = kUnreadable;
      return;
    }
    row.cells[1] = sheet->averageWith;
    row.cells[2] = sheet->averageWithout;
    totals_.grades[0].add(hundredths(row.cells[1]));
    totals_.grades[1].add(hundredths(row.cells[2]));
  }

  // Column 1 from the records 21..30 (with correction), column 2 from 1..10.
  void fillExamSpeeds(OverviewRow& row, int column, const std::optional<ResultTable>& exam,
                      int first, const QString& path) {
    // Ten records from `first`: records 21..30 feed column 1 and records 1..10 feed column 2.
    const std::optional<GroupSums> sums = exam ? sumGroup(*exam, first, first + 9) : std::nullopt;
    if (!sums) {
      markBroken(path);
      row.cells[column] = kUnreadable;
      return;
    }
    if (sums->count == 0) {
      return;
    }
    const double speed = sums->averageSpeed();
    const double error = sums->averageError();
    row.cells[column] = danish(speed, u"0.") + u'-' + danish(error, u"0.00");
    ExamSpeedTotal& total = totals_.examSpeeds[std::size_t(column - 1)];
    // A pupil with average speed zero stays out of the count. A zero error adds nothing but still
    // counts in the divisor: errors 2.0 and 0.0 give 200 / 2, shown as "1,00".
    if (speed != 0.0) {
      total.speeds += roundHalfEven(speed);
      ++total.count;
      if (error != 0.0) {
        total.errors += roundHalfEven(error * 100.0);
      }
    }
  }

  QString folder_;
  OverviewLevel level_;
  GradingScale scale_;
  const ExamSettings& settings_;
  ClassTotals& totals_;
  QStringList& brokenFiles_;
};

// Each cell is left "-" when its count is zero, so no division by zero happens. Grades of 750 and
// 1000 hundredths average to 875, shown as "8,75".
OverviewRow classAverageRow(const ClassTotals& totals, OverviewLevel level) {
  OverviewRow row = emptyRow();
  row.cells[0] = QStringLiteral("Klassens Snit");
  for (std::size_t mode = 0; mode < 2; ++mode) {
    const int column = int(mode) + 1;
    if (level == OverviewLevel::SpeedAndErrors) {
      const ExamSpeedTotal& total = totals.examSpeeds[mode];
      if (total.count > 0) {
        row.cells[column] = danish(double(total.speeds) / total.count, u"#0") + u'-' +
                            danish(double(total.errors) / total.count / 100.0, u"#0.00");
      }
    } else if (totals.grades[mode].count > 0) {
      row.cells[column] = danish(totals.grades[mode].average() / 100.0, u"#0.00");
    }
  }
  for (std::size_t group = 0; group < 3; ++group) {
    const int column = 3 + 2 * int(group);
    if (totals.speeds[group].count > 0) {
      row.cells[column] = danish(totals.speeds[group].average(), u"#0");
      // The numeric speeds and errors are parsed back from the shown text, matching the pupils'
      // rows.
      row.speeds[group] = danishLocale().toDouble(row.cells[column]);
    }
    if (totals.errors[group].count > 0) {
      row.cells[column + 1] = danish(totals.errors[group].average() / 100.0, u"#0.00");
      row.errors[group] = danishLocale().toDouble(row.cells[column + 1]);
    }
  }
  return row;
}

// rightJustified is called with truncation off, so longer text is not cut and widens the line;
// only the name column is cut, to 18 characters.
QString leftPadded(const QString& text, int width) {
  return text.rightJustified(width, u' ', false);
}

QString spaces(int count) {
  return QString(count, u' ');
}

QString levelLine(OverviewLevel level) {
  switch (level) {
    case OverviewLevel::Beginner:
      return QStringLiteral("Eksamenskarakterne er beregnet ud fra niveauet Begynder");
    case OverviewLevel::Practised:
      return QStringLiteral("Eksamenskarakterne er beregnet ud fra niveauet Øvet");
    case OverviewLevel::Expert:
      return QStringLiteral("Eksamenskarakterne er beregnet ud fra niveauet Ekspert");
    case OverviewLevel::SpeedAndErrors:
      break;
  }
  return QStringLiteral("Eksamensresultaterne viser hastighed og fejlprocent");
}

// Quoting is applied only when the field holds ";", a quote or a line break; inner quotes are
// doubled, so a"b becomes "a""b".
QString csvField(const QString& field) {
  if (!field.contains(u';') && !field.contains(u'"') && !field.contains(u'\r') &&
      !field.contains(u'\n')) {
    return field;
  }
  return u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

}  // namespace

ClassOverview buildClassOverview(const QString& classFolder, const QString& className,
                                 OverviewLevel level, GradingScale scale,
                                 const ExamSettings& settings) {
  ClassOverview overview;
  // An empty class name leaves the first header cell empty instead of a bare "Klasse: ".
  overview.header[0] = {className.isEmpty() ? QString() : QStringLiteral("Klasse: ") + className,
                        QStringLiteral("Eksamen"),
                        QStringLiteral("Eksamen"),
                        QStringLiteral("SkriveA"),
                        QStringLiteral("SkriveA"),
                        QStringLiteral("SkriveB"),
                        QStringLiteral("SkriveB"),
                        QStringLiteral("Korrekt"),
                        QStringLiteral("Korrekt")};
  overview.header[1] = {
      QStringLiteral("Navn"),   QStringLiteral("Rette"),  QStringLiteral("Ikke rette"),
      QStringLiteral("Hast."),  QStringLiteral("Fejl-%"), QStringLiteral("Hast."),
      QStringLiteral("Fejl-%"), QStringLiteral("Hast."),  QStringLiteral("Fejl-%")};

  const QString folder = withTrailingSeparator(classFolder);
  ClassTotals totals;
  PupilRowBuilder builder(folder, level, scale, settings, totals, overview.brokenFiles);
  // The first marker splits the file name: "Anna", the marker, then "7b.fjl" gives the name "Anna"
  // and the class part "7b", which runs up to the last dot.
  const QChar marker = pupilFileMarker(PupilFile::ResultsA);
  for (const QString& entry : filesWithSuffix(folder, QStringLiteral("fjl"))) {
    const qsizetype at = entry.indexOf(marker);
    if (at < 0) {
      continue;
    }
    // Counted before the class check, so pupilEntries includes pupils of other classes; files
    // without the marker are not counted.
    ++overview.pupilEntries;
    const QString classPart = entry.mid(at + 1, entry.lastIndexOf(u'.') - at - 1);
    // Matching ignores case, so "7B" joins class "7b".
    if (classPart.compare(className, Qt::CaseInsensitive) != 0) {
      continue;
    }
    overview.pupils.append(builder.build(entry, entry.left(at), classPart));
  }
  overview.classAverage = classAverageRow(totals, level);
  return overview;
}

// The column widths add to 62 and the gaps to 28, giving 90 characters when no cell is wider than
// its column; cells.value gives empty text for a missing column.
QString overviewPrintLine(const QStringList& cells) {
  struct Part {
    int width;
    int spacesAfter;
  };
  static constexpr std::array<Part, kColumns> kParts = {
      {{18, 2}, {10, 2}, {10, 5}, {3, 3}, {5, 5}, {3, 3}, {5, 5}, {3, 3}, {5, 0}}};
  QString line =
      leftPadded(cells.value(0).left(18), kParts[0].width) + spaces(kParts[0].spacesAfter);
  for (int column = 1; column < kColumns; ++column) {
    const Part& part = kParts[std::size_t(column)];
    line += leftPadded(cells.value(column), part.width) + spaces(part.spacesAfter);
  }
  return line;
}

PrintStream overviewPrint(const ClassOverview& overview, const QString& className,
                          OverviewLevel level, const QString& dateText) {
  const QString times = QStringLiteral("Times New Roman");
  PrintStream out;
  out.font(times).size(20).bold(true).text(spaces(38) + QStringLiteral("Fingerdans"));
  out.endLine().endLine();
  out.size(14)
      .text(spaces(55) + QStringLiteral("Gennemsnitsresultater for klasse: ") + className)
      .endLine();
  out.size(12).text(spaces(88) + QStringLiteral("Dato: ") + dateText).endLine().endLine();
  out.size(10).endLine().endLine();

  const QString lead = QStringLiteral("\t\t\t\t") + spaces(7);
  // The exam caption and its spacing change with the level, matching the two kinds of exam cells.
  if (level == OverviewLevel::SpeedAndErrors) {
    out.text(lead + QStringLiteral("Eksamensresultater") + spaces(21) + QStringLiteral("SkriveA") +
             spaces(21) + QStringLiteral("SkriveB") + spaces(20) + QStringLiteral("Korrektion"));
  } else {
    out.text(lead + QStringLiteral("Eksamenskarakterer") + spaces(18) + QStringLiteral("SkriveA") +
             spaces(22) + QStringLiteral("SkriveB") + spaces(22) + QStringLiteral("Korrektion"));
  }
  out.endLine();
  out.text(QStringLiteral("\t\t") + spaces(4) + QStringLiteral("Navn") + spaces(19) +
           QStringLiteral("Rette") + spaces(12) + QStringLiteral("Ikke rette") + spaces(10) +
           QStringLiteral("Hast.        Fejl-%        Hast.        Fejl-%        Hast.        "
                          "Fejl-%"));
  out.endLine();

  // The pupils in groups of three, the class's line set apart below them.
  out.font(QStringLiteral("Courier")).size(9).bold(false);
  QList<const OverviewRow*> rows;
  for (const OverviewRow& pupil : overview.pupils) {
    rows.append(&pupil);
  }
  rows.append(&overview.classAverage);
  // A blank line precedes every group of three rows, and the class row gets two more. With three
  // pupils the class row is index 3, so it gets three blank lines.
  for (qsizetype i = 0; i < rows.size(); ++i) {
    if (i % 3 == 0) {
      out.endLine();
    }
    if (i == rows.size() - 1) {
      out.endLine().endLine();
    }
    out.text(overviewPrintLine(rows[i]->cells)).endLine();
  }

  out.endLine().endLine();
  out.font(times).size(12).bold(true).text(spaces(56) + levelLine(level));
  return out;
}

QByteArray overviewCsv(const ClassOverview& overview) {
  QList<QStringList> lines = {overview.header[0], overview.header[1]};
  for (const OverviewRow& pupil : overview.pupils) {
    lines.append(pupil.cells);
  }
  lines.append(overview.classAverage.cells);

  QString text;
  for (const QStringList& cells : lines) {
    QStringList fields;
    for (const QString& cell : cells) {
      fields.append(csvField(cell));
    }
    text += fields.join(u';') + QStringLiteral("\r\n");
  }
  // A UTF-8 byte order mark is placed in front of CRLF lines. The semicolon separator keeps
  // decimal-comma values such as "3,46" within one field.
  return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

}  // namespace fd::admin
