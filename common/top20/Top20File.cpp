#include "common/top20/Top20File.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <thread>
#include <utility>

#include "common/fs/FileIo.h"
#include "common/fs/FileLookup.h"
#include "common/fs/PathRules.h"
#include "common/fs/ShortLockFile.h"

#ifdef Q_OS_UNIX
#include <signal.h>
#endif

namespace fd {
namespace {

// Whether the program that wrote a lock file on this machine has ended. Where that cannot be
// told, it is taken to run, and the stale lock time decides.
bool ownerEnded(qint64 pid) {
#ifdef Q_OS_UNIX
  return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
#else
  Q_UNUSED(pid);
  return false;
#endif
}

// How long the lock file has existed by this machine's clock; zero when it has just gone. A
// share's clock may differ from ours: the distance counts either way.
std::chrono::milliseconds lockAge(const QString& lockPath) {
  const QDateTime made = QFileInfo(lockPath).fileTime(QFileDevice::FileModificationTime);
  if (!made.isValid()) {
    return std::chrono::milliseconds(0);
  }
  return std::chrono::milliseconds(std::abs(made.msecsTo(QDateTime::currentDateTime())));
}

// Removes a lock that its owner left behind: at once when its owner on this machine has ended;
// after a second when its file is empty (its writer was killed between creating it and writing
// its name into it); after the stale lock time when it names an owner still running, on another
// machine or hung with the lock. An owner holds an flock on its lock file from just after
// creating it until it lets go, and the flock dies with the owner, so
// QLockFile::removeStaleLockFile() refuses while anyone holds it. The age, taken after the file
// was read, keeps off an owner between creating its file and locking it, which on a busy machine
// or share can take a good part of a second. A lock that names an owner still running is left
// alone until the stale lock time even when nobody holds its flock: its owner may be between
// letting the flock go and removing the file (removing it then could remove the next owner's
// file instead), or on a file system without flock.
void takeOverDeadLock(const QString& lockPath, std::chrono::milliseconds staleLockTime) {
  QLockFile probe(lockPath);
  qint64 pid = 0;
  QString host;
  QString app;
  std::chrono::milliseconds after = staleLockTime;
  if (!probe.getLockInfo(&pid, &host, &app)) {
    after = std::chrono::seconds(1);
  } else if ((host.isEmpty() || host == QSysInfo::machineHostName()) && ownerEnded(pid)) {
    after = std::chrono::milliseconds(-1);
  }
  if (lockAge(lockPath) > after) {
    probe.removeStaleLockFile();
  }
}

// The pause before the next try. Every waiter pauses about a quarter of the time the lock has
// been held so far, between 16 and 250 ms, shifted at random by up to half. With a whole class
// waiting, one of them comes by within a millisecond or two of each release, while none of them
// asks more than a hundred times a second (every try reads the lock file over the share, and a
// class of programs trying faster takes the processor from the one holding the lock); a program
// hung with the lock is asked a few times a second. Because the pause follows the lock and not
// how long this program has waited, a program that came first has the same chance at each
// release as one that just came (a pause that grew with one's own wait would hand the lock to
// newcomers and could keep an early waiter out for good).
std::chrono::milliseconds pauseFor(std::chrono::milliseconds age) {
  const int base = int(std::clamp<qint64>(age.count() / 4, 16, 250));
  return std::chrono::milliseconds(QRandomGenerator::global()->bounded(base / 2, base * 3 / 2 + 1));
}

// Tries until the lock is had or `wait` has run out. Locked, Held when the wait ran out, or
// Failed at once when the lock file cannot be made at all.
ShortLockFile::Result acquire(ShortLockFile& lock, const Top20FileOptions& options) {
  const QDeadlineTimer deadline(options.lockWait);
  for (;;) {
    const ShortLockFile::Result result = lock.tryLock();
    if (result != ShortLockFile::Result::Held || deadline.hasExpired()) {
      return result;
    }
    takeOverDeadLock(lock.fileName(), options.staleLockTime);
    std::this_thread::sleep_for(
        std::min(pauseFor(lockAge(lock.fileName())),
                 std::chrono::ceil<std::chrono::milliseconds>(deadline.remainingTimeAsDuration())));
  }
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

  ShortLockFile lock(top20LockPath(out.path));
  switch (acquire(lock, options)) {
    case ShortLockFile::Result::Locked:
      break;
    // The list is never written without its lock.
    case ShortLockFile::Result::Held:
      out.status = Top20FileStatus::LockTimedOut;
      return out;
    case ShortLockFile::Result::Failed:
      out.status = Top20FileStatus::WriteFailed;
      out.errorString = QStringLiteral("cannot create the lock file %1").arg(lock.fileName());
      return out;
  }

  // Read whole under the general cap, not one of 21 records: a list another program left with
  // thousands of entries is entered as before, not taken for a missing one.
  std::optional<QByteArray> bytes = readWholeFile(out.path);
  if (!bytes) {
    // A share can be briefly away; one more try after a pause.
    if (options.waitBeforeRetry) {
      options.waitBeforeRetry();
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    }
    out.path = resolveEntry(dir, fileName);
    bytes = readWholeFile(out.path);
  }
  std::optional<Top20List> list = listFrom(bytes, out.status);
  if (!list) {
    return out;
  }
  out.entry = enterScoreInList(*list, variant, name, className, score, options.kind);
  if (out.entry.changed &&
      !writeFileAtomically(out.path, encodeTop20List(*list), &out.errorString)) {
    out.status = Top20FileStatus::WriteFailed;
  }
  return out;
}

Top20ReadOutcome readList(const QString& path) {
  const QFileInfo info(path);
  Top20ReadOutcome out;
  out.path = resolveEntry(withTrailingSeparator(info.path()), info.fileName());
  const std::optional<QByteArray> bytes = readWholeFile(out.path);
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
