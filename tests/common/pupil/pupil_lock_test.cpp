// The pupil's lock between real processes: a tutor holding it, the teacher's tool asking about
// it, holders that end, die or belong to another machine; on the local disk and on a share seen
// by two PCs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <thread>

#include "common/fs/ShareLock.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/PupilLock.h"
#include "common/pupil/SettingsFile.h"
#include "support/TestStorage.h"
#include "tests/helpers/pupil_generation.h"

namespace fd {
namespace {

const QString kHolder = QStringLiteral(FINGERDANS_TEST_BIN_DIR "/pupil_lock_holder");
const QString kName = QStringLiteral("Anna Bø");
const QString kClass = QStringLiteral("7A");

// The tutor's lock is held on PC 1; the teacher's tool and the other tutors look from PC 2.
class PupilLockTest : public test::StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    folder = StorageTest::folder(test::Pc::Two) + u'/';
    lockPath = pupilLockPath(folder, kName, kClass);
    serverLockPath = pupilLockPath(serverFolder() + u'/', kName, kClass);
  }

  QString folder;
  QString lockPath;
  // The same lock on the server's own disk: what is really there, and a place to change it
  // behind the clients' backs, as another PC would.
  QString serverLockPath;

  // A share client keeps a file's details (its time, whether it exists) for up to a second; what
  // another PC changed is seen after that.
  void settle() const {
    if (onShare()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    }
  }

  // A tutor in its own process on PC 1, signed in as the pupil; "held" or "free" is its first
  // line.
  std::unique_ptr<QProcess> startHolder(const char* expected = "held") {
    auto holder = std::make_unique<QProcess>();
    holder->start(kHolder, {StorageTest::folder(test::Pc::One) + u'/', kName, kClass});
    EXPECT_TRUE(holder->waitForStarted());
    EXPECT_EQ(readLine(*holder), expected);
    return holder;
  }

  static QByteArray readLine(QProcess& p) {
    while (!p.canReadLine() && p.waitForReadyRead(30000)) {
    }
    return p.readLine().trimmed();
  }

  static void endHolder(QProcess& p) {
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  }

  // A lock as a tutor on another machine leaves it, last renewed `age` seconds ago.
  void writeForeignLock(qint64 ageSeconds) {
    QDir(serverLockPath).removeRecursively();
    ASSERT_TRUE(QDir().mkdir(serverLockPath));
    QFile f(serverLockPath + QStringLiteral("/holder"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("4242 0123456789abcdef0123456789abcdef 00000000000000aa lokale12\n");
    f.close();
    setTouched(f.fileName(), ageSeconds);
  }

  static void setTouched(const QString& path, qint64 ageSeconds) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-ageSeconds),
                              QFileDevice::FileModificationTime));
  }
};

TEST_P(PupilLockTest, HeldByATutorUntilItsRunEnds) {
  const auto holder = startHolder();
  EXPECT_TRUE(isPupilLocked(folder, kName, kClass));
  // The teacher's tool may spell the name as the file does; the tutor as the pupil typed it.
  EXPECT_TRUE(isPupilLocked(folder, kName.toUpper(), kClass.toLower()));
  {
    // The same pupil signing in on a second machine goes on without the lock.
    const PupilLock second(folder, kName, kClass);
    EXPECT_FALSE(second.held());
  }
  EXPECT_TRUE(isPupilLocked(folder, kName, kClass));

  endHolder(*holder);
  EXPECT_FALSE(isPupilLocked(folder, kName, kClass));
  EXPECT_FALSE(QFileInfo::exists(serverLockPath));
  EXPECT_TRUE(QDir(serverFolder())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                  .isEmpty());
}

TEST_P(PupilLockTest, AKilledTutorLeavesALockThatCountsAsFree) {
  const auto holder = startHolder();
  holder->kill();
  ASSERT_TRUE(holder->waitForFinished(30000));
  ASSERT_TRUE(QFileInfo::exists(serverLockPath));

  EXPECT_FALSE(isPupilLocked(folder, kName, kClass));
  const PupilLock next(folder, kName, kClass);
  EXPECT_TRUE(next.held());
}

