/*
 * Derives each list's template name and creates missing list files, either as an empty list or as
 * a copy of its template. Both go through createFileExclusively, which is given the folder with a
 * trailing separator and the bare file name.
 */
#include "common/top20/Top20Templates.h"

#include <QFileInfo>

#include "common/fs/FileIo.h"
#include "common/fs/FileLookup.h"
#include "common/fs/PathRules.h"
#include "common/top20/Top20List.h"

namespace fd {
QString top20TemplateName(QStringView listName) {
  // completeBaseName drops only the last suffix, so a name with more dots keeps all but the last
  // part.
  return QFileInfo(listName.toString()).completeBaseName() + QStringLiteral(".tom");
}

bool createEmptyListFile(const QString& path) {
  const QFileInfo info(path);
  return createFileExclusively(withTrailingSeparator(info.path()), info.fileName(),
                               encodeTop20List(Top20List{}));
}

void copyListTemplates(const QString& programFolder, const QString& targetFolder) {
  const QString source = withTrailingSeparator(programFolder);
  const QString target = withTrailingSeparator(targetFolder);
  for (const QStringView listName : kTop20ListNames) {
    const QString name = listName.toString();
    // Checked first, so a list that exists under another letter case is left alone.
    if (fileExistsAnyCase(target, name)) {
      continue;
    }
    if (const auto data =
            readWholeFile(resolveEntry(source, top20TemplateName(listName)), kMaxListFileBytes)) {
      createFileExclusively(target, name, *data);
    }
  }
}

}  // namespace fd
