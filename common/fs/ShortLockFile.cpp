#include "common/fs/ShortLockFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>

#include "common/fs/FileIo.h"

namespace fd {
namespace {

// The name of this program's file, as QLockFile finds it for a process id: a QLockFile that
// meets our lock compares it with the running process of that id to tell a live owner.
QByteArray programName() {
  char target[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", target, sizeof target);
  if (n <= 0) {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
  }
  QByteArray path(target, n);
  const QByteArray deleted(" (deleted)");
  if (path.endsWith(deleted)) {
    path.chop(deleted.size());
  }
  return path.mid(path.lastIndexOf('/') + 1);
}

// QLockFile's five lines: process id, program name, host name, machine id and boot id. All but
// the first stay the same for the whole run, so they are gathered once.
QByteArray lockContents() {
  static const QByteArray rest = programName() + '\n' + QSysInfo::machineHostName().toUtf8() +
                                 '\n' + QSysInfo::machineUniqueId() + '\n' +
                                 QSysInfo::bootUniqueId() + '\n';
  return QByteArray::number(qint64(::getpid())) + '\n' + rest;
}

}  // namespace

ShortLockFile::ShortLockFile(QString path) : path_(std::move(path)) {}

ShortLockFile::~ShortLockFile() {
  unlock();
}

ShortLockFile::Result ShortLockFile::tryLock() {
  if (fd_ >= 0) {
    return Result::Locked;
  }
  const QByteArray native = QFile::encodeName(path_);
  const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    return errno == EEXIST ? Result::Held : Result::Failed;
  }
  // Held from just after the file is made until it is removed, so that a program taking over a
  // stale lock cannot remove this one. A share without flock refuses it; the file still locks.
  ::flock(fd, LOCK_EX | LOCK_NB);
  if (!writeAll(fd, lockContents())) {
    ::close(fd);
    ::unlink(native.constData());
    return Result::Failed;
  }
  fd_ = fd;
  return Result::Locked;
}

void ShortLockFile::unlock() {
  if (fd_ < 0) {
    return;
  }
  // Removed while the flock is still held, as QLockFile does: nobody can take the file over in
  // between.
  ::unlink(QFile::encodeName(path_).constData());
  ::close(fd_);
  fd_ = -1;
}

}  // namespace fd
