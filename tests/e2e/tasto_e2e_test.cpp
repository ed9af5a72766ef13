// The whole product on a real X server: the first run's storage dialog, a new class and pupil
// with a password, one exercise typed with two wrong keys, the result dialog, the end of the
// program, and the files it leaves.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <memory>

#include "common/fs/FileIo.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/PupilLock.h"
#include "common/text/Cp1252.h"
#include "common/text/NumberFormat.h"
#include "common/text/TextLines.h"
#include "common/top20/Top20List.h"
#include "tests/e2e/XSession.h"

namespace fd {
namespace {

using Tasto = XServerTest;

TEST_F(Tasto, FirstRunSignInOneExerciseAndTheFilesItLeaves) {
  // A program folder of its own: the tutor and its installation data.
  QTemporaryDir dir;
  const QString program = dir.path() + QStringLiteral("/Tasto/");
  ASSERT_TRUE(QDir().mkpath(program));
  const QString failed =
      copyProgramFolder(program, {"Tasto", "Bogstavregn", "libfingerdans_sound.so"});
  ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();

  QProcess tasto;
  tasto.setProcessEnvironment(x.environment());
  tasto.setWorkingDirectory(program);
  tasto.start(program + QStringLiteral("Tasto"), {});
  ASSERT_TRUE(tasto.waitForStarted());

  QString w = x.waitForWindow(QStringLiteral("^Velkommen"));
  ASSERT_FALSE(w.isEmpty()) << "no welcome dialog";
  x.keys(w, {"Return"});
  w = x.waitForWindow(QStringLiteral("^Hvor skal der gemmes"));
  ASSERT_FALSE(w.isEmpty()) << "no storage dialog";
  x.keys(w, {"alt+g"});
  w = x.waitForWindow(QStringLiteral("^Konfiguration gemt"));
  ASSERT_FALSE(w.isEmpty()) << "storage not saved";
  x.keys(w, {"Return"});

  w = x.waitForWindow(QStringLiteral("^Indtast navn og klasse"));
  ASSERT_FALSE(w.isEmpty()) << "no sign-in dialog";
  // Up to the first sound the tutor runs without the audio libraries and the network module
  // they bring; the sound module comes with the first wrong key.
  const QString maps = QStringLiteral("/proc/%1/maps").arg(tasto.processId());
  const QByteArray mappedAtSignIn = readWholeFile(maps).value_or("");
  ASSERT_TRUE(mappedAtSignIn.contains("libQt6Widgets"));
  for (const char* library :
       {"libQt6Multimedia", "libQt6Network", "libpulse", "libfingerdans_sound"}) {
    EXPECT_FALSE(mappedAtSignIn.contains(library)) << library;
  }
  x.type(w, QStringLiteral("7a"));
  x.keys(w, {"Return"});
  x.type(w, QStringLiteral("Anna Bo"));
  x.keys(w, {"Return", "Return"});
  // A new class and a new pupil: a message and two questions, each answered with Enter (Yes).
  for (const char* title :
       {"^Ny klasse", "Highscorefilerne blev ikke fundet", "Navn ikke fundet"}) {
    w = x.waitForWindow(QString::fromLatin1(title));
    ASSERT_FALSE(w.isEmpty()) << "no window " << title;
    x.keys(w, {"Return"});
  }
  w = x.waitForWindow(QStringLiteral("^Indtast password"));
  ASSERT_FALSE(w.isEmpty()) << "no new-password dialog";
  x.type(w, QStringLiteral("hemmelig"));
  x.keys(w, {"Return"});
  x.type(w, QStringLiteral("hemmelig"));
  x.keys(w, {"Return"});

  // The main window with the A page; its OK button has the focus: row 0, series 1.
  w = x.waitForWindow(QStringLiteral("^Fingerdans$"));
  ASSERT_FALSE(w.isEmpty());
  // Signed in: the pupil's lock tells the teacher's tool to leave the files alone.
  const QString classFolder = program + QStringLiteral("Stat/7A/");
  EXPECT_TRUE(isPupilLocked(classFolder, QStringLiteral("Anna Bo"), QStringLiteral("7A")));
  QThread::msleep(500);
  x.keys(w, {"space"});
  QThread::msleep(500);

  const QStringList lines =
      decodeLines(splitLines(readWholeFile(program + QStringLiteral("OevelseA.Txt")).value()));
  int characters = 0;
  for (int i = 1; i <= 5; ++i) {
    const QString line = lines.at(i);
    characters += int(line.size()) + 1;
    // Two wrong keys: "q" after the first character of the first and the third line (a wrong
    // key before the first correct one of the run is not counted).
    if (i == 1 || i == 3) {
      x.type(w, line.left(1) + u'q' + line.mid(1));
    } else {
      x.type(w, line);
    }
    x.keys(w, {"Return"});
  }

  QString result = x.waitForWindow(QStringLiteral("^Forts.* med .*velse"));
  ASSERT_FALSE(result.isEmpty()) << "no result dialog";
  EXPECT_TRUE(readWholeFile(maps).value_or("").contains("libfingerdans_sound.so"));
  x.keys(result, {"Escape"});
  QThread::msleep(500);

  // The error types from their tool button (the fourth: "Se dine fejltyper..."); Esc closes.
  x.xdotool({"mousemove", "--window", w, "196", "46", "click", "1"});
  const QString totals = x.waitForWindow(QStringLiteral("^Oversigt over antal fejl i alle"));
  ASSERT_FALSE(totals.isEmpty()) << "no error-types window";
  x.keys(totals, {"Escape"});
  QThread::msleep(500);

  // The game from its tool button (the fifth: "Spillet Bogstavregn") gets its five arguments
  // exactly, the name with its space.
  x.xdotool({"mousemove", "--window", w, "251", "46", "click", "1"});
  // The game's process, found by its program file; its arguments as the kernel holds them.
  QString game;
  QList<QByteArray> arguments;
  const QByteArray gameFile = (program + QStringLiteral("Bogstavregn")).toUtf8();
  for (int i = 0; i < 100 && game.isEmpty(); ++i) {
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
      const QList<QByteArray> cmdline =
          readWholeFile(QStringLiteral("/proc/%1/cmdline").arg(pid)).value_or("").split('\0');
      if (cmdline.first() == gameFile) {
        game = pid;
        arguments = cmdline;
      }
    }
    QThread::msleep(100);
  }
  ASSERT_FALSE(game.isEmpty()) << "the game did not start";
  EXPECT_EQ(arguments.mid(1, 5),
            (QList<QByteArray>{"Fingerdans", "2", "Anna Bo", "7A", "TASTO.INI"}));
  ::kill(pid_t(game.toLongLong()), SIGTERM);
  x.keys(w, {"alt+f"});
  x.keys(w, {"l"});
  ASSERT_TRUE(tasto.waitForFinished(20000)) << "the tutor did not end";
  EXPECT_EQ(tasto.exitCode(), 0);

