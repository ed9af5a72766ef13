#include "common/fs/FileLookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace fd {
namespace {

QString findEntry(const QString& folder, const QString& name, QDir::Filters kind) {
  // One look at the exact name: on a share every look is a round trip, and the exact spelling
  // is what the program itself writes.
  struct stat exact {};
  if (::stat(QFile::encodeName(folder + name).constData(), &exact) == 0 &&
      ((kind & QDir::Files && S_ISREG(exact.st_mode)) ||
       (kind & QDir::Dirs && S_ISDIR(exact.st_mode)))) {
    return name;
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

QString existingFile(const QString& folder, const QString& name) {
  const QString found = findEntry(folder, name, QDir::Files);
  return found.isEmpty() ? QString() : folder + found;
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
