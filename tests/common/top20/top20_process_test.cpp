// Several real processes on one list, on the local disk and on a share seen by two PCs:
// simultaneous entries, writers killed half-way, a writer stopped while it holds the lock.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <signal.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "common/fs/FileIo.h"
#include "common/fs/ShareLock.h"
#include "common/top20/Top20File.h"
#include "common/top20/Top20Templates.h"
#include "support/TestStorage.h"
#include "top20_test_support.h"

namespace fd {
namespace {

using namespace Qt::StringLiterals;

const QString kWriter = QStringLiteral(FINGERDANS_TEST_BIN_DIR "/top20_writer");

std::unique_ptr<QProcess> startWriter(const QStringList& args) {
  auto p = std::make_unique<QProcess>();
  p->start(kWriter, args);
  return p;
}

// Whatever lies in the folder besides the list: locks, a lock made ready and never used,
// temporary files. What a killed writer leaves (its temporary files and the lock it was making
// ready) goes a minute later with the next writer, so it is left out where a writer was killed.
std::string leftIn(const QString& folder, bool writerKilled = false) {
  QStringList entries =
      QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  entries.removeAll(u"Top20.dat"_s);
  if (writerKilled) {
    entries.removeIf([](const QString& e) { return e.startsWith(u'.') && e.endsWith(u".tmp"); });
  }
  return entries.join(u' ').toStdString();
}

QString pupil(int p) {
  return u"elev%1"_s.arg(p, 2, 10, QChar(u'0'));
}

// Waits for the end of a writer, which may have ended already.
bool finished(QProcess& writer) {
  return writer.state() == QProcess::NotRunning || writer.waitForFinished(90000);
}

class Top20Processes : public test::StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    if (!IsSkipped()) {
      ASSERT_TRUE(createEmptyListFile(folder() + u"/Top20.dat"_s));
    }
  }

  QString list() const { return folder() + u"/Top20.dat"_s; }

  // Pupils 1..n of class 7a, the odd ones on PC 1 and the even ones on PC 2, each enter their
  // scores `scores` times over: `top` + p on the last.
  std::vector<std::unique_ptr<QProcess>> startPupils(int pupils, int scores, int top) {
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int p = 1; p <= pupils; ++p) {
      QStringList args{folder(p % 2 ? test::Pc::One : test::Pc::Two), pupil(p), u"7a"_s};
      for (int s = scores - 1; s >= 0; --s) {
        args << QString::number(top - s * 100 + p);
      }
      writers.push_back(startWriter(args));
    }
    return writers;
  }

  // Every writer ended well and every pupil stands on the list once, with the last score;
  // nothing is left beside the list.
  void expectAllLanded(std::vector<std::unique_ptr<QProcess>>& writers, int top,
                       bool writerKilled = false) {
    for (auto& w : writers) {
      ASSERT_TRUE(finished(*w));
      EXPECT_EQ(w->exitCode(), 0) << w->readAllStandardError().toStdString();
    }
    const int pupils = int(writers.size());
    const Top20ReadOutcome read = readList(list());
    ASSERT_EQ(read.status, Top20FileStatus::Ok);
    ASSERT_EQ(read.list.entries.size(), pupils);
    for (int i = 0; i < pupils; ++i) {
      // Highest first: the last pupil, down to pupil 1.
      const Top20Record& e = read.list.entries[i];
      const int p = pupils - i;
      EXPECT_EQ(e.name, pupil(p).toUpper());
      EXPECT_EQ(e.className, u"7A"_s);
      EXPECT_EQ(e.points, top + p);
    }
    EXPECT_EQ(leftIn(serverFolder(), writerKilled), "");
  }
};

TEST_P(Top20Processes, TenWritersOnEachPcAllLand) {
  QElapsedTimer timer;
  timer.start();
  auto writers = startPupils(20, 3, 3000);
  expectAllLanded(writers, 3000);
  // Each entry is a few round trips: a whole class is through long before anyone would give up.
  EXPECT_LT(timer.elapsed(), 30000);
  const Top20ReadOutcome read = readList(list());
  QList<qint32> numbers;
  for (const Top20Record& e : read.list.entries) {
    numbers.append(e.number);
  }
  std::sort(numbers.begin(), numbers.end());
  for (int i = 0; i < numbers.size(); ++i) {
    EXPECT_EQ(numbers[i], i + 1) << "each entry saw every one before it";
  }
}

