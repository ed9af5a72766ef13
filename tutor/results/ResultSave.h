// Saving a pupil's results: after every evaluated exercise, so that a machine switched off in
// the middle of a lesson loses at most the exercise being typed, and at the end of the run (the
// same save serves the top-20 window's update and the internet list), which also puts the screen
// mode back. A save writes the "£", "#", "&" and "@" files that changed since the last save and
// enters the pupil's total points into the class's top-20 list.
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>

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

  // The save at the end:
  // 1. The screen mode (unless `screen` is Keep).
  // 2. The "£", "#", "&" and "@" files that differ from what this object last wrote there: a
  //    file that is missing or cannot be written gets "Filen ... mangler" and one more try, and
  //    a second failure ends the program (ProgramEnd, after the message; the list is not
  //    touched).
  // 3. Top20Score into the class list under `top20Folder`, unless the last save entered that
  //    same score: a list that cannot be opened twice ends the program; a damaged list, a failed
  //    write or a list another program held for the whole lock wait gets a message, nothing is
  //    overwritten and the run goes on. A score of 0 or less changes no list.
  void save(const PupilFiles& files, const PupilTables& tables, const QString& top20Folder,
            ScreenModeOnSave screen = ScreenModeOnSave::Restore);

  // The save after an evaluated exercise: steps 2 and 3 without a word to the pupil. It never
  // ends the program and waits for the list's lock only briefly: a pupil in the middle of a
  // lesson goes on through a passing fault of the share. A file that is missing or cannot be
  // written is left for the next save (the save at the end reports it as above), the others are
  // written; the score is entered provisionally (Top20EntryKind) and only when all four files
  // are saved, so the list never counts results that are not on the disk.
  void saveAfterExercise(const PupilFiles& files, const PupilTables& tables,
                         const QString& top20Folder);

 private:
  using Contents = std::array<PupilFileContents, 4>;

  void saveTables(const PupilFiles& files, const Contents& contents);
  // Index of the file that failed, or -1; `failedPath` names it.
  int writeRound(const PupilFiles& files, const Contents& contents, QString* failedPath);
  void enterTop20(const PupilFiles& files, qint32 score, const QString& folder);
  Top20FileOutcome enterList(const PupilFiles& files, qint32 score, const QString& folder,
                             const Top20FileOptions& options);
  // Starts afresh when the pupil or the folder is not the one of the last save.
  void forgetOtherPupil(const PupilFiles& files, const QString& top20Folder);
  bool isSaved(const PupilFileContents& contents, int index) const;

  Prompter& prompter_;
  std::function<void()> restoreScreenMode_;
  Top20FileOptions top20Options_;

  // What this object's saves put on the disk: the pupil and list they were for, the bytes of
  // each file as last written and the score last entered.
  QString savedFor_;
  std::array<std::optional<QByteArray>, 4> savedBytes_;
  std::optional<qint32> enteredScore_;
  // The list's name as last found: the tutor asks for "Top20.Dat" and finds the "Top20.dat" the
  // templates were copied to only by listing the folder; that is done once.
  QString listName_ = QString::fromLatin1(kTutorListFile);
};

}  // namespace fd
