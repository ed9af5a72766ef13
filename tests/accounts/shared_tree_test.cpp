// Many accounts on one storage tree: the pupils' and the teachers' programs run as real
// processes under user and group ids of their own (setpriv; no accounts are made), root's as
// root, in a tree set up the way README.md ("One storage tree for the whole school") tells the
// school's IT person to. On the local disk every file and folder the programs make must then
// belong to the tree's group, with the group's rights, whatever the umask. On the test share the
// share decides the rights; the accounts must still meet in one tree there.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "common/pupil/PupilLock.h"
#include "common/top20/Top20File.h"
#include "common/top20/Top20Templates.h"
#include "support/TestStorage.h"

namespace fd {
namespace {

using namespace Qt::StringLiterals;
using test::Pc;
using test::StorageKind;

// The school's two groups, and its people as ids that no account on the machine has. Each
// person's primary group is one of their own, as a user's private group is: only the tree's
// set-group-ID bit can give what they make the pupils' group.
constexpr gid_t kElever = 64300;   // every pupil and teacher
constexpr gid_t kLaerere = 64310;  // the teachers

struct Account {
  uid_t uid;
  std::vector<gid_t> groups;  // the primary group first
};
const Account kRoot{0, {0}};
const Account kPupilA{64301, {64301, kElever}};
const Account kPupilB{64302, {64302, kElever}};
const Account kTeacher{64303, {64303, kElever, kLaerere}};

const QString kHelpers = QStringLiteral(FINGERDANS_TEST_BIN_DIR);
const QString kAccessCode = u"Skolekode"_s;

struct TreeCase {
  StorageKind kind;
  mode_t umask;  // of every program the test starts, root's included
};

std::string caseName(const TreeCase& tree) {
  return test::storageName(tree.kind) + (tree.umask == 022 ? "Umask022" : "Umask077");
}

void PrintTo(const TreeCase& tree, std::ostream* os) {
  *os << caseName(tree);
}

struct Finished {
  int code = -1;
  QString out;
  QString err;
};

std::string shown(const Finished& run) {
  return QStringLiteral("exit %1, out: %2, err: %3")
      .arg(run.code)
      .arg(run.out, run.err)
      .toStdString();
}

mode_t modeOf(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// What lies in `folder` besides `expected`: locks, lock folders made ready, temporary files.
std::string leftIn(const QString& folder, const QStringList& expected) {
  QStringList entries =
      QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& name : expected) {
    entries.removeAll(name);
  }
  return entries.join(u' ').toStdString();
}

QStringList listNames() {
  QStringList names;
  for (const QStringView name : kTop20ListNames) {
    names << name.toString();
  }
  return names;
}

class SharedTree : public ::testing::TestWithParam<TreeCase> {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) {
      GTEST_SKIP() << "needs root, to start the programs as other user and group ids";
    }
    setpriv_ = QStandardPaths::findExecutable(u"setpriv"_s);
    if (setpriv_.isEmpty()) {
      GTEST_SKIP() << "setpriv (util-linux) is not installed";
    }
    storage_ = std::make_unique<test::StorageFolder>(GetParam().kind);
    if (!storage_->ok()) {
      GTEST_SKIP() << storage_->why().toStdString();
    }
    ASSERT_TRUE(school_.isValid());
    // The folders above the tree and the program folders are open to every account, as /mnt
    // and /opt are.
    ASSERT_EQ(::chmod(QFile::encodeName(school_.path()).constData(), 0755), 0);
    if (local()) {
      ASSERT_EQ(::chmod(QFile::encodeName(storage_->path()).constData(), 0755), 0);
    }
    for (const Pc pc : pcs()) {
      ASSERT_NO_FATAL_FAILURE(installPrograms(programFolder(pc)));
    }

