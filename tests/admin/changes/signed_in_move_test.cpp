// The teacher's changes to a pupil who is signed in to the tutor (a real second process) on the
// other PC: refused while the tutor holds the pupil's lock, without a change; allowed once the lock
// counts as free; and a class moved while a tutor signs in and saves leaves each pupil whole in
// one place, with the last save. On the local disk and on a share seen by two PCs; what is left is
// looked at on the server's own disk.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "admin/changes/ClassChanges.h"
#include "common/fs/FileIo.h"
#include "common/fs/ShareRetry.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/PupilLock.h"
#include "common/pupil/SettingsFile.h"
#include "support/TestStorage.h"
#include "tests/helpers/pupil_generation.h"

namespace fd::admin {
namespace {

using test::Pc;

const QString kHolder = QStringLiteral(FINGERDANS_TEST_BIN_DIR "/pupil_lock_holder");
const QStringList kMarkers = {"$", "#", "&", "£", "@", "§"};
// The files a save writes.
const QStringList kSaved = {"£", "#", "&", "@"};
const QString kPassword = QStringLiteral("pw");

QString pupilRefused(const QString& name, const QString& className) {
  return name + QStringLiteral(" i klasse ") + className +
         QStringLiteral(
             " er logget på Fingerdans lige nu og bliver ikke ændret. Prøv igen, når eleven er "
             "logget af.");
}

QString classRefused(const QString& className, const QString& names) {
  return QStringLiteral("Disse elever i klasse ") + className +
         QStringLiteral(" er logget på Fingerdans lige nu: ") + names +
         QStringLiteral(".\r\nKlassen bliver ikke ændret. Prøv igen, når de er logget af.");
}

QByteArray answer(QProcess& process) {
  while (!process.canReadLine() && process.waitForReadyRead(30000)) {
  }
  return process.readLine().trimmed();
}

// Where a pupil is: its class and the name its files carry.
struct Place {
  QString className;
  QString name;
};

class SignedInChangeTest : public test::StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    if (IsSkipped()) {
      return;
    }
    ASSERT_TRUE(program_.isValid());
    for (const QString& className : {QStringLiteral("7A"), QStringLiteral("7B")}) {
      ASSERT_TRUE(QDir().mkpath(roots(Pc::One).statisticsFolder + className));
      const QString lists = roots(Pc::One).top20Folder + className + u'/';
      ASSERT_TRUE(QDir().mkpath(lists));
      ASSERT_TRUE(QFile::copy(QStringLiteral(FINGERDANS_PROGRAM_DIR "/Top20.tom"),
                              lists + QStringLiteral("Top20.dat")));
    }
    const PupilFiles anna = files(Pc::One, {QStringLiteral("7A"), QStringLiteral("Anna")});
    ASSERT_TRUE(createPupilFiles(anna, formatDefaultSettings(kPassword, "No")));
    ASSERT_TRUE(savePupilTables(anna, test::pupilGeneration(0)));
  }

  StorageRoots roots(Pc pc) const {
    return {folder(pc) + QStringLiteral("/Stat/"), folder(pc) + QStringLiteral("/High/")};
  }
  QString classFolder(Pc pc, const QString& className) const {
    return roots(pc).statisticsFolder + className + u'/';
  }
  PupilFiles files(Pc pc, const Place& place) const {
    return {classFolder(pc, place.className), place.name, place.className};
  }
  // The teacher's tool on a PC.
  ChangeContext teacher(Pc pc) {
    return {roots(pc), program_.path() + u'/', prompter_, realFileOps(),
            ThresholdsFile(program_.path())};
  }

  // A share client keeps what it knows of a file (its time, whether it exists) for up to a
  // second; what another PC changed is seen after that.
  void settle() const {
    if (onShare()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    }
  }

