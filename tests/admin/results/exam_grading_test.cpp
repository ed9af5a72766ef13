// Exam grades: points from speed and errors, the 13-scale and 7-step grades, the averages of a
// grade sheet and the grading of a whole exam results file.
#include <gtest/gtest.h>

#include <limits>

#include "admin/results/ExamGrading.h"
#include "tests/admin/results/ResultTables.h"

namespace fd::admin {
namespace {

using testing::defaultExamSettings;
using testing::tableWith;

TEST(ExamPoints, DeductionRoundsHalvesToTheEvenNeighbour) {
  struct Case {
    int speed;
    double percent;
    int factor;
    int points;
  };
  const Case cases[] = {
      {150, 2.0, 10, 120},  // 150 - 30
      {10, 0.5, 10, 10},    // deduction 0.5 rounds to 0
      {30, 0.5, 10, 28},    // 1.5 rounds to 2
      {50, 0.5, 10, 48},    // 2.5 rounds to 2
      {0, 0.0, 10, 0},      // nothing written
      {20, 10.0, 10, 0},    // the deduction takes every point
      {20, 20.0, 10, -20},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(examPoints(c.speed, c.percent, c.factor), c.points)
        << c.speed << " " << c.percent << " " << c.factor;
  }
}

// Proeve.ini may hold any factor and a results file an error percent far above 100: the points
// then lie beyond what a whole number holds and stop at its ends, which grade as the lowest and
// the highest grade.
TEST(ExamPoints, StopAtTheEndsOfAWholeNumberForAnyFactorAndErrorPercent) {
  constexpr int lowest = std::numeric_limits<int>::min();
  constexpr int highest = std::numeric_limits<int>::max();
  struct Case {
    int speed;
    double percent;
    int factor;
    int points;
  };
  const Case cases[] = {
      {999, 2.1e7, 30, lowest},             // the default factor of an expert with correction
      {999, 100.0, 2'000'000'000, lowest},  // a factor typed with too many digits
      {999, 100.0, -2'000'000'000, highest},
      {-99, 100.0, 2'000'000'000, highest},
  };
  const GradeThresholds expert = defaultExamSettings().level(ExamLevel::Expert, true);
  for (const Case& c : cases) {
    const int points = examPoints(c.speed, c.percent, c.factor);
    EXPECT_EQ(points, c.points) << c.speed << " " << c.percent << " " << c.factor;
    EXPECT_EQ(grade13(points, expert), c.points == lowest ? "00" : "13");
  }
}

TEST(Grade13, PointsMustExceedAThresholdToReachItsGrade) {
  const GradeThresholds beginner = defaultExamSettings().level(ExamLevel::Beginner, false);
  const std::pair<int, const char*> cases[] = {
      {-4, "00"},  {0, "-"},    {1, "00"},   {5, "00"},    {6, "03"},   {8, "03"},
      {9, "  5"},  {14, "  5"}, {15, "  6"}, {23, "  6"},  {24, "  7"}, {39, "  7"},
      {40, "  8"}, {70, "  8"}, {71, "  9"}, {98, "  9"},  {99, "10"},  {137, "10"},
      {138, "11"}, {192, "11"}, {193, "13"}, {5000, "13"},
  };
  for (const auto& [points, grade] : cases) {
    EXPECT_EQ(grade13(points, beginner), grade) << points;
  }
  EXPECT_EQ(grade13(120, defaultExamSettings().level(ExamLevel::Practised, false)), "  9");
}

TEST(Grade13, ALaterStepOverridesAnEarlierOneWhenThresholdsAreOutOfOrder) {
  GradeThresholds thresholds = defaultExamSettings().level(ExamLevel::Beginner, false);
  thresholds.thresholds[9] = 10;  // B13 written below B6 by hand
  EXPECT_EQ(grade13(50, thresholds), "13");
  EXPECT_EQ(grade13(9, thresholds), "  5");
}

TEST(ToSevenStep, ConvertsEveryGradeOfThe13Scale) {
  const std::pair<const char*, const char*> cases[] = {
      {"13", "12"},  {"11", "12"},  {"10", "10"}, {"  9", "  7"}, {"  8", "  7"}, {"  7", "  4"},
      {"  6", "02"}, {"  5", "00"}, {"03", "00"}, {"00", "- 3"},  {"-", "-"},
  };
  for (const auto& [from, to] : cases) {
    EXPECT_EQ(toSevenStep(from), to) << from;
  }
}

TEST(GradeAverage, CountsEveryGradeWithAValueAndWritesADecimalComma) {
  struct Case {
    std::initializer_list<const char*> grades;  // the rest of the ten are "-"
    GradingScale scale;
    const char* average;
  };
  const Case cases[] = {
      {{"12", "- 3", "-"}, GradingScale::Ka7, "4,50"},
      {{"- 3"}, GradingScale::Ka7, "-3,00"},
      {{"00", "00", "02"}, GradingScale::Ka7, "0,67"},
      {{"  7", "  8"}, GradingScale::Ka13, "7,50"},
      {{"00", "03"}, GradingScale::Ka13, "1,50"},
      {{"10", "11", "13"}, GradingScale::Ka13, "11,33"},
      {{}, GradingScale::Ka13, "-"},
      {{}, GradingScale::Ka7, "-"},
  };
  for (const Case& c : cases) {
    std::array<QString, 10> grades;
    grades.fill(QStringLiteral("-"));
    std::size_t i = 0;
    for (const char* grade : c.grades) {
      grades[i++] = grade;
    }
    EXPECT_EQ(gradeAverage(grades, c.scale), c.average) << c.average;
  }
}

TEST(GradeExam, GradesRecords1To10WithoutAnd21To30WithCorrection) {
  // Øvet: factor 10 without correction, 20 with. Exam text 1 in both modes, text 10 without.
  const ResultTable exam = tableWith({{1, "150", 2.0}, {21, "150", 2.0}, {10, "30"}});
  const ExamSettings settings = defaultExamSettings();

  const std::optional<GradeSheet> sheet13 =
      gradeExam(exam, settings, ExamLevel::Practised, GradingScale::Ka13);
  ASSERT_TRUE(sheet13);
  EXPECT_EQ(sheet13->withoutCorrection[0], "  9");  // 120 points
  EXPECT_EQ(sheet13->withoutCorrection[9], "  6");  // 30 points
  EXPECT_EQ(sheet13->withCorrection[0], "  8");     // 150 - 60 = 90 points
  for (int i = 1; i < 9; ++i) {
    EXPECT_EQ(sheet13->withoutCorrection[std::size_t(i)], "-") << i;
  }
  EXPECT_EQ(sheet13->withCorrection[9], "-");
  EXPECT_EQ(sheet13->averageWithout, "7,50");
  EXPECT_EQ(sheet13->averageWith, "8,00");

  const std::optional<GradeSheet> sheet7 =
      gradeExam(exam, settings, ExamLevel::Practised, GradingScale::Ka7);
  ASSERT_TRUE(sheet7);
  EXPECT_EQ(sheet7->withoutCorrection[0], "  7");
  EXPECT_EQ(sheet7->withoutCorrection[9], "02");
  EXPECT_EQ(sheet7->averageWithout, "4,50");
  EXPECT_EQ(sheet7->averageWith, "7,00");
}

TEST(GradeExam, APupilWithoutResultsHasNoGradeAnywhere) {
  const std::optional<GradeSheet> sheet =
      gradeExam(ResultTable::empty(), defaultExamSettings(), ExamLevel::Expert, GradingScale::Ka13);
  ASSERT_TRUE(sheet);
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(sheet->withoutCorrection[i], "-");
    EXPECT_EQ(sheet->withCorrection[i], "-");
  }
  EXPECT_EQ(sheet->averageWithout, "-");
  EXPECT_EQ(sheet->averageWith, "-");
}

TEST(GradeExam, FailsOnlyOnAGradedSpeedThatIsNoWholeNumber) {
  const ExamSettings settings = defaultExamSettings();
  const auto grade = [&settings](const ResultTable& exam) {
    return gradeExam(exam, settings, ExamLevel::Beginner, GradingScale::Ka13).has_value();
  };
  EXPECT_FALSE(grade(tableWith({{5, "1x"}})));
  EXPECT_FALSE(grade(tableWith({{30, "12.5"}})));
  EXPECT_TRUE(grade(tableWith({{15, "1x"}})));  // between the two modes: not an exam text
  EXPECT_TRUE(grade(tableWith({{5, ""}})));
}

}  // namespace
}  // namespace fd::admin
