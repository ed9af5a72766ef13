// A lock file for an operation of a few milliseconds on a shared folder (a top-20 entry). The
// file is written in QLockFile's format and held the same way (created exclusively, then an
// flock on it), so a QLockFile on the same path and this lock keep each other out and either can
// take over a lock the other's program left when it died. Unlike QLockFile it does not sync the
// lock file to the disk: after a power cut the lock is stale whether its file survived or not,
// so the sync buys nothing but a round trip to the server on every entry.
#pragma once

#include <QString>

namespace fd {

class ShortLockFile {
 public:
  enum class Result {
    Locked,  // this object holds the lock
    Held,    // the lock file exists: another program holds the lock, or left it
    Failed,  // the lock file cannot be made (no rights, no folder, a full disk)
  };

  explicit ShortLockFile(QString path);
  ShortLockFile(const ShortLockFile&) = delete;
  ShortLockFile& operator=(const ShortLockFile&) = delete;
  // Lets go of a lock still held.
  ~ShortLockFile();

  const QString& fileName() const { return path_; }
  // One try, without waiting.
  Result tryLock();
  // Removes the lock file and lets go.
  void unlock();

 private:
  QString path_;
  int fd_ = -1;
};

}  // namespace fd
