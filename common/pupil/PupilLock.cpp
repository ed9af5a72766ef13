#include "common/pupil/PupilLock.h"

#include <QDateTime>
#include <QFile>
#include <QLockFile>

#include "common/fs/PathRules.h"

namespace fd {
namespace {

// A lock counts as stale by its file's age: the holder renews the time stamp (touch), and any
// other process, on this machine or another, judges it with the same limit.
void useStaleTime(QLockFile& lock) {
  lock.setStaleLockTime(kPupilLockStaleSeconds * 1000);
}

}  // namespace

QString pupilLockPath(const QString& classFolder, const QString& name, const QString& className) {
  return withTrailingSeparator(classFolder) + name.toLower() + u'£' + className.toLower() +
         QStringLiteral(".lock");
}

struct PupilLock::Impl {
  explicit Impl(const QString& path) : lock(path) {}
  QLockFile lock;
};

PupilLock::PupilLock(const QString& classFolder, const QString& name, const QString& className)
    : d_(std::make_unique<Impl>(pupilLockPath(classFolder, name, className))) {
  useStaleTime(d_->lock);
  // Never waits: a live holder elsewhere means this run goes on without the lock. A missing or
  // read-only folder fails the same way.
  d_->lock.tryLock(0);
}

PupilLock::~PupilLock() = default;

bool PupilLock::held() const {
  return d_->lock.isLocked();
}

void PupilLock::touch() {
  if (!held()) {
    return;
  }
  // Opened without truncation: only the time stamp changes, the holder's lines stay. A lock file
  // someone removed is not made again here.
  QFile file(d_->lock.fileName());
  if (file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
    file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
  }
}

bool isPupilLocked(const QString& classFolder, const QString& name, const QString& className) {
  QLockFile probe(pupilLockPath(classFolder, name, className));
  useStaleTime(probe);
  if (probe.tryLock(0)) {
    probe.unlock();
    return false;
  }
  return probe.error() == QLockFile::LockFailedError;
}

}  // namespace fd
