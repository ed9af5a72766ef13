#include "common/top20/Top20File.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSysInfo>

#include <cstdlib>
#include <optional>
#include <thread>
#include <utility>

#include "common/fs/FileIo.h"
#include "common/fs/FileLookup.h"
#include "common/fs/PathRules.h"

namespace fd {
namespace {

// QLockFile takes over a lock whose owner on this machine has died, except when the lock file
// is empty (its writer was killed between creating it and writing its name into it) or an
// abandoned ".rmlock" of an earlier take-over lies beside it; then it waits the stale lock time.
// An owner holds an flock on its lock file from just after creating it until it lets go, and the
// flock dies with the owner, so removeStaleLockFile(), which refuses while anyone holds that
// flock, settles both at once. flock is trusted only on this machine, and the age keeps off an
// owner between creating its file and locking it.
void takeOverDeadLock(QLockFile& lock) {
  qint64 pid = 0;
  QString host;
  QString app;
  if (lock.getLockInfo(&pid, &host, &app) && !host.isEmpty() &&
      host != QSysInfo::machineHostName()) {
    return;
  }
  const QDateTime made = QFileInfo(lock.fileName()).fileTime(QFileDevice::FileModificationTime);
  if (made.isValid() && std::abs(made.msecsTo(QDateTime::currentDateTime())) > 50) {
    lock.removeStaleLockFile();
  }
}

// QLockFile::tryLock(timeout) sleeps 100, 200, 400 ms ... between tries, which lets a program
// miss the lock for seconds while a class full of others come and go. Short jittered tries
// share it fairly.
bool acquire(QLockFile& lock, std::chrono::milliseconds wait) {
  const QDeadlineTimer deadline(wait);
  for (;;) {
    if (lock.tryLock(0)) {
      return true;
    }
    if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) {
      return false;
    }
    takeOverDeadLock(lock);
    std::this_thread::sleep_for(
        std::chrono::milliseconds(QRandomGenerator::global()->bounded(2, 12)));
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

  QLockFile lock(top20LockPath(out.path));
  lock.setStaleLockTime(options.staleLockTime);
  acquire(lock, options.lockWait);  // without it: the plain path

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
  out.entry = enterScoreInList(*list, variant, name, className, score);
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

QString listWriteFailedMessage(const QString& path) {
  return QStringLiteral("Filen %1 kunne ikke gemmes. Den tidligere liste er bevaret.").arg(path);
}

}  // namespace fd
