/*
 * Writes a pupil's four statistics files and enters the total score into the class's top-20 list.
 * It remembers what it last wrote, so unchanged files and an unchanged score are skipped. The
 * remembered bytes, score and list name belong to one pupil and folder; forgetOtherPupil clears
 * them whenever either changes, and each save calls it first. The end save retries a missing or
 * unwritable file once after a message and then ends the program. The save after an exercise
 * writes what it can without a word and enters the score provisionally after a short lock wait.
 */
#include "tutor/results/ResultSave.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

#include "common/fs/FileIo.h"
#include "common/fs/PathRules.h"
#include "common/prompts/Prompter.h"
#include "common/top20/Top20Score.h"

namespace fd {
namespace {

// How long a save after an exercise waits for another program's lock on the list before it
// leaves the entry to the next save. An entry holds the lock for milliseconds; a lock held longer
// belongs to a program that hung or died, and the pupil should not sit before a frozen window.
constexpr std::chrono::milliseconds kAfterExerciseLockWait{2000};

}  // namespace

QString missingStatisticsMessage(const QString& path) {
  return QStringLiteral("Filen %1 mangler").arg(path);
}

ResultSave::ResultSave(Prompter& prompter, std::function<void()> restoreScreenMode)
    : prompter_(prompter), restoreScreenMode_(std::move(restoreScreenMode)) {}

void ResultSave::save(const PupilFiles& files, const PupilTables& tables,
                      const QString& top20Folder, ScreenModeOnSave screen) {
  if (screen == ScreenModeOnSave::Restore && restoreScreenMode_) {
    restoreScreenMode_();
  }
  forgetOtherPupil(files, top20Folder);
  saveTables(files, statisticsFileContents(tables));
  enterTop20(files, Top20Score(tables.resultsA, tables.resultsB), top20Folder);
}

void ResultSave::saveAfterExercise(const PupilFiles& files, const PupilTables& tables,
                                   const QString& top20Folder) {
  forgetOtherPupil(files, top20Folder);
  const Contents contents = statisticsFileContents(tables);
  bool allSaved = true;
  // Unchanged files are skipped; a failure only clears allSaved, so the remaining files are still
  // written.
  for (int i = 0; i < int(contents.size()); ++i) {
    if (isSaved(contents[i], i)) {
      continue;
    }
    // Written over an existing file only, as at the end.
    const QString path = files.existingPath(contents[i].file);
    if (!path.isEmpty() && writeFileAtomically(path, contents[i].bytes)) {
      savedBytes_[i] = contents[i].bytes;
    } else {
      allSaved = false;
    }
  }
  const qint32 score = Top20Score(tables.resultsA, tables.resultsB);
  // The list is left alone unless all four files hold their latest contents, and also when this
  // score was already entered.
  if (!allSaved || enteredScore_ == score) {
    return;
  }
  Top20FileOptions options = top20Options_;
  options.lockWait = std::min(options.lockWait, kAfterExerciseLockWait);
  // There is no pause between tries at the list, so the pupil is never held up.
  options.waitBeforeRetry = [] {};
  options.kind = Top20EntryKind::Provisional;
  const Top20FileOutcome out = enterList(files, score, top20Folder, options);
  // A deferred entry is not remembered, so the next save enters the score again.
  if (out.status == Top20FileStatus::Ok && !out.entry.deferred) {
    enteredScore_ = score;
  }
}

void ResultSave::forgetOtherPupil(const PupilFiles& files, const QString& top20Folder) {
  // Newlines join the class folder, name, class and list folder into one key, so the parts cannot
  // run into each other.
  const QString pupil = files.classFolder() + u'\n' + files.name() + u'\n' + files.className() +
                        u'\n' + withTrailingSeparator(top20Folder);
  if (pupil != savedFor_) {
    savedFor_ = pupil;
    savedBytes_ = {};
    enteredScore_.reset();
    listName_ = QString::fromLatin1(kTutorListFile);
  }
}

Top20FileOutcome ResultSave::enterList(const PupilFiles& files, qint32 score, const QString& folder,
                                       const Top20FileOptions& options) {
  const Top20FileOutcome out =
      enterScore(withTrailingSeparator(folder), listName_, Top20Variant::Tutor, files.name(),
                 files.className(), score, options);
  // Keeps the file name the list was actually found under, so later entries open that name
  // directly.
  listName_ = QFileInfo(out.path).fileName();
  return out;
}

bool ResultSave::isSaved(const PupilFileContents& contents, int index) const {
  return savedBytes_[index] == contents.bytes;
}

int ResultSave::writeRound(const PupilFiles& files, const Contents& contents, QString* failedPath) {
  // Every file due is looked for before any is written. The files are written over existing
  // ones only: a file that has gone (a pulled stick, a pupil removed meanwhile) is reported
  // rather than made anew.
  std::array<QString, 4> paths;
  // First pass, nothing written yet: if files 0 and 2 differ and file 2 is missing, the round
  // returns 2 before file 0 is touched.
  for (int i = 0; i < int(contents.size()); ++i) {
    if (isSaved(contents[i], i)) {
      continue;
    }
    paths[i] = files.existingPath(contents[i].file);
    if (paths[i].isEmpty()) {
      *failedPath = files.classFolder() + files.fileName(contents[i].file);
      return i;
    }
  }
  for (int i = 0; i < int(contents.size()); ++i) {
    // An empty path marks a file that was already saved and so never looked up.
    if (paths[i].isEmpty()) {
      continue;
    }
    if (!writeFileAtomically(paths[i], contents[i].bytes)) {
      *failedPath = paths[i];
      return i;
    }
    // Recorded at once, so the round after a failure rewrites only the files still due.
    savedBytes_[i] = contents[i].bytes;
  }
  return -1;
}

void ResultSave::saveTables(const PupilFiles& files, const Contents& contents) {
  std::array<bool, 4> triedAgain{};
  for (;;) {
    QString path;
    const int failed = writeRound(files, contents, &path);
    if (failed < 0) {
      return;
    }
    // A second failure of the same file ends the program after a critical message.
    if (triedAgain[failed]) {
      prompter_.message(missingStatisticsMessage(path), QString::fromUtf8(kSaveEndCaption),
                        PromptIcon::Critical);
      endProgram(1);
    }
    triedAgain[failed] = true;
    // The first failure of a file warns and loops to a new round; the caption for file 0 differs
    // from the others only by a trailing space.
    prompter_.message(missingStatisticsMessage(path),
                      QString::fromUtf8(failed == 0 ? kSaveRetryCaption : kSaveRetryCaptionLater),
                      PromptIcon::Warning);
  }
}

void ResultSave::enterTop20(const PupilFiles& files, qint32 score, const QString& folder) {
  // The list is skipped when this object already entered this score for this pupil and folder.
  if (enteredScore_ == score) {
    return;
  }
  const Top20FileOutcome out = enterList(files, score, folder, top20Options_);
  switch (out.status) {
    case Top20FileStatus::Ok:
      enteredScore_ = score;
      return;
    case Top20FileStatus::Missing:
      prompter_.message(
          missingListMessage(withTrailingSeparator(folder), QString::fromLatin1(kTutorListFile)),
          QString::fromLatin1(kMissingListTitle), PromptIcon::Critical);
      endProgram(1);
    case Top20FileStatus::Malformed:
      prompter_.message(malformedListMessage(out.path), QString::fromLatin1(kProgramTitle),
                        PromptIcon::Warning);
      return;
    case Top20FileStatus::WriteFailed:
      prompter_.message(listWriteFailedMessage(out.path), QString::fromLatin1(kProgramTitle),
                        PromptIcon::Warning);
      return;
    case Top20FileStatus::LockTimedOut:
      // The statistics files were written before the list was tried.
      prompter_.message(
          listBusyMessage(out.path) + QStringLiteral("\nDine egne resultater er gemt."),
          QString::fromLatin1(kProgramTitle), PromptIcon::Warning);
      return;
  }
}

}  // namespace fd
