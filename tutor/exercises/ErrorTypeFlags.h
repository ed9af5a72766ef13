// ErrorTypeFlags: which kinds of error (expected class, typed class) occurred in the exercise in
// hand; the evaluation adds them to the pupil's key tally and confusion counts.
#pragma once

#include <QChar>

#include <array>

#include "tutor/exercises/KeyClass.h"

namespace fd {

class ErrorTypeFlags {
 public:
  static constexpr int kSize = KeyClass::kTableSize;

  bool isSet(int expectedClass, int typedClass) const {
    return cells_.at(expectedClass).at(typedClass);
  }
  void set(int expectedClass, int typedClass) { cells_.at(expectedClass).at(typedClass) = true; }
  void clear() { cells_ = {}; }

  // Sets the cell of one counted error. Capitals count as a Shift error of their letter's row
  // whatever was typed; cell [35][1] marks that a capital error was seen and cell [36][1] that an
  // error outside the tallied keys was seen (the only cells of rows 35 and 36 ever set).
  void recordError(QChar expected, QChar typed);

  // Set cells [row][1..36]: the error types of one expected class.
  int setCellsInRow(int expectedClass) const;
  bool isEmpty() const;

  bool operator==(const ErrorTypeFlags&) const = default;

 private:
  std::array<std::array<bool, kSize>, kSize> cells_{};
};

}  // namespace fd
