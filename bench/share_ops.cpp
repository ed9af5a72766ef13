// The storage operations that bench/share times on the local disk and on the test share, each
// run in a process of its own with the programs' own library code:
//
//   share_ops school PROGRAM-FOLDER ROOT CLASSES PUPILS
//       a school under ROOT (ROOT/Stat, ROOT/High): CLASSES classes "1A", "1B", ... of PUPILS
//       pupils "Elev 01", ... (password "pw01", ...) with full histories (every exercise, drill
//       and exam text done, key tallies and confusion counts), each class with its six lists and
//       the top 20 of its pupils in Top20.dat; the lists not used by the tutor from the
//       templates in PROGRAM-FOLDER. Written plainly, without syncing: it is the fixture.
//   share_ops config FOLDER ROOT
//       TASTO.INI in FOLDER (a PC's program folder) naming ROOT/Stat and ROOT/High.
//   share_ops sign-in FOLDER CLASS NAME PASSWORD [--barrier FIFO]
//       the sign-in dialog's OK for that pupil, as the tutor runs it (TASTO.INI in FOLDER).
//       With --barrier the process prints "ready" and waits until FIFO is opened for writing,
//       so that many processes sign in at the same moment.
//   share_ops save FOLDER CLASS NAME PASSWORD
//       signs the pupil in (not measured), then the save after the first exercise of the run
//       (all four tables and the class list) and after a later one (the tables it changed and
//       the list); each exercise raises the pupil's score, so the list is rewritten every time.
//   share_ops overview FOLDER PROGRAM-FOLDER CLASS
//       the class overview of TastoTools' overview tab (first level, 13-scale), with the exam
//       settings of PROGRAM-FOLDER.
//
// Every measured operation prints "<phase> ms=<wall time> start=<epoch ms> end=<epoch ms>" on
// standard output and is framed by two access() calls on paths under /fingerdans-share-mark/,
// so that a trace of the process (strace -f) can tell its calls from those of the start-up.
// A prompt shown during a measured operation is a fault of the setup: it is printed and the
// process ends with 1.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>

#include "admin/results/ClassOverview.h"
#include "admin/startup/ExamSettings.h"
#include "common/config/TastoConfig.h"
#include "common/prompts/Prompter.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/PupilTables.h"
#include "common/pupil/SettingsFile.h"
#include "common/text/NumberFormat.h"
#include "common/top20/Top20Entry.h"
#include "common/top20/Top20List.h"
#include "common/top20/Top20Score.h"
#include "common/top20/Top20Templates.h"
#include "tutor/results/ResultSave.h"
#include "tutor/users/SignIn.h"
#include "tutor/users/TutorSession.h"

