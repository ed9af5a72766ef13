#include "common/fs/FileLookup.h"

#include <QDir>
#include <QFileInfo>

namespace fd {
namespace {

QString findEntry(const QString& folder, const QString& name, QDir::Filters kind) {
  if (QFileInfo::exists(folder + name)) {
    const QFileInfo exact(folder + name);
    if ((kind & QDir::Files && exact.isFile()) || (kind & QDir::Dirs && exact.isDir())) {
      return name;
    }
  }
  const QStringList entries = QDir(folder).entryList(kind | QDir::Hidden | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) {
      return entry;
    }
  }
  return {};
}

}  // namespace

QString resolveEntry(const QString& folder, const QString& name) {
  const QString found = findEntry(folder, name, QDir::Files | QDir::Dirs);
  return folder + (found.isEmpty() ? name : found);
}

bool fileExistsAnyCase(const QString& folder, const QString& name) {
  return !findEntry(folder, name, QDir::Files).isEmpty();
}

bool folderExistsAnyCase(const QString& folder, const QString& name) {
  return !findEntry(folder, name, QDir::Dirs).isEmpty();
}

QStringList filesWithSuffix(const QString& folder, const QString& suffix) {
  QStringList out;
  const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  for (const QString& entry : entries) {
    if (QFileInfo(entry).suffix().compare(suffix, Qt::CaseInsensitive) == 0) {
      out.append(entry);
    }
  }
  return out;
}

}  // namespace fd
