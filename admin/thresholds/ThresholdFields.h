// The four stepping fields of the threshold dialog without their widgets: ranges and start
// values, the corrections that keep green and yellow in order, and the suggested sets.
#pragma once

#include <array>
#include <cstddef>

#include "admin/thresholds/ClassThresholds.h"
#include "common/pupil/Thresholds.h"

namespace fd::admin {

// In the order the dialog shows them.
enum class ThresholdField { HastGroen, HastGul, FejlGroen, FejlGul };

struct FieldRange {
  int minimum;
  int maximum;
  int start;
};
FieldRange fieldRange(ThresholdField field);

// The item marked when the dialog is first shown; marking it does nothing until it is chosen.
inline constexpr int kMarkedSuggestion = 1;

class ThresholdFields {
 public:
  int value(ThresholdField field) const { return values_[index(field)]; }

  // A stepped value, kept within the field's range. Unless a suggestion is being applied, the
  // field then gives way to its partner: green speed above yellow speed, green error limit below
  // yellow error limit.
  void change(ThresholdField field, int value);

  // Puts the set into the fields; the order corrections stay off until the focus leaves the
  // suggestion choice.
  void applySuggestion(int item);
  void leaveSuggestionChoice() { applyingSuggestion_ = false; }
  bool applyingSuggestion() const { return applyingSuggestion_; }

  // As they are stored: HastRod the yellow speed, HastGul the green speed, FejlRod the yellow
  // error limit, FejlGul the green one.
  ClassThresholds thresholds() const;

 private:
  static std::size_t index(ThresholdField field) { return std::size_t(field); }
  void set(ThresholdField field, int value);
  void keepOrder(ThresholdField changed);

  std::array<int, 4> values_ = {
      fieldRange(ThresholdField::HastGroen).start, fieldRange(ThresholdField::HastGul).start,
      fieldRange(ThresholdField::FejlGroen).start, fieldRange(ThresholdField::FejlGul).start};
  bool applyingSuggestion_ = false;
};

}  // namespace fd::admin