  // The pupil's files.
  const PupilFiles files(classFolder, QStringLiteral("Anna Bo"), QStringLiteral("7A"));
  ASSERT_TRUE(files.pupilExists());
  EXPECT_FALSE(QFileInfo::exists(pupilLockPath(classFolder, files.name(), files.className())));
  const std::optional<ResultTable> a =
      decodeResultTable(readWholeFile(files.path(PupilFile::ResultsA)).value());
  ASSERT_TRUE(a);
  const ResultRecord& record = (*a)[1];
  const double percent = 2.0 * 100 / characters;
  EXPECT_GT(record.speed(), 0);
  EXPECT_DOUBLE_EQ(record.errorPercent, percent);
  EXPECT_EQ(record.errorText, formatPattern(percent, u"0.00", QLocale(QLocale::Danish)));

  const std::optional<KeyTally> tally =
      decodeKeyTally(readWholeFile(files.path(PupilFile::KeyTally)).value());
  ASSERT_TRUE(tally);
  EXPECT_EQ((*tally)[17].keystrokes, 2);  // the two "q"
  EXPECT_GE((*tally)[lines.at(1).at(1).unicode() - 96].errorTypes, 1);
  const std::optional<ConfusionCounts> confusion =
      decodeConfusionCounts(readWholeFile(files.path(PupilFile::Confusion)).value());
  ASSERT_TRUE(confusion);
  // The second character of the first line is a small letter: its class is its code minus 96.
  const int expected = lines.at(1).at(1).unicode() - 96;
  ASSERT_TRUE(expected >= 1 && expected <= 26);
  EXPECT_EQ(confusion->at(expected, 17), 1);

  const std::optional<Top20List> list =
      decodeTop20List(readWholeFile(program + QStringLiteral("High/7A/Top20.dat")).value());
  ASSERT_TRUE(list);
  ASSERT_EQ(list->entries.size(), 1);
  EXPECT_EQ(list->entries[0].name, "ANNA BO");
  EXPECT_EQ(list->entries[0].className, "7A");
  EXPECT_EQ(list->entries[0].points,
            record.speed() - roundHalfEven(record.speed() * 10 * record.errorPercent / 100));
}

}  // namespace
}  // namespace fd
