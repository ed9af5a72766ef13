// The end of a game in a real class list: the four messages, what the list keeps, and the
// hand-over to the top-20 viewer.
#include <gtest/gtest.h>

#include <QLockFile>

#include "common/fs/FileIo.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/top20/Top20File.h"
#include "game/GameResult.h"
#include "tests/game/GameFolder.h"

namespace fd::game {
namespace {

using Entries = QList<QPair<QString, qint32>>;

// Builds a full 20-entry list, highest first: ELEV0 has lowest + 190 and ELEV19 has exactly
// lowest. With 150 that runs from 340 down to 150.
Entries fullList(qint32 lowest) {
  Entries entries;
  for (int k = 0; k < 20; ++k) {
    entries.append({QStringLiteral("ELEV%1").arg(k), lowest + (19 - k) * 10});
  }
  return entries;
}

// One row of the parameterised result test: the list before, the pupil and score, and the expected
// message, Internet offer, points afterwards and whether the bytes must stay the same.
struct ResultCase {
  const char* name;
  Entries before;
  QString pupil;
  GameScore score;
  QString message;
  bool internet;
  qint32 pointsAfter;  // the pupil's points in the list afterwards, -1: not on it
  // When false the bytes are not compared at all; this does not assert that the file changed.
  bool fileUnchanged;
};
// Test names and failures name the case, not its bytes.
void PrintTo(const ResultCase& c, std::ostream* os) {
  *os << c.name;
}

class GameResultTest : public ::testing::TestWithParam<ResultCase> {};

TEST_P(GameResultTest, MessageAndList) {
  const ResultCase& c = GetParam();
  fixture::GameFolder folder;
  const QString list = QStringLiteral("High/4A/Tumle20.dat");
  folder.writeList(list, c.before);
  const QByteArray bytesBefore = *readWholeFile(folder.path(list));

  ScriptedPrompter prompter;
  // The class folder is passed with a trailing separator; the missing-list test shows that
  // Tumle20.dat is appended to it.
  const ResultMessage result = enterGameResult(folder.path("High/4A/"), c.pupil, c.score, prompter);
  EXPECT_EQ(prompter.texts(), QStringList{c.message});
  EXPECT_EQ(prompter.captions(), QStringList{"Bogstavregn"});
  EXPECT_EQ(result.offerInternet, c.internet);

  const Top20ReadOutcome after = readList(folder.path(list));
  ASSERT_EQ(after.status, Top20FileStatus::Ok);
  // A pupil absent from the list maps to -1 so it compares with the row's "not on it" value. The
  // "ole" row finds "OLE", so the lookup does not depend on letter case.
  EXPECT_EQ(pupilPoints(after.list, c.pupil).value_or(-1), c.pointsAfter);
  if (c.fileUnchanged) {
    EXPECT_EQ(*readWholeFile(folder.path(list)), bytesBefore);
  }
}

// The rows show the rule: a new entry needs more points than the minimum, so 0 against a minimum
// of 0 fails and 150 against a full list ending at 150 fails, while 151 enters. A lower score
// keeps the old 250.
INSTANTIATE_TEST_SUITE_P(
    Messages, GameResultTest,
    ::testing::Values(
        ResultCase{"FirstGameGoesOnTheList",
                   {{"ANNA", 300}},
                   "Ole",
                   1,
                   QStringLiteral("                      TILLYKKE\n\r Du har points nok til at "
                                  "komme på listen"),
                   true,
                   1,
                   false},
        ResultCase{"NoPointsOnAShortList",
                   {{"ANNA", 300}},
                   "Ole",
                   0,
                   QStringLiteral("                                       DESVÆRRE\n\r       "
                                  "         Du har ikke fået points nok til at komme på listen\n\r"
                                  " Du har kun fået 0 points - men der kræves minimum 0 points"),
                   false,
                   -1,
                   true},
        ResultCase{
            "LowerThanBeforeKeepsTheOldPoints",
            {{"OLE", 250}},
            "ole",
            200,
            QStringLiteral("                       DESVÆRRE\n\r Du har ikke opnået flere "
                           "points end tidligere\n\r             Du har kun fået 200 points"),
            false,
            250,
            false},
        ResultCase{"HigherThanBeforeIsAnImprovement",
                   {{"ANNA", 300}, {"OLE", 250}},
                   "Ole",
                   320,
                   QStringLiteral("                      TILLYKKE\n\r Du har opnået flere points "
                                  "end tidligere"),
                   true,
                   320,
                   false},
        ResultCase{"EqualToTheLastOfAFullList", fullList(150), "Ny", 150,
                   QStringLiteral("                                       DESVÆRRE\n\r       "
                                  "         Du har ikke fået points nok til at komme på listen\n\r"
                                  " Du har kun fået 150 points - men der kræves minimum 150 "
                                  "points"),
                   false, -1, true},
        ResultCase{"AboveTheLastOfAFullList", fullList(150), "Ny", 151,
                   QStringLiteral("                      TILLYKKE\n\r Du har points nok til at "
                                  "komme på listen"),
                   true, 151, false}),
    [](const ::testing::TestParamInfo<ResultCase>& row) { return std::string(row.param.name); });

// A missing list ends the program. The retry wait is a no-op so the test does not sleep between
// attempts.
TEST(GameResult, MissingClassListEndsTheProgram) {
  fixture::GameFolder folder;
  folder.remove(QStringLiteral("High/4A/Tumle20.dat"));
  ScriptedPrompter prompter;
  Top20FileOptions noWait;
  noWait.waitBeforeRetry = [] {};
  EXPECT_THROW(enterGameResult(folder.path("High/4A/"), "Ole", 50, prompter, noWait), ProgramEnd);
  EXPECT_EQ(prompter.texts(),
            QStringList{"Filen " + folder.path("High/4A/") + "Tumle20.dat mangler"});
  EXPECT_EQ(prompter.captions(), QStringList{" Programmet afbrydes "});
}

// The test holds the list's lock file itself and allows only 100 ms of waiting. The game gives up
// with an error, offers no Internet entry and leaves the file byte for byte as it was.
TEST(GameResult, ListHeldTooLongByAnotherProgramIsKept) {
  fixture::GameFolder folder;
  const QString list = folder.path("High/4A/Tumle20.dat");
  const QByteArray before = *readWholeFile(list);
  QLockFile other(top20LockPath(list));
  ASSERT_TRUE(other.tryLock(0));
  ScriptedPrompter prompter;
  Top20FileOptions shortWait;
  shortWait.lockWait = std::chrono::milliseconds(100);

  const ResultMessage result =
      enterGameResult(folder.path("High/4A/"), "Ole", 50, prompter, shortWait);
  EXPECT_FALSE(result.offerInternet);
  EXPECT_EQ(prompter.texts(),
            QStringList{"Top20-listen i filen " + list +
                        " kunne ikke opdateres, fordi et andet program har været i gang med den "
                        "for længe. Listen er ikke ændret.\nDine points kom ikke på listen denne "
                        "gang."});
  EXPECT_EQ(prompter.captions(), QStringList{" Fejl "});
  EXPECT_EQ(*readWholeFile(list), before);
}

// One recorded launch: program path, arguments and working folder, as the launcher received them.
struct Launch {
  QString program;
  QStringList arguments;
  QString folder;
};

// Each handover test starts with an empty Rangliste file, so the viewer counts as present unless a
// test removes it.
class Handover : public ::testing::Test {
 protected:
  Handover() { folder.put(QStringLiteral("Rangliste"), ""); }

