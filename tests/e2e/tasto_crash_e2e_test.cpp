// A machine switched off in the middle of a lesson: the real tutor on a real X server, a pupil
// who types two exercises and is half-way through the third when the process is killed. The
// two finished results are in the pupil's files and in the class's top-20 list.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "common/config/TastoConfig.h"
#include "common/fs/FileIo.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"
#include "common/text/TextLines.h"
#include "common/top20/Top20List.h"
#include "common/top20/Top20Score.h"
#include "common/top20/Top20Templates.h"
#include "tests/e2e/XSession.h"

namespace fd {
namespace {

using Tasto = XServerTest;

TEST_F(Tasto, AKilledTutorLeavesTheFinishedExercisesOnTheDisk) {
  // A school whose class 7A has the pupil Anna Bo, and the tutor in a program folder of its own.
  QTemporaryDir dir;
  const QString program = dir.path() + QStringLiteral("/Tasto/");
  const QString stat = dir.path() + QStringLiteral("/Stat/");
  const QString high = dir.path() + QStringLiteral("/High/");
  ASSERT_TRUE(QDir().mkpath(program));
  ASSERT_TRUE(QDir().mkpath(stat + QStringLiteral("7A")));
  ASSERT_TRUE(QDir().mkpath(high + QStringLiteral("7A")));
  const QString failed = copyProgramFolder(program, {"Tasto"});
  ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();
  ASSERT_TRUE(writeConfig(program + QString::fromLatin1(kConfigFileName), stat, high, true, true));
  for (const QStringView name : kTop20ListNames) {
    ASSERT_TRUE(createEmptyListFile(high + name.toString()));
  }
  copyListTemplates(program, high + QStringLiteral("7A"));
  const PupilFiles files(stat + QStringLiteral("7A/"), QStringLiteral("Anna Bo"),
                         QStringLiteral("7A"));
  ASSERT_TRUE(createPupilFiles(files, formatDefaultSettings(QStringLiteral("hemmelig"), "No")));

  QProcess tasto;
  tasto.setProcessEnvironment(x.environment());
  tasto.setWorkingDirectory(program);
  tasto.start(program + QStringLiteral("Tasto"), {});
  ASSERT_TRUE(tasto.waitForStarted());

  QString w = x.waitForWindow(QStringLiteral("^Indtast navn og klasse"));
  ASSERT_FALSE(w.isEmpty()) << "no sign-in dialog";
  x.type(w, QStringLiteral("7a"));
  x.keys(w, {"Return"});
  x.type(w, QStringLiteral("Anna Bo"));
  x.keys(w, {"Return", "Return"});
  w = x.waitForWindow(QStringLiteral("^Indtast korrekt password"));
  ASSERT_FALSE(w.isEmpty()) << "no password dialog";
  x.type(w, QStringLiteral("hemmelig"));
  x.keys(w, {"Return"});

  // Row 0 of the A page: its OK button has the focus.
  w = x.waitForWindow(QStringLiteral("^Fingerdans$"));
  ASSERT_FALSE(w.isEmpty()) << "not signed in";
  QThread::msleep(500);
  x.keys(w, {"space"});
  QThread::msleep(500);

  // Series n is the header line 6 (n - 1) and the five lines after it.
  const QStringList lines =
      decodeLines(splitLines(readWholeFile(program + QStringLiteral("OevelseA.Txt")).value()));
  const auto typeLines = [&](int series, int count) {
    for (int i = 1; i <= count; ++i) {
      x.type(w, lines.at(6 * (series - 1) + i));
      x.keys(w, {"Return"});
    }
  };
  for (int series = 1; series <= 2; ++series) {
    typeLines(series, 5);
    const QString result = x.waitForWindow(QStringLiteral("^Forts.* med .*velse"));
    ASSERT_FALSE(result.isEmpty()) << "no result dialog after series " << series;
    x.keys(result, {"Return"});  // "&Næste"
    QThread::msleep(500);
  }
  typeLines(3, 2);
  tasto.kill();
  ASSERT_TRUE(tasto.waitForFinished(10000));
  ASSERT_EQ(tasto.exitStatus(), QProcess::CrashExit);

  const std::optional<ResultTable> a =
      decodeResultTable(readWholeFile(files.path(PupilFile::ResultsA)).value_or(""));
  const std::optional<ResultTable> b =
      decodeResultTable(readWholeFile(files.path(PupilFile::ResultsB)).value_or(""));
  ASSERT_TRUE(a && b);
  EXPECT_GT((*a)[1].speed(), 0);
  EXPECT_GT((*a)[2].speed(), 0);
  EXPECT_FALSE((*a)[3].hasResult()) << "the third exercise was not finished";
  const std::optional<KeyTally> tally =
      decodeKeyTally(readWholeFile(files.path(PupilFile::KeyTally)).value_or(""));
  ASSERT_TRUE(tally);
  EXPECT_GT((*tally)[6].keystrokes, 0);  // "f"

  const std::optional<Top20List> list =
      decodeTop20List(readWholeFile(high + QStringLiteral("7A/Top20.dat")).value_or(""));
  ASSERT_TRUE(list);
  ASSERT_EQ(list->entries.size(), 1);
  EXPECT_EQ(list->entries[0].name, "ANNA BO");
  EXPECT_EQ(list->entries[0].points, Top20Score(*a, *b)) << "both results are counted";
}

}  // namespace
}  // namespace fd
