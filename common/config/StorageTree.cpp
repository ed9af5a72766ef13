#include "common/config/StorageTree.h"

#include <QDir>
#include <QFileInfo>

#include "common/fs/FileLookup.h"
#include "common/fs/PathRules.h"
#include "common/prompts/Prompter.h"
#include "common/top20/Top20Templates.h"

namespace fd {

bool createFolderLevel(const QString& path) {
  const PathStyle style = PathStyle::native();
  QString folder = path;
  if (folder.endsWith(QString(2, style.separator))) {
    folder.chop(1);
  }
  if (QFileInfo(folder).isDir()) {
    return true;
  }
  return QDir().mkdir(folder);
}

void createFolderPath(const QString& path, Prompter& prompter) {
  const FolderLevels plan = folderLevels(path);
  if (plan.tooDeep) {
    prompter.message(QStringLiteral("Der kan maksimalt laves 6 niveauer"),
                     QString::fromLatin1(kProgramTitle), PromptIcon::Information);
  }
  for (const QString& level : plan.levels) {
    createFolderLevel(level);
  }
}

QString classFolder(const QString& root, const QString& className) {
  return withTrailingSeparator(resolveEntry(root, className));
}

bool createClassFolders(const QString& statisticsRoot, const QString& top20Root,
                        const QString& className, const QString& programFolder) {
  const QString statistics = classFolder(statisticsRoot, className);
  const QString top20 = classFolder(top20Root, className);
  if (!createFolderLevel(statistics) || !createFolderLevel(top20)) {
    return false;
  }
  copyListTemplates(programFolder, top20);
  return true;
}

}  // namespace fd
