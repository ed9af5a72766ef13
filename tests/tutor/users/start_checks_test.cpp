#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "common/fs/FileIo.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/top20/Top20Templates.h"
#include "tutor/users/StartChecks.h"
#include "tutor/users/TutorSession.h"
#include "users_test_support.h"

namespace fd {
namespace {

using test::School;

const QString kNoNetwork = QStringLiteral("           ...er der måske ingen netværksforbindelse.");

struct Checked {
  ScriptedPrompter prompter;
  bool ended = false;
};

void run(TutorSession& session, Checked& out, const QList<PromptButton>& answers = {}) {
  out.prompter.answers = test::queueOf(answers);
  try {
    runStartChecks(session, out.prompter);
  } catch (const ProgramEnd&) {
    out.ended = true;
  }
}

TEST(StartChecks, ReachableTreesGiveTheSortedClassListWithoutAWord) {
  School school;
  for (const char* name : {"7A", "5b", "10C"}) {
    QDir().mkpath(school.stat + QString::fromLatin1(name));
  }
  TutorSession session(test::programDir(), school.configPath);
  Checked out;
  run(session, out);
  EXPECT_FALSE(out.ended);
  EXPECT_TRUE(out.prompter.prompts.isEmpty());
  EXPECT_EQ(session.classes(), (QStringList{"10C", "5b", "7A"}));
  EXPECT_EQ(session.statisticsFolder(), school.stat);
  EXPECT_EQ(session.top20Folder(), school.high);
}

// A configuration whose folders have vanished: each question answered yes and no.
TEST(StartChecks, VanishedFoldersAreOfferedForCreation) {
  struct Case {
    bool statisticsGone;
    bool top20Gone;
    QList<PromptButton> answers;
    bool ends;
  };
  const Case cases[] = {
      {true, false, {PromptButton::Yes}, false},
      {true, false, {PromptButton::No}, true},
      {false, true, {PromptButton::Yes}, false},
      {false, true, {PromptButton::No}, true},
      {true, true, {PromptButton::Yes, PromptButton::Yes}, false},
      {true, true, {PromptButton::Yes, PromptButton::No}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.statisticsGone << c.top20Gone << c.answers.size());
    School school;
    if (c.statisticsGone) {
      QDir(school.stat).removeRecursively();
    }
    if (c.top20Gone) {
      QDir(school.high).removeRecursively();
    }
    TutorSession session(test::programDir(), school.configPath);
    Checked out;
    run(session, out, c.answers);
    EXPECT_EQ(out.ended, c.ends);

    QStringList texts;
    QStringList captions;
    if (c.statisticsGone) {
      texts << QStringLiteral("Der er ingen adgang til mappen ") + school.stat
            << QStringLiteral("Check indstillingerne i filen ") + school.configPath << kNoNetwork
            << QStringLiteral(" Skal mappen forsøges oprettet? ");
      captions << QStringLiteral(" Fejl: Ingen adgang til statistikkerne ")
               << QStringLiteral(" Forslag ")
               << QStringLiteral(" Hvis statistikkerne gemmes på serveren ... ")
               << QStringLiteral(" Mappen ikke fundet ");
    }
    if (c.top20Gone) {
      texts << QStringLiteral("Der er ingen adgang til filen ") + school.high +
                   QStringLiteral("Top20.Dat")
            << QStringLiteral("Check indstillingerne i filen ") + school.configPath << kNoNetwork
            << QStringLiteral(" Skal Highscorelisterne forsøges oprettet? ");
      captions << QStringLiteral(" Fejl: Ingen adgang til Highscorelisterne ")
               << QStringLiteral(" Forslag ")
               << QStringLiteral(" Hvis Top20.Dat findes på serveren ... ")
               << QStringLiteral(" Highscorefilerne blev ikke fundet ");
    }
    EXPECT_EQ(out.prompter.texts(), texts);
    EXPECT_EQ(out.prompter.captions(), captions);
    if (!c.ends) {
      EXPECT_TRUE(QFileInfo(school.stat).isDir());
      // A top-20 tree made here gets the program's six templates.
      EXPECT_EQ(QDir(school.high).entryList(QDir::Files).size(), 6);
    }
  }
}

TEST(StartChecks, OnlyTheNewestGameListIsMadeWithoutAWord) {
  School school;
  ASSERT_TRUE(QFile::remove(school.high + QStringLiteral("Bane20-3.dat")));
  TutorSession session(test::programDir(), school.configPath);
  Checked out;
  run(session, out);
  EXPECT_FALSE(out.ended);
  EXPECT_TRUE(out.prompter.prompts.isEmpty());
  EXPECT_EQ(QFileInfo(school.high + QStringLiteral("Bane20-3.dat")).size(), 72);
}

TEST(StartChecks, AnyOtherMissingListEndsTheProgram) {
  for (const char* name : {"Bane20-0.dat", "Tumle20.dat"}) {
    School school;
    const QString path = school.high + QString::fromLatin1(name);
    ASSERT_TRUE(QFile::remove(path));
    TutorSession session(test::programDir(), school.configPath);
    Checked out;
    run(session, out);
    EXPECT_TRUE(out.ended);
    EXPECT_EQ(out.prompter.texts(),
              (QStringList{QStringLiteral("Der er ingen adgang til filen ") + path,
                           QStringLiteral("Check indstillingerne i filen ") + school.configPath,
                           kNoNetwork,
                           QStringLiteral("      ...så skal du afvikle SETUP.EXE, som findes i "
                                          "installationskataloget\n"
                                          "                                - typisk "
                                          "C:\\Programmer\\Tasto")}));
    EXPECT_EQ(out.prompter.captions(),
              (QStringList{
                  QStringLiteral(" Fejl: Ingen adgang til Highscore "), QStringLiteral(" Forslag "),
                  QStringLiteral(" Hvis ") + path + QStringLiteral(" findes på serveren ... "),
                  QStringLiteral(" Har du netop opdateret programmet til en nyere version? ")}));
  }
}

// No classes and pupils may not make one: the emergency class "XXX" is made and offered.
TEST(StartChecks, EmergencyClassOnlyWhenThereIsNoClassAndNoCreation) {
  struct Case {
    bool makeClass;
    bool hasClass;
    bool emergency;
  };
  for (const Case& c :
       {Case{false, false, true}, Case{false, true, false}, Case{true, false, false}}) {
    School school(c.makeClass);
    if (c.hasClass) {
      QDir().mkpath(school.stat + QStringLiteral("7A"));
    }
    TutorSession session(test::programDir(), school.configPath);
    Checked out;
    run(session, out);
    EXPECT_FALSE(out.ended);
    EXPECT_EQ(QFileInfo(school.stat + QStringLiteral("XXX")).isDir(), c.emergency);
    if (!c.emergency) {
      EXPECT_TRUE(out.prompter.prompts.isEmpty());
      continue;
    }
    EXPECT_EQ(out.prompter.texts(),
              QStringList{QStringLiteral(
                  "Der findes ingen mapper til statistikkerne eller til highscorelisterne.\n"
                  "Administratoren har bestemt, at du ikke selv må oprette mapper.\n"
                  "                       Dette kan ændres via TastoTools.\n"
                  "                       Som nødløsning laves nu mapperne XXX")});
    EXPECT_EQ(session.classes(), QStringList{QStringLiteral("XXX")});
    EXPECT_EQ(session.statisticsFolder(), school.stat + QStringLiteral("XXX/"));
    EXPECT_EQ(session.top20Folder(), school.high + QStringLiteral("XXX/"));
    EXPECT_EQ(QDir(school.high + QStringLiteral("XXX")).entryList(QDir::Files).size(), 6);
  }
}

TEST(StartChecks, PupilFilesOfAnOlderVersionInTheRootAreReported) {
  struct Case {
    const char* file;
    bool reported;
  };
  for (const Case& c : {Case{"Anna£7A.FJL", true}, Case{"Anna#7A.fjl", false}}) {
    School school;
    test::writeFile(school.stat + QString::fromUtf8(c.file), "x");
    TutorSession session(test::programDir(), school.configPath);
    Checked out;
    run(session, out);
    EXPECT_EQ(out.prompter.texts(),
              c.reported
                  ? QStringList{QStringLiteral("Administratoren bør afvikle programmet "
                                               "TastoTools.exe\nDer er FJL-filer placeret i ") +
                                school.stat}
                  : QStringList{});
    if (c.reported) {
      EXPECT_EQ(out.prompter.captions().first(),
                QStringLiteral(" Opdateret fra tidligere version? "));
    }
  }
}

// The first run has no configuration: only the program folder is searched for old files.
TEST(StartChecks, FirstRunChecksNothingButTheProgramFolder) {
  QTemporaryDir program;
  const QString folder = program.path() + u'/';
  TutorSession session(folder);
  EXPECT_FALSE(session.configFileExists());
  Checked quiet;
  run(session, quiet);
  EXPECT_TRUE(quiet.prompter.prompts.isEmpty());
  EXPECT_TRUE(session.classes().isEmpty());

  test::writeFile(folder + QStringLiteral("Ole£7A.Fjl"), "x");
  Checked out;
  run(session, out);
  EXPECT_EQ(out.prompter.texts(),
            QStringList{QStringLiteral("Administratoren bør afvikle programmet TastoTools.exe\n"
                                       "Der er FJL-filer placeret i ")});
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
}

}  // namespace
}  // namespace fd
