#include "common/fs/FileLookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <cerrno>

#include "common/fs/ShareRetry.h"

namespace fd {
namespace {

QString findEntry(const QString& folder, const QString& name, QDir::Filters kind) {
  for (ShareBackoff backoff;;) {
    // One look at the exact name: on a share every look is a round trip, and the exact spelling
    // is what the program itself writes.
    struct stat exact {};
    if (::stat(QFile::encodeName(folder + name).constData(), &exact) == 0 &&
        ((kind & QDir::Files && S_ISREG(exact.st_mode)) ||
         (kind & QDir::Dirs && S_ISDIR(exact.st_mode)))) {
      return name;
    }
    // A share client that lost its server for a moment can tell nothing of the folder either.
    if (errno == EIO && backoff.pause()) {
      continue;
    }
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
    bool replacing = false;
    for (const QString& listed : entries) {
      const QString entry = listedName(listed);
      if (entry.compare(name, Qt::CaseInsensitive) == 0) {
        const QFileInfo info(folder + entry);
        if ((kind & QDir::Files && info.isFile()) || (kind & QDir::Dirs && info.isDir())) {
          return entry;
        }
      }
      // Another program replacing the file right now: some share clients remove the old file
      // before the new one is renamed into place, so it is missing for a moment.
      replacing = replacing || (kind & QDir::Files && isTemporaryName(entry, name));
    }
    if (!replacing || !backoff.pause()) {
      return {};
    }
  }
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

QString listedName(const QString& entry) {
  if (!entry.contains(u'%') || !entry.contains(QStringLiteral(".fjl"), Qt::CaseInsensitive)) {
    return entry;
  }
  const QByteArray decoded = QByteArray::fromPercentEncoding(entry.toUtf8());
  const QString name = QString::fromUtf8(decoded);
  return name.contains(u'%') ? entry : name;
}

QStringList filesWithSuffix(const QString& folder, const QString& suffix) {
  QStringList out;
  QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  for (QString& entry : entries) {
    entry = listedName(entry);
  }
  for (const QString& entry : entries) {
    if (QFileInfo(entry).suffix().compare(suffix, Qt::CaseInsensitive) == 0) {
      out.append(entry);
    }
  }
  return out;
}

}  // namespace fd
