// The save that ends a pupil's run: the screen mode goes back, the four statistics files are
// rewritten from memory and the pupil's total points go into the class's top-20 list.
#pragma once

#include <QString>

#include <functional>

#include "common/pupil/PupilFiles.h"
#include "common/top20/Top20File.h"

namespace fd {

class Prompter;

inline constexpr char kSaveRetryCaption[] = " Isæt disk for at gemme resultater ";
// The files after the first say it with two spaces at the end.
inline constexpr char kSaveRetryCaptionLater[] = " Isæt disk for at gemme resultater  ";
inline constexpr char kSaveEndCaption[] = " Programmet afbrydes ";
// The name under which the tutor opens its list (found in any letter case).
inline constexpr char kTutorListFile[] = "Top20.Dat";

// "Filen " + the file's full name + " mangler".
QString missingStatisticsMessage(const QString& path);

enum class ScreenModeOnSave {
  Restore,  // the end of the program and the internet list
  Keep,     // the top-20 window's update (the main window's hidden update button)
};

class ResultSave {
 public:
  // `restoreScreenMode` puts back the screen mode recorded at start; it is expected to do
  // nothing when the pupil's settings did not change it. It may be empty.
  ResultSave(Prompter& prompter, std::function<void()> restoreScreenMode);

  // For tests: the pause before the second try at the list, and the lock's patience.
  void setTop20Options(Top20FileOptions options) { top20Options_ = std::move(options); }

  // 1. The screen mode (unless `screen` is Keep). 2. The "£", "#", "&" and "@" files; a file
  //    that is missing or cannot be written gets "Filen ... mangler" and one more try, and a
  //    second failure ends the program (ProgramEnd, after the message; the list is not touched).
  // 3. Top20Score into the class list under `top20Folder`: a list that cannot be opened twice
  //    ends the program; a damaged list, a failed write or a list another program held for the
  //    whole lock wait gets a message, nothing is overwritten and the run goes on. A score of 0
  //    or less changes no list.
  void save(const PupilFiles& files, const PupilTables& tables, const QString& top20Folder,
            ScreenModeOnSave screen = ScreenModeOnSave::Restore);

 private:
  void saveTables(const PupilFiles& files, const PupilTables& tables);
  void enterTop20(const PupilFiles& files, const PupilTables& tables, const QString& folder);

  Prompter& prompter_;
  std::function<void()> restoreScreenMode_;
  Top20FileOptions top20Options_;
};

}  // namespace fd
