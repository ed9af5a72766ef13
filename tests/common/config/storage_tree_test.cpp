#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "common/config/StorageTree.h"
#include "common/prompts/ScriptedPrompter.h"

namespace fd {
namespace {

// Only the levels to be made count towards the six, not the depth of the folder they go into:
// a home folder or a mounted share lies many levels down.
TEST(StorageTree, AtMostSixMissingLevelsAreMadeAtOnce) {
  struct Case {
    int missing;
    int made;
    bool told;
  };
  for (const Case& c : {Case{1, 1, false}, Case{6, 6, false}, Case{7, 6, true}}) {
    SCOPED_TRACE(c.missing);
    QTemporaryDir dir;
    QString path = dir.path() + QStringLiteral("/a/b/c/d/e/f/g");
    ASSERT_TRUE(QDir().mkpath(path));
    QStringList levels;
    for (int level = 1; level <= c.missing; ++level) {
      path += QStringLiteral("/n%1").arg(level);
      levels.append(path);
    }
    ScriptedPrompter prompter;
    createFolderPath(path + u'/', prompter);
    EXPECT_EQ(prompter.texts(),
              c.told ? QStringList{"Der kan maksimalt laves 6 niveauer"} : QStringList{});
    for (int level = 0; level < c.missing; ++level) {
      EXPECT_EQ(QFileInfo(levels.at(level)).isDir(), level < c.made) << level;
    }
  }
}

// Pupils' settings files hold their passwords: a folder the programs make is the owner's and
// the group's, whatever the umask would have given.
TEST(StorageTree, FoldersAreMadeForOwnerAndGroupOnly) {
  const mode_t oldMask = ::umask(022);
  QTemporaryDir dir;
  const QString root = dir.path() + u'/';
  ASSERT_TRUE(createFolderLevel(root + "Stat/"));
  ScriptedPrompter prompter;
  createFolderPath(root + "High/7A/", prompter);
  ::umask(oldMask);

  const QFile::Permissions everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  const QFile::Permissions ownerAndGroup = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup;
  for (const char* folder : {"Stat", "High", "High/7A"}) {
    EXPECT_EQ(QFileInfo(root + folder).permissions() & everyone, ownerAndGroup) << folder;
  }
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