  ViewerHandover handover(const QString& caption) {
    return ViewerHandover(
        folder.folder(), QStringLiteral("Ole Hansen"), caption, prompter,
        [this](const QString& program, const QStringList& arguments, const QString& workingFolder) {
          launches.append({program, arguments, workingFolder});
          return true;
        });
  }

  fixture::GameFolder folder;
  ScriptedPrompter prompter;
  QList<Launch> launches;
};

// The caption is passed trimmed of its outer spaces. The program is Rangliste in the game folder,
// which is also the working folder.
TEST_F(Handover, InternetButtonPassesTheScore) {
  EXPECT_TRUE(handover(QStringLiteral("  Fingerdans 4A  ")).startWithScore(123));
  ASSERT_EQ(launches.size(), 1);
  EXPECT_EQ(launches[0].program, folder.path("Rangliste"));
  EXPECT_EQ(launches[0].arguments,
            (QStringList{"Ole Hansen", "123", "Bogstavregn", "Fingerdans 4A"}));
  EXPECT_EQ(launches[0].folder, folder.folder());
}

// A caption of spaces trims to an empty fourth argument, which is still passed, so the argument
// count stays four.
TEST_F(Handover, CaptionOfSpacesIsAnEmptyArgument) {
  handover(QStringLiteral("   ")).startWithScore(5);
  ASSERT_EQ(launches.size(), 1);
  EXPECT_EQ(launches[0].arguments, (QStringList{"Ole Hansen", "5", "Bogstavregn", ""}));
}

// With two entries for the same name, the points of the later one (200) are passed, not the higher
// one. "Ole Hansen" matches "OLE HANSEN".
TEST_F(Handover, MenuPassesTheStoredPointsOfTheLastMatch) {
  folder.writeList(QStringLiteral("High/4A/Tumle20.dat"),
                   {{"ANNA", 400}, {"OLE HANSEN", 300}, {"OLE HANSEN", 200}});
  handover(QStringLiteral("x")).startFromList(folder.path("High/4A/Tumle20.dat"));
  ASSERT_EQ(launches.size(), 1);
  EXPECT_EQ(launches[0].arguments.at(1), "200");
}

// The fixture's own list has no entry for Ole Hansen, so nothing starts and the pupil is told why.
TEST_F(Handover, MenuBeforeAnyEntrySaysSo) {
  EXPECT_FALSE(handover(QStringLiteral("x")).startFromList(folder.path("High/4A/Tumle20.dat")));
  EXPECT_TRUE(launches.isEmpty());
  EXPECT_EQ(prompter.texts(), QStringList{"Du er ikke på den lokale Top 20 - og kan derfor ikke "
                                          "blive registreret på Internettet."});
  EXPECT_EQ(prompter.captions(), QStringList{" Du skal først på din klasses Top20-liste "});
}

// Without the viewer file the handover returns false and launches nothing, showing exactly one
// message that names Rangliste.
TEST_F(Handover, MissingViewerIsReportedAndNothingStarts) {
  folder.remove(QStringLiteral("Rangliste"));
  EXPECT_FALSE(handover(QStringLiteral("x")).startWithScore(10));
  EXPECT_TRUE(launches.isEmpty());
  ASSERT_EQ(prompter.prompts.size(), 1);
  EXPECT_TRUE(prompter.texts().at(0).contains(QStringLiteral("Rangliste")));
}

}  // namespace
}  // namespace fd::game
