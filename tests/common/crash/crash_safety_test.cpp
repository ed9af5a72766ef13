// A writer killed at any moment leaves every pupil file whole: the old content or the new.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"
#include "tests/helpers/pupil_generation.h"

namespace fd {
namespace {

TEST(CrashSafety, PupilFilesSurviveAKilledWriter) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  const PupilFiles files(folder, QStringLiteral("Anna"), QStringLiteral("7A"));
  ASSERT_TRUE(createPupilFiles(files, formatDefaultSettings("pw", "No")));
  QRandomGenerator random(20261212);

  int lastGeneration = 0;
  int before[3] = {0, 0, 0};  // generations of the A, B and tally files before the round
  for (int round = 0; round < 200; ++round) {
    const int first = (round + 1) * 100000;
    QProcess writer;
    writer.start(QStringLiteral(FINGERDANS_TEST_BIN_DIR "/pupil_writer"),
                 {folder, files.name(), files.className(), QString::number(first)});
    ASSERT_TRUE(writer.waitForStarted());
    ASSERT_TRUE(writer.waitForReadyRead(30000));
    // Each save syncs its files to the disk, and a sanitizer build is slower still: the window
    // is wide enough for several saves, and the writer never stops between them.
    QThread::usleep(random.bounded(0, 40000));
    ::kill(pid_t(writer.processId()), SIGKILL);
    writer.waitForFinished();

    ScriptedPrompter prompter;
    const PupilTables tables = openPupilTables(files, true, prompter);
    EXPECT_TRUE(prompter.prompts.isEmpty()) << prompter.texts().join(u'\n').toStdString();
    const int a = test::generationOf(tables.resultsA);
    const int b = test::generationOf(tables.resultsB);
    EXPECT_GE(a, 0) << "round " << round;
    EXPECT_GE(b, 0) << "round " << round;
    // Files are written in order: a later file holds the generation of the one before it, the
    // generation before that, or what it held before the round.
    const int tally = tables.keyTally[1].keystrokes;
    EXPECT_TRUE(a == before[0] || a >= first) << a;
    EXPECT_TRUE(b == a || b == a - 1 || b == before[1]) << a << " " << b;
    EXPECT_TRUE(tally == b || tally == b - 1 || tally == before[2]) << b << " " << tally;
    before[0] = a;
    before[1] = b;
    before[2] = tally;
    const qint32 c = tables.confusion.values[0];
    for (qint32 v : tables.confusion.values) {
      ASSERT_EQ(v, c);
    }
    lastGeneration = std::max(lastGeneration, a);
  }
  // The kills must have landed while writing, not only before the first save.
  EXPECT_GT(lastGeneration, 0);
}

}  // namespace
}  // namespace fd
