/*
 * Tests StorageSetup, which checks and saves the two storage folders chosen at setup, and TForm1,
 * the setup window, against a temporary installation folder that holds only the tutor program
 * file. Each save test builds a SetupChoice (statistics folder, top-20 folder, two flags), runs it
 * through the fixture and then checks three things: the prompts ScriptedPrompter recorded, the
 * configuration lines, and the list files. The queued answers are used by the folder questions in
 * order, statistics folder first. A ProgramEnd exception means the save stopped, and the fixture
 * turns it into a true result. DriveChoice is tested on its own at the end.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "common/fs/FileIo.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/text/TextLines.h"
#include "setup/SetupWindow.h"
#include "setup/StorageSetup.h"

namespace fd::setup {
namespace {

// The list files a save puts in the top-20 folder; a file already there is left untouched.
const QStringList kListNames = {"Top20.dat",    "Bane20-0.dat", "Bane20-1.dat",
                                "Bane20-2.dat", "Bane20-3.dat", "Tumle20.dat"};

// A tutor installation in a temporary folder: the program file and nothing else.
class SetupFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    // root and program end in a separator, so the tests build paths by plain concatenation.
    root = tmp.path() + u'/';
    // The installation folder is a subfolder of root; the refused-path cases rely on the save
    // rejecting it as a storage folder.
    program = root + QStringLiteral("Tasto/");
    ASSERT_TRUE(QDir().mkpath(program));
    // Only program gets the tutor file; root lacks it, which the start check test uses.
    ASSERT_TRUE(writeFileAtomically(program + tutorProgramName(), "tutor"));
  }

  QString config() const { return program + QStringLiteral("TASTO.INI"); }
  QList<QByteArray> configLines() const {
    // value_or gives an empty list when no configuration was written, so tests can compare instead
    // of failing on a missing file.
    return splitLines(readWholeFile(config()).value_or(QByteArray()));
  }
  // Runs the save; true when it ended the program.
  bool save(const SetupChoice& choice) {
    // Each save gets a new StorageSetup but shares the fixture's prompter, so prompts pile up
    // across saves until a test clears them.
    StorageSetup setup(program, prompter);
    try {
      setup.save(choice);
    } catch (const ProgramEnd&) {
      return true;
    }
    return false;
  }

  QTemporaryDir tmp;
  QString root;
  QString program;
  ScriptedPrompter prompter;
};

TEST_F(SetupFixture, ExistingFoldersGetTheConfigurationAndTheSixListsWithoutAQuestion) {
  ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("stat")));
  ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("high")));
  // A list already there is kept as it is.
  ASSERT_TRUE(writeFileAtomically(root + QStringLiteral("high/Top20.dat"), "keep me"));

  // Both folders exist, so no question is asked. The doubled separator is written back as one, and
  // "stat" gains a trailing separator in the configuration line.
  EXPECT_FALSE(save({root + QStringLiteral("stat"), root + QStringLiteral("high//"), false, true}));
  EXPECT_EQ(configLines(), (QList<QByteArray>{"STATISTIK=" + (root + "stat/").toUtf8(),
                                              "HIGHSCORE=" + (root + "high/").toUtf8(),
                                              "MAKECLASS=NO", "MAKENAMES=YES"}));
  for (const QString& name : kListNames) {
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("high/") + name)) << name.toStdString();
  }
  EXPECT_EQ(readWholeFile(root + QStringLiteral("high/Top20.dat")), QByteArray("keep me"));
  // A newly written list file is pinned at 72 bytes.
  EXPECT_EQ(QFileInfo(root + QStringLiteral("high/Tumle20.dat")).size(), 72);
  EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Oplysningerne er gemt i Tasto.ini")});
}

TEST_F(SetupFixture, MissingFoldersAreMadeAfterAskingFirst) {
  const QString stat = root + QStringLiteral("Stat/");
  const QString high = root + QStringLiteral("High/");
  // One Yes per folder question; both folders are missing.
  prompter.answers << PromptButton::Yes << PromptButton::Yes;
  EXPECT_FALSE(save({stat, high, true, true}));
  ASSERT_GE(prompter.prompts.size(), 2);
  EXPECT_EQ(prompter.prompts[0].text,
            QStringLiteral("Mappen findes ikke. Er det OK at oprette mappen?\n") + stat);
  EXPECT_EQ(prompter.prompts[0].caption, QStringLiteral("Opret mappe?"));
  EXPECT_EQ(prompter.prompts[0].buttons,
            (QList<PromptButton>{PromptButton::Yes, PromptButton::No}));
  EXPECT_EQ(prompter.prompts[1].text,
            QStringLiteral("Mappen findes ikke. Er det OK at oprette mappen?\n") + high);
  EXPECT_TRUE(QFileInfo(stat).isDir());
  EXPECT_EQ(configLines().value(3), "MAKENAMES=YES");
  EXPECT_TRUE(QFileInfo::exists(high + QStringLiteral("Bane20-3.dat")));
}

TEST_F(SetupFixture, NoForTheTop20FolderKeepsTheNewStatisticsFolderButWritesNothing) {
  // Yes makes the statistics folder; No to the top-20 folder ends the program before the
  // configuration, the lists or the closing message.
  prompter.answers << PromptButton::Yes << PromptButton::No;
  EXPECT_TRUE(save({root + QStringLiteral("Stat"), root + QStringLiteral("High"), true, true}));
  EXPECT_TRUE(QFileInfo(root + QStringLiteral("Stat")).isDir());
  EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("High")));
  EXPECT_FALSE(QFileInfo::exists(config()));
  EXPECT_EQ(prompter.prompts.size(), 2);  // the two questions, no message after them
}

TEST_F(SetupFixture, RefusedPathsEndTheProgramBeforeAnythingIsWritten) {
  const QString folderNames = QStringLiteral(
      "Der er fejl i mappenavnet - programmet lukker.....\n"
      "Begge mappenavne skal vælges i mappestrukturen ovenfor -\n"
      "eller der skal skrives en UNC-sti i begge felter startende med //.");
  const QString installation = QStringLiteral(
      "Der kan ikke gemmes data i installationskataloget\n                     Programmet "
      "stopper.");
  struct Case {
    const char* name;
    QString statistics;
    QString top20;
    QString message;
  };
  // Mixed drive and network paths, relative paths and empty edits give the folder-name message. A
  // path that names the installation folder gives the installation message, whatever its letter
  // case, separators or ".." spelling.
  const QList<Case> cases = {
      {"drive path with network path", root + "a/", QStringLiteral("//server/share/High/"),
       folderNames},
      {"network path with drive path", QStringLiteral("//server/share/Stat/"), root + "b/",
       folderNames},
      {"relative path", QStringLiteral("Stat/"), root + "b/", folderNames},
      {"empty edit", QString(), root + "b/", folderNames},
      {"program folder in other letters, no separator", program.toUpper().chopped(1), root + "b/",
       installation},
      {"program folder with a doubled separator", root + "x/", program + u'/', installation},
      {"program folder by another spelling", root + "Tasto/../Tasto", root + "b/", installation},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The prompter is shared across cases, so each case clears it to see only its own single
    // message.
    prompter.prompts.clear();
    EXPECT_TRUE(save({c.statistics, c.top20, true, true}));
    EXPECT_EQ(prompter.texts(), QStringList{c.message});
    EXPECT_FALSE(QFileInfo::exists(config()));
    // The valid partner path of each case is root + "a" or "b"; neither may be made before the
    // refusal.
    EXPECT_FALSE(QFileInfo::exists(root + "a") || QFileInfo::exists(root + "b"));
  }
}

TEST_F(SetupFixture, TwoNetworkPathsPassTheNameCheck) {
  // Both No answers end the save. Only the two folder questions may appear, which shows that no
  // name-check message came first.
  prompter.answers << PromptButton::No << PromptButton::No;
  EXPECT_TRUE(save(
      {QStringLiteral("//server/share/Stat"), QStringLiteral("//server/share/High"), true, true}));
  // Only the folder questions: the pair itself was accepted.
  EXPECT_EQ(prompter.captions(),
            (QStringList{QStringLiteral("Opret mappe?"), QStringLiteral("Opret mappe?")}));
}

TEST_F(SetupFixture, AFolderTwoLevelsDeepIsNotMade) {
  // Only one answer is queued: after the nested folder fails, the top-20 question is never
  // reached.
  prompter.answers << PromptButton::Yes;
  EXPECT_TRUE(
      save({root + QStringLiteral("ny/Stat/"), root + QStringLiteral("High/"), true, true}));
  EXPECT_EQ(prompter.captions(), (QStringList{QStringLiteral("Opret mappe?"),
                                              QStringLiteral("Oprettelse af mappen fejlede"),
                                              QStringLiteral("En mulig netværksfejl")}));
  EXPECT_EQ(prompter.texts().value(1),
            QStringLiteral("Kun en enkelt ny forgrening tilladt.....\n"
                           "Opret mappen med Windows Stifinder - og start Fingerdans igen."));
  EXPECT_FALSE(QFileInfo::exists(config()));
}

TEST_F(SetupFixture, RunningAgainRewritesAllFourLines) {
  for (const char* name : {"s1", "h1", "s2", "h2"}) {
    ASSERT_TRUE(QDir().mkpath(root + QLatin1String(name)));
  }
  // All four folders exist, so neither save asks anything.
  ASSERT_FALSE(save({root + "s1", root + "h1", true, true}));
  ASSERT_TRUE(writeFileAtomically(root + QStringLiteral("h2/Tumle20.dat"), "old scores"));
  // MAKECLASS stays NO here as in every test of this file, while MAKENAMES follows the choice's
  // last field.
  ASSERT_FALSE(save({root + "s2", root + "h2", false, false}));
  EXPECT_EQ(configLines(), (QList<QByteArray>{"STATISTIK=" + (root + "s2/").toUtf8(),
                                              "HIGHSCORE=" + (root + "h2/").toUtf8(),
                                              "MAKECLASS=NO", "MAKENAMES=NO"}));
  // A second save also keeps an existing list file's contents.
  EXPECT_EQ(readWholeFile(root + QStringLiteral("h2/Tumle20.dat")), QByteArray("old scores"));
}

TEST_F(SetupFixture, StartOutsideTheInstallationFolderEndsAtOnce) {
  // root has no tutor file, so the check shows one error message and throws ProgramEnd.
  StorageSetup elsewhere(root, prompter);
  EXPECT_THROW(elsewhere.checkTutorPresent(), ProgramEnd);
  EXPECT_EQ(
      prompter.texts(),
      QStringList{QStringLiteral(" Kan ikke finde filen Tasto.Exe med tilhørende komponenter")});
  EXPECT_EQ(prompter.captions(), QStringList{QStringLiteral("FEJL - der afbrydes")});

  prompter.prompts.clear();
  StorageSetup installed(program, prompter);
  EXPECT_NO_THROW(installed.checkTutorPresent());
  EXPECT_TRUE(prompter.prompts.isEmpty());
}

TEST_F(SetupFixture, WindowStartsWithTheProgramFoldersSubfoldersAndSaves) {
  // The window opens on the program folder's "Stat/" and "High/" subfolders, with both button
  // groups on id 0.
  TForm1 window(program, prompter);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Hvor skal der gemmes?"));
  EXPECT_EQ(window.LbVersion->text(), QStringLiteral("Version 7.0.0.4"));
  EXPECT_EQ(window.EditGemStatistik->text(), program + QStringLiteral("Stat/"));
  EXPECT_EQ(window.EditGemHighscore->text(), program + QStringLiteral("High/"));
  EXPECT_EQ(window.logic().programFolder(), program);
  EXPECT_EQ(window.namesButtons()->checkedId(), 0);
  EXPECT_EQ(window.classesButtons()->checkedId(), 0);
  EXPECT_NO_THROW(window.start());

  // Help shows two prompts, which is why the list is cleared before the save.
  window.Hjlp1Click();
  EXPECT_EQ(prompter.captions(),
            (QStringList{QStringLiteral("Fingerdans"), QStringLiteral("Brug for mere hjælp?")}));

  prompter.prompts.clear();
  window.EditGemStatistik->setText(root + QStringLiteral("Elever"));
  window.EditGemHighscore->setText(root + QStringLiteral("Lister"));
  window.classesButtons()->button(1)->click();
  // "Elever" and "Lister" do not exist, so both folder questions are answered Yes.
  prompter.answers << PromptButton::Yes << PromptButton::Yes;
  window.BtGem->click();
  EXPECT_EQ(window.endedWith(), 0);
  EXPECT_EQ(configLines().value(2), "MAKECLASS=NO");
  EXPECT_EQ(prompter.texts().last(), QStringLiteral("Oplysningerne er gemt i Tasto.ini"));
}

TEST(DriveChoice, FirstDriveWithoutMediumGoesBackToTheLastDriveOfEitherBox) {
  // The box starts from last index 2, a state both boxes share. Index 0 without a medium falls
  // back to the last index; any other index is taken as it is and becomes the new last.
  DriveChoice drives(2);
  EXPECT_EQ(drives.choose(0, false), 2);
  EXPECT_EQ(drives.choose(3, false), 3);  // only the first drive is looked at
  EXPECT_EQ(drives.choose(0, false), 3);  // the other box chose 3 last
  EXPECT_EQ(drives.choose(0, true), 0);
  EXPECT_EQ(drives.lastIndex(), 0);
}

}  // namespace
}  // namespace fd::setup
