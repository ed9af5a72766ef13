// Two program folders on one machine (or two machines) whose TASTO.INI name the same storage
// tree: what one creates and enters, the other sees.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "admin/startup/StartupChecks.h"
#include "admin/users/ClassCreation.h"
#include "admin/users/ClassLists.h"
#include "admin/users/PupilAccounts.h"
#include "common/config/TastoConfig.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"
#include "common/top20/Top20File.h"

namespace fd::admin {
namespace {

using namespace Qt::StringLiterals;

struct SharedSchool {
  QTemporaryDir dir;
  QString share = dir.path() + u"/share/"_s;

  // A program folder with the installation data and a TASTO.INI naming the share.
  QString install(const QString& name) const {
    const QString program = dir.path() + u'/' + name + u'/';
    QDir().mkpath(program);
    const QDir built(QStringLiteral(FINGERDANS_PROGRAM_DIR));
    for (const QString& file : built.entryList({u"*.tom"_s, u"Proeve.ini"_s}, QDir::Files)) {
      QFile::copy(built.filePath(file), program + file);
    }
    writeConfig(program + u"TASTO.INI"_s, share + u"Stat"_s, share + u"High"_s, true, true);
    return program;
  }
  SharedSchool() {
    QDir().mkpath(share + u"Stat"_s);
    QDir().mkpath(share + u"High"_s);
  }
};

TEST(SharedStorage, TwoProgramFoldersSeeTheSameClassesPupilsAndLists) {
  SharedSchool school;
  const QString first = school.install(u"Maskine1"_s);
  const QString second = school.install(u"Maskine2"_s);
  ScriptedPrompter prompter;
  const AdminStart one = runStartupChecks(first, first, prompter);
  const AdminStart two = runStartupChecks(second, second, prompter);
  ASSERT_TRUE(prompter.prompts.isEmpty()) << prompter.texts().join(u'|').toStdString();
  EXPECT_EQ(one.roots.statisticsFolder, two.roots.statisticsFolder);
  EXPECT_EQ(one.roots.top20Folder, two.roots.top20Folder);

  // The first machine makes a class and a pupil and enters a score.
  prompter.answers.enqueue(PromptButton::Yes);
  ASSERT_EQ(createClass(u"7A"_s, one.roots, first, prompter), ClassCreation::Created);
  const PupilFiles pupil(one.roots.statisticsFolder + u"7A/"_s, u"Anna Bo"_s, u"7A"_s);
  ASSERT_EQ(
      createPupil(
          pupil, PupilSettings{}, [] { return std::optional<QString>(u"hemmelig"_s); }, prompter),
      PupilCreation::Created);
  const Top20FileOutcome entered = enterScore(one.roots.top20Folder + u"7A/"_s, u"Top20.dat"_s,
                                              Top20Variant::Tutor, u"Anna Bo"_s, u"7A"_s, 412);
  ASSERT_EQ(entered.status, Top20FileStatus::Ok);

  // The second sees all of it through its own TASTO.INI.
  EXPECT_EQ(classNames(two.roots.statisticsFolder), QStringList{u"7A"_s});
  const std::optional<QList<PupilEntry>> pupils = readPupils(two.roots.statisticsFolder + u"7A/"_s);
  ASSERT_TRUE(pupils.has_value());
  ASSERT_EQ(pupils->size(), 1);
  EXPECT_EQ(pupils->first().name, u"Anna Bo"_s);
  EXPECT_EQ(pupils->first().password, u"hemmelig"_s);
  const Top20ReadOutcome list = readList(two.roots.top20Folder + u"7A/Top20.dat"_s);
  ASSERT_EQ(list.status, Top20FileStatus::Ok);
  ASSERT_EQ(list.list.entries.size(), 1);
  EXPECT_EQ(list.list.entries.first().name, u"ANNA BO"_s);  // lists keep names in capitals
  EXPECT_EQ(list.list.entries.first().points, 412);
  EXPECT_EQ(prompter.prompts.size(), 1) << prompter.texts().join(u'|').toStdString();
}

}  // namespace
}  // namespace fd::admin
