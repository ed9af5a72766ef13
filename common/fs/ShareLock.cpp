#include "common/fs/ShareLock.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "common/fs/FileIo.h"
#include "common/fs/ShareRetry.h"

namespace fd {
namespace {

QByteArray nativePath(const QString& path) {
  return QFile::encodeName(path);
}

// This machine since its last start: a process id of a lock with this id names a process here.
const QByteArray& thisMachine() {
  static const QByteArray id = [] {
    QByteArray boot = QSysInfo::bootUniqueId();
    QByteArray hex;
    for (const char c : boot) {
      if (std::isxdigit(static_cast<unsigned char>(c))) {
        hex.append(char(std::tolower(static_cast<unsigned char>(c))));
      }
    }
    return hex.leftJustified(32, '0', true);
  }();
  return id;
}

// Only letters, digits and "_" from the host name: the holder line is four words.
QString tidyHost(const QString& host) {
  QString out;
  for (const QChar c : host.left(63)) {
    out.append(c.isLetterOrNumber() && c.unicode() < 128 ? c : u'_');
  }
  return out.isEmpty() ? QStringLiteral("_") : out;
}

const QString kHolderFile = QStringLiteral("holder");

// How long the second lock that guards the removal of an abandoned lock may stand.
constexpr qint64 kBreakerStaleSeconds = 10;

// "<pid> <machine> <16 hex digits> <host>": the last but one makes every holding unique, so a
// holding taken over and a new one by the same program are told apart. Every holder file has the
// same length: a share client that keeps a file's size for a moment then still reads the new
// holder whole.
QString newToken() {
  return QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16,
                                  QLatin1Char('0'));
}

QByteArray holderLine(const QString& token) {
  return QStringLiteral("%1 %2 %3 %4\n")
      .arg(qint64(::getpid()), 10, 10, QLatin1Char('0'))
      .arg(QString::fromLatin1(thisMachine()))
      .arg(token)
      .arg(tidyHost(QSysInfo::machineHostName()), -63, u' ')
      .toLatin1();
}

LockHolder holderFromLine(const QByteArray& line) {
  LockHolder holder;
  QList<QByteArray> parts = line.simplified().split(' ');
  if (parts.size() == 4) {
    bool ok = false;
    const qint64 pid = parts[0].toLongLong(&ok);
    if (ok && pid > 0) {
      holder.pid = pid;
      holder.machine = parts[1];
      holder.token = QString::fromLatin1(parts[2]);
      holder.host = QString::fromUtf8(parts[3]);
    }
  }
  return holder;
}

QDateTime modified(const struct stat& info) {
  return QDateTime::fromSecsSinceEpoch(info.st_mtim.tv_sec)
      .addMSecs(info.st_mtim.tv_nsec / 1000000);
}

// The holder file of the lock folder `folder`, read whole and closed at once; its time in
// `touched`. std::nullopt with errno set when it cannot be read.
std::optional<QByteArray> readHolderFile(const QString& folder, QDateTime* touched) {
  const int fd = ::open(nativePath(folder + u'/' + kHolderFile).constData(),
                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return std::nullopt;
  }
  char buffer[256];
  ssize_t n = 0;
  do {
    n = ::read(fd, buffer, sizeof buffer);
  } while (n < 0 && errno == EINTR);
  struct stat info {};
  if (touched && n >= 0 && ::fstat(fd, &info) == 0) {
    *touched = modified(info);
  }
  const int error = errno;
  ::close(fd);
  if (n < 0) {
    errno = error;
    return std::nullopt;
  }
  return QByteArray(buffer, n);
}

// Removes `path` (a file, or an empty folder with `folder`), trying again while a share refuses
// for a moment. Gone already counts as removed.
bool removeEntry(const QByteArray& path, bool folder) {
  for (ShareBackoff backoff;;) {
    if ((folder ? ::rmdir(path.constData()) : ::unlink(path.constData())) == 0 || errno == ENOENT) {
      return true;
    }
    if (!isTransientRefusal(errno) || !backoff.pause()) {
      return false;
    }
  }
}

}  // namespace

bool LockHolder::ended() const {
  return !oldForm && pid > 0 && machine == thisMachine() && ::kill(pid_t(pid), 0) != 0 &&
         errno == ESRCH;
}

ShareLock::ShareLock(QString path, Staging staging)
    : path_(std::move(path)), staged_(staging == Staging::WithFile) {}

