// ExerciseId: the number of one exercise, the position of its record in the result tables.
#pragma once

namespace fd {

// Row x 10 + series (1..80) in the A or the B family; drills use 80 + drill key (81..114) in the
// A family's table.
struct ExerciseId {
  int value = 0;

  static constexpr ExerciseId of(int row, int series) { return {row * 10 + series}; }
  static constexpr ExerciseId firstOfRow(int row) { return of(row, 1); }
  static constexpr ExerciseId ofDrill(int drillKey) { return {80 + drillKey}; }

  constexpr bool operator==(const ExerciseId&) const = default;
};

}  // namespace fd
