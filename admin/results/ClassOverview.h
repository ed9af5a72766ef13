// The class overview: one row per pupil with the exam averages (or speeds and errors) and the
// averages of exercises A, B and the correction drills, and the class's averages below. Built
// from the files without changing any of them; also as printed lines and as a spreadsheet file.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "admin/results/ExamGrading.h"
#include "admin/startup/ExamSettings.h"
#include "common/print/PrintStream.h"

namespace fd::admin {

// RadioGroupNiveau: the three grading levels, and speeds with error percentages instead.
enum class OverviewLevel { Beginner, Practised, Expert, SpeedAndErrors };

struct OverviewRow {
  QStringList cells;  // nine cells, "-" where there is nothing
  // The pupil's averages for the colours: speed and error % of A, B and the correction drills.
  std::array<std::optional<double>, 3> speeds;
  std::array<std::optional<double>, 3> errors;
};

struct ClassOverview {
  std::array<QStringList, 2> header;  // the two header rows, nine cells each
  QList<OverviewRow> pupils;          // in the order of their "£" files
  OverviewRow classAverage;           // "Klassens Snit"
  // Entries with "£" in the class folder (P), counting those whose class part differs, which
  // are not shown.
  int pupilEntries = 0;
  // Files with a value that is not a number: their pupil shows "?" where it counts.
  QStringList brokenFiles;

  int gridWidth() const { return pupilEntries >= 10 ? 500 : 484; }
};

// Nothing is created or written: a missing "#" or "§" file counts as one without results.
ClassOverview buildClassOverview(const QString& classFolder, const QString& className,
                                 OverviewLevel level, GradingScale scale,
                                 const ExamSettings& settings);

// The printed class overview, headings, one Courier line per pupil and the class's line.
PrintStream overviewPrint(const ClassOverview& overview, const QString& className,
                          OverviewLevel level, const QString& dateText);
// One pupil line of the print: name cut to 18, the cells right-aligned to their widths.
QString overviewPrintLine(const QStringList& cells);

// The overview as a spreadsheet file: semicolon-separated, UTF-8 with a byte order mark,
// CR LF, both header rows, quoted where needed.
QByteArray overviewCsv(const ClassOverview& overview);

}  // namespace fd::admin
