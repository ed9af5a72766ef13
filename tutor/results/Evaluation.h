// Evaluation of a finished exercise or drill: its result, the comparison with the best earlier
// result, the storing, the error-type statistics, and what the result dialogs show.
#pragma once

#include <QLocale>
#include <QString>

#include <array>
#include <optional>

#include "common/pupil/PupilFiles.h"
#include "common/pupil/PupilTables.h"
#include "tutor/exercises/EngineListener.h"
#include "tutor/exercises/ErrorTypeFlags.h"
#include "tutor/exercises/ExerciseId.h"
#include "tutor/exercises/Family.h"
#include "tutor/mainwindow/ResultColumns.h"

namespace fd {

struct ExerciseResult {
  int elapsed = 0;  // the engine's seconds plus 1, so an exercise never takes 0 seconds
  int speed = 0;    // characters per minute, the fraction dropped
  QString speedText;
  // Errors per 100 characters; 0 when no character was counted.
  double errorPercent = 0.0;
  QString errorText;  // two decimals, the desktop's decimal separator
  int points = 0;
};

// speed - round(speed x 10 x error percent / 100), halves to the even neighbour.
int resultPoints(int speed, double errorPercent);

ExerciseResult computeResult(int characterCount, int errorCount, int elapsedSeconds,
                             const QLocale& locale = QLocale());

// Adds the error types of one exercise to the pupil's statistics: each expected class gets as
// many error types as it has set cells, and every set cell counts once in the confusion counts.
void addErrorTypes(const ErrorTypeFlags& flags, KeyTally& tally, ConfusionCounts& confusion);

// A text of the comparison grid. Its middle zone is black (yellow text cannot be read on the
// grid's cream cells).
struct ColouredText {
  QString text;
  ResultColour colour = ResultColour::Black;
  bool operator==(const ColouredText&) const = default;
};

// The comparison grid: rows "Gamle" and "Nye", columns speed, error percent and points.
struct ComparisonView {
  bool improved = false;
  QString caption;  // "Resultatet er forbedret..." or "Resultatet er ikke forbedret..."
  std::array<ColouredText, 3> old;
  std::array<ColouredText, 3> fresh;
};

inline constexpr char kImprovedCaption[] = "Resultatet er forbedret...";
inline constexpr char kNotImprovedCaption[] = "Resultatet er ikke forbedret...";

// What one meter shows. The change points are in the meter's units: characters per minute on the
// speed meter, tenths of a percent on the error meter.
struct MeterView {
  int value = 0;
  int maximum = 0;
  int firstChange = 0;                      // the boundary nearer the low end of the scale
  int secondChange = 0;                     // the boundary nearer the high end
  ResultColour zone = ResultColour::Green;  // Red, Yellow or Green: the colour of the lit bars
  std::array<QString, 3> scaleLabels;       // at the full scale, its half and its quarter
  bool noteVisible = false;
  QString note;
  QString valueText;  // the number under the bars
};

enum class ResultKind { Exercise, Drill };

struct Evaluation {
  ExerciseResult result;
  bool hasOld = false;
  int oldPoints = 0;
  bool improved = false;  // new points above the old
  bool stored = false;    // the record now holds this result
  // Filled when there was an old result: the comparison dialog is shown then.
  std::optional<ComparisonView> comparison;
  MeterView speedMeter;
  MeterView errorMeter;
  bool bravo = false;  // exercises only: not a single error, the moving text shows
  QString speedPanel;  // "Hastighed: " speed " pr. min."
  QString errorPanel;  // "Fejl-procent: " error text
};

// Judges `exercise` into record `position` of `table` and adds its error types to `tally` and
// `confusion`. The record is rewritten when the result is the first or beats the old points; an
// old error text written with "." gets the desktop's separator. Counters and flags of the engine
// are the caller's: reset them after this.
Evaluation evaluateExercise(const FinishedExercise& exercise, ResultKind kind, ResultTable& table,
                            int position, KeyTally& tally, ConfusionCounts& confusion,
                            const Thresholds& thresholds, const QLocale& locale = QLocale());

// An A or B exercise: record `id` of the family's table.
Evaluation evaluateWriting(const FinishedExercise& exercise, Family family, ExerciseId id,
                           PupilTables& tables, const Thresholds& thresholds,
                           const QLocale& locale = QLocale());
// A correction drill: record 80 + drill key of the A table.
Evaluation evaluateDrill(const FinishedExercise& exercise, int drillKey, PupilTables& tables,
                         const Thresholds& thresholds, const QLocale& locale = QLocale());

// The meters alone, from a result and the pupil's limits.
MeterView speedMeterView(const ExerciseResult& result, const Thresholds& thresholds);
MeterView errorMeterView(const ExerciseResult& result, const Thresholds& thresholds);

// Colours of the comparison grid. Speed: green, black below HastGul, red below HastRod.
// Error text (read without "," and "." as hundredths): red, black below FejlRod, green below
// FejlGul.
ResultColour comparisonSpeedColour(const QString& speedText, const Thresholds& thresholds);
ResultColour comparisonErrorColour(const QString& errorText, const Thresholds& thresholds);

}  // namespace fd
