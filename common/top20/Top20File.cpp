#include "common/top20/Top20File.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <optional>
#include <thread>
#include <utility>

#include "common/fs/FileIo.h"
#include "common/fs/FileLookup.h"
#include "common/fs/PathRules.h"
#include "common/fs/ShareLock.h"

namespace fd {
namespace {

// The pause before the next try. Every waiter pauses about a quarter of the time the lock has
// been held so far, between 16 and 250 ms, shifted at random by up to half. With a whole class
// waiting, one of them comes by within a millisecond or two of each release, while none of them
// asks more than a hundred times a second (every try goes to the server over the share, and a
// class of programs trying faster takes the processor from the one holding the lock); a program
// hung with the lock is asked a few times a second. Because the pause follows the lock and not
// how long this program has waited, a program that came first has the same chance at each
// release as one that just came (a pause that grew with one's own wait would hand the lock to
// newcomers and could keep an early waiter out for good).
std::chrono::milliseconds pauseFor(std::chrono::milliseconds held) {
  const int base = int(std::clamp<qint64>(held.count() / 4, 16, 250));
  return std::chrono::milliseconds(QRandomGenerator::global()->bounded(base / 2, base * 3 / 2 + 1));
}

// Watches the holder of a lock that is not free, to tell when it is gone. The time is this
// program's own: a holding seen unchanged for the stale lock time counts as left by a program
// that died or hangs, whatever the clocks of the other PCs and of the server say. A holder that
// ended on this machine is gone at once.
class HolderWatch {
 public:
  explicit HolderWatch(std::chrono::milliseconds staleLockTime) : stale_(staleLockTime) {}

  // Looks at the lock once more and removes it when its holder is gone. How long the holding
  // seen now has been seen.
  std::chrono::milliseconds look(const QString& lockPath) {
    const std::optional<LockHolder> holder = readLockHolder(lockPath);
    if (!holder) {
      return std::chrono::milliseconds(0);
    }
    if (!seen_ || holder->token != seen_->token || holder->oldForm != seen_->oldForm ||
        (holder->oldForm && holder->touched != seen_->touched)) {
      seen_ = holder;
      since_.start();
    }
    const std::chrono::milliseconds held(since_.elapsed());
    const bool gone = holder->ended() || held > stale_;
    if (gone) {
      removeAbandonedLock(lockPath, *holder);
      seen_.reset();
    }
    return held;
  }

 private:
  std::chrono::milliseconds stale_;
  std::optional<LockHolder> seen_;
  QElapsedTimer since_;
};

// Tries until the lock is had or `deadline` has passed. Locked, Held when the wait ran out, or
// Failed at once when the lock cannot be made at all.
ShareLock::Result acquire(ShareLock& lock, const QDeadlineTimer& deadline,
                          const Top20FileOptions& options) {
  HolderWatch watch(options.staleLockTime);
  for (;;) {
    const ShareLock::Result result = lock.tryLock();
    if (result != ShareLock::Result::Held || deadline.hasExpired()) {
      return result;
    }
    const std::chrono::milliseconds held = watch.look(lock.path());
    std::this_thread::sleep_for(
        std::min(pauseFor(held),
                 std::chrono::ceil<std::chrono::milliseconds>(deadline.remainingTimeAsDuration())));
  }
}

// A list file read whole, read again for a moment while it is not a whole list (see
// readWholeFileSettled).
std::optional<QByteArray> readListFile(const QString& path) {
  return readWholeFileSettled(path, kDefaultMaxFileBytes, [](const QByteArray& bytes) {
    return decodeTop20List(bytes).has_value();
  });
}

// The list in the bytes read; without bytes the status says Missing, with bytes that are not a
// list Malformed.
std::optional<Top20List> listFrom(const std::optional<QByteArray>& bytes, Top20FileStatus& status) {
  if (!bytes) {
    status = Top20FileStatus::Missing;
    return std::nullopt;
  }
  std::optional<Top20List> list = decodeTop20List(*bytes);
  if (!list) {
    status = Top20FileStatus::Malformed;
  }
  return list;
}

}  // namespace

QString top20LockPath(const QString& listPath) {
  return listPath + QStringLiteral(".lock");
}

Top20FileOutcome enterScore(const QString& folder, const QString& fileName, Top20Variant variant,
                            const QString& name, const QString& className, qint32 score,
                            const Top20FileOptions& options) {
  const QString dir = withTrailingSeparator(folder);
  Top20FileOutcome out;
  out.path = resolveEntry(dir, fileName);
  const QDeadlineTimer deadline(options.lockWait);

  for (;;) {
    ShareLock lock(top20LockPath(out.path), ShareLock::Staging::WithFile);
    switch (acquire(lock, deadline, options)) {
      case ShareLock::Result::Locked:
        break;
      // The list is never written without its lock.
      case ShareLock::Result::Held:
        out.status = Top20FileStatus::LockTimedOut;
        return out;
      case ShareLock::Result::Failed:
        out.status = Top20FileStatus::WriteFailed;
        out.errorString = QStringLiteral("cannot create the lock %1: %2")
                              .arg(lock.path(), qt_error_string(errno));
        return out;
    }

    // Read whole under the general cap, not one of 21 records: a list another program left with
    // thousands of entries is entered as before, not taken for a missing one.
    std::optional<QByteArray> bytes = readListFile(out.path);
    if (!bytes) {
      // A share can be briefly away; one more try after a pause.
      if (options.waitBeforeRetry) {
        options.waitBeforeRetry();
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
      }
      out.path = resolveEntry(dir, fileName);
      bytes = readListFile(out.path);
    }
    out.status = Top20FileStatus::Ok;
    std::optional<Top20List> list = listFrom(bytes, out.status);
    if (!list) {
      return out;
    }
    out.entry = enterScoreInList(*list, variant, name, className, score, options.kind);
    if (!out.entry.changed) {
      return out;
    }
    switch (lock.commit(out.path, encodeTop20List(*list), &out.errorString)) {
      case ShareLock::Commit::Done:
        return out;
      // A program stopped with the lock for longer than the stale lock time (a PC that hung)
      // has lost it to another that took it for left: it must not write what it read, but
      // enter the score again, after the other.
      case ShareLock::Commit::Lost:
        continue;
      case ShareLock::Commit::Failed:
        out.status = Top20FileStatus::WriteFailed;
        return out;
    }
    return out;
  }
}

Top20ReadOutcome readList(const QString& path) {
  const QFileInfo info(path);
  Top20ReadOutcome out;
  out.path = resolveEntry(withTrailingSeparator(info.path()), info.fileName());
  const std::optional<QByteArray> bytes = readListFile(out.path);
  std::optional<Top20List> list = listFrom(bytes, out.status);
  if (!list) {
    return out;
  }
  out.list = std::move(*list);
  return out;
}

QString missingListMessage(const QString& folder, const QString& fileName) {
  return QStringLiteral("Filen %1%2 mangler").arg(folder, fileName);
}

QString malformedListMessage(const QString& path) {
  return QStringLiteral("Filen %1 er beskadiget og kan ikke læses. Den er ikke ændret.").arg(path);
}

QString listBusyMessage(const QString& path) {
  return QStringLiteral(
             "Top20-listen i filen %1 kunne ikke opdateres, fordi et andet program "
             "har været i gang med den for længe. Listen er ikke ændret.")
      .arg(path);
}

QString listWriteFailedMessage(const QString& path) {
  return QStringLiteral("Filen %1 kunne ikke gemmes. Den tidligere liste er bevaret.").arg(path);
}

}  // namespace fd
