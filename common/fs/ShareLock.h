// A lock beside a shared file that holds between the programs of one PC and between the PCs of a
// school's network share. The lock is a folder holding one small file, "holder", that names its
// holder and this holding. It is made ready under a temporary name and then renamed into place:
// the server carries out a rename that must not replace a folder with contents atomically,
// whatever the client, whereas creating a file exclusively is only exclusive within one client on
// some share clients. Others learn who holds it by reading the holder file whole (never by
// listing or looking at the lock folder itself, which some share clients cannot do while another
// PC replaces it); nothing of the lock is ever kept open, so no client is kept from removing it.
// Letting go removes the holder file, then the folder. A lock whose holder is gone is removed,
// under a second short lock beside it, only while it is still that holding.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace fd {

// Who holds a lock, as the lock itself says.
struct LockHolder {
  QString token;         // this holding, unique; empty for an old form or an unreadable holder
  qint64 pid = 0;        // the holder's process on its machine
  QByteArray machine;    // the holder machine's boot id: the same id is this machine, this boot
  QString host;          // the holder's host name, for people
  QDateTime touched;     // when the holder took or last renewed the lock; invalid when unknown
  bool oldForm = false;  // a plain lock file, as earlier versions made, in the lock's place

  // The holder ran on this machine since its last start and its process has ended.
  bool ended() const;
};

class ShareLock {
 public:
  enum class Result {
    Locked,  // this object holds the lock
    Held,    // another holds the lock (or left it)
    Failed,  // the lock cannot be made here (no folder, no rights, a full disk)
  };

  // With a staging file, the lock guards the replacing of one file (see commit()).
  enum class Staging { None, WithFile };
  enum class Commit {
    Done,    // the file is replaced
    Lost,    // the lock was taken over while this program was stopped: nothing was written
    Failed,  // the write or the rename failed (a full disk, no rights): the old file stays
  };

  explicit ShareLock(QString path, Staging staging = Staging::None);
  ShareLock(const ShareLock&) = delete;
  ShareLock& operator=(const ShareLock&) = delete;
  // Lets go of a lock still held.
  ~ShareLock();

  const QString& path() const { return path_; }
  // One try, without waiting. A lock left by a holder that is gone is not taken over here: see
  // readLockHolder() and removeAbandonedLock().
  Result tryLock();
  bool isLocked() const { return !token_.isEmpty(); }
  // Whether this holding is still the lock's: false when another program took the lock over
  // because this one looked gone (stopped for longer than the lock may be held). One look.
  bool stillHeld() const;
  // Replaces `target` with `data` through the staging file that lies in this holding's own lock
  // folder: written, synced, then renamed over the target. A program that lost the lock while it
  // was stopped (its lock removed as abandoned) cannot write through it any more, even when
  // another program holds a new lock of the same name by then: the rename itself is the check.
  // Once per holding.
  Commit commit(const QString& target, QByteArrayView data, QString* error = nullptr);
  // Renews the holding's time, for a lock held for long.
  void touch();
  // Lets go: removes the holder's entry and the lock folder. A holding taken over by another
  // program is left to that program.
  void unlock();

 private:
  friend void removeAbandonedLock(const QString& path, const LockHolder& holder);
  static QString stagingName(const QString& token);
  bool prepare();
  void discardPrepared();

  QString path_;
  QString token_;  // this holding while locked
  bool staged_;
  bool stagingUsed_ = false;
  QString prepared_;  // the lock folder made ready under a temporary name, kept between tries
  QString preparedToken_;
};

// The holder of the lock at `path`; std::nullopt when there is no lock there (or only an empty
// lock folder, which the next lock replaces).
std::optional<LockHolder> readLockHolder(const QString& path);

// Removes the lock at `path` if it is still the holding `holder` describes (read before and
// judged gone by the caller); a lock that someone else has taken since is left alone, and so is
// one whose removal another program is carrying out.
void removeAbandonedLock(const QString& path, const LockHolder& holder);

}  // namespace fd