    // README.md, "One storage tree for the whole school", step by step.
    // 1. The groups: the accounts above; setpriv gives each program its ids and groups.
    // 2. The two folders, owned by the pupils' group, open to it alone, with the set-group-ID
    //    bit. On the share the mount's options stand for chgrp and chmod.
    ASSERT_EQ(run(kRoot, u"mkdir"_s, {u"-p"_s, stat(), high()}).code, 0);
    if (local()) {
      ASSERT_EQ(run(kRoot, u"chgrp"_s, {QString::number(kElever), stat(), high()}).code, 0);
      ASSERT_EQ(run(kRoot, u"chmod"_s, {u"2770"_s, stat(), high()}).code, 0);
    } else {
      // The share's client on the other PC may show a folder made elsewhere as missing for up to
      // a second; the IT person runs Setup there later than that.
      std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    }
    for (const Pc pc : pcs()) {
      // 3. Setup's save, as root in the program folder, on every machine: TASTO.INI and the six
      //    empty lists.
      const Finished setup =
          run(kRoot, kHelpers + u"/setup_save"_s, {stat(pc), high(pc)}, {}, programFolder(pc));
      ASSERT_EQ(setup.code, 0) << shown(setup);
      // 4. The teachers may replace TastoTools.ini; root sets the school's access code.
      ASSERT_EQ(run(kRoot, u"chgrp"_s, {QString::number(kLaerere), programFolder(pc)}).code, 0);
      ASSERT_EQ(run(kRoot, u"chmod"_s, {u"2775"_s, programFolder(pc)}).code, 0);
      const Finished code = run(kRoot, QStringLiteral(FINGERDANS_PROGRAM_DIR "/fingerdans-data"),
                                {u"admin-code"_s, programFolder(pc)}, kAccessCode.toUtf8() + '\n');
      ASSERT_EQ(code.code, 0) << shown(code);
    }

    // Pupil A's tutor makes class 7A and Anna on PC 1; pupil B's makes Bo in it on PC 2.
    ASSERT_TRUE(signsIn(kPupilA, Pc::One, u"Anna"_s, u"anna1"_s));
    ASSERT_TRUE(signsIn(kPupilB, Pc::Two, u"Bo"_s, u"bo2"_s));
  }

  bool local() const { return GetParam().kind == StorageKind::LocalDisk; }
  // One machine on the local disk; two on the share, each with its own program folder.
  std::vector<Pc> pcs() const {
    return local() ? std::vector<Pc>{Pc::One} : std::vector<Pc>{Pc::One, Pc::Two};
  }
  QString programFolder(Pc pc) const {
    return school_.path() +
           (local() || pc == Pc::One ? u"/pc1/fingerdans"_s : u"/pc2/fingerdans"_s);
  }
  QString stat(Pc pc = Pc::One) const { return storage_->path(pc) + u"/Stat"_s; }
  QString high(Pc pc = Pc::One) const { return storage_->path(pc) + u"/High"_s; }
  QString serverFolder(const QString& below) const { return storage_->serverPath() + u'/' + below; }

