#include "admin/results/ExamGrading.h"

#include <QLocale>

#include <algorithm>
#include <limits>
#include <utility>

#include "common/text/NumberFormat.h"

namespace fd::admin {
namespace {

const QString kNoGrade = QStringLiteral("-");

// The 13-scale grades above "00" in the order of GradeThresholds::thresholds from T3 on.
const std::array<QString, 9> kSteps13 = {
    QStringLiteral("03"),  QStringLiteral("  5"), QStringLiteral("  6"),
    QStringLiteral("  7"), QStringLiteral("  8"), QStringLiteral("  9"),
    QStringLiteral("10"),  QStringLiteral("11"),  QStringLiteral("13")};

struct GradeValue {
  QString text;
  int value;
};

const std::array<GradeValue, 10> kValues13 = {{{QStringLiteral("00"), 0},
                                               {QStringLiteral("03"), 3},
                                               {QStringLiteral("  5"), 5},
                                               {QStringLiteral("  6"), 6},
                                               {QStringLiteral("  7"), 7},
                                               {QStringLiteral("  8"), 8},
                                               {QStringLiteral("  9"), 9},
                                               {QStringLiteral("10"), 10},
                                               {QStringLiteral("11"), 11},
                                               {QStringLiteral("13"), 13}}};

const std::array<GradeValue, 7> kValues7 = {{{QStringLiteral("- 3"), -3},
                                             {QStringLiteral("00"), 0},
                                             {QStringLiteral("02"), 2},
                                             {QStringLiteral("  4"), 4},
                                             {QStringLiteral("  7"), 7},
                                             {QStringLiteral("10"), 10},
                                             {QStringLiteral("12"), 12}}};

template <std::size_t N>
std::optional<int> gradeValue(const QString& grade, const std::array<GradeValue, N>& table) {
  for (const GradeValue& entry : table) {
    if (entry.text == grade) {
      return entry.value;
    }
  }
  return std::nullopt;
}

// The speed a graded record stands for: an empty text means nothing was written.
std::optional<int> examSpeed(const ResultRecord& record) {
  if (record.speedText.isEmpty()) {
    return 0;
  }
  bool ok = false;
  const int speed = record.speedText.toInt(&ok);
  return ok ? std::optional<int>(speed) : std::nullopt;
}

// Grades records first..first + 9 into `grades`; false when a speed text is not a number.
bool gradeRecords(const ResultTable& exam, int first, const GradeThresholds& thresholds,
                  GradingScale scale, std::array<QString, 10>& grades) {
  for (int n = 0; n < 10; ++n) {
    const ResultRecord& record = exam[first + n];
    const std::optional<int> speed = examSpeed(record);
    if (!speed) {
      return false;
    }
    const QString grade =
        grade13(examPoints(*speed, record.errorPercent, thresholds.factor), thresholds);
    grades[std::size_t(n)] = scale == GradingScale::Ka7 ? toSevenStep(grade) : grade;
  }
  return true;
}

}  // namespace

int examPoints(int speed, double errorPercent, int factor) {
  // Proeve.ini may hold any factor and a results file any error percent up to a limit, so the
  // points may lie beyond a whole number: they stop at its ends, the lowest and highest grades.
  const double points =
      double(speed) - roundHalfEven(double(speed) * factor * errorPercent / 100.0);
  return int(std::clamp(points, double(std::numeric_limits<int>::min()),
                        double(std::numeric_limits<int>::max())));
}

QString grade13(int points, const GradeThresholds& thresholds) {
  // Each step overrides the one before, so thresholds that a teacher wrote out of order still
  // give the grade of the last one exceeded.
  QString grade = QStringLiteral("00");
  for (std::size_t step = 0; step < kSteps13.size(); ++step) {
    if (points > thresholds.thresholds[step + 1]) {
      grade = kSteps13[step];
    }
  }
  if (points == 0) {
    grade = kNoGrade;
  }
  return grade;
}

QString toSevenStep(const QString& grade13) {
  static const std::array<std::pair<QString, QString>, 10> kConversion = {{
      {QStringLiteral("13"), QStringLiteral("12")},
      {QStringLiteral("11"), QStringLiteral("12")},
      {QStringLiteral("10"), QStringLiteral("10")},
      {QStringLiteral("  9"), QStringLiteral("  7")},
      {QStringLiteral("  8"), QStringLiteral("  7")},
      {QStringLiteral("  7"), QStringLiteral("  4")},
      {QStringLiteral("  6"), QStringLiteral("02")},
      {QStringLiteral("  5"), QStringLiteral("00")},
      {QStringLiteral("03"), QStringLiteral("00")},
      {QStringLiteral("00"), QStringLiteral("- 3")},
  }};
  for (const auto& [from, to] : kConversion) {
    if (from == grade13) {
      return to;
    }
  }
  return kNoGrade;
}

QString gradeAverage(const std::array<QString, 10>& grades, GradingScale scale) {
  int sum = 0;
  int count = 0;
  for (const QString& grade : grades) {
    const std::optional<int> value =
        scale == GradingScale::Ka7 ? gradeValue(grade, kValues7) : gradeValue(grade, kValues13);
    if (value) {
      sum += *value;
      ++count;
    }
  }
  if (count == 0) {
    return kNoGrade;
  }
  // The decimal comma is part of the grade sheet's text, whatever the desktop's locale.
  return formatPattern(double(sum) / count, u"0.00", QLocale(QLocale::Danish));
}

std::optional<GradeSheet> gradeExam(const ResultTable& exam, const ExamSettings& settings,
                                    ExamLevel level, GradingScale scale) {
  GradeSheet sheet;
  if (!gradeRecords(exam, 1, settings.level(level, false), scale, sheet.withoutCorrection) ||
      !gradeRecords(exam, 21, settings.level(level, true), scale, sheet.withCorrection)) {
    return std::nullopt;
  }
  sheet.averageWithout = gradeAverage(sheet.withoutCorrection, scale);
  sheet.averageWith = gradeAverage(sheet.withCorrection, scale);
  return sheet;
}

}  // namespace fd::admin
