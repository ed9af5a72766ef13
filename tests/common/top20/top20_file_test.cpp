#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/fs/ShareLock.h"
#include "common/top20/Top20File.h"
#include "top20_test_support.h"

namespace fd {
namespace {

using namespace Qt::StringLiterals;
using test::fileBytes;
using test::headerBytes;
using test::recordBytes;
using test::writeBytes;

// No test waits the real second before the second try.
Top20FileOptions quick() {
  Top20FileOptions options;
  options.waitBeforeRetry = [] {};
  return options;
}

QStringList filesIn(const QTemporaryDir& dir) {
  return QDir(dir.path())
      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(Top20File, EntersIntoTheListSpelledInAnyCaseAndKeepsItsHeader) {
  QTemporaryDir dir;
  QByteArray header = headerBytes(1);
  header[66] = '\x7f';
  header[40] = 'x';  // beyond the class text
  writeBytes(dir.filePath(u"top20.DAT"_s), header + recordBytes(1, "ANN", "7A", 90));

  const Top20FileOutcome out = enterScore(dir.path() + u'/', u"Top20.Dat"_s, Top20Variant::Tutor,
                                          u"ole"_s, u"7a"_s, 120, quick());

  EXPECT_EQ(out.status, Top20FileStatus::Ok);
  EXPECT_TRUE(out.entry.changed);
  EXPECT_EQ(out.path, dir.filePath(u"top20.DAT"_s));
  header[68] = 2;
  EXPECT_EQ(fileBytes(out.path),
            header + recordBytes(2, "OLE", "7A", 120) + recordBytes(1, "ANN", "7A", 90));
  EXPECT_EQ(filesIn(dir), QStringList{u"top20.DAT"_s});  // no lock or temporary file left
}

TEST(Top20File, ListThatDoesNotChangeIsNotWritten) {
  QTemporaryDir dir;
  QByteArray bytes = headerBytes(20);
  for (int k = 1; k <= 20; ++k) {
    QByteArray rec = recordBytes(k, "E", "", 210 - k * 10);
    rec[30] = 'z';  // a rewrite would clear this
    bytes += rec;
  }
  writeBytes(dir.filePath(u"Tumle20.dat"_s), bytes);

  const Top20FileOutcome out =
      enterScore(dir.path(), u"Tumle20.dat"_s, Top20Variant::Game, u"ny"_s, {}, 10, quick());

  EXPECT_EQ(out.status, Top20FileStatus::Ok);
  EXPECT_FALSE(out.entry.changed);
  EXPECT_EQ(out.entry.threshold, 10);
  EXPECT_EQ(fileBytes(dir.filePath(u"Tumle20.dat"_s)), bytes);
}

TEST(Top20File, MalformedListIsReportedAndLeftAlone) {
  const QByteArray cases[] = {
      QByteArray(),
      headerBytes(0).left(71),
      headerBytes(25) + recordBytes(1, "A", "7A", 9) + recordBytes(2, "B", "7A", 8),
      headerBytes(-3),
      headerBytes(1) + recordBytes(1, "A", "7A", 9, 31),
  };
  for (const QByteArray& bytes : cases) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Top20.dat"_s);
    writeBytes(path, bytes);

    const Top20FileOutcome out = enterScore(dir.path(), u"Top20.dat"_s, Top20Variant::Tutor,
                                            u"ole"_s, u"7a"_s, 500, quick());
    EXPECT_EQ(out.status, Top20FileStatus::Malformed) << bytes.size();
    EXPECT_EQ(fileBytes(path), bytes);
    EXPECT_EQ(readList(path).status, Top20FileStatus::Malformed);
  }
  EXPECT_EQ(malformedListMessage(u"/s/7A/Top20.dat"_s),
            u"Filen /s/7A/Top20.dat er beskadiget og kan ikke læses. Den er ikke ændret."_s);
}

TEST(Top20File, MissingListIsTriedTwice) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  int waits = 0;
  Top20FileOptions options;
  options.waitBeforeRetry = [&] { ++waits; };
  Top20FileOutcome out =
      enterScore(folder, u"Top20.Dat"_s, Top20Variant::Tutor, u"ole"_s, u"7a"_s, 5, options);
  EXPECT_EQ(out.status, Top20FileStatus::Missing);
  EXPECT_EQ(waits, 1);
  EXPECT_TRUE(filesIn(dir).isEmpty());
  EXPECT_EQ(missingListMessage(folder, u"Top20.Dat"_s),
            u"Filen "_s + folder + u"Top20.Dat mangler"_s);

