// ExerciseTexts: the three text stores (A exercises, B exercises, correction drills) and their
// loading from the program folder at sign-in.
#pragma once

#include <QString>

#include "tutor/exercises/Family.h"
#include "tutor/exercises/TextStore.h"

namespace fd {

class Prompter;

inline constexpr char kExerciseFileA[] = "OevelseA.Txt";
inline constexpr char kExerciseFileB[] = "OevelseB.Txt";
inline constexpr char kCorrectionFile[] = "Korrekt.Txt";

struct ExerciseTexts {
  TextStore a;
  TextStore b;
  TextStore correction;

  const TextStore& store(Family family) const;

  // Reads the three files from `folder` (ending in a separator) in the order A, B, corrections,
  // names matched without regard to case. A file that cannot be read gives the message
  // "Filen findes ikke" and leaves its store as it was; the next file is read all the same.
  void load(const QString& folder, Prompter& prompter);
};

}  // namespace fd
