// Entering a score into a list file that several pupils' programs share: the list is locked,
// read once and, when the entry changes it, written once through an atomic save.
#pragma once

#include <QString>
#include <QtGlobal>

#include <chrono>
#include <functional>

#include "common/top20/Top20Entry.h"
#include "common/top20/Top20List.h"

namespace fd {

enum class Top20FileStatus {
  Ok,            // entered (written when entry.changed) or left as it was
  Missing,       // could not be opened, twice: missingListMessage(), the program ends
  Malformed,     // not a list we can read: malformedListMessage(), nothing written
  WriteFailed,   // the save or the lock file failed: listWriteFailedMessage(), old file kept
  LockTimedOut,  // another program held the lock for the whole lock wait: listBusyMessage(),
                 // nothing written
};

struct Top20FileOptions {
  // How long to wait for another program's lock before giving up and leaving the list as it is.
  // A whole class entering at once over a slow share still gets through well within it.
  std::chrono::milliseconds lockWait{60000};
  // A holding seen unchanged for this long, or left by a process that no longer runs on this
  // machine, belongs to a writer that died or hangs; it is taken over. An entry holds the lock for
  // milliseconds.
  std::chrono::milliseconds staleLockTime{5000};
  // The pause before the second try to open the list; empty means one second.
  std::function<void()> waitBeforeRetry;
  // The tutor's entries after each exercise are provisional (Top20EntryKind).
  Top20EntryKind kind = Top20EntryKind::Final;
};

struct Top20FileOutcome {
  Top20FileStatus status = Top20FileStatus::Ok;
  Top20EntryResult entry;
  QString path;         // the list file as found in the folder
  QString errorString;  // why the save failed
};

// `folder` ends with a separator; `fileName` is matched without regard to letter case. The lock
// is a ShareLock beside the list, taken before the list is read and let go when the entry is
// done; a lock left by a program that died or hangs is taken over. The list is never written
// without the lock: a program that lost it while it hung enters its score again; when the lock
// cannot be had within the lock wait the status says LockTimedOut, and when it cannot be made at
// all WriteFailed.
Top20FileOutcome enterScore(const QString& folder, const QString& fileName, Top20Variant variant,
                            const QString& name, const QString& className, qint32 score,
                            const Top20FileOptions& options = {});

// For the list windows: one read, no lock (a list is always replaced whole). The file name part
// of `path` is matched without regard to letter case. Status Ok, Missing or Malformed.
struct Top20ReadOutcome {
  Top20FileStatus status = Top20FileStatus::Ok;
  Top20List list;
  QString path;
};
Top20ReadOutcome readList(const QString& path);

// The lock file of a list: its path plus ".lock".
QString top20LockPath(const QString& listPath);

inline constexpr char kMissingListTitle[] = " Programmet afbrydes ";
// "Filen " + folder + file name + " mangler".
QString missingListMessage(const QString& folder, const QString& fileName);
QString malformedListMessage(const QString& path);
QString listWriteFailedMessage(const QString& path);
// "Top20-listen i filen " + path + " kunne ikke opdateres, fordi et andet program har været i
// gang med den for længe. Listen er ikke ændret." Each program adds what it means for the pupil.
QString listBusyMessage(const QString& path);

}  // namespace fd
