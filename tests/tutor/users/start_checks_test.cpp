/*
 * Tests runStartChecks on a TutorSession. The checks read the configuration, test the statistics
 * and top-20 roots, and offer to make whatever is missing. They also remake or refuse missing
 * top-20 lists, gather the class list, and report pupil files lying in the statistics root or the
 * program folder. Each test builds a School, points a session at its configuration and calls run.
 * run turns a ProgramEnd into a flag, so the recorded prompts can still be compared afterwards.
 * Folders and files on disk are then checked to show what was made and what was not.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <sys/stat.h>

#include "common/fs/FileIo.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/top20/Top20Templates.h"
#include "tutor/users/StartChecks.h"
#include "tutor/users/TutorSession.h"
#include "users_test_support.h"

namespace fd {
namespace {

using test::School;

// The third text of every access failure, shared by the cases below.
const QString kNoNetwork = QStringLiteral("           ...er der måske ingen netværksforbindelse.");

// What one run left behind: every prompt shown and whether the program ended.
struct Checked {
  ScriptedPrompter prompter;
  bool ended = false;
};

// The answers are queued before the checks start. A ProgramEnd is caught here, so a test can go on
// to inspect the prompts.
void run(TutorSession& session, Checked& out, const QList<PromptButton>& answers = {}) {
  out.prompter.answers = test::queueOf(answers);
  try {
    runStartChecks(session, out.prompter);
  } catch (const ProgramEnd&) {
    out.ended = true;
  }
}

// Class folders are listed sorted as strings with their letter case kept, so "10C" comes before
// "5b" and "7A". No prompt is shown, and the session's folders are the two roots themselves.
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
  // Each missing root gives four prompts ending in a creation question. When both roots are gone
  // the statistics prompts come first, and a No to either question ends the program.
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
    // Removing a root takes with it everything School put inside.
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

// Only Bane20-3.dat is remade without a prompt, and the size it is remade with is pinned.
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

// Removing an earlier game list or Tumle20.dat ends the program after four messages that name the
// missing file.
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
  // The emergency class appears only when no class folder exists and School forbids making
  // classes. Either condition alone gives a quiet run.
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
    // After the emergency, XXX is the only class. Both session folders point into it, and its
    // top-20 folder holds the six templates.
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
  // A "£" file lying in the statistics root is reported, but a "#" file alone is not.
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

// Every entry under `folder`, to show that nothing was made or written.
QStringList treeOf(const QString& folder) {
  QStringList entries;
  // Hidden and system entries are included and subfolders are walked. With the list sorted, two
  // snapshots are equal only if no entry was added or removed anywhere.
  QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    entries.append(it.next());
  }
  entries.sort();
  return entries;
}

// A configuration that cannot be read, or whose root lines are no folders to store in, is named
// with its line and ends the program before anything is made: an empty root would otherwise
// become the root of the file system, and a folder named TASTO.INI would look like a first run.
TEST(StartChecks, UnusableConfigurationEndsTheProgramNamingFileAndLine) {
  // The four kinds of entry placed at the configuration path.
  enum class Entry { File, Folder, Pipe, BrokenLink };
  struct Case {
    const char* what;
    Entry entry;
    QByteArray statistics;  // "<stat>" and "<high>" stand for the school's folders
    QByteArray top20;
    QString message;  // "<ini>" stands for the configuration file
  };
  const QString advice =
      QStringLiteral("\nBed din lærer om hjælp: programmet Setup kan skrive filen igen.");
  const Case cases[] = {
      {"empty file", Entry::File, {}, {}, "I filen <ini> står der ingen mappe i linjen STATISTIK="},
      {"empty top-20 line", Entry::File, "<stat>", "",
       "I filen <ini> står der ingen mappe i linjen HIGHSCORE="},
      {"relative top-20 root", Entry::File, "<stat>", "High/",
       "I filen <ini> står der \"High/\" i linjen HIGHSCORE=\nDet er ikke en hel sti til en "
       "mappe."},
      {"statistics root is a file", Entry::File, "<high>Top20.dat", "<high>",
       "I filen <ini> står der \"<high>Top20.dat\" i linjen STATISTIK=\nDet er ikke en mappe."},
      {"folder",
       Entry::Folder,
       {},
       {},
       "Filen <ini> kan ikke læses: det er en mappe og ikke en fil."},
      {"pipe", Entry::Pipe, {}, {}, "<ini> er ikke en almindelig fil og kan ikke læses."},
      {"link to nothing", Entry::BrokenLink, {}, {}, "Filen <ini> findes ikke."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    School school;
    // Swaps the placeholders in a configuration line for the school's own folders.
    const auto fill = [&school](QByteArray text) {
      return text.replace("<stat>", school.stat.toUtf8()).replace("<high>", school.high.toUtf8());
    };
    ASSERT_TRUE(QFile::remove(school.configPath));
    switch (c.entry) {
      case Entry::File:
        // A case whose two lines are both null writes an empty file. Every other case writes a
        // full configuration with CRLF line ends and both creation flags on.
        test::writeFile(school.configPath, c.statistics.isNull() && c.top20.isNull()
                                               ? QByteArray()
                                               : "STATISTIK=" + fill(c.statistics) +
                                                     "\r\nHIGHSCORE=" + fill(c.top20) +
                                                     "\r\nMAKECLASS=YES\r\nMAKENAMES=YES\r\n");
        break;
      case Entry::Folder:
        ASSERT_TRUE(QDir().mkdir(school.configPath));
        break;
      case Entry::Pipe:
        // mkfifo makes a named pipe, which exists but is not a regular file.
        ASSERT_EQ(::mkfifo(QFile::encodeName(school.configPath).constData(), 0644), 0);
        break;
      case Entry::BrokenLink:
        // A symbolic link that points to a file that does not exist.
        ASSERT_TRUE(QFile::link(school.base + QStringLiteral("gone.ini"), school.configPath));
        break;
    }
    const QStringList before = treeOf(school.base);
    TutorSession session(test::programDir(), school.configPath);
    // The session reports the configuration as present in every case, the broken link included, so
    // the refusal must come from reading the entry.
    EXPECT_TRUE(session.configFileExists());
    Checked out;
    // Should a folder be offered for creation, "Nej" keeps it from being made.
    run(session, out, {PromptButton::No, PromptButton::No});
    EXPECT_TRUE(out.ended);
    // The expected text gets the same substitutions and then the advice line appended.
    const QString expected = QString(c.message)
                                 .replace(QStringLiteral("<ini>"), school.configPath)
                                 .replace(QStringLiteral("<high>"), school.high) +
                             advice;
    EXPECT_EQ(out.prompter.texts(), QStringList{expected});
    EXPECT_EQ(out.prompter.captions(), QStringList{QStringLiteral(" Fejl i indstillingerne ")});
    // The tree is unchanged, so nothing was made before the program ended.
    EXPECT_EQ(treeOf(school.base), before);
  }
}

// The first run has no configuration: only the program folder is searched for old files.
TEST(StartChecks, FirstRunChecksNothingButTheProgramFolder) {
  QTemporaryDir program;
  const QString folder = program.path() + u'/';
  // A session built from the program folder alone, with no configuration.
  TutorSession session(folder);
  EXPECT_FALSE(session.configFileExists());
  Checked quiet;
  // An empty program folder gives no prompt and no classes.
  run(session, quiet);
  EXPECT_TRUE(quiet.prompter.prompts.isEmpty());
  EXPECT_TRUE(session.classes().isEmpty());

  // With a "£" file in the program folder the report appears, ending without any folder after it.
  // The folder still holds only that one file.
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
