// Exam grades from the exam results file: points from speed and errors, the 13-scale step the
// points reach at a level, the 7-step scale, and the averages of a pupil's grade sheet.
#pragma once

#include <QString>

#include <array>
#include <optional>

#include "admin/startup/ExamSettings.h"
#include "common/pupil/PupilTables.h"

namespace fd::admin {

enum class GradingScale { Ka13, Ka7 };

// speed − round(speed × factor × errorPercent / 100), halves to the even neighbour.
int examPoints(int speed, double errorPercent, int factor);

// "00", "03", "  5" ... "  9", "10", "11", "13"; "-" for zero points.
QString grade13(int points, const GradeThresholds& thresholds);
// "13"/"11" → "12", "10" → "10", "  9"/"  8" → "  7", "  7" → "  4", "  6" → "02",
// "  5"/"03" → "00", "00" → "- 3", "-" → "-".
QString toSevenStep(const QString& grade13);

// The sum of the grades that have a value divided by their count, "7,50"; "-" without any.
QString gradeAverage(const std::array<QString, 10>& grades, GradingScale scale);

struct GradeSheet {
  std::array<QString, 10> withoutCorrection;  // K1..K10: records 1..10
  std::array<QString, 10> withCorrection;     // KR1..KR10: records 21..30
  QString averageWithout = QStringLiteral("-");
  QString averageWith = QStringLiteral("-");
};

// std::nullopt when a graded record's speed text is not a whole number.
std::optional<GradeSheet> gradeExam(const ResultTable& exam, const ExamSettings& settings,
                                    ExamLevel level, GradingScale scale);

}  // namespace fd::admin
