// The exam settings file Proeve.ini in the program folder: the grade thresholds and factors of
// the three levels with and without correction, and the writing time of an exam text. The
// teacher edits it by hand; the program only reads it, once at start.
#pragma once

#include <QString>

#include <array>

namespace fd {
class IniFile;
class Prompter;
}  // namespace fd

namespace fd::admin {

inline constexpr char kExamSettingsFile[] = "Proeve.ini";

enum class ExamLevel { Beginner, Practised, Expert };

// The thresholds of the grades 0, 3, 5, 6, 7, 8, 9, 10, 11 and 13 of the 13-scale (points above a
// threshold reach its grade) and the factor that weighs the error percentage against the speed.
struct GradeThresholds {
  std::array<int, 10> thresholds{};
  int factor = 0;
};

struct ExamSettings {
  // Indexed by ExamLevel: without correction, and with correction.
  std::array<GradeThresholds, 3> withoutCorrection;
  std::array<GradeThresholds, 3> withCorrection;
  int examSeconds = 300;
  int compareFactor = 10;
  int compareFactorCorrected = 20;

  const GradeThresholds& level(ExamLevel level, bool corrected) const {
    return (corrected ? withCorrection : withoutCorrection)[std::size_t(level)];
  }
};

inline constexpr int kShortestExamSeconds = 180;

// Missing sections and keys and values that are not numbers take their defaults; the writing
// time is not raised here (see loadExamSettings).
ExamSettings parseExamSettings(const IniFile& ini);

// Reads the program folder's Proeve.ini. A missing or unreadable file ends the program after its
// message; a writing time below 180 seconds is reported and taken as 180.
ExamSettings loadExamSettings(const QString& programFolder, Prompter& prompter);

}  // namespace fd::admin
