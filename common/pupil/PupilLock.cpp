#include "common/pupil/PupilLock.h"

#include <QDateTime>

#include <cstdlib>
#include <optional>

#include "common/fs/PathRules.h"
#include "common/fs/ShareLock.h"
#include "common/fs/ShareRetry.h"

namespace fd {
namespace {

// Whether the holder of a pupil's lock is gone: its program ended on this machine, or nobody
// renewed the lock for the stale time (a crashed PC on the school's share). The holder renews it
// about once a minute (touch), and every program judges it with the same limit. The clocks of the
// PCs may differ a little; the distance counts either way, so a wrong clock never keeps a lock
// for good.
bool holderGone(const LockHolder& holder) {
  if (holder.ended()) {
    return true;
  }
  return holder.touched.isValid() &&
         std::abs(holder.touched.secsTo(QDateTime::currentDateTimeUtc())) > kPupilLockStaleSeconds;
}

}  // namespace

QString pupilLockPath(const QString& classFolder, const QString& name, const QString& className) {
  return withTrailingSeparator(classFolder) + name.toLower() + u'£' + className.toLower() +
         QStringLiteral(".lock");
}

struct PupilLock::Impl {
  explicit Impl(const QString& path) : lock(path) {}
  ShareLock lock;
};

PupilLock::PupilLock(const QString& classFolder, const QString& name, const QString& className)
    : d_(std::make_unique<Impl>(pupilLockPath(classFolder, name, className))) {
  // Never waits for a live holder: then this run goes on without the lock. A missing or
  // read-only folder fails the same way. A lock left by a holder that is gone is taken over; one
  // that could not be had but shows no holder (just let go, or a share client that lost its
  // server for a moment) is tried again, for a few seconds at most.
  for (ShareBackoff backoff;;) {
    if (d_->lock.tryLock() != ShareLock::Result::Held) {
      return;
    }
    const std::optional<LockHolder> holder = readLockHolder(d_->lock.path());
    const bool known = holder && (holder->oldForm || !holder->token.isEmpty());
    if (known && !holderGone(*holder)) {
      return;
    }
    if (known) {
      removeAbandonedLock(d_->lock.path(), *holder);
    }
    if (!backoff.pause()) {
      return;
    }
  }
}

PupilLock::~PupilLock() = default;

bool PupilLock::held() const {
  return d_->lock.isLocked();
}

void PupilLock::touch() {
  d_->lock.touch();
}

bool isPupilLocked(const QString& classFolder, const QString& name, const QString& className) {
  const std::optional<LockHolder> holder =
      readLockHolder(pupilLockPath(classFolder, name, className));
  return holder && !holderGone(*holder);
}

}  // namespace fd
