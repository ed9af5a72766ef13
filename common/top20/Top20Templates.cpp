#include "common/top20/Top20Templates.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "common/fs/FileIo.h"
#include "common/fs/FileLookup.h"
#include "common/fs/PathRules.h"
#include "common/top20/Top20List.h"

namespace fd {
namespace {

// Written beside the target and renamed into place, so a list appears whole or not at all.
// QFile::rename never replaces an existing file; a program creating the same list at the same
// moment writes the same template bytes.
bool createNewFile(const QString& folder, const QString& name, const QByteArray& data) {
  if (fileExistsAnyCase(folder, name)) {
    return true;
  }
  const QString tempPath =
      folder + QStringLiteral(".%1.%2").arg(
                   name, QString::number(QRandomGenerator::global()->generate64(), 36));
  QFile temp(tempPath);
  if (!temp.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    return false;
  }
  const bool written = temp.write(data) == data.size() && temp.flush();
  temp.close();
  if (written && QFile::rename(tempPath, folder + name)) {
    return true;
  }
  QFile::remove(tempPath);
  return fileExistsAnyCase(folder, name);
}

}  // namespace

QString top20TemplateName(QStringView listName) {
  return QFileInfo(listName.toString()).completeBaseName() + QStringLiteral(".tom");
}

bool createEmptyListFile(const QString& path) {
  const QFileInfo info(path);
  return createNewFile(withTrailingSeparator(info.path()), info.fileName(),
                       encodeTop20List(Top20List{}));
}

void copyListTemplates(const QString& programFolder, const QString& targetFolder) {
  const QString source = withTrailingSeparator(programFolder);
  const QString target = withTrailingSeparator(targetFolder);
  for (const QStringView listName : kTop20ListNames) {
    const QString name = listName.toString();
    if (fileExistsAnyCase(target, name)) {
      continue;
    }
    if (const auto data = readWholeFile(resolveEntry(source, top20TemplateName(listName)))) {
      createNewFile(target, name, *data);
    }
  }
}

}  // namespace fd
