// Something other than a data file in a data file's place: a pipe, a link to an endless device,
// a huge sparse file, a folder, a link to nothing. Every reader the programs use must give up at
// once, say which file is wrong where it says anything, and leave the entry as it found it.
// One table: each reader kind below meets each malformation. A new reader is one more row of
// kReaders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "common/config/IniFile.h"
#include "common/config/TastoConfig.h"
#include "common/fs/FileIo.h"
#include "common/prompts/Prompter.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/top20/Top20File.h"
#include "tests/e2e/XSession.h"

namespace fd {
namespace {

using namespace std::chrono_literals;

// A reader that takes longer than this is taken to hang.
constexpr auto kPromptly = 30s;

// ---- Malformations ----

struct Malformation {
  const char* name;
  std::function<bool(const QString& path)> make;
  // What readWholeFile says about it when it may read `maxBytes`.
  std::function<QString(const QString& path, qint64 maxBytes)> problem;
};

QString notRegular(const QString& path, qint64) {
  return path + QStringLiteral(" er ikke en almindelig fil og kan ikke læses.");
}

constexpr qint64 k4GiB = qint64(4) << 30;

const Malformation kMalformations[] = {
    {"Fifo", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
     notRegular},
    // Readers that look for files through a folder listing see a link but not what it leads to.
    {"LinkToFifo",
     [](const QString& p) {
       const QString pipe = p + QStringLiteral(".pipe");
       return ::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0 && QFile::link(pipe, p);
     },
     notRegular},
    {"LinkToDevZero", [](const QString& p) { return QFile::link(QStringLiteral("/dev/zero"), p); },
     notRegular},
    // Holes only: it takes no room on the disk.
    {"SparseFile4GiB",
     [](const QString& p) {
       QFile file(p);
       return file.open(QIODevice::WriteOnly) && file.resize(k4GiB);
     },
     [](const QString& p, qint64 maxBytes) {
       return QStringLiteral("Filen %1 er for stor til at blive læst (%2 byte, højst %3).")
           .arg(p)
           .arg(k4GiB)
           .arg(maxBytes);
     }},
    {"Folder", [](const QString& p) { return QDir().mkdir(p); }, notRegular},
    {"DanglingLink", [](const QString& p) { return QFile::link(p + QStringLiteral(".gone"), p); },
     [](const QString& p, qint64) { return QStringLiteral("Filen %1 findes ikke.").arg(p); }},
};

// ---- Readers ----

struct Reading {
  bool finished = true;  // false: it did not end in time (a process, killed)
  bool refused = false;  // it used no data from the entry
  QStringList said;      // the messages it gave, or its error output
};

struct Reader {
  const char* name;
  const char* fileName;
  // Makes what the reader needs besides the file, in `folder` (ends with "/").
  std::function<void(const QString& folder)> setUp;
  std::function<Reading(const QString& folder, const QString& path)> read;
  // When set, what the reader says is readWholeFile's problem with this cap, word for word.
  qint64 problemCap = 0;
  bool needsX = false;
};

Reading pupilTables(const QString& folder, const QString&) {
  ScriptedPrompter prompter;
  Reading r;
  try {
    openPupilTables(PupilFiles(folder, QStringLiteral("Anna"), QStringLiteral("7A")), true,
                    prompter);
  } catch (const ProgramEnd&) {
    r.refused = true;
  }
  r.said = prompter.texts();
  return r;
}

// A program of the build folder run in `folder`; killed when it takes too long. Standard input
// is closed, so a program waiting for it would end instead. Its error output is what it said.
Reading runProgram(
    const QString& program, const QStringList& args, const QString& folder,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
    const std::function<void()>& whileRunning = {}) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(folder);
  process.start(QStringLiteral(FINGERDANS_PROGRAM_DIR "/") + program, args);
  process.closeWriteChannel();
  Reading r;
  if (!process.waitForStarted()) {
    r.said.append(QStringLiteral("not started"));
    return r;
  }
  if (whileRunning) {
    whileRunning();
  }
  if (!process.waitForFinished(int(std::chrono::milliseconds(kPromptly).count()))) {
    process.kill();
    process.waitForFinished();
    r.finished = false;
    return r;
  }
  r.refused = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 1;
  const QString err = QString::fromUtf8(process.readAllStandardError()).trimmed();
  if (!err.isEmpty()) {
    r.said.append(err);
  }
  return r;
}

// The game's start reads the word list: under a private X server its message must come up at
// once; Enter on it ends the game.
Reading gameStart(const QString& folder, const QString&) {
  XSession x;
  if (!x.start()) {
    return {false, false, {QStringLiteral("Xvfb did not start")}};
  }
  Reading r =
      runProgram(QStringLiteral("Bogstavregn"),
                 {QStringLiteral(" Bogstavregn "), QStringLiteral("0"), QStringLiteral("Anna"),
                  QStringLiteral("7A"), QStringLiteral("TASTO.INI")},
                 folder, x.environment(), [&x] {
                   const QString box = x.waitForWindow(QStringLiteral("Fejl"));
                   if (!box.isEmpty()) {
                     x.keys(box, {QStringLiteral("Return")});
                   }
                 });
  // The message box names the word list; its text is not visible from here. The error output
  // holds only the platform's notes.
  r.said.clear();
  return r;
}

void writeFile(const QString& path, const QByteArray& bytes) {
  ASSERT_TRUE(writeFileAtomically(path, bytes));
}

const Reader kReaders[] = {
    {"AnyFile", "data.dat", nullptr,
     [](const QString&, const QString& path) {
       QString problem;
       const auto bytes = readWholeFile(path, kDefaultMaxFileBytes, &problem);
       return Reading{true, !bytes, {problem}};
     },
     kDefaultMaxFileBytes},
    {"PupilResultTable", "Anna£7A.Fjl",
     [](const QString& folder) {
       ASSERT_TRUE(
           createPupilFiles(PupilFiles(folder, QStringLiteral("Anna"), QStringLiteral("7A")),
                            QByteArray("settings\r\n")));
     },
     pupilTables},
    {"Top20ListAtTheSave", "Top20.dat", nullptr,
     [](const QString& folder, const QString&) {
       Top20FileOptions options;
       options.waitBeforeRetry = [] {};
       const Top20FileOutcome out =
           enterScore(folder, QStringLiteral("Top20.dat"), Top20Variant::Tutor,
                      QStringLiteral("Anna"), QStringLiteral("7A"), 500, options);
       return Reading{true, out.status != Top20FileStatus::Ok, {}};
     }},
    {"Top20ListWindow", "Top20.dat", nullptr,
     [](const QString&, const QString& path) {
       return Reading{true, readList(path).status != Top20FileStatus::Ok, {}};
     }},
    {"Configuration", "TASTO.INI", nullptr,
     [](const QString&, const QString& path) {
       return Reading{true, !readConfig(path), {}};
     }},
    {"IniFile", "TastoTools.ini", nullptr,
     [](const QString&, const QString& path) {
       return Reading{true, !IniFile::load(path), {}};
     }},
    {"DataTool", "Anna£7A.fjl", nullptr,
     [](const QString& folder, const QString& path) {
       return runProgram(QStringLiteral("fingerdans-data"), {QStringLiteral("show"), path}, folder);
     },
     kMaxRecordFileBytes},
    {"GameWordList", "Tumle.txt",
     [](const QString& folder) {
       writeFile(folder + QStringLiteral("Tasto"), "");
       writeFile(folder + QStringLiteral("TASTO.INI"),
                 "STATISTIK=" + QFile::encodeName(folder) +
                     "\r\nHIGHSCORE=" + QFile::encodeName(folder) + "\r\n");
     },
     gameStart, 0, true},
};

// ---- The table ----

// What lstat sees of an entry: its type, size and where a link leads.
QString fingerprint(const QString& path) {
  struct stat info {};
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
    return QStringLiteral("nothing");
  }
  return QStringLiteral("%1 %2 %3")
      .arg(info.st_mode & S_IFMT)
      .arg(qint64(info.st_size))
      .arg(QFile::symLinkTarget(path));
}