  // A program folder as the package installs it, as far as the programs here need one: the
  // list templates that the tutor copies into a new class.
  void installPrograms(const QString& folder) {
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& made : {QFileInfo(folder).path(), folder}) {
      ASSERT_EQ(::chmod(QFile::encodeName(made).constData(), 0755), 0);
    }
    for (const QStringView list : kTop20ListNames) {
      const QString name = top20TemplateName(list);
      ASSERT_TRUE(
          QFile::copy(QStringLiteral(FINGERDANS_PROGRAM_DIR "/") + name, folder + u'/' + name));
      ASSERT_EQ(::chmod(QFile::encodeName(folder + u'/' + name).constData(), 0644), 0);
    }
  }

  // Starts `program` as `account`, with the case's umask, in `folder` when one is given.
  std::unique_ptr<QProcess> start(const Account& account, const QString& program,
                                  const QStringList& args, const QString& folder = {}) {
    auto process = std::make_unique<QProcess>();
    process->setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, school_.path());
    environment.remove(u"XDG_RUNTIME_DIR"_s);
    process->setProcessEnvironment(environment);
    const mode_t mask = GetParam().umask;
    process->setChildProcessModifier([mask] { ::umask(mask); });
    if (account.uid == 0) {
      process->start(program, args);
      return process;
    }
    QStringList groups;
    for (const gid_t group : account.groups) {
      groups << QString::number(group);
    }
    process->start(
        setpriv_,
        QStringList{u"--reuid=%1"_s.arg(account.uid), u"--regid=%1"_s.arg(account.groups.front()),
                    u"--groups="_s + groups.join(u','), u"--inh-caps=-all"_s, program} +
            args);
    return process;
  }

  static Finished finish(QProcess& process) {
    Finished done;
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit) {
      done.code = process.exitCode();
    }
    done.out = QString::fromUtf8(process.readAllStandardOutput());
    done.err = QString::fromUtf8(process.readAllStandardError());
    return done;
  }

  Finished run(const Account& account, const QString& program, const QStringList& args,
               const QByteArray& input = {}, const QString& folder = {}) {
    const std::unique_ptr<QProcess> process = start(account, program, args, folder);
    process->write(input);
    process->closeWriteChannel();
    return finish(*process);
  }

  // The tutor of `account` on `pc`: the start checks and the sign-in of `name` in class 7A,
  // made when missing, then at once the end of the run with its save.
  Finished signIn(const Account& account, Pc pc, const QString& name, const QString& password,
                  const QStringList& speed = {}) {
    return run(account, kHelpers + u"/tutor_pupil"_s,
               QStringList{u"sign-in"_s, programFolder(pc), u"7a"_s, name, password} + speed);
  }

  // The sign-in went through and the tutor holds the pupil's lock.
  ::testing::AssertionResult signsIn(const Account& account, Pc pc, const QString& name,
                                     const QString& password, const QStringList& speed = {}) {
    const Finished tutor = signIn(account, pc, name, password, speed);
    if (tutor.code == 0 && tutor.out == u"signed in\nlocked\n") {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << name.toStdString() << ": " << shown(tutor);
  }

  // On the local disk, every folder of the tree is the pupils' group's with the set-group-ID
  // bit (2770), and every file is the group's to read and write (0660). Whatever breaks the
  // rule is listed, with its mode and group.
  void expectTheGroupsRights() const {
    if (!local()) {
      return;
    }
    QStringList off;
    const auto look = [&](const QString& path) {
      struct stat info {};
      if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return;  // gone since the listing
      }
      const bool folder = S_ISDIR(info.st_mode);
      const mode_t wanted = folder ? 02770 : 0660;
      if ((!folder && !S_ISREG(info.st_mode)) || (info.st_mode & 07777) != wanted ||
          info.st_gid != kElever) {
        off << u"%1 %2 group %3"_s.arg(QDir(storage_->path()).relativeFilePath(path))
                   .arg(info.st_mode & 07777, 4, 8, QChar(u'0'))
                   .arg(info.st_gid);
      }
    };
    for (const QString& root : {stat(), high()}) {
      look(root);
      QDirIterator below(root,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
      while (below.hasNext()) {
        look(below.next());
      }
    }
    EXPECT_EQ(off.join(u'\n').toStdString(), "");
  }

  QString setpriv_;
  std::unique_ptr<test::StorageFolder> storage_;
  QTemporaryDir school_;
};

