#include "common/fs/FileIo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "common/fs/FileLookup.h"
#include "common/fs/ShareRetry.h"

namespace fd {
namespace {

// A temporary file untouched for this long belongs to a writer that was killed.
constexpr std::time_t kAbandonedAfterSeconds = 60;

// Closes a descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  int get() const { return fd_; }
  // Closes now; false when the close reports a failed write.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

QByteArray nativePath(const QString& path) {
  return QFile::encodeName(path);
}

QString shown(const QString& path) {
  return QDir::toNativeSeparators(path);
}

QString cannotRead(const QString& path, int error) {
  return QStringLiteral("Filen %1 kan ikke læses: %2").arg(shown(path), qt_error_string(error));
}

bool fail(QString* out, const QString& text) {
  if (out) {
    *out = text;
  }
  return false;
}

// A lock folder a killed program made ready, or moved aside, and never removed: its holder file,
// then the folder. Nothing else is ever in one; a folder with anything else in it stays.
void removeAbandonedFolder(const QByteArray& path) {
  ::unlink((path + "/holder").constData());
  ::rmdir(path.constData());
}

// Removes the temporary files that killed writers left in `folder`. Listing a class folder of a
// few hundred files over a share is the dearest part of a save, and a file is abandoned only by a
// program that died, so each folder is cleared once per run, at its first save. Only the names
// are read from the listing; just the temporary files among them are looked at.
void removeAbandonedTemporaries(const QString& folder) {
  static QMutex mutex;
  static QSet<QString> cleared;
  const QString key = QDir::cleanPath(folder);
  {
    const QMutexLocker locker(&mutex);
    if (cleared.contains(key)) {
      return;
    }
  }
  // A folder that cannot be listed now is tried again at its next save.
  DIR* dir = ::opendir(nativePath(folder).constData());
  if (!dir) {
    return;
  }
  {
    const QMutexLocker locker(&mutex);
    cleared.insert(key);
  }
  const std::time_t now = std::time(nullptr);
  QList<QByteArray> abandoned;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray name(entry->d_name);
    if (!name.startsWith('.') || !name.endsWith(".tmp") ||
        !isTemporaryName(QFile::decodeName(name))) {
      continue;
    }
    struct stat info {};
    if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)) &&
        now - info.st_mtime > kAbandonedAfterSeconds) {
      abandoned.append(name);
    }
  }
  ::closedir(dir);
  for (const QByteArray& name : abandoned) {
    const QByteArray path = nativePath(folder) + '/' + name;
    if (::unlink(path.constData()) != 0 && errno == EISDIR) {
      removeAbandonedFolder(path);
    }
  }
}

}  // namespace

void clearAbandonedTemporaries(const QString& folder) {
  removeAbandonedTemporaries(folder);
}

namespace {

// Writes `data` to a new temporary file in `folder`, synced to the disk, with the mode `mode`;
// its path, or empty with `error` set.
QString writeTemporary(const QString& folder, const QString& name, QByteArrayView data,
                       unsigned mode, QString* error) {
  removeAbandonedTemporaries(folder);
  const QString path = QDir(folder).filePath(temporaryName(name));
  const QByteArray native = nativePath(path);
  Descriptor file(::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         mode_t(mode)));
  if (file.get() < 0) {
    fail(error, qt_error_string(errno));
    return {};
  }
  applyFileMode(file.get(), mode);
  const bool written = writeAll(file.get(), data) && ::fsync(file.get()) == 0 && file.close();
  if (!written) {
    fail(error, qt_error_string(errno));
    ::unlink(native.constData());
    return {};
  }
  return path;
}

// A link in the entry's place that leads to no regular file.
bool isLinkToNoFile(const QByteArray& path) {
  struct stat entry {};
  struct stat target {};
  return ::lstat(path.constData(), &entry) == 0 && S_ISLNK(entry.st_mode) &&
         !(::stat(path.constData(), &target) == 0 && S_ISREG(target.st_mode));
}

