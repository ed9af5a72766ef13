/*
 * Turns one finished exercise's counts into a result and judges it against the pupil's stored
 * record and limits. computeResult derives speed, error percent, their texts and points;
 * evaluateExercise compares those points with the ones recomputed from the record, rewrites the
 * record only on a first or better result, adds the error types to the statistics and builds the
 * meters and comparison colours. The order inside evaluateExercise matters: the old error text is
 * reformatted and the comparison is built from the record before the record is overwritten.
 * evaluateWriting and evaluateDrill only choose the table and the record number.
 */
#include "tutor/results/Evaluation.h"

#include <cmath>

#include "common/text/NumberFormat.h"

namespace fd {

using namespace Qt::StringLiterals;

namespace {

// The speed meter's normal full scale; a speed above it switches to the wide scale of 400.
constexpr int kSpeedScale = 200;
constexpr int kWideSpeedScale = 400;
constexpr int kErrorScale = 40;  // tenths of a percent: the meter ends at 4.0 %
// The stored speed and error texts are cut to these many characters.
constexpr int kSpeedTextLength = 3;
constexpr int kErrorTextLength = 6;

// An error percent is errors / characters x 100; where it equals a limit in tenths of a percent
// the double can land a hair off either side. Any real difference is far above this.
constexpr double kSlack = 1e-9;

// A percent only a hair over the limit still counts as equal to it, so it stays in the lower zone.
bool above(double percent, double limit) {
  return percent > limit + kSlack;
}

// Rounds to the nearest tenth of a percent as a whole number: 1.5 gives 15.
int tenths(double percent) {
  return int(std::lround(percent * 10));
}

}  // namespace

// Example: speed 150 at 2.0 % loses 150 x 10 x 2 / 100 = 30, giving 120; speed 50 at 0.5 % loses
// 2.5, which rounds to the even 2, giving 48.
int resultPoints(int speed, double errorPercent) {
  return speed - int(roundHalfEven(speed * 10 * errorPercent / 100));
}

ExerciseResult computeResult(int characterCount, int errorCount, int elapsedSeconds,
                             const QLocale& locale) {
  ExerciseResult r;
  // With this, zero seconds gives 1 and the speed division never divides by zero.
  r.elapsed = elapsedSeconds + 1;
  // Whole-number arithmetic gives the dropped fraction exactly (240 / 60 x 60 is 240, not 239).
  r.speed = int(qint64(characterCount) * 60 / r.elapsed);
  r.speedText = QString::number(r.speed);
  // No characters counted gives 0 %, not a division by zero.
  r.errorPercent = characterCount > 0 ? double(errorCount) / characterCount * 100 : 0.0;
  r.errorText = formatPattern(r.errorPercent, u"0.00", locale);
  r.points = resultPoints(r.speed, r.errorPercent);
  return r;
}

void addErrorTypes(const ErrorTypeFlags& flags, KeyTally& tally, ConfusionCounts& confusion) {
  constexpr int kClasses = 36;
  for (int expected = 1; expected <= kClasses; ++expected) {
    tally[expected].errorTypes += flags.setCellsInRow(expected);
    for (int typed = 1; typed <= kClasses; ++typed) {
      if (flags.isSet(expected, typed)) {
        ++confusion.at(expected, typed);
      }
    }
  }
}

// Example with HastRod 100 and HastGul 150: 99 is red, 120 black, 150 green. An unreadable text
// parses as 0 and is red.
ResultColour comparisonSpeedColour(const QString& speedText, const Thresholds& t) {
  const int speed = speedText.toInt();
  return speed < t.hastRod   ? ResultColour::Red
         : speed < t.hastGul ? ResultColour::Black
                             : ResultColour::Green;
}

// "1,50" and "1.50" both read as 150 hundredths; with FejlGul 1.5 the green limit is tenths(1.5) x
// 10 = 150, so 1.50 % is not green.
ResultColour comparisonErrorColour(const QString& errorText, const Thresholds& t) {
  QString digits = errorText;
  digits.remove(u',').remove(u'.');
  bool ok = false;
  const int hundredths = digits.toInt(&ok);
  if (!ok) {
    return ResultColour::Black;  // not a number we wrote; nothing to judge
  }
  return hundredths < tenths(t.fejlGul) * 10   ? ResultColour::Green
         : hundredths < tenths(t.fejlRod) * 10 ? ResultColour::Black
                                               : ResultColour::Red;
}

MeterView speedMeterView(const ExerciseResult& result, const Thresholds& t) {
  MeterView m;
  const bool wide = result.speed > kSpeedScale;
  m.value = result.speed;
  m.maximum = wide ? kWideSpeedScale : kSpeedScale;
  m.scaleLabels = wide ? std::array<QString, 3>{u"400"_s, u"200"_s, u"100"_s}
                       : std::array<QString, 3>{u"200"_s, u"100"_s, u"50"_s};
  m.noteVisible = wide;
  // Set even when the note is hidden; it only shows on the wide scale.
  m.note = result.speed > kWideSpeedScale ? u"mere end 400"_s : u"mere end 200"_s;
  m.firstChange = t.hastRod;
  m.secondChange = t.hastGul;
  m.zone = ResultColour::Red;
  // Both comparisons are strict: a speed equal to HastRod stays red, one equal to HastGul stays
  // yellow.
  if (result.speed > t.hastRod) {
    m.zone = ResultColour::Yellow;
  }
  if (result.speed > t.hastGul) {
    m.zone = ResultColour::Green;
  }
  m.valueText = result.speedText;
  return m;
}

MeterView errorMeterView(const ExerciseResult& result, const Thresholds& t) {
  MeterView m;
  // Truncates to whole tenths (2.37 % shows as 23); the slack keeps a value that lands just under
  // a whole tenth from dropping to the one below.
  m.value = int(result.errorPercent * 10 + kSlack);
  m.maximum = kErrorScale;
  m.scaleLabels = {u"4.0"_s, u"2.0"_s, u"1.0"_s};
  // Shown from 4.0 % up, where the bars are full.
  m.noteVisible = m.value >= kErrorScale;
  m.note = u"mindst 4 %"_s;
  m.firstChange = tenths(t.fejlGul);
  m.secondChange = tenths(t.fejlRod);
  m.zone = ResultColour::Green;
  if (above(result.errorPercent, t.fejlGul)) {
    m.zone = ResultColour::Yellow;
  }
  if (above(result.errorPercent, t.fejlRod)) {
    m.zone = ResultColour::Red;
  }
  m.valueText = result.errorText.isEmpty() ? QString() : result.errorText + u" %"_s;
  return m;
}

Evaluation evaluateExercise(const FinishedExercise& exercise, ResultKind kind, ResultTable& table,
                            int position, KeyTally& tally, ConfusionCounts& confusion,
                            const Thresholds& thresholds, const QLocale& locale) {
  Evaluation e;
  e.result =
      computeResult(exercise.characterCount, exercise.errorCount, exercise.elapsedSeconds, locale);
  e.speedPanel = u"Hastighed: "_s + e.result.speedText + u" pr. min."_s;
  e.errorPanel = u"Fejl-procent: "_s + e.result.errorText;

  ResultRecord& record = table[position];
  e.hasOld = record.hasResult();
  // The old points are recomputed from the stored speed and percent, so they follow the current
  // point rule.
  e.oldPoints = e.hasOld ? resultPoints(record.speed(), record.errorPercent) : 0;
  // Equal points are not an improvement, so the record then stays as it was.
  e.improved = e.result.points > e.oldPoints;

  if (e.hasOld) {
    // Results written on a desktop with another decimal separator are shown (and kept) in ours.
    if (record.errorText.contains(u'.')) {
      record.errorText = formatPattern(record.errorPercent, u"0.00", locale);
    }
    ComparisonView c;
    c.improved = e.improved;
    c.caption = QString::fromUtf8(e.improved ? kImprovedCaption : kNotImprovedCaption);
    // The points cell is red on the row that lost and green on the row that won.
    c.old = {ColouredText{record.speedText, comparisonSpeedColour(record.speedText, thresholds)},
             ColouredText{record.errorText, comparisonErrorColour(record.errorText, thresholds)},
             ColouredText{QString::number(e.oldPoints),
                          e.improved ? ResultColour::Red : ResultColour::Green}};
    c.fresh = {
        ColouredText{e.result.speedText, comparisonSpeedColour(e.result.speedText, thresholds)},
        ColouredText{e.result.errorText, comparisonErrorColour(e.result.errorText, thresholds)},
        ColouredText{QString::number(e.result.points),
                     e.improved ? ResultColour::Green : ResultColour::Red}};
    e.comparison = c;
  }

  if (e.improved || !e.hasOld) {
    record.number = position;
    // The texts are cut to the record's widths, but the percent is kept in full.
    record.speedText = e.result.speedText.left(kSpeedTextLength);
    record.errorText = e.result.errorText.left(kErrorTextLength);
    record.errorPercent = e.result.errorPercent;
    e.stored = true;
  }

  addErrorTypes(exercise.errorTypes, tally, confusion);

  e.speedMeter = speedMeterView(e.result, thresholds);
  e.errorMeter = errorMeterView(e.result, thresholds);
  // Exactly zero only when no error was counted or no character was typed; drills never show it.
  e.bravo = kind == ResultKind::Exercise && e.result.errorPercent == 0.0;
  return e;
}

Evaluation evaluateWriting(const FinishedExercise& exercise, Family family, ExerciseId id,
                           PupilTables& tables, const Thresholds& thresholds,
                           const QLocale& locale) {
  // Any family but B writes to the A table.
  ResultTable& table = family == Family::B ? tables.resultsB : tables.resultsA;
  return evaluateExercise(exercise, ResultKind::Exercise, table, id.value, tables.keyTally,
                          tables.confusion, thresholds, locale);
}

Evaluation evaluateDrill(const FinishedExercise& exercise, int drillKey, PupilTables& tables,
                         const Thresholds& thresholds, const QLocale& locale) {
  return evaluateExercise(exercise, ResultKind::Drill, tables.resultsA,
                          ExerciseId::ofDrill(drillKey).value, tables.keyTally, tables.confusion,
                          thresholds, locale);
}

}  // namespace fd