// A program that hangs with the lock far beyond an entry's usual milliseconds: the others wait
// for it instead of writing past it, and all get in once it lets go or its holding looks dead.
TEST_P(Top20Processes, TwentyPupilsWaitForAProgramHungWithTheLock) {
  auto holder = startWriter({u"--hold"_s, folder(test::Pc::One), u"10"_s});
  ASSERT_TRUE(holder->waitForReadyRead(10000));
  auto writers = startPupils(20, 1, 500);
  expectAllLanded(writers, 500);
  ASSERT_TRUE(holder->waitForFinished(20000));
  EXPECT_EQ(holder->exitCode(), 0);
  EXPECT_EQ(leftIn(serverFolder()), "") << "the hung program let go of nothing but its own holding";
}

// A writer on PC 1 stopped (SIGSTOP) for 20 s while it holds the lock, in the middle of an
// entry: the others take the lock over once its holding looks dead, and when it goes on it does
// not write the list it read before; every entry lands.
TEST_P(Top20Processes, AWriterStoppedWithTheLockWritesNothingItReadBefore) {
  auto stopped = startWriter({u"--loop"_s, folder(test::Pc::One), u"8b"_s, u"1"_s});
  ASSERT_TRUE(stopped->waitForReadyRead(10000));
  const qint64 pid = stopped->processId();
  const QString lockPath = top20LockPath(list());
  bool caught = false;
  QElapsedTimer looking;
  looking.start();
  while (!caught && looking.elapsed() < 20000) {
    const std::optional<LockHolder> holder = readLockHolder(lockPath);
    if (holder && holder->pid == pid) {
      ::kill(pid_t(pid), SIGSTOP);
      const std::optional<LockHolder> still = readLockHolder(lockPath);
      caught = still && still->token == holder->token;
      if (!caught) {
        ::kill(pid_t(pid), SIGCONT);
      }
    }
  }
  ASSERT_TRUE(caught) << "the writer was never seen holding the lock";

  // Far above anything the stopped writer's entries reach.
  constexpr int kTop = 100000000;
  auto writers = startPupils(20, 3, kTop);
  std::this_thread::sleep_for(std::chrono::seconds(20));
  ::kill(pid_t(pid), SIGCONT);
  for (auto& w : writers) {
    ASSERT_TRUE(finished(*w));
  }
  // Some more entries of its own after it went on, then it is ended.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  stopped->kill();
  ASSERT_TRUE(stopped->waitForFinished(10000));
  // Killed perhaps with the lock: the next entry takes it over (a score too low to stay).
  EXPECT_EQ(
      enterScore(folder(test::Pc::Two), u"Top20.dat"_s, Top20Variant::Tutor, u"ole"_s, u"7a"_s, 5)
          .status,
      Top20FileStatus::Ok);
  // Its entries score far below the pupils': the list is the twenty pupils' last scores.
  expectAllLanded(writers, kTop, true);
}

TEST_P(Top20Processes, TheLockOfAWriterKilledOnOnePcIsTakenOverByTheOther) {
  auto holder = startWriter({u"--hold"_s, folder(test::Pc::One)});
  ASSERT_TRUE(holder->waitForReadyRead(10000));
  const QString lockPath = top20LockPath(folder(test::Pc::Two) + u"/Top20.dat"_s);
  ASSERT_TRUE(QFileInfo::exists(lockPath));
  holder->kill();
  ASSERT_TRUE(holder->waitForFinished(10000));
  ASSERT_TRUE(QFileInfo::exists(lockPath));

  QElapsedTimer timer;
  timer.start();
  const Top20FileOutcome out =
      enterScore(folder(test::Pc::Two), u"Top20.dat"_s, Top20Variant::Tutor, u"ole"_s, u"7a"_s, 5);
  // At once on this machine; a PC that cannot see whether the holder lives waits the stale time.
  EXPECT_LT(timer.elapsed(), Top20FileOptions{}.staleLockTime.count() + 2000);
  EXPECT_EQ(out.status, Top20FileStatus::Ok);
  EXPECT_TRUE(out.entry.changed);
  EXPECT_EQ(leftIn(serverFolder()), "");
}

// The writer enters P0..P22 in turn with first, first + 1, ...: the states it can leave behind
// are the list before it started and the list after each of its entries.
bool reachable(const Top20List& before, qint32 first, const QByteArray& file, int* entries) {
  Top20List state = before;
  for (int k = 0; k < 100000; ++k) {
    if (encodeTop20List(state) == file) {
      *entries = k;
      return true;
    }
    enterScoreInList(state, Top20Variant::Tutor, u"P%1"_s.arg(k % 23), u"7a"_s, first + k);
  }
  return false;
}

