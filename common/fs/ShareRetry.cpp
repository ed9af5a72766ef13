#include "common/fs/ShareRetry.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

namespace fd {
namespace {

// About three and a half seconds in all: longer than a share client takes to try its server again
// after losing it for a moment.
constexpr int kPauses[] = {5, 10, 20, 40, 80, 160, 320, 500, 500, 500, 500, 500, 500};

// The process's umask, read once without changing it (umask() itself would, for a moment, for
// every thread).
mode_t processUmask() {
  static const mode_t mask = [] {
    mode_t found = 022;
    if (FILE* status = std::fopen("/proc/self/status", "re")) {
      char line[256];
      while (std::fgets(line, sizeof line, status)) {
        unsigned value = 0;
        if (std::sscanf(line, "Umask: %o", &value) == 1) {
          found = mode_t(value);
          break;
        }
      }
      std::fclose(status);
    }
    return found;
  }();
  return mask;
}

}  // namespace

bool isTransientRefusal(int error) {
  // EIO: a share client that lost its server for a moment (and answers so for a few seconds).
  return error == EBUSY || error == EEXIST || error == ETXTBSY || error == EAGAIN || error == EIO;
}

bool ShareBackoff::pause() {
  if (tries_ >= int(std::size(kPauses)) || tries_ >= limit_) {
    return false;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(kPauses[tries_++]));
  return true;
}

void applyFileMode(int fd, unsigned mode) {
  // A file is made with 0666 less the umask: only where that differs is a change (a round trip
  // on a share) needed. A share that keeps no Unix rights refuses or ignores it.
  if ((0666 & ~processUmask()) != mode) {
    ::fchmod(fd, mode_t(mode));
  }
}

void applyFolderMode(const QString& path) {
  if ((0777 & ~processUmask() & kDataFolderMode) == kDataFolderMode) {
    return;
  }
  const QByteArray native = QFile::encodeName(path);
  struct stat info {};
  if (::stat(native.constData(), &info) == 0 &&
      (info.st_mode & kDataFolderMode) != kDataFolderMode) {
    ::chmod(native.constData(), (info.st_mode & 07777) | kDataFolderMode);
  }
}

QString temporaryName(const QString& name) {
  return QStringLiteral(".%1.%2.tmp")
      .arg(name)
      .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
}

bool isTemporaryName(const QString& entry, const QString& name) {
  static const QRegularExpression pattern(QStringLiteral("^\\..+\\.[0-9a-f]{16}\\.tmp$"));
  if (!pattern.match(entry).hasMatch()) {
    return false;
  }
  // ".", the name, "." and 16 hex digits, ".tmp".
  return name.isEmpty() ||
         (entry.size() == name.size() + 22 &&
          QStringView(entry).sliced(1, name.size()).compare(name, Qt::CaseInsensitive) == 0);
}

}  // namespace fd
