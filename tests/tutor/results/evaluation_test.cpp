// The evaluation of a finished exercise: result, points, meters, comparison, storing and the
// error-type statistics.
#include <gtest/gtest.h>

#include <QLocale>

#include <tuple>

#include "tutor/results/Evaluation.h"

namespace fd {
namespace {

using namespace Qt::StringLiterals;

// Two locales for the number text: Danish writes the decimal separator as a comma ("2,50"),
// English as a full stop ("2.50"), as the last check of the first test shows.
const QLocale kDanish(QLocale::Danish, QLocale::Denmark);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// Builds a finished exercise with only counts, time and the mode text "Skrive" set; every other
// field keeps its default.
FinishedExercise finished(int characters, int errors, int seconds) {
  FinishedExercise f;
  f.characterCount = characters;
  f.errorCount = errors;
  f.elapsedSeconds = seconds;
  f.modeText = u"Skrive"_s;
  return f;
}

// Builds the record that the evaluation is expected to leave in a result table, with the position
// as its number.
ResultRecord storedResult(int position, const QString& speed, const QString& errorText,
                          double percent) {
  ResultRecord r;
  r.number = position;
  r.speedText = speed;
  r.errorText = errorText;
  r.errorPercent = percent;
  return r;
}

// The fields of a record, for readable comparisons.
std::tuple<int, QString, QString, double> fields(const ResultRecord& r) {
  return {r.number, r.speedText, r.errorText, r.errorPercent};
}

TEST(ExerciseResult, SpeedErrorPercentAndPoints) {
  struct Case {
    const char* what;
    int characters, errors, seconds;
    int elapsed, speed;
    const char* errorText;  // Danish desktop
    int points;
  };
  // Elapsed time is the seconds plus one, and the speed is characters * 60 / elapsed with the
  // fraction dropped, so 240 characters in 60 s give 240. The points are the speed less speed *
  // percent / 10, and that deduction is rounded half to even: 240 * 2.5 / 10 = 60 gives 180; 45 *
  // 1 / 10 = 4.5 gives 4, so 41; 55 * 1 / 10 = 5.5 gives 6, so 49; 100 * 11 / 10 = 110 gives -10.
  const Case cases[] = {
      {"the worked example", 240, 6, 59, 60, 240, "2,50", 180},
      {"no errors: points are the speed", 240, 0, 59, 60, 240, "0,00", 240},
      {"10 % gives 0 points", 100, 10, 59, 60, 100, "10,00", 0},
      {"above 10 % the points are negative", 100, 11, 59, 60, 100, "11,00", -10},
      {"the speed drops its fraction (85.7)", 10, 0, 6, 7, 85, "0,00", 85},
      {"4.5 rounds to the even 4", 300, 3, 399, 400, 45, "1,00", 41},
      {"5.5 rounds to the even 6", 300, 3, 326, 327, 55, "1,00", 49},
      {"no characters: 0 %, not a division by zero", 0, 0, 10, 11, 0, "0,00", 0},
      {"speed 0 gives 0 points whatever the errors", 2, 2, 200, 201, 0, "100,00", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ExerciseResult r = computeResult(c.characters, c.errors, c.seconds, kDanish);
    EXPECT_EQ(r.elapsed, c.elapsed);
    EXPECT_EQ(r.speed, c.speed);
    EXPECT_EQ(r.speedText, QString::number(c.speed));
    EXPECT_EQ(r.errorText, QString::fromUtf8(c.errorText));
    EXPECT_EQ(r.points, c.points);
  }
  // The percent itself stays an unrounded double; only its text has two decimals.
  EXPECT_DOUBLE_EQ(computeResult(240, 6, 59, kDanish).errorPercent, 2.5);
  // The same result in the English locale differs only in the separator of the error text.
  EXPECT_EQ(computeResult(240, 6, 59, kEnglish).errorText, u"2.50"_s);
}

TEST(Evaluation, SpeedMeterScaleAndNote) {
  struct Case {
    int speed;
    int maximum;
    const char* labels[3];
    bool note;
    const char* noteText;
  };
  // The meter's maximum is 200 up to a speed of 200 and 400 above it, with labels at the maximum,
  // its half and its quarter. The note shows above 200 and names the limit passed, so 201 to 400
  // read "mere end 200" and 401 reads "mere end 400".
  const Case cases[] = {
      {200, 200, {"200", "100", "50"}, false, nullptr},
      {201, 400, {"400", "200", "100"}, true, "mere end 200"},
      {400, 400, {"400", "200", "100"}, true, "mere end 200"},
      {401, 400, {"400", "200", "100"}, true, "mere end 400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    ExerciseResult r;
    r.speed = c.speed;
    const MeterView m = speedMeterView(r, Thresholds{});
    // The value is not clipped to the maximum: 401 stays 401 on a meter of 400.
    EXPECT_EQ(m.value, c.speed);
    EXPECT_EQ(m.maximum, c.maximum);
    EXPECT_EQ(m.scaleLabels, (std::array<QString, 3>{QString::fromLatin1(c.labels[0]),
                                                     QString::fromLatin1(c.labels[1]),
                                                     QString::fromLatin1(c.labels[2])}));
    EXPECT_EQ(m.noteVisible, c.note);
    // A case without note text leaves the note's text unchecked.
    if (c.noteText) {
      EXPECT_EQ(m.note, QString::fromLatin1(c.noteText));
    }
  }
}

TEST(Evaluation, ErrorMeterValueInTenthsAndNote) {
  // 2000 characters: 79 errors are 3.95 %, 80 exactly 4 %.
  for (const auto& [errors, value, note] : {std::tuple{79, 39, false}, std::tuple{80, 40, true},
                                            std::tuple{200, 100, true}, std::tuple{0, 0, false}}) {
    SCOPED_TRACE(errors);
    // The value counts truncated tenths of a percent, so 3.95 % gives 39. 200 errors give 100 on a
    // meter whose maximum stays 40. The note, always "mindst 4 %", is visible only from 4 % up.
    const MeterView m = errorMeterView(computeResult(2000, errors, 59, kDanish), Thresholds{});
    EXPECT_EQ(m.value, value);
    EXPECT_EQ(m.maximum, 40);
    EXPECT_EQ(m.noteVisible, note);
    EXPECT_EQ(m.note, u"mindst 4 %"_s);
    EXPECT_EQ(m.scaleLabels, (std::array<QString, 3>{u"4.0"_s, u"2.0"_s, u"1.0"_s}));
  }
}

TEST(Evaluation, MeterZonesAtThePupilsLimits) {
  Thresholds t;  // HastRod 40, HastGul 60, FejlGul 2.0 %, FejlRod 3.0 %
  // On the speed meter 40 and below is red, 41 to 60 yellow, above 60 green; the change points are
  // the two speed limits themselves.
  for (const auto& [speed, zone] :
       {std::pair{40, ResultColour::Red}, std::pair{41, ResultColour::Yellow},
        std::pair{60, ResultColour::Yellow}, std::pair{61, ResultColour::Green}}) {
    ExerciseResult r;
    r.speed = speed;
    const MeterView m = speedMeterView(r, t);
    EXPECT_EQ(m.zone, zone) << "speed " << speed;
    EXPECT_EQ(m.firstChange, 40);
    EXPECT_EQ(m.secondChange, 60);
  }
  // 2000 characters: 40 errors are 2.0 %, 41 2.05 %, 60 3.0 %, 61 3.05 %.
  for (const auto& [errors, zone] :
       {std::pair{40, ResultColour::Green}, std::pair{41, ResultColour::Yellow},
        std::pair{60, ResultColour::Yellow}, std::pair{61, ResultColour::Red}}) {
    const MeterView m = errorMeterView(computeResult(2000, errors, 59, kDanish), t);
    EXPECT_EQ(m.zone, zone) << errors << " errors";
    // The change points are drawn on the meter's scale, which counts tenths of a percent.
    EXPECT_EQ(m.firstChange, 20);
    EXPECT_EQ(m.secondChange, 30);
  }
}

// Each test gets an empty result table, key tally and confusion counts, which every call of `run`
// reads and changes in place.
class EvaluationTable : public ::testing::Test {
 protected:
  // Evaluates an ordinary exercise into position 23 unless told otherwise, with the default limits
  // and the Danish locale.
  Evaluation run(const FinishedExercise& f, int position = 23) {
    return evaluateExercise(f, ResultKind::Exercise, table, position, tally, confusion,
                            Thresholds{}, kDanish);
  }

  ResultTable table = ResultTable::empty();
  KeyTally tally;
  ConfusionCounts confusion;
};

TEST_F(EvaluationTable, FirstResultIsStoredWithoutComparison) {
  const Evaluation e = run(finished(240, 6, 59));
  EXPECT_FALSE(e.hasOld);
  EXPECT_FALSE(e.comparison.has_value());
  EXPECT_TRUE(e.stored);
  // The stored number is the position passed in, and the error text is kept in the locale's form.
  EXPECT_EQ(fields(table[23]), fields(storedResult(23, u"240"_s, u"2,50"_s, 2.5)));
  EXPECT_EQ(e.speedPanel, u"Hastighed: 240 pr. min."_s);
  EXPECT_EQ(e.errorPanel, u"Fejl-procent: 2,50"_s);
  // No bravo here because the result has 6 errors.
  EXPECT_FALSE(e.bravo);
}

TEST_F(EvaluationTable, EqualPointsAreNotStored) {
  table[23] = storedResult(23, u"240"_s, u"2,50"_s, 2.5);  // 180 points
  const ResultRecord before = table[23];
  // 180 characters without errors give speed 180 and 180 points, exactly the old record's 180.
  // Only strictly more points replace it.
  const Evaluation e = run(finished(180, 0, 59));
  EXPECT_TRUE(e.hasOld);
  EXPECT_EQ(e.oldPoints, 180);
  EXPECT_EQ(e.result.points, 180);
  EXPECT_FALSE(e.improved);
  EXPECT_FALSE(e.stored);
  EXPECT_EQ(fields(table[23]), fields(before));
  ASSERT_TRUE(e.comparison.has_value());
  EXPECT_EQ(e.comparison->caption, u"Resultatet er ikke forbedret..."_s);
  // Index 2 of each comparison row is the points; when not improved the old points are green and
  // the new ones red.
  EXPECT_EQ(e.comparison->old[2], (ColouredText{u"180"_s, ResultColour::Green}));
  EXPECT_EQ(e.comparison->fresh[2], (ColouredText{u"180"_s, ResultColour::Red}));
}

TEST_F(EvaluationTable, BetterPointsReplaceTheRecord) {
  // The old record scores 50 - 50 * 4 / 10 = 30 points. Its number 99 is replaced by the position
  // 23 when the better result is stored.
  table[23] = storedResult(99, u"50"_s, u"4,00"_s, 4.0);  // 30 points
  const Evaluation e = run(finished(240, 0, 59));
  EXPECT_EQ(e.oldPoints, 30);
  EXPECT_TRUE(e.improved);
  EXPECT_TRUE(e.stored);
  EXPECT_EQ(fields(table[23]), fields(storedResult(23, u"240"_s, u"0,00"_s, 0.0)));
  ASSERT_TRUE(e.comparison.has_value());
  EXPECT_EQ(e.comparison->caption, u"Resultatet er forbedret..."_s);
  // The cells are coloured against the limits, as the last test shows: speed 50 lies between 40
  // and 59, so black, and 4,00 is at least 3 %, so red.
  EXPECT_EQ(e.comparison->old,
            (std::array<ColouredText, 3>{ColouredText{u"50"_s, ResultColour::Black},
                                         ColouredText{u"4,00"_s, ResultColour::Red},
                                         ColouredText{u"30"_s, ResultColour::Red}}));
  EXPECT_EQ(e.comparison->fresh,
            (std::array<ColouredText, 3>{ColouredText{u"240"_s, ResultColour::Green},
                                         ColouredText{u"0,00"_s, ResultColour::Green},
                                         ColouredText{u"240"_s, ResultColour::Green}}));
  // A stored result without errors sets the bravo flag.
  EXPECT_TRUE(e.bravo);
}

TEST_F(EvaluationTable, OldErrorTextWithFullStopIsRewrittenInTheDesktopFormat) {
  table[23] = storedResult(23, u"240"_s, u"2.50"_s, 2.5);
  // 100 characters with 5 errors: speed 100, and 100 - 100 * 5 / 10 = 50 points, below the old
  // 180. The old full-stop text is still rewritten in the table and in the comparison.
  const Evaluation e = run(finished(100, 5, 59));  // 50 points: not better, not stored
  EXPECT_FALSE(e.stored);
  EXPECT_EQ(table[23].errorText, u"2,50"_s);
  EXPECT_EQ(e.comparison->old[1].text, u"2,50"_s);
}

TEST_F(EvaluationTable, StoredSpeedTextKeepsThreeCharacters) {
  // 1200 characters in 60 s give speed 1200, but only its first three characters, "120", are
  // stored.
  run(finished(1200, 0, 59));
  EXPECT_EQ(table[23].speedText, u"120"_s);
}

TEST(EvaluationFamilies, ExercisesGoToTheirFamilyAndDrillsToRecord80PlusKey) {
  PupilTables tables;
  // Exercise (2, 3) lands in record 23 of family B's table, and family A's table keeps its empty
  // record there.
  evaluateWriting(finished(240, 6, 59), Family::B, ExerciseId::of(2, 3), tables, Thresholds{},
                  kDanish);
  EXPECT_EQ(fields(tables.resultsB[23]), fields(storedResult(23, u"240"_s, u"2,50"_s, 2.5)));
  EXPECT_EQ(fields(tables.resultsA[23]), fields(ResultRecord::empty(23)));

  FinishedExercise drill = finished(120, 0, 59);
  drill.modeText = u"Kor"_s;
  // Drill 5 is stored in record 85 (80 + 5) of table A, whatever the family.
  const Evaluation e = evaluateDrill(drill, 5, tables, Thresholds{}, kDanish);
  EXPECT_EQ(fields(tables.resultsA[85]), fields(storedResult(85, u"120"_s, u"0,00"_s, 0.0)));
  EXPECT_EQ(fields(tables.resultsB[85]), fields(ResultRecord::empty(85)));
  EXPECT_FALSE(e.bravo) << "a drill has no moving text";
}

TEST(ErrorTypes, EachSetCellCountsOnceForItsExpectedKey) {
  ErrorTypeFlags flags;
  flags.set(1, 2);   // "a" expected, "b" typed
  flags.set(1, 3);   // "a" expected, "c" typed
  flags.set(5, 36);  // "e" expected, something else typed
  flags.set(35, 1);  // a capital error was seen
  flags.set(36, 1);  // an error outside the tallied keys was seen
  // Row 0 and column 0 are ignored, so neither of these two cells changes anything.
  flags.set(0, 4);   // row 0 and column 0 are never counted
  flags.set(2, 0);
  KeyTally tally;
  tally[1].errorTypes = 10;
  tally[1].keystrokes = 77;
  ConfusionCounts confusion;
  confusion.at(1, 2) = 4;

  // Each set cell (row, column), both nonzero, adds one to confusion (row, column) and one to the
  // error types of tally record row; keystrokes are left alone. Row 1 has two cells, so 10 becomes
  // 12, and the existing 4 at (1, 2) becomes 5.
  addErrorTypes(flags, tally, confusion);

  KeyTally expectedTally;
  // The first value is the keystrokes, the second the error types.
  expectedTally[1] = {77, 12};
  expectedTally[5].errorTypes = 1;
  expectedTally[35].errorTypes = 1;
  expectedTally[36].errorTypes = 1;
  for (int i = 0; i < KeyTally::kRecords; ++i) {
    EXPECT_EQ(tally[i].keystrokes, expectedTally[i].keystrokes) << i;
    EXPECT_EQ(tally[i].errorTypes, expectedTally[i].errorTypes) << i;
  }
  ConfusionCounts expectedConfusion;
  expectedConfusion.at(1, 2) = 5;
  expectedConfusion.at(1, 3) = 1;
  expectedConfusion.at(5, 36) = 1;
  expectedConfusion.at(35, 1) = 1;
  expectedConfusion.at(36, 1) = 1;
  EXPECT_EQ(confusion.values, expectedConfusion.values);
}

TEST(ErrorTypes, AreAddedByTheEvaluationOfARealExercise) {
  PupilTables tables;
  FinishedExercise f = finished(100, 2, 59);
  f.errorTypes.recordError(u'a', u's');
  f.errorTypes.recordError(u'K', u'k');  // a capital typed small: the Shift error of "k"
  evaluateWriting(f, Family::A, ExerciseId::of(0, 1), tables, Thresholds{}, kDanish);
  // Expected "a", typed "s" counts for key 1 in cell (1, 19).
  EXPECT_EQ(tables.keyTally[1].errorTypes, 1);
  // The small "k" typed for "K" counts for key 11 in cell (11, 35), and the capital error also
  // adds one to tally record 35.
  EXPECT_EQ(tables.keyTally[11].errorTypes, 1);
  EXPECT_EQ(tables.keyTally[35].errorTypes, 1);
  EXPECT_EQ(tables.confusion.at(1, 19), 1);
  EXPECT_EQ(tables.confusion.at(11, 35), 1);
}

TEST(ComparisonColours, SpeedAndErrorCellsAgainstTheLimits) {
  const Thresholds t;  // HastRod 40, HastGul 60, FejlGul 2.0 %, FejlRod 3.0 %
  // Speed cells: below 40 red, 40 to 59 black, 60 and up green. The lower limit falls one lower
  // than on the meter, where 40 is still red.
  for (const auto& [text, colour] :
       {std::pair{"39", ResultColour::Red}, std::pair{"40", ResultColour::Black},
        std::pair{"59", ResultColour::Black}, std::pair{"60", ResultColour::Green}}) {
    EXPECT_EQ(comparisonSpeedColour(QString::fromLatin1(text), t), colour) << text;
  }
  // Error cells read a comma or a full stop alike: below 2 green, 2 up to below 3 black, 3 and up
  // red. A bare "0" counts as 0.
  for (const auto& [text, colour] :
       {std::pair{"1,99", ResultColour::Green}, std::pair{"2,00", ResultColour::Black},
        std::pair{"2.99", ResultColour::Black}, std::pair{"3,00", ResultColour::Red},
        std::pair{"0", ResultColour::Green}}) {
    EXPECT_EQ(comparisonErrorColour(QString::fromLatin1(text), t), colour) << text;
  }
}

}  // namespace
}  // namespace fd