ShareLock::~ShareLock() {
  unlock();
  discardPrepared();
}

// The name of the staging file of a holding: unique, like the holding.
QString ShareLock::stagingName(const QString& token) {
  return token + QStringLiteral(".new");
}

ShareLock::Result ShareLock::tryLock() {
  if (isLocked()) {
    return Result::Locked;
  }
  if (prepared_.isEmpty() && !prepare()) {
    // A share client that lost its connection to the server for a moment answers EIO.
    return errno == EIO ? Result::Held : Result::Failed;
  }
  // A folder with contents is never replaced by a rename, on the disk or on a share: of all that
  // try at once, one gets the lock. An empty folder in the lock's place (a holder that was
  // stopped between removing its holder file and its folder) is replaced, which is right: it is
  // free.
  if (::rename(nativePath(prepared_).constData(), nativePath(path_).constData()) == 0) {
    token_ = std::exchange(preparedToken_, {});
    prepared_.clear();
    stagingUsed_ = false;
    return Result::Locked;
  }
  switch (errno) {
    case EEXIST:
    case ENOTEMPTY:
    case ENOTDIR:  // a lock file of an earlier version
    case EISDIR:
    case EBUSY:
    case EACCES:
    case EPERM:
      return Result::Held;
    case ENOENT:  // the folder made ready may be gone (taken for one a killed program left)
    case EIO:     // a share client that lost its connection to the server for a moment
    case EINVAL:  // a share client that cannot tell a full folder in the way
      // Made anew at the next try.
      discardPrepared();
      return Result::Held;
    default:
      discardPrepared();
      return Result::Failed;
  }
}

bool ShareLock::prepare() {
  // The lock folder, whole with its holder file (and staging file), under a name nobody else
  // uses.
  const QFileInfo info(path_);
  clearAbandonedTemporaries(info.path());
  const QString prepared = info.path() + u'/' + temporaryName(info.fileName());
  if (::mkdir(nativePath(prepared).constData(), kDataFolderMode) != 0) {
    return false;
  }
  applyFolderMode(prepared);
  const QString token = newToken();
  const auto create = [&](const QString& name, const QByteArray& contents) {
    const int fd = ::open(nativePath(prepared + u'/' + name).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kDataFileMode);
    if (fd < 0) {
      return false;
    }
    applyFileMode(fd, kDataFileMode);
    const bool written = writeAll(fd, contents);
    return ::close(fd) == 0 && written;
  };
  if (!create(kHolderFile, holderLine(token)) || (staged_ && !create(stagingName(token), {}))) {
    const int error = errno;
    ::unlink(nativePath(prepared + u'/' + kHolderFile).constData());
    ::unlink(nativePath(prepared + u'/' + stagingName(token)).constData());
    ::rmdir(nativePath(prepared).constData());
    errno = error;
    return false;
  }
  prepared_ = prepared;
  preparedToken_ = token;
  return true;
}

bool ShareLock::stillHeld() const {
  if (!isLocked()) {
    return false;
  }
  const std::optional<QByteArray> line = readHolderFile(path_, nullptr);
  return line && holderFromLine(*line).token == token_;
}

ShareLock::Commit ShareLock::commit(const QString& target, QByteArrayView data, QString* error) {
  const auto failed = [&](Commit outcome) {
    if (error) {
      *error = qt_error_string(errno);
    }
    return outcome;
  };
  if (!isLocked() || !staged_ || stagingUsed_) {
    errno = EINVAL;
    return failed(Commit::Failed);
  }
  // Opened by name and never made here: it exists only in this holding's own lock folder, so a
  // program that lost its lock while it was stopped finds nothing to write to or to rename.
  const QByteArray staging = nativePath(path_ + u'/' + stagingName(token_));
  const int fd = ::open(staging.constData(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    return failed(errno == ENOENT ? Commit::Lost : Commit::Failed);
  }
  // The first failure's error is the one told: a failed write's, else the close's.
  const bool written = writeAll(fd, data) && ::fsync(fd) == 0;
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    if (!written) {
      errno = writeError;
    }
    return failed(Commit::Failed);
  }
  for (ShareBackoff backoff;;) {
    if (::rename(staging.constData(), nativePath(target).constData()) == 0) {
      stagingUsed_ = true;
      return Commit::Done;
    }
    const int renameError = errno;
    if (renameError == ENOENT) {
      return failed(Commit::Lost);
    }
    if (!isTransientRefusal(renameError) || !backoff.pause()) {
      errno = renameError;
      return failed(Commit::Failed);
    }
  }
}

