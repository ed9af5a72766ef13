// The short lock of the top-20 lists against QLockFile, which older copies of the programs and
// other tools use on the same lock files: each keeps the other out, and a lock whose program
// died is taken over either way.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include "common/fs/ShortLockFile.h"

namespace fd {
namespace {

using Result = ShortLockFile::Result;

TEST(ShortLockFile, KeepsOutAQLockFileAndIsKeptOutByOne) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Top20.dat.lock"));
  {
    ShortLockFile lock(path);
    ASSERT_EQ(lock.tryLock(), Result::Locked);
    QLockFile other(path);
    EXPECT_FALSE(other.tryLock(0));
    EXPECT_EQ(other.error(), QLockFile::LockFailedError);
    // It reads us as a live owner on this machine, not as a stale lock to remove.
    qint64 pid = 0;
    QString host;
    QString app;
    ASSERT_TRUE(other.getLockInfo(&pid, &host, &app));
    EXPECT_EQ(pid, QCoreApplication::applicationPid());
    EXPECT_EQ(app, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_FALSE(other.removeStaleLockFile());
    EXPECT_TRUE(QFileInfo::exists(path));

    EXPECT_EQ(ShortLockFile(path).tryLock(), Result::Held);
  }
  EXPECT_FALSE(QFileInfo::exists(path)) << "letting go removes the file";

  QLockFile other(path);
  ASSERT_TRUE(other.tryLock(0));
  EXPECT_EQ(ShortLockFile(path).tryLock(), Result::Held);
  other.unlock();
  EXPECT_EQ(ShortLockFile(path).tryLock(), Result::Locked);
  EXPECT_EQ(ShortLockFile(dir.filePath(QStringLiteral("no/such/folder.lock"))).tryLock(),
            Result::Failed);
}

TEST(ShortLockFile, TheLockOfAProgramThatDiedIsTakenOverByQLockFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Top20.dat.lock"));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ShortLockFile lock(path);
    ::_exit(lock.tryLock() == Result::Locked ? 0 : 1);  // dies with the lock: no unlock
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(QFileInfo::exists(path));

  QLockFile other(path);
  EXPECT_TRUE(other.tryLock(0));
}

}  // namespace
}  // namespace fd
