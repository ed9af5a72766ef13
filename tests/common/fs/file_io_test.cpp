// Whole-file saves on a folder every pupil may write to: links in a file's place, the rights of
// new files and folders, temporary files of killed writers, and the read cap.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

#include "common/fs/FileIo.h"

namespace fd {
namespace {

mode_t modeOf(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

enum class Writer { Atomically, Exclusively };

struct LinkCase {
  const char* name;
  Writer writer;
  bool targetExists;  // the link leads to an existing file outside, else to nothing
  bool replaced;      // afterwards the name is a regular file with the new bytes
};

void PrintTo(const LinkCase& c, std::ostream* os) {
  *os << c.name;
}

class LinkInPlaceTest : public ::testing::TestWithParam<LinkCase> {};

// A pupil may put a link where a class's list belongs; saving the list must not create or change
// anything where the link leads.
TEST_P(LinkInPlaceTest, TheLinkIsReplacedAndNothingOutsideChanges) {
  const LinkCase& c = GetParam();
  QTemporaryDir dir;
  const QString inside = dir.filePath(QStringLiteral("High/"));
  const QString outside = dir.filePath(QStringLiteral("elsewhere/"));
  ASSERT_TRUE(QDir().mkpath(inside) && QDir().mkpath(outside));
  ASSERT_TRUE(writeFileAtomically(outside + QStringLiteral("kept.txt"), "someone else's"));
  const QString target =
      outside + (c.targetExists ? QStringLiteral("kept.txt") : QStringLiteral("made.txt"));
  const QString list = inside + QStringLiteral("Top20.dat");
  ASSERT_TRUE(QFile::link(target, list));

  const bool saved = c.writer == Writer::Atomically
                         ? writeFileAtomically(list, "the list")
                         : createFileExclusively(inside, QStringLiteral("Top20.dat"), "the list");

  EXPECT_TRUE(saved);
  EXPECT_EQ(entries(outside), QStringList{QStringLiteral("kept.txt")});
  QFile kept(outside + QStringLiteral("kept.txt"));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "someone else's");
  if (c.replaced) {
    EXPECT_TRUE(S_ISREG(modeOf(list)));
    EXPECT_EQ(readWholeFile(list), QByteArray("the list"));
  } else {
    EXPECT_EQ(QFile::symLinkTarget(list), target);
  }
  EXPECT_EQ(entries(inside), QStringList{QStringLiteral("Top20.dat")});
}

INSTANTIATE_TEST_SUITE_P(
    Writes, LinkInPlaceTest,
    ::testing::Values(LinkCase{"SaveOverLinkToNothing", Writer::Atomically, false, true},
                      LinkCase{"SaveOverLinkToFile", Writer::Atomically, true, true},
                      LinkCase{"CreateOverLinkToNothing", Writer::Exclusively, false, true},
                      // Counts as the existing file: left as it is, and so is its target.
                      LinkCase{"CreateOverLinkToFile", Writer::Exclusively, true, false}),
    [](const ::testing::TestParamInfo<LinkCase>& row) { return std::string(row.param.name); });

class UmaskGuard {
 public:
  explicit UmaskGuard(mode_t mask) : old_(::umask(mask)) {}
  ~UmaskGuard() { ::umask(old_); }

