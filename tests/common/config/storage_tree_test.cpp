#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/config/StorageTree.h"
#include "common/prompts/ScriptedPrompter.h"

namespace fd {
namespace {

TEST(StorageTree, FolderPathIsCreatedAtMostSixLevelsDeep) {
  QTemporaryDir dir;
  const QString base = dir.path();
  ScriptedPrompter prompter;
  // Seven levels below the root, as "C:\\a\\b\\c\\d\\e\\f\\g": the temporary folder is the first
  // ones.
  const int used = int(base.count(u'/'));
  QString path = base;
  for (int level = used; level < 7; ++level) {
    path += QStringLiteral("/l%1").arg(level);
  }
  createFolderPath(path, prompter);
  EXPECT_EQ(prompter.texts(), QStringList{"Der kan maksimalt laves 6 niveauer"});
  EXPECT_FALSE(QFileInfo(path).exists());
  EXPECT_TRUE(QFileInfo(path.left(path.lastIndexOf(u'/'))).isDir());
}

TEST(StorageTree, ShallowPathIsCreatedWithoutAWord) {
  QTemporaryDir dir;
  ScriptedPrompter prompter;
  createFolderPath(dir.path() + "/Stat/", prompter);
  EXPECT_TRUE(QFileInfo(dir.path() + "/Stat").isDir());
  EXPECT_TRUE(prompter.prompts.isEmpty());
}

TEST(StorageTree, ClassFoldersGetTheListTemplates) {
  QTemporaryDir dir;
  const QString root = dir.path() + u'/';
  QDir(root).mkpath("prog");
  QDir(root).mkpath("Stat");
  QDir(root).mkpath("High/7a");  // an existing class folder in another letter case is reused
  for (const char* name : {"Top20.tom", "Bane20-0.tom", "Bane20-1.tom", "Bane20-2.tom",
                           "Bane20-3.tom", "Tumle20.tom"}) {
    QFile f(root + "prog/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(72, '\0'));
  }
  ASSERT_TRUE(createClassFolders(root + "Stat/", root + "High/", "7A", root + "prog/"));
  EXPECT_TRUE(QFileInfo(root + "Stat/7A").isDir());
  EXPECT_FALSE(QFileInfo(root + "High/7A").exists());
  EXPECT_EQ(QDir(root + "High/7a").entryList(QDir::Files).size(), 6);

  EXPECT_FALSE(createClassFolders(root + "Missing/", root + "High/", "8B", root + "prog/"));
}

}  // namespace
}  // namespace fd