  // Every file under the statistics root on the server with its bytes, lock folders and the
  // temporary files of a save underway left out. The statistics files of `saving` are kept by
  // name only: the tutor rewrites them meanwhile.
  QMap<QString, QByteArray> snapshot(const std::optional<Place>& saving = std::nullopt) const {
    const QString root = serverFolder() + QStringLiteral("/Stat/");
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      const QString relative = path.mid(root.size());
      if (relative.contains(QStringLiteral(".lock")) || isTemporaryName(it.fileName())) {
        continue;
      }
      const bool rewritten =
          saving && std::any_of(kSaved.begin(), kSaved.end(), [&](const QString& marker) {
            return it.fileName().startsWith(saving->name + marker);
          });
      out.insert(relative, it.fileInfo().isDir() ? QByteArray("<folder>")
                           : rewritten           ? QByteArray("<saved>")
                                                 : readWholeFile(path).value_or("<unreadable>"));
    }
    return out;
  }

  // The classes on the server that hold any file of the pupil `name`, with the markers there.
  QMap<QString, QStringList> placesOf(const QString& name) const {
    QMap<QString, QStringList> out;
    for (const QString& className : {QStringLiteral("7A"), QStringLiteral("7B")}) {
      const QDir dir(serverFolder() + QStringLiteral("/Stat/") + className);
      for (const QString& marker : kMarkers) {
        if (dir.exists(name + marker + className + QStringLiteral(".Fjl"))) {
          out[className].append(marker);
        }
      }
    }
    return out;
  }

  // The generations of the pupil's "£", "#", "&" and "@" files on the server; -1 for a file
  // that is not one save whole.
  QList<int> generationsOnServer(const Place& place) const {
    const PupilFiles onServer(serverFolder() + QStringLiteral("/Stat/") + place.className + u'/',
                              place.name, place.className);
    ScriptedPrompter prompter;
    const PupilTables t = openPupilTables(onServer, false, prompter);
    const auto same = [](const auto& values, auto value) {
      return std::all_of(values.begin(), values.end(), [&](const auto& v) { return v == value; });
    };
    QList<int> tally;
    for (const KeyTallyRecord& r : t.keyTally.records) {
      tally.append(r.keystrokes == r.errorTypes ? r.keystrokes : -1);
    }
    const int g = tally[0];
    return {test::generationOf(t.resultsA), test::generationOf(t.resultsB), same(tally, g) ? g : -1,
            same(t.confusion.values, t.confusion.values[0]) ? t.confusion.values[0] : -1};
  }

  // Which of the pupil's files lie where, for a failure message.
  static std::string shown(const QMap<QString, QStringList>& places) {
    QStringList out;
    for (auto it = places.begin(); it != places.end(); ++it) {
      out.append(it.key() + QStringLiteral(": ") + it.value().join(QString()));
    }
    return out.join(QStringLiteral("; ")).toStdString();
  }

  // The pupil's six files lie in `place` and nowhere else, holding one save of `generation`.
  void expectWholeIn(const Place& place, int generation) const {
    const QMap<QString, QStringList> places = placesOf(place.name);
    EXPECT_EQ(places.keys(), QStringList{place.className}) << shown(places);
    ASSERT_EQ(places.value(place.className), kMarkers) << shown(places);
    EXPECT_EQ(generationsOnServer(place), QList<int>(4, generation));
  }

  // A tutor signed in as the pupil on `pc`, holding the lock; it saves on command.
  std::unique_ptr<QProcess> startHolder(Pc pc, const Place& place) {
    auto tutor = std::make_unique<QProcess>();
    tutor->start(kHolder, {classFolder(pc, place.className), place.name, place.className});
    EXPECT_TRUE(tutor->waitForStarted());
    EXPECT_EQ(answer(*tutor), "held");
    return tutor;
  }

  // A lock as a tutor on another machine leaves it, last renewed `ageSeconds` ago.
  void writeForeignLock(const Place& place, qint64 ageSeconds) const {
    const QString lock =
        pupilLockPath(serverFolder() + QStringLiteral("/Stat/") + place.className + u'/',
                      place.name, place.className);
    QDir(lock).removeRecursively();
    ASSERT_TRUE(QDir().mkdir(lock));
    QFile holder(lock + QStringLiteral("/holder"));
    ASSERT_TRUE(holder.open(QIODevice::WriteOnly));
    holder.write("4242 0123456789abcdef0123456789abcdef 00000000000000aa lokale12\n");
    // Written out first: the write would renew the time.
    ASSERT_TRUE(holder.flush());
    ASSERT_TRUE(holder.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-ageSeconds),
                                   QFileDevice::FileModificationTime));
  }

  QTemporaryDir program_;
  ScriptedPrompter prompter_;
};

