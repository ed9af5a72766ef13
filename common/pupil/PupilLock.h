// The mark a signed-in pupil leaves in the class folder, so the teacher's tool does not move,
// rename or delete files the tutor is about to write back. One lock file per pupil beside the
// pupil's files; listings of "*.fjl" never see it. The tutor holds it while the pupil is signed
// in and touches it now and then; a lock whose holder died, or that nobody touched for a while
// (a crashed machine on the school's share), counts as free.
#pragma once

#include <QString>

#include <memory>

namespace fd {

// The lock file of a pupil: "<name>£<class>.lock" in the class folder, name and class in lower
// case, so that every spelling of a pupil's name (the file names ignore letter case) finds the
// same lock on a file system that does not.
QString pupilLockPath(const QString& classFolder, const QString& name, const QString& className);

// How long an untouched lock of another machine still counts as held.
inline constexpr int kPupilLockStaleSeconds = 180;

class PupilLock {
 public:
  // Takes the lock if it is free; a second sign-in of the same pupil (lock held elsewhere) goes
  // on without one, as before.
  PupilLock(const QString& classFolder, const QString& name, const QString& className);
  ~PupilLock();
  PupilLock(const PupilLock&) = delete;
  PupilLock& operator=(const PupilLock&) = delete;

  bool held() const;
  // Renews the lock's time stamp; the tutor calls it about once a minute.
  void touch();

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

// True while another program holds the pupil's lock and it is not stale.
bool isPupilLocked(const QString& classFolder, const QString& name, const QString& className);

}  // namespace fd
