#include "tutor/results/ResultSave.h"

#include <array>
#include <utility>

#include "common/fs/PathRules.h"
#include "common/prompts/Prompter.h"
#include "common/top20/Top20Score.h"

namespace fd {
namespace {

// In the order they are written.
constexpr std::array<PupilFile, 4> kSavedFiles = {PupilFile::ResultsA, PupilFile::ResultsB,
                                                  PupilFile::KeyTally, PupilFile::Confusion};

// One round of writing. The files are written over existing ones only: a file that has gone
// (a pulled stick, a pupil removed meanwhile) is reported rather than made anew. Returns the
// index of the file that failed, or -1.
int writeRound(const PupilFiles& files, const PupilTables& tables, QString* failedPath) {
  for (int i = 0; i < int(kSavedFiles.size()); ++i) {
    if (!files.exists(kSavedFiles[i])) {
      *failedPath = files.path(kSavedFiles[i]);
      return i;
    }
  }
  QString failed;
  if (savePupilTables(files, tables, &failed)) {
    return -1;
  }
  *failedPath = failed;
  for (int i = 0; i < int(kSavedFiles.size()); ++i) {
    if (files.path(kSavedFiles[i]) == failed) {
      return i;
    }
  }
  return 0;
}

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
  saveTables(files, tables);
  enterTop20(files, tables, top20Folder);
}

void ResultSave::saveTables(const PupilFiles& files, const PupilTables& tables) {
  std::array<bool, kSavedFiles.size()> triedAgain{};
  for (;;) {
    QString path;
    const int failed = writeRound(files, tables, &path);
    if (failed < 0) {
      return;
    }
    if (triedAgain[failed]) {
      prompter_.message(missingStatisticsMessage(path), QString::fromUtf8(kSaveEndCaption),
                        PromptIcon::Critical);
      endProgram(1);
    }
    triedAgain[failed] = true;
    prompter_.message(missingStatisticsMessage(path),
                      QString::fromUtf8(failed == 0 ? kSaveRetryCaption : kSaveRetryCaptionLater),
                      PromptIcon::Warning);
  }
}

void ResultSave::enterTop20(const PupilFiles& files, const PupilTables& tables,
                            const QString& folder) {
  const QString dir = withTrailingSeparator(folder);
  const QString listName = QString::fromLatin1(kTutorListFile);
  const Top20FileOutcome out =
      enterScore(dir, listName, Top20Variant::Tutor, files.name(), files.className(),
                 Top20Score(tables.resultsA, tables.resultsB), top20Options_);
  switch (out.status) {
    case Top20FileStatus::Ok:
      return;
    case Top20FileStatus::Missing:
      prompter_.message(missingListMessage(dir, listName), QString::fromLatin1(kMissingListTitle),
                        PromptIcon::Critical);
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