// Renames `from` over `to`. A share refuses for a moment to replace a file another PC has open;
// that is tried again.
bool renameReplacing(const QByteArray& from, const QByteArray& to) {
  ShareBackoff backoff;
  for (;;) {
    if (::rename(from.constData(), to.constData()) == 0) {
      return true;
    }
    const int error = errno;
    if (!isTransientRefusal(error) || !backoff.pause()) {
      errno = error;
      return false;
    }
  }
}

// Whether another program is replacing `path` right now: its temporary file lies beside it, or
// the file is listed again already. Some share clients remove the old file before they rename the
// new one into place, so for a moment the file is missing; a reader that finds it missing then
// waits.
bool replaceUnderway(const QString& path) {
  const QFileInfo info(path);
  const QString name = info.fileName();
  DIR* dir = ::opendir(nativePath(info.path()).constData());
  if (!dir) {
    return false;
  }
  bool found = false;
  while (const dirent* entry = ::readdir(dir)) {
    const QString listed = listedName(QFile::decodeName(entry->d_name));
    if (listed == name || (listed.startsWith(u'.') && isTemporaryName(listed, name))) {
      found = true;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

// Renames `from` to `to` unless something of that name exists. Where a file system cannot rename
// without replacing, a hard link does the same.
bool renameNoReplace(const QByteArray& from, const QByteArray& to) {
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) {
    return false;
  }
  if (::link(from.constData(), to.constData()) == 0) {
    ::unlink(from.constData());
    return true;
  }
  if (errno == EEXIST) {
    return false;
  }
  // A share without hard links either: look, then rename. Two programs that make the same file
  // between the two steps both succeed, one after the other.
  struct stat entry {};
  if (::lstat(to.constData(), &entry) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.constData(), to.constData()) == 0;
}

}  // namespace

std::optional<QByteArray> readWholeFile(const QString& path, qint64 maxBytes, QString* problem) {
  const auto refuse = [&](const QString& text) {
    fail(problem, text);
    return std::nullopt;
  };
  // Without O_NONBLOCK, opening a pipe would wait for a writer that never comes. What is opened
  // is then looked at through the handle, so nothing can be swapped in between.
  const QByteArray native = nativePath(path);
  const auto open = [&] {
    return ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  };
  int opened = open();
  // A client that replaces a file by removing the old one first leaves a gap of a round trip or
  // two: a missing file is opened twice more after a few milliseconds before the folder is
  // looked at for a replace still under way.
  for (int quick : {5, 20}) {
    if (opened >= 0 || errno != ENOENT) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(quick));
    opened = open();
  }
  for (ShareBackoff backoff; opened < 0;) {
    const int error = errno;
    const bool replaced = error == ENOENT && replaceUnderway(path);
    if (!(replaced || isTransientRefusal(error)) || !backoff.pause()) {
      errno = error;
      break;
    }
    opened = open();
  }
  Descriptor file(opened);
  if (file.get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) {
      return refuse(QStringLiteral("Filen %1 findes ikke.").arg(shown(path)));
    }
    return refuse(cannotRead(path, errno));
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) {
    return refuse(cannotRead(path, errno));
  }
  if (!S_ISREG(info.st_mode)) {
    return refuse(
        QStringLiteral("%1 er ikke en almindelig fil og kan ikke læses.").arg(shown(path)));
  }
  const auto tooBig = [&](qint64 size) {
    return refuse(QStringLiteral("Filen %1 er for stor til at blive læst (%2 byte, højst %3).")
                      .arg(shown(path))
                      .arg(size)
                      .arg(maxBytes));
  };
  if (info.st_size > maxBytes) {
    return tooBig(info.st_size);
  }
  ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);

  // One byte more than the size seen notices a file that grew since.
  QByteArray data(qsizetype(info.st_size) + 1, Qt::Uninitialized);
  qsizetype got = 0;
  for (;;) {
    const ssize_t n = ::read(file.get(), data.data() + got, size_t(data.size() - got));
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      return refuse(cannotRead(path, errno));
    }
    if (n == 0) {
      break;
    }
    got += n;
    if (got == data.size()) {
      if (got > maxBytes) {
        return tooBig(got);
      }
      data.resize(qsizetype(std::min(maxBytes + 1, 2 * qint64(got))));
    }
  }
  data.truncate(got);
  return data;
}

