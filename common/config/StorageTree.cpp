/*
 * Makes the folders of the statistics and top-20 trees one level at a time, each level going
 * through createFolderLevel and createDataFolder. createFolderPath makes a path of missing levels.
 * createClassFolders makes one class folder in each root and then copies the list templates into
 * the top-20 one.
 */
#include "common/config/StorageTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "common/fs/FileIo.h"
#include "common/fs/FileLookup.h"
#include "common/fs/PathRules.h"
#include "common/prompts/Prompter.h"
#include "common/top20/Top20Templates.h"

namespace fd {
namespace {

constexpr qsizetype kMaxLevelsAtOnce = 6;

}  // namespace

bool createFolderLevel(const QString& path) {
  const PathStyle style = PathStyle::native();
  QString folder = path;
  // A doubled separator at the end loses one, so the name ends in a single separator before it is
  // checked or made.
  if (folder.endsWith(QString(2, style.separator))) {
    folder.chop(1);
  }
  if (QFileInfo(folder).isDir()) {
    return true;
  }
  return createDataFolder(folder);
}

void createFolderPath(const QString& path, Prompter& prompter) {
  QStringList missing = folderLevels(path);
  // Existing levels are dropped from the front only; once one is missing, every level after it is
  // kept.
  while (!missing.isEmpty() && QFileInfo(missing.first()).isDir()) {
    missing.removeFirst();
  }
  if (missing.size() > kMaxLevelsAtOnce) {
    prompter.message(QStringLiteral("Der kan maksimalt laves 6 niveauer"),
                     QString::fromLatin1(kProgramTitle), PromptIcon::Information);
  }
  // With 8 levels missing, the message is shown and the first 6 are made. Results are ignored, so
  // a level that fails leaves the ones inside it to fail too.
  for (const QString& level : missing.first(std::min(missing.size(), kMaxLevelsAtOnce))) {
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
  // The top-20 folder is not tried when the statistics folder fails, and the templates are copied
  // only once both exist.
  if (!createFolderLevel(statistics) || !createFolderLevel(top20)) {
    return false;
  }
  copyListTemplates(programFolder, top20);
  return true;
}

}  // namespace fd
