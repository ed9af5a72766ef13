// The pupil's lock between real processes: a tutor holding it, the teacher's tool asking about
// it, holders that end, die or belong to another machine.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <memory>

#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/PupilLock.h"
#include "common/pupil/SettingsFile.h"
#include "tests/helpers/pupil_generation.h"

namespace fd {
namespace {

const QString kHolder = QStringLiteral(FINGERDANS_TEST_BIN_DIR "/pupil_lock_holder");
const QString kName = QStringLiteral("Anna Bø");
const QString kClass = QStringLiteral("7A");

class PupilLockTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString folder = dir.path() + u'/';
  QString lockPath = pupilLockPath(folder, kName, kClass);

  // A tutor in its own process, signed in as the pupil; "held" or "free" is its first line.
  std::unique_ptr<QProcess> startHolder(const char* expected = "held") {
    auto holder = std::make_unique<QProcess>();
    holder->start(kHolder, {folder, kName, kClass});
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

  // A lock file as a tutor on another machine leaves it, last written `age` seconds ago.
  void writeForeignLock(qint64 ageSeconds) {
    QFile f(lockPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("4242\nTasto\nlokale-12-pc\n0123456789abcdef0123456789abcdef\nboot-of-lokale-12\n");
    ASSERT_TRUE(f.flush());
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-ageSeconds),
                              QFileDevice::FileModificationTime));
  }
};

TEST_F(PupilLockTest, HeldByATutorUntilItsRunEnds) {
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
  EXPECT_FALSE(QFileInfo::exists(lockPath));
}

TEST_F(PupilLockTest, AKilledTutorLeavesALockThatCountsAsFree) {
  const auto holder = startHolder();
  holder->kill();
  ASSERT_TRUE(holder->waitForFinished(30000));
  ASSERT_TRUE(QFileInfo::exists(lockPath));

  EXPECT_FALSE(isPupilLocked(folder, kName, kClass));
  const PupilLock next(folder, kName, kClass);
  EXPECT_TRUE(next.held());
}

TEST_F(PupilLockTest, ALockOfAnotherMachineCountsUntilItIsLeftUntouched) {
  struct Case {
    const char* what;
    qint64 ageSeconds;
    bool locked;
  };
  for (const Case& c : {Case{"just touched", 0, true}, Case{"touched a minute ago", 60, true},
                        Case{"untouched past the limit", kPupilLockStaleSeconds + 60, false}}) {
    writeForeignLock(c.ageSeconds);
    EXPECT_EQ(isPupilLocked(folder, kName, kClass), c.locked) << c.what;
    const PupilLock mine(folder, kName, kClass);
    EXPECT_EQ(mine.held(), !c.locked) << c.what;
    if (mine.held()) {
      // Taken over: the file names this machine now.
      QFile f(lockPath);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      EXPECT_EQ(f.readAll().split('\n').value(2), QSysInfo::machineHostName().toUtf8()) << c.what;
    }
  }
}

TEST_F(PupilLockTest, TouchRenewsTheTimeOtherMachinesJudgeBy) {
  const auto holder = startHolder();
  QByteArray lines;
  {
    QFile f(lockPath);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    lines = f.readAll();
    // As if the tutor had been left for longer than the limit.
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-kPupilLockStaleSeconds - 60),
                              QFileDevice::FileModificationTime));
  }
  holder->write("touch\n");
  ASSERT_EQ(readLine(*holder), "touched");

  const QFileInfo info(lockPath);
  EXPECT_LT(info.lastModified().secsTo(QDateTime::currentDateTime()), kPupilLockStaleSeconds / 2);
  QFile f(lockPath);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), lines);
  EXPECT_TRUE(isPupilLocked(folder, kName, kClass));
  endHolder(*holder);
}

TEST_F(PupilLockTest, TheTutorSavesWhileTheTeachersToolAsksAboutTheLock) {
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