std::optional<QByteArray> readWholeFileSettled(const QString& path, qint64 maxBytes,
                                               const std::function<bool(const QByteArray&)>& whole,
                                               QString* problem) {
  std::optional<QByteArray> bytes = readWholeFile(path, maxBytes, problem);
  // A client keeps a file's size for a second at most.
  for (ShareBackoff backoff(8); bytes && !whole(*bytes) && backoff.pause();) {
    bytes = readWholeFile(path, maxBytes, problem);
  }
  return bytes;
}

bool writeFileAtomically(const QString& path, QByteArrayView data, QString* error,
                         FileAccess access) {
  const QFileInfo target(path);
  const QString temporary =
      writeTemporary(target.path(), target.fileName(), data,
                     access == FileAccess::Everyone ? kPublicFileMode : kDataFileMode, error);
  if (temporary.isEmpty()) {
    return false;
  }
  // rename() replaces the entry itself: a link in the file's place goes, its target stays.
  const QByteArray from = nativePath(temporary);
  if (!renameReplacing(from, nativePath(path))) {
    fail(error, qt_error_string(errno));
    ::unlink(from.constData());
    return false;
  }
  return true;
}

bool writeNewFile(const QString& path, QByteArrayView data) {
  const QFileInfo target(path);
  const QString temporary =
      writeTemporary(target.path(), target.fileName(), data, kDataFileMode, nullptr);
  if (temporary.isEmpty()) {
    return false;
  }
  const QByteArray from = nativePath(temporary);
  const QByteArray to = nativePath(path);
  if (renameNoReplace(from, to) ||
      (errno == EEXIST && isLinkToNoFile(to) && ::rename(from.constData(), to.constData()) == 0)) {
    return true;
  }
  ::unlink(from.constData());
  return false;
}

bool createFileExclusively(const QString& folder, const QString& name, QByteArrayView data) {
  return fileExistsAnyCase(folder, name) || writeNewFile(folder + name, data) ||
         fileExistsAnyCase(folder, name);
}

bool removeFile(const QString& path) {
  const QByteArray native = nativePath(path);
  for (ShareBackoff backoff;;) {
    if (::unlink(native.constData()) == 0) {
      return true;
    }
    const int error = errno;
    if (error == ENOENT) {
      return !replaceUnderway(path);
    }
    if (!isTransientRefusal(error) || !backoff.pause()) {
      errno = error;
      return false;
    }
  }
}

bool renameWithoutReplacing(const QString& from, const QString& to) {
  const QByteArray source = nativePath(from);
  const QByteArray target = nativePath(to);
  for (ShareBackoff backoff;;) {
    if (renameNoReplace(source, target)) {
      return true;
    }
    // EEXIST is the answer that counts here, not a refusal of the moment.
    const int error = errno;
    if (error == EEXIST || error == ENOTEMPTY || !isTransientRefusal(error) || !backoff.pause()) {
      errno = error;
      return false;
    }
  }
}

bool writeAll(int fd, QByteArrayView data) {
  qsizetype done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, size_t(data.size() - done));
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return false;
    }
    done += n;
  }
  return true;
}

bool createDataFolder(const QString& path) {
  const QByteArray native = nativePath(path);
  if (::mkdir(native.constData(), kDataFolderMode) == 0) {
    // The umask may have taken the group's rights; without them the folder still serves its
    // owner.
    applyFolderMode(path);
    return true;
  }
  return errno == EEXIST && QFileInfo(path).isDir();
}

}  // namespace fd
