// Deleting, moving and renaming pupils and classes, and moving misplaced pupils into their class
// folders. Every question and message goes through the Prompter. No operation, failing at any
// step, loses or splits a pupil: each pupil's files are in one place, complete, before and after
// (or complete in the backup after a delete); a pupil signed in to the tutor is left alone.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "admin/changes/FileOps.h"
#include "admin/startup/StartupChecks.h"
#include "admin/thresholds/ClassThresholds.h"

namespace fd {
class Prompter;
}

namespace fd::admin {

struct ChangeContext {
  StorageRoots roots;     // both with a trailing separator
  QString programFolder;  // with a trailing separator; holds the templates and "Backup"
  Prompter& prompter;
  FileOps& files;
  ThresholdsFile thresholds;
};

enum class ChangeResult {
  Done,
  Stopped,  // a question answered No, an input cancelled, or a refusal after its message
  Failed,   // a step failed: its message was shown and the tree is as it was before
};

// "Sle&t" for one pupil. `backupFolder` gets the text for LbBackupKatalog ("Backup-katalog = "
// + folder) when a backup was made, else empty.
ChangeResult deletePupil(const ChangeContext& context, const QString& className,
                         const QString& name, bool backup, bool warn, QString* backupFolder);
// "Sle&t" for a whole class: both class folders and the class's section of TastoTools.ini.
ChangeResult deleteClass(const ChangeContext& context, const QString& className, bool backup,
                         QString* backupFolder);

// "&Flyt" for one pupil, with the name clash questions.
ChangeResult movePupil(const ChangeContext& context, const QString& fromClass, const QString& name,
                       const QString& toClass, bool warn);
// "&Flyt" for a whole class: every pupil whose name the target class does not hold moves; the
// names it holds stay and are returned for MemoDubletter.
struct ClassMove {
  ChangeResult result = ChangeResult::Stopped;
  QStringList sameNames;
};
ClassMove moveClass(const ChangeContext& context, const QString& fromClass, const QString& toClass);

// "Giv &brugeren nyt navn": asks the new name itself.
ChangeResult renamePupil(const ChangeContext& context, const QString& className,
                         const QString& name);
// "Giv &klassen nyt navn": asks the new name itself; `newClass` gets it when done.
ChangeResult renameClass(const ChangeContext& context, const QString& className, QString* newClass);

// Pupils whose "£" file lies directly in the statistics folder, sorted by file name.
struct MisplacedPupil {
  QString name;
  QString className;
  QString line() const;  // name + " ---> " + class
};
QList<MisplacedPupil> misplacedPupils(const QString& statisticsFolder);
// "&Flyt til korrekte mapper": moves each into its class folder (making the class when needed)
// and says how it went. True when every one was moved.
bool repairMisplaced(const ChangeContext& context);

}  // namespace fd::admin
