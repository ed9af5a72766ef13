// The suggested threshold sets that both the pupil's settings tab and the teacher's class
// thresholds offer (" Foreslå værdi "): speeds in characters per minute, error limits in tenths
// of a percent.
#pragma once

#include <array>

namespace fd {

// Green and yellow speed, green and yellow error limit, under the choice's caption.
struct Suggestion {
  const char16_t* caption;
  int speedGreen;
  int speedYellow;
  int errorGreen;
  int errorYellow;
};

inline constexpr std::array<Suggestion, 3> kSuggestions = {{
    {u"&Begyndere", 60, 40, 20, 30},
    {u"&Rutinerede", 90, 70, 15, 25},
    {u"Ø&vede", 150, 120, 10, 15},
}};

}  // namespace fd
