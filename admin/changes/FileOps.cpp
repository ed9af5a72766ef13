#include "admin/changes/FileOps.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

#include "common/fs/FileIo.h"

namespace fd::admin {
namespace {

// A class folder holds small data files; a teacher may have put a larger file of their own there,
// which a move of the class takes along.
constexpr qint64 kMaxCopiedFileBytes = 256 * 1024 * 1024;

// Something of that name is there, a dangling link included.
bool entryExists(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

// The steps go through the file layer every program uses: the source is read whole and closed at
// once (nobody else on the share is kept from replacing it), copies are written beside their
// target, synced and renamed into place with the rights of every data file, and a refusal a
// share gives for a moment (a file another PC has open) is tried again.
class RealFileOps final : public FileOps {
 public:
  bool copy(const QString& from, const QString& to, bool overwrite) override {
    if (!overwrite && entryExists(to)) {
      return false;
    }
    const std::optional<QByteArray> bytes = readWholeFile(from, kMaxCopiedFileBytes);
    if (!bytes) {
      return false;
    }
    // A link in the target's place is replaced, not written through.
    return overwrite ? writeFileAtomically(to, *bytes) : writeNewFile(to, *bytes);
  }

  bool rename(const QString& from, const QString& to) override {
    if (!entryExists(from) || entryExists(to)) {
      return false;
    }
    return renameWithoutReplacing(from, to);
  }

  bool remove(const QString& path) override { return removeFile(path); }

  bool makeFolder(const QString& path) override { return createDataFolder(path); }

  bool removeFolder(const QString& path) override { return QDir().rmdir(path); }
};

}  // namespace

FileOps& realFileOps() {
  static RealFileOps ops;
  return ops;
}

}  // namespace fd::admin
