// The checks before the main window: TASTO.INI in the working folder, the statistics folder,
// misplaced pupils, write access (left to the main window), and Proeve.ini with its defaults
// and shortest writing time.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include "admin/startup/StartupChecks.h"
#include "admin/window/FormAdministrator.h"
#include "admin/window/FormFejlPlaceredeData.h"
#include "common/config/IniFile.h"
#include "common/config/TastoConfig.h"
#include "common/fs/FileIo.h"
#include "common/prompts/ScriptedPrompter.h"
#include "tests/support/FakePrintService.h"

namespace fd::admin {
namespace {

// A program folder that is also the working folder, with the installed Proeve.ini, TASTO.INI
// and both roots.
struct Installation {
  // The temporary folder removes the whole installation when the test ends.
  QTemporaryDir dir;
  // Only the program folder ends in a slash. The test at 412 expects the checks to add one to each
  // root.
  QString program = dir.path() + QStringLiteral("/Tasto/");
  QString statistics = dir.path() + QStringLiteral("/Stat");
  QString top20 = dir.path() + QStringLiteral("/High");

  Installation() {
    QDir().mkpath(program);
    QDir().mkpath(statistics);
    QDir().mkpath(top20);
    // The Proeve.ini used is the one installed with the program, so the exam values checked at 416
    // to 418 are that file's values.
    QFile::copy(QStringLiteral(FINGERDANS_PROGRAM_DIR "/Proeve.ini"),
                program + QStringLiteral("Proeve.ini"));
    writeConfig(program + QStringLiteral("TASTO.INI"), statistics, top20, true, true);
  }
  AdminStart run(ScriptedPrompter& prompter) const {
    // The program folder is passed twice, as the program folder and as the working folder. The
    // test at 500 passes a different working folder.
    return runStartupChecks(program, program, prompter);
  }
};

TEST(StartupChecks, AnInstallationAsSetUpPassesWithoutAMessage) {
  Installation in;
  // The statistics root holds one class folder and no pupil files, so no misplaced pupils are
  // reported.
  ASSERT_TRUE(QDir().mkpath(in.statistics + QStringLiteral("/7A")));
  ScriptedPrompter prompter;
  const AdminStart start = in.run(prompter);
  EXPECT_TRUE(prompter.prompts.isEmpty()) << prompter.texts().join(u'|').toStdString();
  EXPECT_EQ(start.programFolder, in.program);
  EXPECT_EQ(start.roots.statisticsFolder, in.statistics + u'/');
  EXPECT_EQ(start.roots.top20Folder, in.top20 + u'/');
  // There is no file named TastoOpret in the program folder. The test at 545 adds one and expects
  // this flag to become true.
  EXPECT_FALSE(start.companionCreatorPresent);
  EXPECT_FALSE(start.misplacedPupils);
  EXPECT_EQ(start.examSettings.examSeconds, 300);
  EXPECT_EQ(start.examSettings.level(ExamLevel::Practised, false).factor, 10);
  EXPECT_EQ(start.examSettings.level(ExamLevel::Expert, true).thresholds.back(), 394);
}

// Each case spoils one part of a fresh installation. It expects ProgramEnd, and exactly the listed
// messages in the listed order.
TEST(StartupChecks, EachMissingPieceEndsTheProgramWithItsMessages) {
  using Messages = QList<std::pair<QString, QString>>;  // text, caption
  struct Case {
    const char* what;
    std::function<void(const Installation&)> spoil;
    // The expected messages are built from the installation because some of them name its paths.
    std::function<Messages(const Installation&)> expected;
  };
  const Case cases[] = {
      {"no TASTO.INI",
       [](const Installation& in) { QFile::remove(in.program + QStringLiteral("TASTO.INI")); },
       [](const Installation&) {
         return Messages{{QStringLiteral("Filen TASTO.INI blev ikke fundet - programmet stopper"),
                          QStringLiteral("Administrator Tools")}};
       }},
      {"no statistics folder",
       [](const Installation& in) { QDir(in.statistics).removeRecursively(); },
       [](const Installation& in) {
         // A missing statistics folder gives three messages in turn, each with its own caption,
         // and then ends the program.
         return Messages{{QStringLiteral("Der er ingen adgang til mappen %1.").arg(in.statistics),
                          QStringLiteral(" Fejl: Ingen adgang til statistikkerne ")},
                         {QStringLiteral("Check indstillingerne i filen TASTO.INI."),
                          QStringLiteral(" Forslag ")},
                         {QStringLiteral("           ...er der måske ingen netværksforbindelse."),
                          QStringLiteral(" Hvis statistikkerne gemmes på serveren ... ")}};
       }},
      // Something in the configuration's place that cannot be read, or a line naming no
      // usable folder, is named with its line; nothing is taken for the root of the disk.
      {"TASTO.INI a folder",
       [](const Installation& in) {
         // Putting a folder in the file's place makes TASTO.INI present but not readable as a
         // file.
         QFile::remove(in.program + QStringLiteral("TASTO.INI"));
         QDir().mkpath(in.program + QStringLiteral("TASTO.INI"));
       },
       [](const Installation& in) {
         return Messages{{QStringLiteral("Filen %1TASTO.INI kan ikke læses: det er en mappe og "
                                         "ikke en fil.\nProgrammet stopper.")
                              .arg(in.program),
                          QStringLiteral(" Fejl i indstillingerne ")}};
       }},
      {"empty statistics line",
       [](const Installation& in) {
         // With an empty statistics line, the checks must name that line and stop, rather than
         // fall back to any folder.
         writeConfig(in.program + QStringLiteral("TASTO.INI"), QString(), in.top20, true, true);
       },
       [](const Installation& in) {
         return Messages{{QStringLiteral("I filen %1TASTO.INI står der ingen mappe i linjen "
                                         "STATISTIK=\nProgrammet stopper.")
                              .arg(in.program),
                          QStringLiteral(" Fejl i indstillingerne ")}};
       }},
      {"empty top-20 line",
       [](const Installation& in) {
         writeConfig(in.program + QStringLiteral("TASTO.INI"), in.statistics, QString(), true,
                     true);
       },
       [](const Installation& in) {
         return Messages{{QStringLiteral("I filen %1TASTO.INI står der ingen mappe i linjen "
                                         "HIGHSCORE=\nProgrammet stopper.")
                              .arg(in.program),
                          QStringLiteral(" Fejl i indstillingerne ")}};
       }},
      {"no Proeve.ini",
       [](const Installation& in) { QFile::remove(in.program + QStringLiteral("Proeve.ini")); },
       [](const Installation&) {
         return Messages{
             {QStringLiteral("Filen Proeve.ini blev ikke fundet - eller TastoTools.exe er omdøbt "),
              QStringLiteral(" Programmet afsluttes  ")}};
       }},
  };
  // A new installation for each case keeps one spoiled part from hiding the next.
  for (const Case& c : cases) {
    Installation in;
    c.spoil(in);
    ScriptedPrompter prompter;
    // The message text follows the case name so a failure shows which case broke.
    EXPECT_THROW(in.run(prompter), ProgramEnd) << c.what;
    Messages shown;
    for (const ScriptedPrompter::Prompt& p : prompter.prompts) {
      shown.append({p.text, p.caption});
    }
    EXPECT_EQ(shown, c.expected(in)) << c.what;
  }
}

// The program folder holds a TASTO.INI, but the working folder does not. The file is looked for
// only in the working folder, so the program stops.
TEST(StartupChecks, AnotherWorkingFolderHasNoTastoIni) {
  Installation in;
  QTemporaryDir elsewhere;
  ScriptedPrompter prompter;
  EXPECT_THROW(runStartupChecks(in.program, elsewhere.path(), prompter), ProgramEnd);
  EXPECT_EQ(prompter.texts(),
            QStringList{QStringLiteral("Filen TASTO.INI blev ikke fundet - programmet stopper")});
}

// The writing time is raised from 120 to 180, and one message says that 180 seconds is the
// shortest.
TEST(StartupChecks, AShortWritingTimeIsRaisedTo180) {
  Installation in;
  const QString path = in.program + QStringLiteral("Proeve.ini");
  QByteArray bytes = readWholeFile(path).value();
  // This relies on the installed Proeve.ini spelling the key exactly as written here. If it did
  // not, nothing would be replaced and 516 would fail.
  bytes.replace("EksamensTid=300", "EksamensTid=120");
  ASSERT_TRUE(writeFileAtomically(path, bytes));
  ScriptedPrompter prompter;
  EXPECT_EQ(in.run(prompter).examSettings.examSeconds, 180);
  EXPECT_EQ(prompter.texts(),
            QStringList{
                QStringLiteral("Mindste skrivetid er 180 sekunder - Lav ændringer i Proeve.ini")});
}

// A value that is not a number is ignored and the default stays. A numeric value such as 12 for
// the factor is taken.
TEST(StartupChecks, ValuesThatAreNotNumbersKeepTheirDefaults) {
  const std::optional<IniFile> ini =
      IniFile::parse("[Oev]\r\nO7=mange\r\nFaktorOev=12\r\n[TidSekunder]\r\nEksamensTid=\r\n");
  ASSERT_TRUE(ini);
  const ExamSettings settings = parseExamSettings(*ini);
  // "mange" is not a number, so this threshold keeps its default of 37.
  EXPECT_EQ(settings.level(ExamLevel::Practised, false).thresholds[4], 37);
  EXPECT_EQ(settings.level(ExamLevel::Practised, false).factor, 12);
  // An empty writing time keeps the default of 300 seconds.
  EXPECT_EQ(settings.examSeconds, 300);
}

// Only the owner's write bit is checked; no attempt is made to write the file.
bool ownerWritable(const QString& path) {
  return QFileInfo(path).permissions().testFlag(QFile::WriteOwner);
}

// A file its owner cannot write, in a new folder of `root`.
QString lockedFile(const QString& root, const QString& name) {
  const QString path = root + QStringLiteral("/7A/") + name;
  EXPECT_TRUE(QDir().mkpath(root + QStringLiteral("/7A")));
  EXPECT_TRUE(writeFileAtomically(path, "data"));
  // This leaves only the owner's read bit, so the walk has a bit to add.
  EXPECT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
  return path;
}

// A pupil file placed directly in the statistics root counts as misplaced. A file named TastoOpret
// in the program folder counts as the companion program.
TEST(StartupChecks, MisplacedPupilsTheCompanionProgramAndWriteAccess) {
  Installation in;
  ASSERT_TRUE(writeFileAtomically(in.statistics + QStringLiteral("/Ole£7A.fjl"), "x"));
  ASSERT_TRUE(writeFileAtomically(in.program + QStringLiteral("TastoOpret"), "#!/bin/sh\n"));
  const QString locked = lockedFile(in.top20, QStringLiteral("Top20.dat"));
  ScriptedPrompter prompter;
  const AdminStart start = in.run(prompter);
  EXPECT_TRUE(start.misplacedPupils);
  EXPECT_TRUE(start.companionCreatorPresent);
  // The checks do not wait for the write-access walk, so the file is still locked when they
  // return.
  EXPECT_FALSE(ownerWritable(locked));  // not waited for
  // The repair comes before the main window and moves files into class folders: it makes the
  // trees writable first.
  test::FakePrintService printing;
  FormAdministrator window(start, prompter, printing);
  ASSERT_TRUE(window.repairWindow());
  // Pressing the move button in the repair window first makes the trees writable, so the locked
  // file is open right after the click.
  window.repairWindow()->BitBtnFlytKlasserClick();
  EXPECT_TRUE(ownerWritable(locked));
}

// Building the main window does not start the walk; showing it does. A caller must call finish()
// before looking at the modes.
TEST(StartupChecks, TheWriteAccessOfBothTreesFollowsOnceTheMainWindowIsUp) {
  Installation in;
  const QString list = lockedFile(in.top20, QStringLiteral("Top20.dat"));
  const QString pupil = lockedFile(in.statistics, QStringLiteral("Ole£7A.fjl"));
  ScriptedPrompter prompter;
  AdminStart start = in.run(prompter);
  // The walk is shared, so a copy of the pointer is taken before start is moved into the window.
  const std::shared_ptr<OwnerWriteWalk> walk = start.ownerWrite;
  ASSERT_TRUE(walk);
  test::FakePrintService printing;
  FormAdministrator window(std::move(start), prompter, printing);
  EXPECT_FALSE(walk->begun());
  EXPECT_FALSE(ownerWritable(list));
  EXPECT_FALSE(ownerWritable(pupil));

  window.show();
  EXPECT_TRUE(walk->begun());
  // finish() waits for the walk, so the modes checked below are final.
  walk->finish();
  EXPECT_TRUE(ownerWritable(list));
  EXPECT_TRUE(ownerWritable(pupil));
  // A successful walk shows no message.
  EXPECT_TRUE(prompter.prompts.isEmpty()) << prompter.texts().join(u'|').toStdString();
}

}  // namespace
}  // namespace fd::admin