// Runs the reader in a thread. A reader stuck opening a pipe is let go by opening the pipe's
// other end, so a fault fails the test instead of hanging it.
Reading readInTime(const Reader& reader, const QString& folder, const QString& path, bool* inTime) {
  std::packaged_task<Reading()> task([&] { return reader.read(folder, path); });
  std::future<Reading> done = task.get_future();
  std::thread thread(std::move(task));
  *inTime = done.wait_for(kPromptly) == std::future_status::ready;
  while (done.wait_for(100ms) != std::future_status::ready) {
    const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) {
      ::close(writer);
    }
  }
  thread.join();
  return done.get();
}

class MalformedFileTest : public ::testing::TestWithParam<std::tuple<std::size_t, std::size_t>> {};

TEST_P(MalformedFileTest, RefusedAtOnceNamingTheFileAndLeftAsItWas) {
  const Reader& reader = kReaders[std::get<0>(GetParam())];
  const Malformation& malformation = kMalformations[std::get<1>(GetParam())];
  if (reader.needsX) {
    for (const char* tool : {"Xvfb", "xdotool"}) {
      if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
        GTEST_SKIP() << tool << " is not installed; this reader is a program with a window";
      }
    }
  }
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.path() + u'/';
  if (reader.setUp) {
    reader.setUp(folder);
  }
  const QString path = folder + QString::fromUtf8(reader.fileName);
  QFile::remove(path);
  ASSERT_TRUE(malformation.make(path));
  const QString before = fingerprint(path);
  const QStringList entriesBefore =
      QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

  bool inTime = false;
  const Reading reading = readInTime(reader, folder, path, &inTime);

  EXPECT_TRUE(inTime && reading.finished) << "the reader did not give up at once";
  EXPECT_TRUE(reading.refused);
  for (const QString& said : reading.said) {
    EXPECT_TRUE(said.contains(path)) << said.toStdString();
  }
  if (reader.problemCap) {
    EXPECT_EQ(reading.said, QStringList{malformation.problem(path, reader.problemCap)});
  }
  EXPECT_EQ(fingerprint(path), before);
  // No lock or temporary file left behind, nothing made in the entry's place.
  EXPECT_EQ(
      QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
      entriesBefore);
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<std::size_t, std::size_t>>& info) {
  return std::string(kReaders[std::get<0>(info.param)].name) + "_" +
         kMalformations[std::get<1>(info.param)].name;
}

INSTANTIATE_TEST_SUITE_P(Table, MalformedFileTest,
                         ::testing::Combine(::testing::Range(std::size_t(0), std::size(kReaders)),
                                            ::testing::Range(std::size_t(0),
                                                             std::size(kMalformations))),
                         caseName);

}  // namespace
}  // namespace fd
