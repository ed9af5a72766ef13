#include "admin/changes/FileOps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

namespace fd::admin {
namespace {

// Something of that name is there, a dangling link included.
bool entryExists(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

// The whole source through QSaveFile: on the disk (synced) before anything relies on it, and
// never half written.
bool writeWhole(QFile& source, const QString& path) {
  QSaveFile target(path);
  if (!target.open(QIODevice::WriteOnly)) {
    return false;
  }
  const QByteArray bytes = source.readAll();
  if (source.error() != QFileDevice::NoError || target.write(bytes) != bytes.size()) {
    target.cancelWriting();
    return false;
  }
  return target.commit();
}

// Written under a hidden name beside `to`, then renamed into place without replacing anything.
bool copyExclusively(QFile& source, const QString& to) {
  const QFileInfo target(to);
  const QString tempPath =
      target.absolutePath() +
      QStringLiteral("/.%1.%2").arg(target.fileName(),
                                    QString::number(QRandomGenerator::global()->generate64(), 36));
  if (writeWhole(source, tempPath) && !entryExists(to) && QDir().rename(tempPath, to)) {
    return true;
  }
  QFile::remove(tempPath);
  return false;
}

// A link in the target's place is replaced, not written through.
bool copyReplacing(QFile& source, const QString& to) {
  if (QFileInfo(to).isSymLink() && !QFile::remove(to)) {
    return false;
  }
  return writeWhole(source, to);
}

class RealFileOps final : public FileOps {
 public:
  bool copy(const QString& from, const QString& to, bool overwrite) override {
    if (!QFileInfo(from).isFile()) {
      return false;
    }
    if (!overwrite && entryExists(to)) {
      return false;
    }
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
      return false;
    }
    return overwrite ? copyReplacing(source, to) : copyExclusively(source, to);
  }

  bool rename(const QString& from, const QString& to) override {
    if (!entryExists(from) || entryExists(to)) {
      return false;
    }
    return QDir().rename(from, to);
  }

  bool remove(const QString& path) override { return QFile::remove(path); }

  bool makeFolder(const QString& path) override { return QDir().mkdir(path); }

  bool removeFolder(const QString& path) override { return QDir().rmdir(path); }
};

}  // namespace

FileOps& realFileOps() {
  static RealFileOps ops;
  return ops;
}

}  // namespace fd::admin
