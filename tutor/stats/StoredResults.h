// The pupil's stored results as the averages window and the drill statistics show them: the
// averages of the A exercises, the B exercises and the drills, the drill table, and the colour
// of a figure against the pupil's thresholds.
#pragma once

#include <QLocale>
#include <QString>

#include <array>

#include "common/pupil/PupilFiles.h"
#include "tutor/mainwindow/ResultColumns.h"

namespace fd::stats {

enum class FigureColour { Black, Red, Green };

// Speed: red below HastRod, black below HastGul, green from there on.
FigureColour speedColour(int speed, const Thresholds& thresholds);
// Error percentage: green below FejlGul, black below FejlRod, red from there on.
FigureColour errorColour(double percent, const Thresholds& thresholds);
// An error text read the way the windows colour it: every "," and "." removed, the digits read
// as a whole number and divided by 100 ("2,50" gives 2.5). Not a number gives 0.
double percentFromText(const QString& text);

// The colours of a speed text and an error text as the grids draw them: both black for "-",
// else the speed read as a number and the error read from its text.
struct FigureColours {
  FigureColour speed = FigureColour::Black;
  FigureColour error = FigureColour::Black;
};
FigureColours figureColours(const QString& speedText, const QString& errorText,
                            const Thresholds& thresholds);

// One group's averages as shown: the speed rounded with halves to the even neighbour and the
// error percentage with "#0.00"; "-" and "-" when no record of the group has a result.
struct GroupAverage {
  QString speed;
  QString error;
  bool hasResult() const { return speed != QStringLiteral("-"); }
};

// Records first..last of `table` whose speed text is neither "0" nor empty.
GroupAverage groupAverage(const ResultTable& table, int first, int last,
                          const QLocale& locale = QLocale());

// " Skriveøvelser A" (A records 1..80), " Skriveøvelser B" (B records 1..80),
// " Korrektionsøvelser" (A records 81..114).
std::array<GroupAverage, 3> averages(const PupilTables& tables, const QLocale& locale = QLocale());

// The drills' names in drill order 1..34: "A".."Z", "Æ", "Ø", "Å", "Komma", "Punktum", "-",
// "Shift", "Tal".
QString drillKeyName(int drillKey);

// The stored result of drill key 1..34 (A record 80 + key) as its two cells: the stored texts,
// or "-" and "-" when the speed text is "0".
struct DrillCells {
  QString speed;
  QString error;
  bool hasResult() const { return speed != QStringLiteral("-"); }
};
DrillCells drillCells(const ResultTable& resultsA, int drillKey);

}  // namespace fd::stats