  // The share is back by the second try.
  options.waitBeforeRetry = [&] { writeBytes(dir.filePath(u"top20.dat"_s), headerBytes(0)); };
  out = enterScore(folder, u"Top20.Dat"_s, Top20Variant::Tutor, u"ole"_s, u"7a"_s, 5, options);
  EXPECT_EQ(out.status, Top20FileStatus::Ok);
  EXPECT_EQ(fileBytes(dir.filePath(u"top20.dat"_s)),
            headerBytes(1) + recordBytes(1, "OLE", "7A", 5));
}

TEST(Top20File, ListIsNeverWrittenWithoutItsLock) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"Top20.dat"_s);
  writeBytes(path, headerBytes(0));
  ShareLock other(top20LockPath(path));
  ASSERT_EQ(other.tryLock(), ShareLock::Result::Locked);

  Top20FileOptions options = quick();
  options.lockWait = std::chrono::milliseconds(150);
  QElapsedTimer timer;
  timer.start();
  const Top20FileOutcome out =
      enterScore(dir.path(), u"Top20.dat"_s, Top20Variant::Tutor, u"ole"_s, u"7a"_s, 5, options);
  EXPECT_GE(timer.elapsed(), 150);
  EXPECT_EQ(out.status, Top20FileStatus::LockTimedOut);
  EXPECT_EQ(out.path, path);
  EXPECT_EQ(fileBytes(path), headerBytes(0));
  EXPECT_TRUE(other.stillHeld());
  EXPECT_EQ(listBusyMessage(u"/s/7A/Top20.dat"_s),
            u"Top20-listen i filen /s/7A/Top20.dat kunne ikke opdateres, fordi et andet program "
            u"har været i gang med den for længe. Listen er ikke ændret."_s);
}

// A lock whose holder runs on another PC cannot be asked whether it lives: it is taken over only
// once this program has seen the same holding for the stale lock time, however old the clocks of
// the PCs make it look.
TEST(Top20File, LockOfAnotherPcIsTakenOnlyAfterItWasSeenForTheStaleTime) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"Top20.dat"_s);
  writeBytes(path, headerBytes(0));
  const QString lockPath = top20LockPath(path);
  ASSERT_TRUE(QDir().mkdir(lockPath));
  const QString holder = lockPath + u"/holder"_s;
  writeBytes(holder, "4242 0123456789abcdef0123456789abcdef 00000000000000aa pc12\n");
  QFile holderFile(holder);
  ASSERT_TRUE(holderFile.open(QIODevice::ReadWrite));
  ASSERT_TRUE(holderFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
  holderFile.close();

  Top20FileOptions options = quick();
  options.staleLockTime = std::chrono::milliseconds(400);
  options.lockWait = std::chrono::milliseconds(300);
  Top20FileOutcome out =
      enterScore(dir.path(), u"Top20.dat"_s, Top20Variant::Tutor, u"ole"_s, u"7a"_s, 5, options);
  EXPECT_EQ(out.status, Top20FileStatus::LockTimedOut);
  EXPECT_EQ(fileBytes(path), headerBytes(0));
  EXPECT_TRUE(QFileInfo::exists(holder));

  options.lockWait = std::chrono::milliseconds(5000);
  QElapsedTimer timer;
  timer.start();
  out = enterScore(dir.path(), u"Top20.dat"_s, Top20Variant::Tutor, u"ole"_s, u"7a"_s, 5, options);
  EXPECT_GE(timer.elapsed(), 400);
  EXPECT_EQ(out.status, Top20FileStatus::Ok);
  EXPECT_EQ(fileBytes(path), headerBytes(1) + recordBytes(1, "OLE", "7A", 5));
  EXPECT_EQ(filesIn(dir), QStringList{u"Top20.dat"_s});
}

