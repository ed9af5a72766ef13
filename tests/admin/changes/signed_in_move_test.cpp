// A tutor (a real second process) signed in and saving while the teacher moves that pupil: the
// move waits for the sign-out, and then takes the tutor's last save along.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "admin/changes/ClassChanges.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"
#include "tests/helpers/pupil_generation.h"

namespace fd::admin {
namespace {

const QString kHolder = QStringLiteral(FINGERDANS_TEST_BIN_DIR "/pupil_lock_holder");

QByteArray answer(QProcess& process) {
  while (!process.canReadLine() && process.waitForReadyRead(10000)) {
  }
  return process.readLine().trimmed();
}

TEST(SignedInPupil, AMoveWhileTheTutorSavesLosesNothing) {
  QTemporaryDir dir;
  const QString program = dir.path() + QStringLiteral("/Tasto/");
  const StorageRoots roots{dir.path() + QStringLiteral("/Stat/"),
                           dir.path() + QStringLiteral("/High/")};
  for (const QString& folder : {program, roots.statisticsFolder + QStringLiteral("7A"),
                                roots.statisticsFolder + QStringLiteral("7B")}) {
    ASSERT_TRUE(QDir().mkpath(folder));
  }
  const QString from = roots.statisticsFolder + QStringLiteral("7A/");
  const PupilFiles files(from, QStringLiteral("Anna"), QStringLiteral("7A"));
  ASSERT_TRUE(createPupilFiles(files, formatDefaultSettings("pw", "No")));

  QProcess tutor;
  tutor.start(kHolder, {from, QStringLiteral("Anna"), QStringLiteral("7A")});
  ASSERT_TRUE(tutor.waitForStarted());
  ASSERT_EQ(answer(tutor), "held");

  ScriptedPrompter prompter;
  const ChangeContext context{roots, program, prompter, realFileOps(), ThresholdsFile(program)};
  // While the tutor saves, again and again, the teacher tries to move the pupil.
  for (int generation = 1; generation <= 5; ++generation) {
    tutor.write(QByteArray("save ") + QByteArray::number(generation) + '\n');
    EXPECT_EQ(movePupil(context, QStringLiteral("7A"), QStringLiteral("Anna"), QStringLiteral("7B"),
                        false),
              ChangeResult::Stopped);
    ASSERT_EQ(answer(tutor), "saved " + QByteArray::number(generation));
  }
  EXPECT_EQ(prompter.texts().first(),
            QStringLiteral("Anna i klasse 7A er logget på Fingerdans lige nu og bliver ikke "
                           "ændret. Prøv igen, når eleven er logget af."));
  EXPECT_TRUE(files.pupilExists());

  // Signed out: the move goes through with the last save.
  tutor.closeWriteChannel();
  ASSERT_TRUE(tutor.waitForFinished(10000));
  EXPECT_EQ(
      movePupil(context, QStringLiteral("7A"), QStringLiteral("Anna"), QStringLiteral("7B"), false),
      ChangeResult::Done);
  const PupilFiles moved(roots.statisticsFolder + QStringLiteral("7B/"), QStringLiteral("Anna"),
                         QStringLiteral("7B"));
  ASSERT_TRUE(moved.pupilExists());
  EXPECT_FALSE(files.pupilExists());
  const PupilTables tables = openPupilTables(moved, true, prompter);
  EXPECT_EQ(test::generationOf(tables.resultsA), 5);
  EXPECT_EQ(test::generationOf(tables.resultsB), 5);
  EXPECT_EQ(tables.keyTally[1].keystrokes, 5);
}

}  // namespace
}  // namespace fd::admin