void ShareLock::touch() {
  if (isLocked()) {
    ::utimensat(AT_FDCWD, nativePath(path_ + u'/' + kHolderFile).constData(), nullptr, 0);
  }
}

void ShareLock::unlock() {
  if (!isLocked()) {
    return;
  }
  // Only a holding that is still the lock's removes it: a lock that another program took over
  // while this one was stopped is that program's now.
  const bool mine = stillHeld();
  const QString token = std::exchange(token_, {});
  if (!mine) {
    return;
  }
  if (staged_ && !stagingUsed_) {
    removeEntry(nativePath(path_ + u'/' + stagingName(token)), false);
  }
  if (removeEntry(nativePath(path_ + u'/' + kHolderFile), false)) {
    removeEntry(nativePath(path_), true);
  }
}

void ShareLock::discardPrepared() {
  if (prepared_.isEmpty()) {
    return;
  }
  removeEntry(nativePath(prepared_ + u'/' + kHolderFile), false);
  if (staged_) {
    removeEntry(nativePath(prepared_ + u'/' + stagingName(preparedToken_)), false);
  }
  removeEntry(nativePath(prepared_), true);
  prepared_.clear();
  preparedToken_.clear();
}

std::optional<LockHolder> readLockHolder(const QString& path) {
  QDateTime touched;
  const std::optional<QByteArray> line = readHolderFile(path, &touched);
  if (line) {
    LockHolder holder = holderFromLine(*line);
    holder.touched = touched;
    return holder;
  }
  if (errno == ENOENT) {
    // No lock, or a lock folder without its holder file, which the next lock replaces.
    return std::nullopt;
  }
  const int error = errno;
  struct stat info {};
  if (::lstat(nativePath(path).constData(), &info) != 0) {
    // No lock (its folder cannot even hold one).
    return std::nullopt;
  }
  if (error == ENOTDIR && !S_ISDIR(info.st_mode)) {
    LockHolder holder;
    holder.oldForm = true;
    holder.touched = modified(info);
    return holder;
  }
  // A lock that cannot be read is somebody's, with nothing known of its holder.
  return LockHolder{};
}

void removeAbandonedLock(const QString& path, const LockHolder& holder) {
  const QByteArray native = nativePath(path);
  if (holder.oldForm) {
    // Removed without opening it: a share does not remove a file that anyone has open.
    struct stat info {};
    if (::lstat(native.constData(), &info) == 0 && !S_ISDIR(info.st_mode)) {
      removeEntry(native, false);
    }
    return;
  }
  // Several programs may find the same holding gone at the same moment, and by the time one of
  // them removes it, another may have taken the lock anew. So the removal is itself done under a
  // second, short lock beside the first ("<lock>.break"): its holder looks once more and
  // removes the lock only while it is still the holding that was found gone. Whoever finds the
  // second lock held leaves the removal to its holder.
  ShareLock breaker(path + QStringLiteral(".break"));
  if (breaker.tryLock() != ShareLock::Result::Locked) {
    const std::optional<LockHolder> other = readLockHolder(breaker.path());
    // A program dies while it removes a lock only by bad luck; its second lock is gone once its
    // holder ended here, or after a while that no removal takes.
    if (other && (other->ended() || (other->touched.isValid() &&
                                     std::abs(other->touched.secsTo(QDateTime::currentDateTime())) >
                                         kBreakerStaleSeconds))) {
      removeEntry(nativePath(breaker.path() + u'/' + kHolderFile), false);
      removeEntry(nativePath(breaker.path()), true);
    }
    return;
  }
  // The staging file goes first: while its holder still has it open to write, a share refuses
  // (the holder is alive after all, and the lock stays).
  // A holder that cannot be read names no holding, and is never removed.
  const std::optional<LockHolder> now = readLockHolder(path);
  if (now && !holder.token.isEmpty() && now->token == holder.token && !now->oldForm &&
      removeEntry(nativePath(path + u'/' + ShareLock::stagingName(holder.token)), false) &&
      removeEntry(nativePath(path + u'/' + kHolderFile), false)) {
    removeEntry(native, true);
  }
  breaker.unlock();
}

}  // namespace fd
