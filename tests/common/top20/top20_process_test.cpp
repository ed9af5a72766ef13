// Several real processes on one list: simultaneous entries, and writers killed half-way.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "common/top20/Top20File.h"
#include "common/top20/Top20Templates.h"
#include "top20_test_support.h"

namespace fd {
namespace {

using namespace Qt::StringLiterals;
using test::fileBytes;

const QString kWriter = QStringLiteral(FINGERDANS_TEST_BIN_DIR "/top20_writer");

std::unique_ptr<QProcess> startWriter(const QStringList& args) {
  auto p = std::make_unique<QProcess>();
  p->start(kWriter, args);
  return p;
}

// The lock files in the folder, the list's own and those of a take-over.
std::string lockFilesIn(const QTemporaryDir& dir) {
  return QDir(dir.path())
      .entryList({u"*.lock"_s, u"*.rmlock"_s}, QDir::Files | QDir::Hidden, QDir::Name)
      .join(u' ')
      .toStdString();
}

QString pupil(int p) {
  return u"elev%1"_s.arg(p, 2, 10, QChar(u'0'));
}

// Pupils 1..n of class 7a each enter their scores `scores` times over: `top` + p on the last.
std::vector<std::unique_ptr<QProcess>> startPupils(const QTemporaryDir& dir, int pupils, int scores,
                                                   int top) {
  std::vector<std::unique_ptr<QProcess>> writers;
  for (int p = 1; p <= pupils; ++p) {
    QStringList args{dir.path(), pupil(p), u"7a"_s};
    for (int s = scores - 1; s >= 0; --s) {
      args << QString::number(top - s * 100 + p);
    }
    writers.push_back(startWriter(args));
  }
  return writers;
}

// Every writer ended well and every pupil stands on the list with the last score, added once by
// an entry that had seen all earlier ones; no lock file is left beside the list.
void expectAllLanded(const QTemporaryDir& dir, std::vector<std::unique_ptr<QProcess>>& writers,
                     int top) {
  for (auto& w : writers) {
    ASSERT_TRUE(w->waitForFinished(50000));
    EXPECT_EQ(w->exitCode(), 0) << w->readAllStandardError().toStdString();
  }
  const int pupils = int(writers.size());
  const Top20ReadOutcome read = readList(dir.filePath(u"Top20.dat"_s));
  ASSERT_EQ(read.status, Top20FileStatus::Ok);
  ASSERT_EQ(read.list.entries.size(), pupils);
  QList<qint32> numbers;
  for (int i = 0; i < pupils; ++i) {
    // Highest first: the last pupil, down to pupil 1.
    const Top20Record& e = read.list.entries[i];
    const int p = pupils - i;
    EXPECT_EQ(e.name, pupil(p).toUpper());
    EXPECT_EQ(e.className, u"7A"_s);
    EXPECT_EQ(e.points, top + p);
    numbers.append(e.number);
  }
  std::sort(numbers.begin(), numbers.end());
  for (int i = 0; i < pupils; ++i) {
    EXPECT_EQ(numbers[i], i + 1);
  }
  EXPECT_EQ(lockFilesIn(dir), "");
}

TEST(Top20Processes, TwentyPupilsEnteringAtOnceAllLand) {
  QTemporaryDir dir;
  ASSERT_TRUE(createEmptyListFile(dir.filePath(u"Top20.dat"_s)));
  auto writers = startPupils(dir, 20, 30, 3000);
  expectAllLanded(dir, writers, 3000);
}

// A program that hangs with the lock far beyond an entry's usual milliseconds: the others wait
// for it instead of writing past it, and all get in once it lets go.
TEST(Top20Processes, TwentyPupilsWaitForAProgramHungWithTheLock) {
  QTemporaryDir dir;
  ASSERT_TRUE(createEmptyListFile(dir.filePath(u"Top20.dat"_s)));
  auto holder = startWriter({u"--hold"_s, dir.path(), u"10"_s});
  ASSERT_TRUE(holder->waitForReadyRead(10000));
  auto writers = startPupils(dir, 20, 1, 500);
  expectAllLanded(dir, writers, 500);
  ASSERT_TRUE(holder->waitForFinished(10000));
  EXPECT_EQ(holder->exitCode(), 0);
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

TEST(Top20Processes, KilledWritersLeaveAWholeList) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"Top20.dat"_s);
  ASSERT_TRUE(createEmptyListFile(path));
  Top20List current;
  qint64 longestFirstEntry = 0;
  for (int run = 0; run < 200; ++run) {
    const qint32 first = (run + 1) * 1000000;
    QElapsedTimer timer;
    timer.start();
    auto writer = startWriter({u"--loop"_s, dir.path(), u"7a"_s, QString::number(first)});
    ASSERT_TRUE(writer->waitForReadyRead(10000)) << "run " << run;
    longestFirstEntry = std::max(longestFirstEntry, timer.elapsed());
    std::this_thread::sleep_for(
        std::chrono::microseconds(QRandomGenerator::global()->bounded(0, 6000)));
    writer->kill();
    ASSERT_TRUE(writer->waitForFinished(10000));

    const QByteArray file = fileBytes(path);
    const auto list = decodeTop20List(file);
    ASSERT_TRUE(list) << "run " << run << ": " << file.size() << " bytes";
    int entries = 0;
    ASSERT_TRUE(reachable(current, first, file, &entries)) << "run " << run;
    EXPECT_GT(entries, 0) << "run " << run;
    current = *list;
  }
  // Most runs start at a lock left by the writer killed before; waiting there for seconds would
  // mean the lock was not taken over.
  EXPECT_LT(longestFirstEntry, 2500);

  // A lock file the last killed writer left goes with the next entry.
  EXPECT_EQ(
      enterScore(dir.path(), u"Top20.dat"_s, Top20Variant::Tutor, u"ole"_s, u"7a"_s, 5).status,
      Top20FileStatus::Ok);
  EXPECT_EQ(lockFilesIn(dir), "");
}

TEST(Top20Processes, LockOfAKilledWriterIsTakenOver) {
  QTemporaryDir dir;
  ASSERT_TRUE(createEmptyListFile(dir.filePath(u"Top20.dat"_s)));
  auto holder = startWriter({u"--hold"_s, dir.path()});
  ASSERT_TRUE(holder->waitForReadyRead(10000));
  const QString lockPath = top20LockPath(dir.filePath(u"Top20.dat"_s));
  ASSERT_TRUE(QFileInfo::exists(lockPath));
  holder->kill();
  ASSERT_TRUE(holder->waitForFinished(10000));
  ASSERT_TRUE(QFileInfo::exists(lockPath));

  QElapsedTimer timer;
  timer.start();
  const Top20FileOutcome out =
      enterScore(dir.path(), u"Top20.dat"_s, Top20Variant::Tutor, u"ole"_s, u"7a"_s, 5);
  EXPECT_LT(timer.elapsed(), 1000);
  EXPECT_EQ(out.status, Top20FileStatus::Ok);
  EXPECT_TRUE(out.entry.changed);
  EXPECT_EQ(lockFilesIn(dir), "");
}

}  // namespace
}  // namespace fd