TEST_P(PupilLockTest, ALockOfAnotherMachineCountsUntilItIsLeftUntouched) {
  struct Case {
    const char* what;
    qint64 ageSeconds;
    bool locked;
  };
  for (const Case& c : {Case{"just touched", 0, true}, Case{"touched a minute ago", 60, true},
                        Case{"untouched past the limit", kPupilLockStaleSeconds + 60, false}}) {
    writeForeignLock(c.ageSeconds);
    settle();
    EXPECT_EQ(isPupilLocked(folder, kName, kClass), c.locked) << c.what;
    const PupilLock mine(folder, kName, kClass);
    EXPECT_EQ(mine.held(), !c.locked) << c.what;
    if (mine.held()) {
      // Taken over: the lock names this program now.
      const std::optional<LockHolder> now = readLockHolder(lockPath);
      ASSERT_TRUE(now) << c.what;
      EXPECT_EQ(now->pid, QCoreApplication::applicationPid()) << c.what;
    }
  }
}

TEST_P(PupilLockTest, TouchRenewsTheTimeOtherMachinesJudgeBy) {
  const auto holder = startHolder();
  const std::optional<LockHolder> before = readLockHolder(lockPath);
  ASSERT_TRUE(before);
  // As if the tutor had been left for longer than the limit.
  setTouched(serverLockPath + QStringLiteral("/holder"), kPupilLockStaleSeconds + 60);
  settle();
  EXPECT_FALSE(isPupilLocked(folder, kName, kClass));
  holder->write("touch\n");
  ASSERT_EQ(readLine(*holder), "touched");
  settle();

  const std::optional<LockHolder> after = readLockHolder(lockPath);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->token, before->token);
  EXPECT_LT(std::abs(after->touched.secsTo(QDateTime::currentDateTime())),
            kPupilLockStaleSeconds / 2);
  EXPECT_TRUE(isPupilLocked(folder, kName, kClass));
  endHolder(*holder);
}

TEST_P(PupilLockTest, TheTutorSavesWhileTheTeachersToolAsksAboutTheLock) {
  const PupilFiles files(folder, kName, kClass);
  ASSERT_TRUE(createPupilFiles(files, formatDefaultSettings("pw", "No")));
  const auto holder = startHolder();
  constexpr int kSaves = 20;
  for (int generation = 1; generation <= kSaves; ++generation) {
    holder->write(QByteArray("save ") + QByteArray::number(generation) + '\n');
    // The teacher's tool asks over and over while the tutor writes.
    while (!holder->canReadLine()) {
      ASSERT_EQ(holder->state(), QProcess::Running);
      ASSERT_TRUE(isPupilLocked(folder, kName, kClass));
      holder->waitForReadyRead(1);
    }
    ASSERT_EQ(readLine(*holder), "saved " + QByteArray::number(generation));
  }

  ScriptedPrompter prompter;
  const PupilTables tables = openPupilTables(files, true, prompter);
  EXPECT_TRUE(prompter.prompts.isEmpty());
  EXPECT_EQ(test::generationOf(tables.resultsA), kSaves);
  EXPECT_EQ(test::generationOf(tables.resultsB), kSaves);
  EXPECT_EQ(tables.keyTally[1].keystrokes, kSaves);
  EXPECT_TRUE(isPupilLocked(folder, kName, kClass));
  endHolder(*holder);
  EXPECT_FALSE(isPupilLocked(folder, kName, kClass));
}

INSTANTIATE_STORAGE_TEST_SUITE(PupilLockTest);

TEST(PupilLockPlaces, AFolderThatCannotHoldTheLockGivesNoLockAndNoLocked) {
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("ikke-en-mappe")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  for (const QString& folder :
       {dir.filePath(QStringLiteral("mangler/7A/")), file.fileName() + u'/'}) {
    PupilLock lock(folder, kName, kClass);
    EXPECT_FALSE(lock.held()) << folder.toStdString();
    lock.touch();
    EXPECT_FALSE(isPupilLocked(folder, kName, kClass)) << folder.toStdString();
  }
}

}  // namespace
}  // namespace fd
