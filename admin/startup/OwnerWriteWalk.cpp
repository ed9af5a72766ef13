#include "admin/startup/OwnerWriteWalk.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fd::admin {
namespace {

bool isDotOrDotDot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The entries of the folder open as `folder`, which is closed here, and everything below them.
// Every call names its entry relative to the open folder: nothing is looked up twice by path,
// and a folder renamed or moved meanwhile is still walked as the one that was opened.
int walkFolder(int folder, const std::stop_token& stop) {
  DIR* listing = ::fdopendir(folder);
  if (!listing) {
    ::close(folder);
    return 0;
  }
  int changed = 0;
  while (!stop.stop_requested()) {
    const dirent* entry = ::readdir(listing);
    if (!entry) {
      break;
    }
    const char* name = entry->d_name;
    if (isDotOrDotDot(name)) {
      continue;
    }
    struct stat status {};
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0 || S_ISLNK(status.st_mode)) {
      continue;
    }
    // Not following links here too: an entry swapped for a link since the look above is left
    // alone instead of passing its mode on to whatever the link names.
    if ((status.st_mode & S_IWUSR) == 0 &&
        ::fchmodat(folder, name, (status.st_mode & 07777) | S_IWUSR, AT_SYMLINK_NOFOLLOW) == 0) {
      ++changed;
    }
    if (S_ISDIR(status.st_mode)) {
      const int below = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (below >= 0) {
        changed += walkFolder(below, stop);
      }
    }
  }
  ::closedir(listing);
  return changed;
}

}  // namespace

int makeOwnerWritable(const QString& root, std::stop_token stop) {
  if (root.trimmed().isEmpty()) {
    return 0;
  }
  // The root as TASTO.INI names it may be a link to where the tree lies; only below it are
  // links left alone.
  const int folder =
      ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return folder < 0 ? 0 : walkFolder(folder, stop);
}

OwnerWriteWalk::OwnerWriteWalk(const QStringList& roots) : roots_(roots) {}

OwnerWriteWalk::~OwnerWriteWalk() = default;  // std::jthread asks the walk to stop and joins it

void OwnerWriteWalk::begin() {
  if (begun_) {
    return;
  }
  begun_ = true;
  thread_ = std::jthread([roots = roots_](const std::stop_token& stop) {
    for (const QString& root : roots) {
      makeOwnerWritable(root, stop);
    }
  });
}

void OwnerWriteWalk::finish() {
  begin();
  if (thread_.joinable()) {
    thread_.join();
  }
}

}  // namespace fd::admin