TEST_P(SignedInChangeTest, AMoveWhileTheTutorSavesWaitsForTheSignOutAndLosesNothing) {
  // The pupil moves on its own, then with its class back again; the tutor is on PC 2.
  struct Case {
    const char* what;
    bool wholeClass;
    Place from;
    QString to;
  };
  for (const Case& c : {Case{"the pupil", false, {"7A", "Anna"}, "7B"},
                        Case{"the class", true, {"7B", "Anna"}, "7A"}}) {
    SCOPED_TRACE(c.what);
    const auto move = [&] {
      return c.wholeClass ? moveClass(teacher(Pc::One), c.from.className, c.to).result
                          : movePupil(teacher(Pc::One), c.from.className, c.from.name, c.to, false);
    };
    const auto tutor = startHolder(Pc::Two, c.from);
    settle();
    const QMap<QString, QByteArray> before = snapshot(c.from);
    prompter_.prompts.clear();
    // While the tutor saves, again and again, the teacher tries to move the pupil.
    for (int generation = 1; generation <= 5; ++generation) {
      tutor->write(QByteArray("save ") + QByteArray::number(generation) + '\n');
      EXPECT_EQ(move(), ChangeResult::Stopped);
      ASSERT_EQ(answer(*tutor), "saved " + QByteArray::number(generation));
      EXPECT_EQ(snapshot(c.from), before);
    }
    ASSERT_FALSE(prompter_.prompts.isEmpty());
    EXPECT_EQ(prompter_.texts().first(), c.wholeClass
                                             ? classRefused(c.from.className, c.from.name)
                                             : pupilRefused(c.from.name, c.from.className));
    expectWholeIn(c.from, 5);

    // Signed out: the move goes through with the last save.
    tutor->closeWriteChannel();
    ASSERT_TRUE(tutor->waitForFinished(30000));
    settle();
    EXPECT_EQ(move(), ChangeResult::Done);
    expectWholeIn({c.to, c.from.name}, 5);
  }
}

TEST_P(SignedInChangeTest, APupilWhoseTutorDiedIsChangedOnceTheLockCountsAsFree) {
  // The tutor ran on PC 1 and the teacher's tool runs on PC 2. A tutor killed on this machine
  // leaves a lock that is free at once; a lock of another machine is free only once nobody has
  // renewed it for the stale time.
  enum class Lock { KilledHere, ForeignFresh, ForeignStale };
  enum class Change { Move, Rename };
  struct Case {
    const char* what;
    Lock lock;
    Change change;
    QString newName;  // Rename
  };
  const Case cases[] = {
      {"tutor killed, move", Lock::KilledHere, Change::Move, {}},
      {"foreign lock touched a minute ago, rename", Lock::ForeignFresh, Change::Rename, "Bodil"},
      {"foreign lock past the limit, rename", Lock::ForeignStale, Change::Rename, "Bodil"},
      {"tutor killed, rename", Lock::KilledHere, Change::Rename, "Cille"},
      {"foreign lock touched a minute ago, move", Lock::ForeignFresh, Change::Move, {}},
      {"foreign lock past the limit, move", Lock::ForeignStale, Change::Move, {}},
  };
  Place place{"7A", "Anna"};
  int generation = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.lock == Lock::KilledHere) {
      const auto tutor = startHolder(Pc::One, place);
      ++generation;
      tutor->write(QByteArray("save ") + QByteArray::number(generation) + '\n');
      ASSERT_EQ(answer(*tutor), "saved " + QByteArray::number(generation));
      tutor->kill();
      ASSERT_TRUE(tutor->waitForFinished(30000));
    } else {
      writeForeignLock(place, c.lock == Lock::ForeignFresh ? 60 : kPupilLockStaleSeconds + 60);
      settle();
    }
    const QMap<QString, QByteArray> before = snapshot();
    prompter_.prompts.clear();
    const QString otherClass =
        place.className == u"7A" ? QStringLiteral("7B") : QStringLiteral("7A");
    ChangeResult result = ChangeResult::Failed;
    if (c.change == Change::Move) {
      result = movePupil(teacher(Pc::Two), place.className, place.name, otherClass, false);
    } else {
      prompter_.inputs.enqueue(c.newName);
      result = renamePupil(teacher(Pc::Two), place.className, place.name);
    }
    if (c.lock == Lock::ForeignFresh) {
      EXPECT_EQ(result, ChangeResult::Stopped);
      EXPECT_EQ(prompter_.texts(), QStringList{pupilRefused(place.name, place.className)});
      EXPECT_EQ(snapshot(), before);
      expectWholeIn(place, generation);
      continue;
    }
    EXPECT_EQ(result, ChangeResult::Done) << prompter_.texts().join(u'\n').toStdString();
    const Place was = place;
    place = c.change == Change::Move ? Place{otherClass, place.name}
                                     : Place{place.className, c.newName};
    expectWholeIn(place, generation);
    if (c.change == Change::Rename) {
      EXPECT_TRUE(placesOf(was.name).isEmpty());
    }
    settle();
  }
}

INSTANTIATE_STORAGE_TEST_SUITE(SignedInChangeTest);

}  // namespace
}  // namespace fd::admin