// The README's recipe itself, made in SetUp: root's Setup leaves TASTO.INI readable by every
// account and the lists in the tree, a pupil's tutor makes a class in the tree root prepared,
// and every pupil signs in again on either machine with the password they chose.
TEST_P(SharedTree, PupilsMakeAClassInTheTreeRootPrepared) {
  for (const Pc pc : pcs()) {
    EXPECT_EQ(modeOf(programFolder(pc) + u"/TASTO.INI"_s), mode_t(0644));
  }
  EXPECT_EQ(leftIn(serverFolder(u"High"_s), listNames()), "7A");
  EXPECT_EQ(leftIn(serverFolder(u"High/7A"_s), listNames()), "");
  if (local()) {
    for (const QString& folder : {stat() + u"/7A"_s, high() + u"/7A"_s}) {
      struct stat info {};
      ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
      EXPECT_EQ(info.st_uid, kPupilA.uid) << folder.toStdString();
    }
  }
  EXPECT_TRUE(signsIn(kPupilA, Pc::Two, u"Anna"_s, u"anna1"_s));
  EXPECT_TRUE(signsIn(kPupilB, Pc::One, u"Bo"_s, u"bo2"_s));
  expectTheGroupsRights();
}

// Four pupils on pupil A's account on PC 1 and four on pupil B's on PC 2 enter three scores each
// into their class's list at the same moment: every pupil stands on it once, with the last
// score, and nothing is left beside the lists.
TEST_P(SharedTree, TwoAccountsEnterTheSameClassListAtOnce) {
  constexpr int kPupils = 8;
  constexpr int kTop = 3000;
  std::vector<std::unique_ptr<QProcess>> writers;
  for (int p = 1; p <= kPupils; ++p) {
    const bool first = p <= kPupils / 2;
    QStringList args{high(first ? Pc::One : Pc::Two) + u"/7A"_s, u"elev%1"_s.arg(p), u"7a"_s};
    for (int s = 2; s >= 0; --s) {
      args << QString::number(kTop - s * 100 + p);
    }
    writers.push_back(start(first ? kPupilA : kPupilB, kHelpers + u"/top20_writer"_s, args));
  }
  for (const auto& writer : writers) {
    const Finished done = finish(*writer);
    EXPECT_EQ(done.code, 0) << shown(done);
  }
  const Top20ReadOutcome read = readList(high() + u"/7A/Top20.dat"_s);
  ASSERT_EQ(read.status, Top20FileStatus::Ok);
  ASSERT_EQ(read.list.entries.size(), kPupils);
  for (int i = 0; i < kPupils; ++i) {
    const int p = kPupils - i;  // highest first
    EXPECT_EQ(read.list.entries[i].name.toStdString(), "ELEV" + std::to_string(p));
    EXPECT_EQ(read.list.entries[i].points, kTop + p);
  }
  EXPECT_EQ(leftIn(serverFolder(u"High/7A"_s), listNames()), "");
  expectTheGroupsRights();
}

// A teacher reads both pupils' passwords and files and gives Bo a new password; Bo's tutor then
// reads the file the teacher wrote, and replaces it with its own at the sign-in.
TEST_P(SharedTree, ATeacherReadsBothPupilsAndChangesAPassword) {
  const QString classFolder = stat() + u"/7A"_s;
  const Finished list =
      run(kTeacher, kHelpers + u"/admin_teacher"_s, {u"passwords"_s, classFolder});
  EXPECT_EQ(list.code, 0) << shown(list);
  EXPECT_EQ(list.out.toStdString(), "Anna:  --> anna1\nBo:  --> bo2\n");
  const Finished results = run(kTeacher, kHelpers + u"/admin_teacher"_s,
                               {u"results"_s, classFolder, u"7A"_s, u"Anna"_s, u"Bo"_s});
  EXPECT_EQ(results.code, 0) << shown(results);
  EXPECT_EQ(results.out.toStdString(), "Anna read\nBo read\n");

  const Finished change = run(kTeacher, kHelpers + u"/admin_teacher"_s,
                              {u"password"_s, classFolder, u"7A"_s, u"Bo"_s, u"nyt3"_s});
  ASSERT_EQ(change.code, 0) << shown(change);
  EXPECT_TRUE(signsIn(kPupilB, Pc::Two, u"Bo"_s, u"nyt3"_s));
  expectTheGroupsRights();
}

