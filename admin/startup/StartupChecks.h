// What TastoTools checks before its main window: the configuration file in the working folder,
// the statistics folder, pupils lying outside any class folder, and the owner's write access to
// both trees.
#pragma once

#include <QString>

#include <memory>

#include "admin/startup/ExamSettings.h"
#include "admin/startup/OwnerWriteWalk.h"

namespace fd {
class Prompter;
}

namespace fd::admin {

struct StorageRoots {
  QString statisticsFolder;  // with a trailing separator
  QString top20Folder;
};

// TASTO.INI is looked up in `workingFolder` (the program is started in its program folder).
// A missing file, or a statistics folder that is empty or not there, shows its messages and
// ends the program.
StorageRoots readStorageRoots(const QString& workingFolder, Prompter& prompter);

// Files "*.fjl" directly in the statistics folder whose names hold "£": pupils of an older
// layout that belong in a class folder.
bool hasMisplacedPupils(const QString& statisticsFolder);

// The companion program that creates pupils from a file, in the program folder.
QString companionCreatorPath(const QString& programFolder);

// Everything the main window needs from the start-up, in the order the checks run: the
// companion program, TASTO.INI and the statistics folder, misplaced pupils, the write access of
// both trees, and Proeve.ini. A failed check ends the program after its messages. The write
// access is not waited for: the walk of the top-20 tree and then the statistics tree is handed
// over not yet begun, for the main window to begin once it is up.
struct AdminStart {
  QString programFolder;  // with a trailing separator
  StorageRoots roots;
  bool companionCreatorPresent = false;
  bool misplacedPupils = false;
  ExamSettings examSettings;
  std::shared_ptr<OwnerWriteWalk> ownerWrite;  // none where a start was put together by hand
};
AdminStart runStartupChecks(const QString& programFolder, const QString& workingFolder,
                            Prompter& prompter);

}  // namespace fd::admin