namespace {

using Clock = std::chrono::steady_clock;

void mark(const char* what, const char* phase) {
  const QByteArray path = QByteArray("/fingerdans-share-mark/") + what + '/' + phase;
  (void)::access(path.constData(), F_OK);
}

// Runs `op` between the marks and prints its times.
template <typename Op>
void measure(const char* phase, Op&& op) {
  const qint64 startEpoch = QDateTime::currentMSecsSinceEpoch();
  mark("begin", phase);
  const auto start = Clock::now();
  op();
  const auto end = Clock::now();
  mark("end", phase);
  const double ms = std::chrono::duration<double, std::milli>(end - start).count();
  std::printf("%s ms=%.3f start=%lld end=%lld\n", phase, ms, static_cast<long long>(startEpoch),
              static_cast<long long>(startEpoch + qint64(ms + 0.5)));
  std::fflush(stdout);
}

int failPrompts(const fd::ScriptedPrompter& prompter) {
  if (prompter.prompts.isEmpty()) {
    return 0;
  }
  for (const auto& prompt : prompter.prompts) {
    std::fprintf(stderr, "share_ops: prompt \"%s\": %s\n", qPrintable(prompt.caption),
                 qPrintable(prompt.text));
  }
  return 1;
}

// ---- The school ----

QString className(int index) {
  return QStringLiteral("%1%2").arg(index / 4 + 1).arg(QChar(u'A' + index % 4));
}

QString pupilName(int index) {
  return QStringLiteral("Elev %1").arg(index, 2, 10, QChar(u'0'));
}

QString pupilPassword(int index) {
  return QStringLiteral("pw%1").arg(index, 2, 10, QChar(u'0'));
}

// Small deterministic numbers, so that every run of the bench meets the same school.
struct Numbers {
  quint32 state;
  int next(int below) {
    state = state * 1664525u + 1013904223u;
    return int((state >> 8) % quint32(below));
  }
};

fd::ResultRecord result(int position, Numbers& numbers) {
  const int speed = 80 + numbers.next(220);
  const double percent = numbers.next(600) / 100.0;
  return {position, QString::number(speed), fd::formatFixed(percent, 2, QLocale(QLocale::Danish)),
          percent};
}

fd::PupilTables history(Numbers& numbers) {
  fd::PupilTables tables;
  for (int p = 1; p <= 114; ++p) {
    tables.resultsA[p] = result(p, numbers);
  }
  for (int p = 1; p <= 80; ++p) {
    tables.resultsB[p] = result(p, numbers);
  }
  for (int k = 1; k < fd::KeyTally::kRecords; ++k) {
    tables.keyTally[k] = {500 + numbers.next(20000), numbers.next(40)};
  }
  for (int r = 1; r <= 36; ++r) {
    for (int c = 1; c <= 36; ++c) {
      tables.confusion.at(r, c) = numbers.next(8) == 0 ? 1 + numbers.next(30) : 0;
    }
  }
  return tables;
}

fd::ResultTable examHistory(Numbers& numbers) {
  fd::ResultTable exam = fd::ResultTable::empty();
  for (int p = 1; p <= 10; ++p) {
    exam[p] = result(p, numbers);
    exam[p + 20] = result(p + 20, numbers);
  }
  return exam;
}

bool writePlain(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

int makeSchool(const QString& programFolder, const QString& root, int classes, int pupils) {
  Numbers numbers{20240601u};
  for (int c = 0; c < classes; ++c) {
    const QString cls = className(c);
    const QString statFolder = root + QStringLiteral("/Stat/") + cls + u'/';
    const QString topFolder = root + QStringLiteral("/High/") + cls + u'/';
    if (!QDir().mkpath(statFolder) || !QDir().mkpath(topFolder)) {
      std::fprintf(stderr, "share_ops: cannot make the folders of class %s\n", qPrintable(cls));
      return 1;
    }
    fd::Top20List list;
    for (int p = 1; p <= pupils; ++p) {
      const fd::PupilFiles files(statFolder, pupilName(p), cls);
      const fd::PupilTables tables = history(numbers);
      const bool written =
          writePlain(statFolder + files.fileName(fd::PupilFile::ResultsA),
                     fd::encodeResultTable(tables.resultsA)) &&
          writePlain(statFolder + files.fileName(fd::PupilFile::ResultsB),
                     fd::encodeResultTable(tables.resultsB)) &&
          writePlain(statFolder + files.fileName(fd::PupilFile::Exam),
                     fd::encodeResultTable(examHistory(numbers))) &&
          writePlain(statFolder + files.fileName(fd::PupilFile::KeyTally),
                     fd::encodeKeyTally(tables.keyTally)) &&
          writePlain(statFolder + files.fileName(fd::PupilFile::Confusion),
                     fd::encodeConfusionCounts(tables.confusion)) &&
          writePlain(statFolder + files.fileName(fd::PupilFile::Settings),
                     fd::formatDefaultSettings(pupilPassword(p), QStringLiteral("No")));
      if (!written) {
        std::fprintf(stderr, "share_ops: cannot write the files of %s\n",
                     qPrintable(files.classFolder() + files.name()));
        return 1;
      }
      fd::enterScoreInList(list, fd::Top20Variant::Tutor, pupilName(p), cls,
                           fd::Top20Score(tables.resultsA, tables.resultsB));
    }
    if (!writePlain(topFolder + fd::kTutorListName.toString(), fd::encodeTop20List(list))) {
      std::fprintf(stderr, "share_ops: cannot write the list of class %s\n", qPrintable(cls));
      return 1;
    }
    fd::copyListTemplates(programFolder, topFolder);
  }
  return 0;
}

// ---- The tutor ----

// The sign-in's dialogs: the pupil types the right password; nothing else may be asked.
class Pupil : public fd::SignInInteraction {
 public:
  explicit Pupil(QString password) : password_(std::move(password)) {}
  QString newPassword(const QString&, const QString&) override {
    unexpected = true;
    return password_;
  }
  std::optional<QString> askPassword(const QString&) override { return password_; }
  QString screenAnswer() override {
    unexpected = true;
    return QStringLiteral("No");
  }
  bool unexpected = false;

 private:
  QString password_;
};

struct Tutor {
  fd::TutorSession session;
  fd::ScriptedPrompter prompter;
  Pupil pupil;
  fd::SignInFlow flow{session, prompter, pupil};

  Tutor(const QString& folder, const QString& password) : session(folder), pupil(password) {}
};

// The tutor as it stands at its sign-in dialog: its configuration read.
bool startTutor(Tutor& tutor) {
  QString problem;
  if (!tutor.session.readConfig(&problem)) {
    std::fprintf(stderr, "share_ops: %s\n", qPrintable(problem));
    return false;
  }
  return true;
}

bool signedIn(const fd::SignInResult& result, const Pupil& pupil) {
  if (result.outcome != fd::SignInResult::Outcome::SignedIn || pupil.unexpected) {
    std::fputs("share_ops: the pupil was not signed in as an existing pupil\n", stderr);
    return false;
  }
  return true;
}

// Blocks until the bench opens the FIFO for writing: every waiting process goes on at once.
bool awaitBarrier(const QString& fifo) {
  std::printf("ready\n");
  std::fflush(stdout);
  const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDONLY);
  if (fd < 0) {
    std::perror("share_ops: barrier");
    return false;
  }
  ::close(fd);
  return true;
}

int signIn(const QStringList& args) {
  Tutor tutor(args[0], args[3]);
  if (!startTutor(tutor)) {
    return 1;
  }
  if (args.size() == 6 && !awaitBarrier(args[5])) {
    return 1;
  }
  fd::SignInResult result;
  measure("sign-in", [&] { result = tutor.flow.ok(args[1], args[2]); });
  return signedIn(result, tutor.pupil) ? failPrompts(tutor.prompter) : 1;
}

// An exercise done better than before: the first result below the highest speed gets one
// character per minute more and no errors, so the score rises and the list changes.
void improve(fd::PupilTables& tables) {
  for (fd::ResultTable* table : {&tables.resultsA, &tables.resultsB}) {
    for (int p = 1; p <= 80; ++p) {
      fd::ResultRecord& record = (*table)[p];
      if (record.speed() < 999) {
        record = {p, QString::number(record.speed() + 1), QStringLiteral("0,00"), 0.0};
        tables.keyTally[1 + p % 36].keystrokes += 120;
        tables.confusion.at(1 + p % 36, 1 + (p + 7) % 36) += 1;
        return;
      }
    }
  }
}

int save(const QStringList& args) {
  Tutor tutor(args[0], args[3]);
  if (!startTutor(tutor)) {
    return 1;
  }
  const fd::SignInResult result = tutor.flow.ok(args[1], args[2]);
  if (!signedIn(result, tutor.pupil)) {
    return 1;
  }
  const fd::SignedInPupil& pupil = *result.pupil;
  fd::PupilTables tables = pupil.tables;
  fd::ResultSave saving(tutor.prompter, {});
  improve(tables);
  measure("save-first", [&] { saving.saveAfterExercise(pupil.files, tables, pupil.top20Folder); });
  improve(tables);
  measure("save-later", [&] { saving.saveAfterExercise(pupil.files, tables, pupil.top20Folder); });
  return failPrompts(tutor.prompter);
}

// ---- The administration tool ----

int overview(const QStringList& args) {
  const std::optional<fd::TastoConfig> config =
      fd::readConfig(QDir(args[0]).filePath(QString::fromLatin1(fd::kConfigFileName)));
  if (!config) {
    std::fputs("share_ops: no TASTO.INI\n", stderr);
    return 1;
  }
  fd::ScriptedPrompter prompter;
  const fd::admin::ExamSettings exam = fd::admin::loadExamSettings(args[1], prompter);
  const QString cls = args[2];
  fd::admin::ClassOverview built;
  measure("overview", [&] {
    built = fd::admin::buildClassOverview(config->statisticsFolder() + cls + u'/', cls,
                                          fd::admin::OverviewLevel::Beginner,
                                          fd::admin::GradingScale::Ka13, exam);
  });
  if (built.pupils.isEmpty() || !built.brokenFiles.isEmpty()) {
    std::fputs("share_ops: the overview found no pupils, or damaged files\n", stderr);
    return 1;
  }
  return failPrompts(prompter);
}

int usage() {
  std::fputs(
      "usage: share_ops school PROGRAM-FOLDER ROOT CLASSES PUPILS\n"
      "       share_ops config FOLDER ROOT\n"
      "       share_ops sign-in FOLDER CLASS NAME PASSWORD [--barrier FIFO]\n"
      "       share_ops save FOLDER CLASS NAME PASSWORD\n"
      "       share_ops overview FOLDER PROGRAM-FOLDER CLASS\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList all = app.arguments();
  if (all.size() < 2) {
    return usage();
  }
  const QString command = all[1];
  const QStringList args = all.mid(2);
  try {
    if (command == u"school" && args.size() == 4) {
      return makeSchool(args[0], args[1], args[2].toInt(), args[3].toInt());
    }
    if (command == u"config" && args.size() == 2) {
      return fd::writeConfig(QDir(args[0]).filePath(QString::fromLatin1(fd::kConfigFileName)),
                             args[1] + QStringLiteral("/Stat"), args[1] + QStringLiteral("/High"),
                             true, true)
                 ? 0
                 : 1;
    }
    if (command == u"sign-in" &&
        (args.size() == 4 || (args.size() == 6 && args[4] == u"--barrier"))) {
      return signIn(args);
    }
    if (command == u"save" && args.size() == 4) {
      return save(args);
    }
    if (command == u"overview" && args.size() == 3) {
      return overview(args);
    }
  } catch (const fd::ProgramEnd& end) {
    std::fprintf(stderr, "share_ops: the program ended (%d)\n", end.exitCode);
    return 1;
  }
  return usage();
}
