// What the results tab shows of one pupil: ten exercises of one row of A or B with their
// colours against the class's thresholds, and the exam grid.
#pragma once

#include <QString>

#include <array>
#include <optional>

#include "admin/thresholds/ClassThresholds.h"
#include "common/pupil/PupilTables.h"

namespace fd::admin {

// The row captions of writing exercises A and B (index 0..7), as the row choices show them.
extern const std::array<QString, 8> kRowCaptionsA;
extern const std::array<QString, 8> kRowCaptionsB;

// A label's text and colour; no colour: black ("- " for a series without a result).
struct ResultCell {
  QString text;
  std::optional<ResultColour> colour;
  friend bool operator==(const ResultCell&, const ResultCell&) = default;
};

struct SeriesValues {
  std::array<ResultCell, 10> speeds;
  std::array<ResultCell, 10> errors;  // "#0.00" with a decimal comma
};

// Records first .. first + 9 of `table`; first = row × 10 + 1.
SeriesValues seriesValues(const ResultTable& table, int first, const ClassThresholds& limits);

// StringGridEksamen: 13 rows of 5 cells; [row][column].
using ExamGrid = std::array<std::array<QString, 5>, 13>;
ExamGrid examGrid(const QString& name, const ResultTable& exam);

// 100 and more as they are, 10..99 after two spaces, 1..9 after four, "0" as "    -".
QString paddedExamSpeed(const QString& speedText);

}  // namespace fd::admin