TEST_P(Top20Processes, KilledWritersLeaveAWholeList) {
  Top20List current;
  qint64 longestFirstEntry = 0;
  // Each run starts a process and kills it; over the share every run costs round trips.
  const int runs = onShare() ? 40 : 200;
  for (int run = 0; run < runs; ++run) {
    const qint32 first = (run + 1) * 1000000;
    QElapsedTimer timer;
    timer.start();
    auto writer = startWriter({u"--loop"_s, folder(run % 2 ? test::Pc::Two : test::Pc::One),
                               u"7a"_s, QString::number(first)});
    ASSERT_TRUE(writer->waitForReadyRead(10000)) << "run " << run;
    longestFirstEntry = std::max(longestFirstEntry, timer.elapsed());
    std::this_thread::sleep_for(
        std::chrono::microseconds(QRandomGenerator::global()->bounded(0, 6000)));
    writer->kill();
    ASSERT_TRUE(writer->waitForFinished(10000));

    // Read as the programs read it: a share client may still be finishing the killed writer's
    // replace (old file removed, new one not yet renamed into place).
    const QByteArray file = readWholeFile(list()).value_or(QByteArray());
    const auto read = decodeTop20List(file);
    ASSERT_TRUE(read) << "run " << run << ": " << file.size() << " bytes";
    int entries = 0;
    ASSERT_TRUE(reachable(current, first, file, &entries)) << "run " << run;
    EXPECT_GT(entries, 0) << "run " << run;
    current = *read;
  }
  // Most runs start at a lock left by the writer killed before; waiting there for seconds would
  // mean the lock was not taken over.
  EXPECT_LT(longestFirstEntry, 2500);

  // A lock the last killed writer left goes with the next entry.
  EXPECT_EQ(
      enterScore(folder(test::Pc::Two), u"Top20.dat"_s, Top20Variant::Tutor, u"ole"_s, u"7a"_s, 5)
          .status,
      Top20FileStatus::Ok);
  EXPECT_FALSE(QFileInfo::exists(top20LockPath(serverFolder() + u"/Top20.dat"_s)));
}

// The real writers: tutors saving after each exercise and at the end, and games entering their
// scores, half on each PC, into the class's two lists at once.
TEST_P(Top20Processes, TutorsAndGamesOnBothPcsAllLand) {
  ASSERT_TRUE(createEmptyListFile(folder() + u"/Tumle20.dat"_s));
  ASSERT_TRUE(QDir(folder()).mkdir(u"stat"_s));
  constexpr int kPupils = 10;
  std::vector<std::unique_ptr<QProcess>> writers;
  for (int p = 1; p <= kPupils; ++p) {
    const QString pc = folder(p % 2 ? test::Pc::One : test::Pc::Two);
    auto tutor = std::make_unique<QProcess>();
    tutor->start(QStringLiteral(FINGERDANS_TEST_BIN_DIR "/tutor_saver"),
                 {pc + u"/stat"_s, pc, pupil(p), u"7a"_s, QString::number(100 + p),
                  QString::number(200 + p), QString::number(300 + p)});
    writers.push_back(std::move(tutor));
    auto game = std::make_unique<QProcess>();
    game->start(QStringLiteral(FINGERDANS_TEST_BIN_DIR "/game_entry"),
                {pc, pupil(p), QString::number(5000 + p), QString::number(9000 + p),
                 QString::number(7000 + p)});
    writers.push_back(std::move(game));
  }
  for (auto& w : writers) {
    ASSERT_TRUE(finished(*w));
    EXPECT_EQ(w->exitCode(), 0) << w->readAllStandardError().toStdString();
  }
  const Top20ReadOutcome tutors = readList(list());
  const Top20ReadOutcome games = readList(folder() + u"/Tumle20.dat"_s);
  ASSERT_EQ(tutors.status, Top20FileStatus::Ok);
  ASSERT_EQ(games.status, Top20FileStatus::Ok);
  ASSERT_EQ(tutors.list.entries.size(), kPupils);
  ASSERT_EQ(games.list.entries.size(), kPupils);
  for (int i = 0; i < kPupils; ++i) {
    const int p = kPupils - i;
    EXPECT_EQ(tutors.list.entries[i].name, pupil(p).toUpper());
    EXPECT_EQ(tutors.list.entries[i].points, 300 + p) << "the last exercise's score";
    EXPECT_EQ(games.list.entries[i].name, pupil(p).toUpper());
    EXPECT_EQ(games.list.entries[i].points, 9000 + p) << "the best game";
  }
  EXPECT_EQ(leftIn(serverFolder()), "Tumle20.dat stat");
}

INSTANTIATE_STORAGE_TEST_SUITE(Top20Processes);

}  // namespace
}  // namespace fd