// Root's access code, and the teacher's save of a class's limits after it, leave TastoTools.ini
// in the program folder where every pupil's tutor can check the code against it.
TEST_P(SharedTree, EveryPupilsTutorChecksTheCodeTheTeachersKeep) {
  const auto check = [&](const Account& pupil, const QString& code) {
    return run(pupil, kHelpers + u"/tutor_pupil"_s, {u"admin-code"_s, programFolder(Pc::One), code})
        .out.toStdString();
  };
  EXPECT_EQ(check(kPupilA, kAccessCode), "accepted\n");
  const Finished limits = run(kTeacher, kHelpers + u"/admin_teacher"_s,
                              {u"limits"_s, programFolder(Pc::One), u"7A"_s, u"55"_s});
  ASSERT_EQ(limits.code, 0) << shown(limits);
  for (const Account& pupil : {kPupilA, kPupilB}) {
    EXPECT_EQ(check(pupil, kAccessCode), "accepted\n");
    EXPECT_EQ(check(pupil, u"forkert"_s), "refused\n");
  }
  EXPECT_EQ(modeOf(programFolder(Pc::One) + u"/TastoTools.ini"_s), mode_t(0644));
}

// Pupil A's tutor is killed while Anna is signed in, and leaves her lock. Anna signs in again
// on PC 2 on pupil B's account: that tutor takes the lock over at once (its holder ended on this
// machine), saves Anna's results over the files A's account made, and lets the lock go at its
// end.
TEST_P(SharedTree, AnotherAccountTakesOverTheLockOfAKilledTutor) {
  const std::unique_ptr<QProcess> killed =
      start(kPupilA, kHelpers + u"/tutor_pupil"_s,
            {u"sign-in"_s, programFolder(Pc::One), u"7a"_s, u"Anna"_s, u"anna1"_s});
  QByteArray said;
  while (said.count('\n') < 2 && killed->waitForReadyRead(30000)) {
    said += killed->readAllStandardOutput();
  }
  ASSERT_EQ(said, "signed in\nlocked\n") << killed->readAllStandardError().toStdString();
  // Looked at on the server: a share client may show a removed folder for a moment.
  const QString lock = pupilLockPath(serverFolder(u"Stat/7A"_s), u"Anna"_s, u"7A"_s);
  ASSERT_TRUE(QFileInfo(lock).isDir());
  expectTheGroupsRights();  // the lock folder and its holder file too
  killed->kill();
  ASSERT_TRUE(killed->waitForFinished(10000));
  ASSERT_TRUE(QFileInfo(lock).isDir());

  EXPECT_TRUE(signsIn(kPupilB, Pc::Two, u"Anna"_s, u"anna1"_s, {u"150"_s}));
  EXPECT_FALSE(QFileInfo::exists(lock));
  QStringList pupilFiles;
  for (const QString& name : {u"Anna"_s, u"Bo"_s}) {
    for (const char* marker : {"£", "#", "§", "&", "@", "$"}) {
      pupilFiles << name + QString::fromUtf8(marker) + u"7A.Fjl"_s;
    }
  }
  EXPECT_EQ(leftIn(serverFolder(u"Stat/7A"_s), pupilFiles), "");
  const Top20ReadOutcome read = readList(high() + u"/7A/Top20.dat"_s);
  ASSERT_EQ(read.status, Top20FileStatus::Ok);
  ASSERT_EQ(read.list.entries.size(), 1);
  EXPECT_EQ(read.list.entries[0].name.toStdString(), "ANNA");
  expectTheGroupsRights();
}

INSTANTIATE_TEST_SUITE_P(Accounts, SharedTree,
                         ::testing::Values(TreeCase{StorageKind::LocalDisk, 022},
                                           TreeCase{StorageKind::LocalDisk, 077},
                                           TreeCase{StorageKind::Share, 077}),
                         [](const ::testing::TestParamInfo<TreeCase>& param) {
                           return caseName(param.param);
                         });

}  // namespace
}  // namespace fd
