/*
 * Holds the four field values and clamps every write to its field's range. When a value is
 * stepped, it is moved back if needed to keep green and yellow apart. Suggestions write all four
 * values with that correction switched off until leaveSuggestionChoice. thresholds() turns the
 * field order into the stored order.
 */
#include "admin/thresholds/ThresholdFields.h"

#include <algorithm>

namespace fd::admin {

FieldRange fieldRange(ThresholdField field) {
  switch (field) {
    case ThresholdField::HastGroen:
      return {10, 400, 60};
    case ThresholdField::HastGul:
      return {5, 399, 40};
    case ThresholdField::FejlGroen:
      return {0, 200, 20};
    case ThresholdField::FejlGul:
      // FejlGul, and any value outside the enum, gets the last range.
      break;
  }
  return {1, 300, 30};
}

void ThresholdFields::set(ThresholdField field, int value) {
  const FieldRange range = fieldRange(field);
  // A value outside the range is clamped, so a suggested 500 in the green-speed field becomes 400.
  values_[index(field)] = std::clamp(value, range.minimum, range.maximum);
}

void ThresholdFields::change(ThresholdField field, int value) {
  set(field, value);
  if (!applyingSuggestion_) {
    // While a suggestion is in force nothing is corrected, so a set whose green and yellow overlap
    // stays as given.
    keepOrder(field);
  }
}

// The field that changed gives way. The corrected value lies next to its partner, which the
// ranges always leave room for, so one correction restores the order.
void ThresholdFields::keepOrder(ThresholdField changed) {
  const int hastGroen = value(ThresholdField::HastGroen);
  const int hastGul = value(ThresholdField::HastGul);
  const int fejlGroen = value(ThresholdField::FejlGroen);
  const int fejlGul = value(ThresholdField::FejlGul);
  switch (changed) {
    case ThresholdField::HastGroen:
      // Example: green 60 and yellow 40; stepping green down to 40 makes it 41.
      if (hastGul >= hastGroen) {
        set(changed, hastGul + 1);
      }
      break;
    case ThresholdField::HastGul:
      if (hastGul >= hastGroen) {
        set(changed, hastGroen - 1);
      }
      break;
    case ThresholdField::FejlGroen:
      if (fejlGroen >= fejlGul) {
        set(changed, fejlGul - 1);
      }
      break;
    case ThresholdField::FejlGul:
      if (fejlGroen >= fejlGul) {
        set(changed, fejlGroen + 1);
      }
      break;
  }
}

void ThresholdFields::applySuggestion(int item) {
  if (item < 0 || item >= int(kSuggestions.size())) {
    return;
  }
  // The flag stays on after this returns; only leaveSuggestionChoice clears it.
  applyingSuggestion_ = true;
  const Suggestion& s = kSuggestions[std::size_t(item)];
  set(ThresholdField::HastGroen, s.speedGreen);
  set(ThresholdField::HastGul, s.speedYellow);
  set(ThresholdField::FejlGroen, s.errorGreen);
  set(ThresholdField::FejlGul, s.errorYellow);
}

ClassThresholds ThresholdFields::thresholds() const {
  // The start values 60, 40, 20 and 30 come out as 40, 60, 30 and 20, which are the struct's
  // defaults.
  return {value(ThresholdField::HastGul), value(ThresholdField::HastGroen),
          value(ThresholdField::FejlGul), value(ThresholdField::FejlGroen)};
}

}  // namespace fd::admin
