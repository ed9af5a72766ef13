/*
 * Exercises the path helpers on plain strings in two styles: Windows, with backslashes and drive
 * letters, and a Unix style with '/'. The helpers are tidying, checking a pair of roots and
 * splitting a path into levels. The last two tests touch the disk through a temporary folder:
 * case-blind lookup of entries, and whole-file writes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/fs/FileIo.h"
#include "common/fs/FileLookup.h"
#include "common/fs/PathRules.h"

namespace fd {
namespace {

const PathStyle kWin = PathStyle::windows();
const PathStyle kUnix{u'/', false};

TEST(PathRules, TidyingAsTheStorageDialogsDoIt) {
  struct Case {
    QString in;
    QString out;
  };
  for (const Case& c : {
           // Tidying ends every path in exactly one separator: "C:" becomes "C:\", and a doubled
           // trailing backslash collapses to one.
           Case{"C:\\", "C:\\"},
           Case{"C:\\Skole", "C:\\Skole\\"},
           Case{"C:\\Skole\\", "C:\\Skole\\"},
           Case{"C:\\Skole\\\\", "C:\\Skole\\"},
           Case{"C:", "C:\\"},
           Case{"\\\\server\\share", "\\\\server\\share\\"},
       }) {
    EXPECT_EQ(tidyStoragePath(c.in, kWin), c.out) << c.in.toStdString();
  }
  // tidyPath collapses the doubled trailing slash; the Unix root "/" stays as it is.
  EXPECT_EQ(tidyPath("/srv/skole//", kUnix), "/srv/skole/");
  EXPECT_EQ(tidyStoragePath("/", kUnix), "/");
}

TEST(PathRules, RootPairsMustBeBothDriveOrBothNetwork) {
  struct Case {
    QString a, b;
    PathStyle style;
    bool accepted;
  };
  for (const Case& c : {
           // Both roots must be absolute and of the same kind, drive or network; a relative path,
           // or a colon past the drive letter, is refused.
           Case{"C:\\Stat\\", "D:\\High\\", kWin, true},
           Case{"\\\\srv\\s\\Stat\\", "\\\\srv\\s\\High\\", kWin, true},
           Case{"C:\\Stat\\", "\\\\srv\\s\\High\\", kWin, false},
           Case{"Stat\\", "C:\\High\\", kWin, false},
           Case{"C:\\a:b\\", "C:\\High\\", kWin, false},
           Case{"/srv/stat/", "/srv/high/", kUnix, true},
           Case{"//srv/s/stat/", "//srv/s/high/", kUnix, true},
           Case{"/srv/stat/", "//srv/s/high/", kUnix, false},
           Case{"stat/", "/srv/high/", kUnix, false},
       }) {
    EXPECT_EQ(acceptableRootPair(c.a, c.b, c.style), c.accepted)
        << c.a.toStdString() << " " << c.b.toStdString();
  }
}

TEST(PathRules, FolderLevelsRunFromThePrefixDown) {
  // However deep: how many of them may be made at once is decided where they are made.
  EXPECT_EQ(folderLevels("C:\\a\\b\\c\\d\\e\\f\\g", kWin),
            (QStringList{"C:\\a", "C:\\a\\b", "C:\\a\\b\\c", "C:\\a\\b\\c\\d", "C:\\a\\b\\c\\d\\e",
                         "C:\\a\\b\\c\\d\\e\\f", "C:\\a\\b\\c\\d\\e\\f\\g"}));
  // Repeated trailing separators give no empty extra level.
  EXPECT_EQ(folderLevels("C:\\a\\\\", kWin), QStringList{"C:\\a"});

  // The share is the first level of a network path; it exists and is passed over on creation.
  EXPECT_EQ(folderLevels("\\\\srv\\skole\\Stat", kWin),
            (QStringList{"\\\\srv\\skole", "\\\\srv\\skole\\Stat"}));
  // In the Unix style the root itself is not a level; the list starts at "/srv".
  EXPECT_EQ(folderLevels("/srv/skole/stat", kUnix),
            (QStringList{"/srv", "/srv/skole", "/srv/skole/stat"}));
}

TEST(FileLookup, FindsEntriesWithoutRegardToCase) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  QFile(folder + "Top20.dat").open(QIODevice::WriteOnly);
  QDir(folder).mkdir("7A");

  // Where the entry exists the name is returned in the disk's own case; where it does not, the
  // name is joined as given.
  EXPECT_EQ(resolveEntry(folder, "TOP20.DAT"), folder + "Top20.dat");
  EXPECT_EQ(resolveEntry(folder, "Tumle20.dat"), folder + "Tumle20.dat");
  EXPECT_TRUE(fileExistsAnyCase(folder, "top20.Dat"));
  // fileExistsAnyCase does not count a folder, while folderExistsAnyCase does.
  EXPECT_FALSE(fileExistsAnyCase(folder, "7a"));
  EXPECT_TRUE(folderExistsAnyCase(folder, "7a"));
}

TEST(FileIo, AtomicWriteReplacesWholeAndReportsFailure) {
  QTemporaryDir dir;
  const QString path = dir.filePath("f.dat");
  ASSERT_TRUE(writeFileAtomically(path, "old content"));
  ASSERT_TRUE(writeFileAtomically(path, "new"));
  EXPECT_EQ(readWholeFile(path), QByteArray("new"));

  QString error;
  // With the parent folder missing, the write fails, fills in the reason and leaves no file
  // behind.
  EXPECT_FALSE(writeFileAtomically(dir.filePath("missing/f.dat"), "x", &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(readWholeFile(dir.filePath("missing/f.dat")), std::nullopt);
}

}  // namespace
}  // namespace fd