 private:
  mode_t old_;
};

TEST(FileRights, DataFilesAndFoldersAreForOwnerAndGroupOnly) {
  const UmaskGuard usualMask(022);
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';

  ASSERT_TRUE(writeFileAtomically(folder + QStringLiteral("new.Fjl"), "x"));
  ASSERT_TRUE(createFileExclusively(folder, QStringLiteral("Top20.dat"), "x"));
  // A file saved before with everyone's read right loses it at the next save.
  QFile old(folder + QStringLiteral("old.Fjl"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.close();
  ASSERT_EQ(modeOf(old.fileName()) & 0777, 0644u);
  ASSERT_TRUE(writeFileAtomically(old.fileName(), "y"));
  ASSERT_TRUE(createDataFolder(folder + QStringLiteral("7A")));

  EXPECT_EQ(modeOf(folder + QStringLiteral("new.Fjl")) & 0777, 0660u);
  EXPECT_EQ(modeOf(folder + QStringLiteral("Top20.dat")) & 0777, 0660u);
  EXPECT_EQ(modeOf(old.fileName()) & 0777, 0660u);
  EXPECT_EQ(modeOf(folder + QStringLiteral("7A")) & 0777, 0770u);
  EXPECT_TRUE(createDataFolder(folder + QStringLiteral("7A"))) << "an existing folder will do";
}

// A child process that is killed by the file size limit in the middle of a save, as a writer
// killed on a pupil's machine: it leaves its temporary file behind.
void killedWhileSaving(const QString& path) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit small{1024, 1024};
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::setrlimit(RLIMIT_FSIZE, &small);
    writeFileAtomically(path, QByteArray(64 * 1024, 'x'));
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
}

void makeOld(const QString& path) {
  const timespec twoMinutesAgo{std::time(nullptr) - 120, 0};
  const timespec times[2] = {twoMinutesAgo, twoMinutesAgo};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW),
            0);
}

// A writer killed in a child process leaves its temporary file in the folder; this process has
// not saved there yet, as a tutor that starts after a classmate's machine died.
QString abandonedBy(const QString& folder, const QString& target) {
  const QStringList before = entries(folder);
  killedWhileSaving(target);
  for (const QString& name : entries(folder)) {
    if (!before.contains(name)) {
      return name;
    }
  }
  return {};
}

TEST(AbandonedTemporaryFiles, OnlyOursOlderThanAMinuteGoAtTheFirstSaveInTheFolder) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  const QString list = folder + QStringLiteral("Top20.dat");
  QFile listFile(list);
  ASSERT_TRUE(listFile.open(QIODevice::WriteOnly));
  listFile.write("the list");
  listFile.close();

  const QString abandoned = abandonedBy(folder, list);
  ASSERT_FALSE(abandoned.isEmpty());
  // A second one that stays fresh: its writer may be at work.
  ASSERT_FALSE(abandonedBy(folder, list).isEmpty());
  makeOld(folder + abandoned);
  const QStringList withFresh = entries(folder);
  // Other people's old files stay, however they are named.
  const QStringList theirs = {QStringLiteral(".Top20.dat.tmp"), QStringLiteral("Top20.dat.tmp"),
                              QStringLiteral(".notes")};
  for (const QString& name : theirs) {
    QFile file(folder + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    makeOld(file.fileName());
  }

  ASSERT_TRUE(writeFileAtomically(folder + QStringLiteral("Top20.dat"), "the new list"));

  QStringList expected = withFresh + theirs;
  expected.removeOne(abandoned);
  expected.sort();
  QStringList after = entries(folder);
  after.sort();
  EXPECT_EQ(after, expected);
  EXPECT_EQ(readWholeFile(list), QByteArray("the new list"));

  // The folder is listed once per run: what a writer abandons later waits for the next run.
  const QString later = abandonedBy(folder, list);
  makeOld(folder + later);
  ASSERT_TRUE(writeFileAtomically(folder + QStringLiteral("Top20.dat"), "the newest list"));
  EXPECT_TRUE(entries(folder).contains(later));
}

TEST(ReadCap, AFileUpToTheCapIsReadOneByteMoreIsRefusedByName) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Tumle.txt"));
  ASSERT_TRUE(writeFileAtomically(path, QByteArray(100, 'a')));
  EXPECT_EQ(readWholeFile(path, 100), QByteArray(100, 'a'));
  QString problem;
  EXPECT_EQ(readWholeFile(path, 99, &problem), std::nullopt);
  EXPECT_EQ(
      problem,
      QStringLiteral("Filen %1 er for stor til at blive læst (100 byte, højst 99).").arg(path));
}

}  // namespace
}  // namespace fd
