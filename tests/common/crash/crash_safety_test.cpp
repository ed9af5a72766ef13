// A writer killed at any moment leaves every pupil file whole: the old content or the new. The
// writer saves on PC 1; the pupil signs in again on PC 2, and the server holds the same.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <csignal>

#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"
#include "support/TestStorage.h"
#include "tests/helpers/pupil_generation.h"

namespace fd {
namespace {

using test::Pc;

class CrashSafetyTest : public test::StorageTest {};

TEST_P(CrashSafetyTest, PupilFilesSurviveAKilledWriter) {
  const PupilFiles files(folder(Pc::One) + u'/', QStringLiteral("Anna"), QStringLiteral("7A"));
  const PupilFiles onPc2(folder(Pc::Two) + u'/', files.name(), files.className());
  const PupilFiles onServer(serverFolder() + u'/', files.name(), files.className());
  ASSERT_TRUE(createPupilFiles(files, formatDefaultSettings("pw", "No")));
  // Each save syncs its files to the disk, and a share or a sanitizer build is slower still: the
  // kill falls within the time of a few saves, and the writer never stops between them.
  QElapsedTimer timer;
  timer.start();
  ASSERT_TRUE(savePupilTables(files, test::pupilGeneration(0)));
  const qint64 window = std::max<qint64>(40, 4 * timer.elapsed());
  QRandomGenerator random(20261212);

  int lastGeneration = 0;
  int before[3] = {0, 0, 0};  // generations of the A, B and tally files before the round
  for (int round = 0; round < 200; ++round) {
    const int first = (round + 1) * 100000;
    QProcess writer;
    writer.start(QStringLiteral(FINGERDANS_TEST_BIN_DIR "/pupil_writer"),
                 {files.classFolder(), files.name(), files.className(), QString::number(first)});
    ASSERT_TRUE(writer.waitForStarted());
    ASSERT_TRUE(writer.waitForReadyRead(30000));
    QThread::usleep(random.bounded(0, int(window) * 1000));
    ::kill(pid_t(writer.processId()), SIGKILL);
    writer.waitForFinished();

    ScriptedPrompter prompter;
    const PupilTables tables = openPupilTables(onPc2, true, prompter);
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

    // PC 2 read what the server holds, not an older copy of its own.
    const PupilTables left = openPupilTables(onServer, false, prompter);
    EXPECT_EQ(test::generationOf(left.resultsA), a) << "round " << round;
    EXPECT_EQ(test::generationOf(left.resultsB), b) << "round " << round;
    EXPECT_EQ(left.keyTally[1].keystrokes, tally) << "round " << round;
    EXPECT_EQ(left.confusion.values[0], c) << "round " << round;
  }
  // The kills must have landed while writing, not only before the first save.
  EXPECT_GT(lastGeneration, 0);
}

INSTANTIATE_STORAGE_TEST_SUITE(CrashSafetyTest);

}  // namespace
}  // namespace fd
