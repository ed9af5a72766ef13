// The start of the game: its installation, its five arguments, the class name that becomes a
// folder, the configuration and the top-20 root.
#include <gtest/gtest.h>

#include <QDir>

#include "common/prompts/ScriptedPrompter.h"
#include "game/StartArguments.h"
#include "tests/game/GameFolder.h"

namespace fd::game {
namespace {

// Argument count and class-name faults give the first message; only a bad sound value gives the
// second.
const QString kWrongStart = QStringLiteral("Programmet ikke startet korrekt....");
const QString kWrongSound = QStringLiteral("Programmet ikke startet på korrekt vis....");

// One argument row: an empty message means the start must succeed. The defaults for the sound
// fields are the values the failing rows never reach.
struct ArgumentCase {
  const char* name;
  QStringList arguments;
  QString message;  // empty: the start goes through
  QString configFileName = {};
  // Test names and failures name the case, not its bytes.
  void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << c.name; }

  bool soundOn = false;
  SoundKind kind = SoundKind::Beep;
};

class StartArgumentsTest : public ::testing::TestWithParam<ArgumentCase> {};

// Egen.ini gets both lines the configuration needs, so the row that names it can start. A failing
// row must throw with exactly one message under the abort caption.
TEST_P(StartArgumentsTest, ChecksInOrder) {
  const ArgumentCase& c = GetParam();
  fixture::GameFolder folder;
  folder.put(QStringLiteral("Egen.ini"), "STATISTIK=x\r\nHIGHSCORE=y\r\n");
  ScriptedPrompter prompter;
  if (!c.message.isEmpty()) {
    EXPECT_THROW(checkStart(c.arguments, folder.folder(), prompter), ProgramEnd);
    EXPECT_EQ(prompter.texts(), QStringList{c.message});
    EXPECT_EQ(prompter.captions(), QStringList{" Programmet afbrydes "});
    return;
  }
  const StartData start = checkStart(c.arguments, folder.folder(), prompter);
  EXPECT_TRUE(prompter.prompts.isEmpty());
  // The caption is kept as given, outer spaces included; only the viewer handover trims it.
  EXPECT_EQ(start.captionText, c.arguments.at(0));
  EXPECT_EQ(start.pupilName, c.arguments.at(2));
  EXPECT_EQ(start.className, c.arguments.at(3));
  EXPECT_EQ(start.configFileName, c.configFileName);
  EXPECT_EQ(start.soundOn, c.soundOn);
  EXPECT_EQ(start.soundKind, c.kind);
}

// The sound value must be exactly "0", "1" or "2": "3" and "1 " are refused. The class must be a
// single usable folder name, refusing "..", slashes, dots, stars, line feeds, blanks, "ABCDEF" and
// a letter outside the code page, while Danish letters pass. A missing configuration file is named
// in the message.
INSTANTIATE_TEST_SUITE_P(
    Arguments, StartArgumentsTest,
    ::testing::Values(
        ArgumentCase{"FiveArguments",
                     {" Bogstavregn ", "2", "Ole", "4A", "Egen.ini"},
                     {},
                     "Egen.ini",
                     true,
                     SoundKind::Wave},
        ArgumentCase{"SoundOneIsTheBeep",
                     {"x", "1", "Ole", "4A", "TASTO.INI"},
                     {},
                     "TASTO.INI",
                     true,
                     SoundKind::Beep},
        ArgumentCase{"SoundZeroIsSilent",
                     {"x", "0", "Ole", "4A", "TASTO.INI"},
                     {},
                     "TASTO.INI",
                     false,
                     SoundKind::Beep},
        // Six arguments: the configuration name stays the default, found as TASTO.INI.
        ArgumentCase{"SixArgumentsKeepTheDefault",
                     {"x", "0", "Ole", "4A", "Egen.ini", "mere"},
                     {},
                     "Tasto.ini"},
        ArgumentCase{"FourArguments", {"x", "0", "Ole", "4A"}, kWrongStart},
        ArgumentCase{"NoArguments", {}, kWrongStart},
        ArgumentCase{"SoundThree", {"x", "3", "Ole", "4A", "TASTO.INI"}, kWrongSound},
        ArgumentCase{"SoundWithSpace", {"x", "1 ", "Ole", "4A", "TASTO.INI"}, kWrongSound},
        ArgumentCase{"ClassGoesUp", {"x", "0", "Ole", "..", "TASTO.INI"}, kWrongStart},
        ArgumentCase{"ClassWithSlash", {"x", "0", "Ole", "4/A", "TASTO.INI"}, kWrongStart},
        ArgumentCase{"ClassWithBackslash", {"x", "0", "Ole", "4\\A", "TASTO.INI"}, kWrongStart},
        ArgumentCase{"ClassWithDot", {"x", "0", "Ole", "4.A", "TASTO.INI"}, kWrongStart},
        ArgumentCase{"ClassWithStar", {"x", "0", "Ole", "4*", "TASTO.INI"}, kWrongStart},
        ArgumentCase{"ClassWithLineFeed", {"x", "0", "Ole", "4\nA", "TASTO.INI"}, kWrongStart},
        ArgumentCase{"ClassEmpty", {"x", "0", "Ole", "", "TASTO.INI"}, kWrongStart},
        ArgumentCase{"ClassOfSpaces", {"x", "0", "Ole", "  ", "TASTO.INI"}, kWrongStart},
        ArgumentCase{"ClassTooLong", {"x", "0", "Ole", "ABCDEF", "TASTO.INI"}, kWrongStart},
        ArgumentCase{"ClassOutsideTheCodePage",
                     {"x", "0", "Ole", QStringLiteral("4Ł"), "TASTO.INI"},
                     kWrongStart},
        ArgumentCase{
            "DanishClass", {"x", "0", "Ole", QStringLiteral("7ÆØ"), "TASTO.INI"}, {}, "TASTO.INI"},
        ArgumentCase{"MissingConfiguration",
                     {"x", "0", "Ole", "4A", "Mangler.ini"},
                     "Filen Mangler.ini mangler"}),
    [](const ::testing::TestParamInfo<ArgumentCase>& row) { return std::string(row.param.name); });

// Without the Tasto file the start stops before any argument matters, pointing to ReadTumle.txt.
TEST(Start, WithoutTheTutorTheGameIsNotInstalled) {
  fixture::GameFolder folder;
  folder.remove(QStringLiteral("Tasto"));
  ScriptedPrompter prompter;
  EXPECT_THROW(checkStart({"x", "0", "Ole", "4A", "TASTO.INI"}, folder.folder(), prompter),
               ProgramEnd);
  EXPECT_EQ(prompter.texts(), QStringList{" Fingerdans ikke installeret  \n\r\n\r"
                                          "                    Læs ReadTumle.txt"});
  EXPECT_EQ(prompter.captions(), QStringList{" Programmet afbrydes "});
}

// The class is given as "7B" but the folder on disk is "7b". The returned path keeps the disk's
// spelling and ends with a separator.
TEST(Start, ClassFolderLiesUnderTheTop20Root) {
  fixture::GameFolder folder;
  QDir(folder.dir.path()).mkpath(QStringLiteral("High/7b"));
  folder.writeList(QStringLiteral("High/7b/Tumle20.dat"), {});
  ScriptedPrompter prompter;
  const StartData start =
      checkStart({"x", "0", "Ole", "7B", "TASTO.INI"}, folder.folder(), prompter);
  // An existing class folder is found in any letter case.
  EXPECT_EQ(classTop20Folder(start, folder.folder(), prompter), folder.path("High/7b/"));
  EXPECT_TRUE(prompter.prompts.isEmpty());
}

// The start itself succeeds. It is finding the class folder that fails when the root's own list is
// missing, showing three messages with three captions before throwing.
TEST(Start, RootWithoutTheGameListEndsWithThreeMessages) {
  fixture::GameFolder folder;
  folder.remove(QStringLiteral("High/Tumle20.dat"));
  ScriptedPrompter prompter;
  const StartData start =
      checkStart({"x", "0", "Ole", "4A", "TASTO.INI"}, folder.folder(), prompter);
  EXPECT_THROW(classTop20Folder(start, folder.folder(), prompter), ProgramEnd);
  const QString root = folder.path("High/");
  EXPECT_EQ(prompter.texts(), (QStringList{"Filen " + root + "Tumle20.dat mangler",
                                           " Check indstillingerne i filen TASTO.INI ",
                                           " ...er der måske ingen netværksforbindelse."}));
  EXPECT_EQ(prompter.captions(),
            (QStringList{" Fejl ", " Forslag ", " Hvis filen " + root + "Tumle20.dat findes..."}));
}

// A configuration the game cannot use is named, with its line, instead of ending without a word
// or calling a folder of that name missing.
TEST(Start, UnusableConfigurationIsNamed) {
  // Each case gives a configuration that exists but cannot be used, and the message the pupil must
  // see for it.
  struct Case {
    const char* what;
    QByteArray config;  // empty: a folder in the file's place
    QString message;    // "<ini>" stands for the file
  };
  const Case cases[] = {
      {"empty top-20 line", "STATISTIK=/\r\nHIGHSCORE=\r\n",
       "I filen <ini> står der ingen mappe i linjen HIGHSCORE="},
      {"relative top-20 root", "STATISTIK=/\r\nHIGHSCORE=High/\r\n",
       "I filen <ini> står der \"High/\" i linjen HIGHSCORE=\nDet er ikke en hel sti til en "
       "mappe."},
      {"folder", {}, "Filen <ini> kan ikke læses: det er en mappe og ikke en fil."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fixture::GameFolder folder;
    // An empty configuration stands for a folder named TASTO.INI in place of the file.
    if (c.config.isEmpty()) {
      folder.remove(QStringLiteral("TASTO.INI"));
      ASSERT_TRUE(QDir(folder.folder()).mkdir(QStringLiteral("TASTO.INI")));
    } else {
      folder.put(QStringLiteral("TASTO.INI"), c.config);
    }
    ScriptedPrompter prompter;
    // Both steps run inside one call, since the fault may surface in checkStart or in
    // classTop20Folder.
    const auto start = [&] {
      classTop20Folder(checkStart({"x", "0", "Ole", "4A", "TASTO.INI"}, folder.folder(), prompter),
                       folder.folder(), prompter);
    };
    EXPECT_THROW(start(), ProgramEnd);
    // Every such message ends with the same advice line about Setup.
    EXPECT_EQ(prompter.texts(),
              QStringList{QString(c.message).replace("<ini>", folder.path("TASTO.INI")) +
                          "\nBed din lærer om hjælp: programmet Setup kan skrive filen igen."});
    EXPECT_EQ(prompter.captions(), QStringList{" Programmet afbrydes "});
  }
}

}  // namespace
}  // namespace fd::game