// Left by programs killed half-way: a lock folder without its holder (killed between removing its
// entry and its folder) goes at once; a lock file of an earlier version after the stale time.
TEST(Top20File, LocksLeftHalfRemovedOrInTheOldFormAreTakenOver) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"Top20.dat"_s);
  writeBytes(path, headerBytes(0));
  ASSERT_TRUE(QDir().mkdir(top20LockPath(path)));

  QElapsedTimer timer;
  timer.start();
  Top20FileOutcome out =
      enterScore(dir.path(), u"Top20.dat"_s, Top20Variant::Tutor, u"ole"_s, u"7a"_s, 5, quick());
  EXPECT_LT(timer.elapsed(), 1000);  // not the 5 s stale time
  EXPECT_EQ(out.status, Top20FileStatus::Ok);

  writeBytes(top20LockPath(path), "4242\nTasto\nlokale-12-pc\n");
  Top20FileOptions options = quick();
  options.staleLockTime = std::chrono::milliseconds(300);
  out = enterScore(dir.path(), u"Top20.dat"_s, Top20Variant::Tutor, u"eva"_s, u"7a"_s, 7, options);
  EXPECT_EQ(out.status, Top20FileStatus::Ok);
  EXPECT_EQ(fileBytes(path),
            headerBytes(2) + recordBytes(2, "EVA", "7A", 7) + recordBytes(1, "OLE", "7A", 5));
  EXPECT_EQ(filesIn(dir), QStringList{u"Top20.dat"_s});
}

TEST(Top20File, FailedSaveKeepsTheOldList) {
  // A name so long that no temporary file can be made beside it.
  QTemporaryDir dir;
  const QString name = QString(245, u'x') + u".dat"_s;
  const QString path = dir.filePath(name);
  writeBytes(path, headerBytes(0));
  ASSERT_EQ(fileBytes(path), headerBytes(0));

  const Top20FileOutcome out =
      enterScore(dir.path(), name, Top20Variant::Tutor, u"ole"_s, u"7a"_s, 5, quick());
  EXPECT_EQ(out.status, Top20FileStatus::WriteFailed);
  EXPECT_EQ(fileBytes(path), headerBytes(0));
  EXPECT_EQ(listWriteFailedMessage(u"/s/Top20.dat"_s),
            u"Filen /s/Top20.dat kunne ikke gemmes. Den tidligere liste er bevaret."_s);
}

// A list file another program left with 100,000 entries of 10 points, one of 30 in the middle
// and one of 20 at the end; a new pupil enters with 25. The first pass of the exchange sort
// brings the 30 forward and sends E1 to the middle; the second brings the 20 forward, then the
// 25 past it, sending E2 and the 20 to the end; the third takes the 20 back from there and
// sends E3 to the end. The rest, all 10 points, keep their file order.
TEST(Top20File, ListLeftWithAHundredThousandEntriesIsEnteredAndCut) {
  for (const int size : {1000, 100000}) {
    QTemporaryDir dir;
    QList<Top20Record> before;
    for (int k = 1; k <= size; ++k) {
      const qint32 points = k == size / 2 ? 30 : k == size ? 20 : 10;
      before.append(test::entry(k, u"E%1"_s.arg(k), u"7A"_s, points));
    }
    writeBytes(dir.filePath(u"Top20.dat"_s), encodeTop20List(test::listOf(before)));
    QList<Top20Record> expected{before[size / 2 - 1], test::entry(size + 1, u"NY"_s, u"7A"_s, 25),
                                before[size - 1]};
    expected += before.sliced(3, 17);

    const Top20FileOutcome out =
        enterScore(dir.path(), u"Top20.dat"_s, Top20Variant::Tutor, u"ny"_s, u"7a"_s, 25, quick());
    EXPECT_EQ(out.status, Top20FileStatus::Ok) << size;
    EXPECT_EQ(out.entry.threshold, 20) << size;
    EXPECT_EQ(readList(out.path).list.entries, expected) << size;
    if (size == 1000) {
      QList<Top20Record> whole = before + QList{test::entry(size + 1, u"NY"_s, u"7A"_s, 25)};
      test::wholeExchangeSort(whole);
      EXPECT_EQ(whole.first(20), expected);
    }
  }
}

TEST(Top20File, ReadListGivesEntriesInFileOrder) {
  QTemporaryDir dir;
  writeBytes(dir.filePath(u"TOP20.dat"_s),
             headerBytes(2) + recordBytes(4, "B", "7A", 1) + recordBytes(2, "A", "7A", 3));
  const Top20ReadOutcome read = readList(dir.filePath(u"Top20.Dat"_s));
  ASSERT_EQ(read.status, Top20FileStatus::Ok);
  ASSERT_EQ(read.list.entries.size(), 2);
  EXPECT_EQ(read.list.entries[0].number, 4);
  EXPECT_EQ(read.list.entries[1].name, u"A"_s);
  EXPECT_EQ(readList(dir.filePath(u"Tumle20.dat"_s)).status, Top20FileStatus::Missing);
}

}  // namespace
}  // namespace fd
