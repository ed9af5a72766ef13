/*
 * Tests the personal settings logic without any widgets: the four threshold fields and their order
 * check, the three suggestions, reading a parsed file at sign-in, saving to a pupil's file through
 * a scripted prompter, and building the file for a new pupil with the screen question. Each test
 * starts from a fresh PersonalSettings whose fields hold 60, 40, 20, 30. Fields and threshold sets
 * use different orders: fields run green speed, yellow speed, green errors, yellow errors, while
 * thresholds follow the file's HastRod, HastGul, FejlRod, FejlGul, so yellow speed pairs with
 * HastRod and green speed with HastGul.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/fs/FileIo.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"
#include "common/text/TextLines.h"
#include "tutor/settings/PersonalSettings.h"

namespace fd {
namespace {

using Spins = std::array<int, 4>;  // SeHastGroen, SeHastGul, SeFEjlGroen, SeFejlGul

// Wraps parseSettings so each case can be written as raw file bytes.
SettingsRead readOf(const QByteArray& file) {
  return parseSettings(file);
}

// A settings file with the given threshold lines and otherwise the defaults of a new pupil.
QByteArray fileWith(int hastRod, int hastGul, int fejlRod, int fejlGul) {
  // Starts from the default file of a new pupil with password abc and replaces indexes 3 to 6, the
  // four threshold lines, so only the thresholds differ from a new pupil's file.
  QList<QByteArray> lines = splitLines(formatDefaultSettings(QStringLiteral("abc"), QString()));
  lines[3] = "HastRod=" + QByteArray::number(hastRod);
  lines[4] = "HastGul=" + QByteArray::number(hastGul);
  lines[5] = "FejlRod=" + QByteArray::number(fejlRod);
  lines[6] = "FejlGul=" + QByteArray::number(fejlGul);
  return joinLines(lines);
}

TEST(PersonalSettings, SuggestionsSetTheFieldsAndTheThresholdsDespiteTheOrderCheck) {
  struct Case {
    int item;
    Spins spins;
    ThresholdSet thresholds;
  };
  // Each row gives a suggestion index, the field values it must give and its threshold set, which
  // is the same four numbers reordered: for item 1 the fields 90, 70, 15, 25 become thresholds 70,
  // 90, 25, 15.
  const Case cases[] = {
      {0, {60, 40, 20, 30}, {40, 60, 30, 20}},
      {1, {90, 70, 15, 25}, {70, 90, 25, 15}},
      {2, {150, 120, 10, 15}, {120, 150, 15, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    PersonalSettings s;
    // A low green speed and a high green error limit: the check would bend the new values.
    s.changeSpin(Spin::HastGroen, 30);
    s.changeSpin(Spin::HastGul, 20);
    s.changeSpin(Spin::FejlGul, 200);
    s.changeSpin(Spin::FejlGroen, 150);
    // All four values must land exactly as listed even though the order check, run field by field
    // against these skewed starting values, would move some of them; the mark set here is what
    // keeps the check off.
    s.chooseSuggestion(c.item);
    EXPECT_EQ(s.controls().spins, c.spins);
    EXPECT_EQ(s.controls().suggestion, c.item);
    EXPECT_EQ(s.thresholds(), c.thresholds);
    EXPECT_TRUE(s.suggestionJustChosen());
  }
}

// Each case changes one field of a fresh form: yellow speed stays below green speed and green
// errors below yellow errors, by at least one, and only the field just changed moves. Input out of
// range is clamped first, green speed to at most 400 and green errors to at least 0, and checked
// after that, so HastGul 500 ends at 59.
TEST(PersonalSettings, OrderCheckOnEveryChangeOfAField) {
  struct Case {
    const char* name;
    Spin spin;
    int value;
    Spins expected;
  };
  // Starting from the form's values 60, 40, 20, 30.
  const Case cases[] = {
      {"yellow speed typed up to 70 at green 60", Spin::HastGul, 70, {60, 59, 20, 30}},
      {"yellow speed equal to green", Spin::HastGul, 60, {60, 59, 20, 30}},
      {"yellow speed below green stays", Spin::HastGul, 59, {60, 59, 20, 30}},
      {"green speed down to the yellow one", Spin::HastGroen, 40, {41, 40, 20, 30}},
      {"green speed down below yellow", Spin::HastGroen, 15, {41, 40, 20, 30}},
      {"green error limit up to the yellow one", Spin::FejlGroen, 30, {60, 40, 29, 30}},
      {"yellow error limit down below green", Spin::FejlGul, 5, {60, 40, 20, 21}},
      {"yellow error limit above green stays", Spin::FejlGul, 21, {60, 40, 20, 21}},
      {"beyond the range: kept in range, then checked", Spin::HastGul, 500, {60, 59, 20, 30}},
      {"green speed beyond its range", Spin::HastGroen, 1000, {400, 40, 20, 30}},
      {"green error limit below zero", Spin::FejlGroen, -4, {60, 40, 0, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PersonalSettings s;
    s.changeSpin(c.spin, c.value);
    EXPECT_EQ(s.controls().spins, c.expected);
    // Plain changes of the fields leave the threshold set alone.
    EXPECT_EQ(s.thresholds(), ThresholdSet{});
  }
}

// After suggestion 0 the yellow speed may go to 80, above green 60, unchecked; once
// clearSuggestionMark runs, 90 is pulled down to green minus one, 59.
TEST(PersonalSettings, JustChosenMarkSwitchesTheCheckOffUntilCleared) {
  PersonalSettings s;
  s.chooseSuggestion(0);  // 60, 40, 20, 30
  s.changeSpin(Spin::HastGul, 80);
  EXPECT_EQ(s.controls().spin(Spin::HastGul), 80);
  s.clearSuggestionMark();
  s.changeSpin(Spin::HastGul, 90);
  EXPECT_EQ(s.controls().spin(Spin::HastGul), 59);
}

// Sign-in picks the suggestion whose threshold set equals the file's, or -1 when none does, sets
// the mark only on a match, and fills the fields one at a time through the order check.
TEST(PersonalSettings, SignInAppliesTheFileInOrder) {
  struct Case {
    const char* name;
    QByteArray file;
    int suggestion;
    Spins spins;
    ThresholdSet thresholds;
  };
  const Case cases[] = {
      {"70, 90, 25, 15 is Rutinerede",
       fileWith(70, 90, 25, 15),
       1,
       {90, 70, 15, 25},
       {70, 90, 25, 15}},
      {"150 over 120 is Øvede",
       fileWith(120, 150, 15, 10),
       2,
       {150, 120, 10, 15},
       {120, 150, 15, 10}},
      {"no suggestion: the fields take the values",
       fileWith(80, 100, 18, 12),
       -1,
       {100, 80, 12, 18},
       {80, 100, 18, 12}},
      // Green speed is set first, while yellow still holds 40, so the check lifts it to 41.
      {"checked field by field in the file's order",
       fileWith(30, 35, 30, 20),
       -1,
       {41, 30, 20, 30},
       {30, 41, 30, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PersonalSettings s;
    s.applySignIn(readOf(c.file));
    EXPECT_EQ(s.controls().suggestion, c.suggestion);
    EXPECT_EQ(s.controls().spins, c.spins);
    // Thresholds are read back from the fields after the check, so the last case reports 41 where
    // the file said 35.
    EXPECT_EQ(s.thresholds(), c.thresholds);
    EXPECT_EQ(s.suggestionJustChosen(), c.suggestion >= 0);
  }
}

// A $ hex FarvTop and a named FarvBun both become numbers, btNormal ticks the plain background, No
// clears VisTast and AktTast, and Yes sets SetResu and OneLine.
TEST(PersonalSettings, SignInSetsTheOtherControls) {
  PersonalSettings s;
  s.applySignIn(readOf(
      "FarvTop=$00123456\r\nFarvBun=clYellow\r\nFarvTyp=btNormal\r\nHastRod=40\r\nHastGul=60\r\n"
      "FejlRod=30\r\nFejlGul=20\r\nVisTast=No\r\nSound=Windows\r\nAktTast=No\r\nbdf\r\n"
      "SetResu=Yes\r\nOneLine=Yes\r\n"));
  const SettingsControls& c = s.controls();
  EXPECT_EQ(c.topColour, 0x123456u);
  EXPECT_EQ(c.bottomColour, 0x00FFFFu);
  EXPECT_TRUE(c.plainBackground);
  EXPECT_TRUE(s.backgroundTypePlain());
  EXPECT_FALSE(c.showKeyboard);
  EXPECT_FALSE(c.flashKeys);
  EXPECT_EQ(c.sound, SoundChoice::Windows);
  EXPECT_TRUE(c.startIn1024x768);
  EXPECT_TRUE(c.oneLine);

  // Lines that are not recognised leave their controls as they are; FirstRun is "Nej".
  s.applySignIn(
      readOf("FarvTop=blå\r\nFarvBun=\r\nFarvTyp=btblend\r\nHastRod=40\r\nHastGul=60\r\n"
             "FejlRod=30\r\nFejlGul=20\r\nVisTast=Yes\r\nSound=normal\r\nAktTast=Yes\r\n"
             "bdf\r\nSetResu=FirstRun\r\nOneLine=no\r\n"));
  // The colours, the plain box and the sound below still hold the first file's values; only the
  // screen and one-line boxes change.
  EXPECT_EQ(s.controls().topColour, 0x123456u);
  EXPECT_EQ(s.controls().bottomColour, 0x00FFFFu);
  EXPECT_TRUE(s.controls().plainBackground);
  EXPECT_TRUE(s.backgroundTypePlain());
  EXPECT_EQ(s.controls().sound, SoundChoice::Windows);
  EXPECT_FALSE(s.controls().startIn1024x768);
  EXPECT_FALSE(s.controls().oneLine);
}

// Each test gets a new temporary directory holding a default settings file for password abc, so
// save finds a file it may overwrite unless a test removes it first.
class SettingsSave : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(writeFileAtomically(files.path(PupilFile::Settings),
                                    formatDefaultSettings(QStringLiteral("abc"), QString())));
  }
  QTemporaryDir dir;
  PupilFiles files{dir.path() + QDir::separator(), QStringLiteral("Anna"), QStringLiteral("7A")};
  // Records each message and question save shows, with its text, caption, kind and buttons.
  ScriptedPrompter prompter;
};

// Fields go green speed 120, yellow 100, yellow errors 45, green errors 35, each already in order,
// so the file gets HastRod=100 and HastGul=120 from the speeds and FejlRod=45, FejlGul=35 from the
// error limits.
TEST_F(SettingsSave, WritesEveryControlAndTheCurrentPassword) {
  PersonalSettings s;
  s.setTopColour(0x00FF00);
  s.setBottomColour(0x123456);
  s.setPlainBackground(true);
  s.changeSpin(Spin::HastGroen, 120);
  s.changeSpin(Spin::HastGul, 100);
  s.changeSpin(Spin::FejlGul, 45);
  s.changeSpin(Spin::FejlGroen, 35);
  s.setShowKeyboard(false);
  s.setSound(SoundChoice::None);
  s.setFlashKeys(false);
  s.setStartIn1024x768(true);
  s.setOneLine(true);
  ASSERT_EQ(s.save(files, QStringLiteral("Hemmelig"), prompter),
            PersonalSettings::SaveResult::Saved);

  // 0x00FF00 is written by name as clLime and 0x123456 as hex, the password line differs from the
  // typed Hemmelig, and a warning line ends the file.
  const QList<QByteArray> lines = splitLines(*readWholeFile(files.path(PupilFile::Settings)));
  EXPECT_EQ(lines,
            (QList<QByteArray>{"FarvTop=clLime", "FarvBun=$00123456", "FarvTyp=btNormal",
                               "HastRod=100", "HastGul=120", "FejlRod=45", "FejlGul=35",
                               "VisTast=No", "Sound=No", "AktTast=No", "Igpqjrpo", "SetResu=Yes",
                               "OneLine=Yes", "Advarsel: Lav ikke \xe6ndringer i denne fil"}));
  EXPECT_EQ(prompter.texts(),
            QStringList{QStringLiteral(
                "Visse ændringer træder først i kraft næste gang, programmet startes.")});
  // The threshold set is taken from the fields, and one-field mode follows at once.
  EXPECT_EQ(s.thresholds(), (ThresholdSet{100, 120, 45, 35}));
  EXPECT_TRUE(s.oneField());

  // "Ingen farve" saved comes back as a plain window with the box ticked.
  PersonalSettings next;
  next.applySignIn(parseSettings(*readWholeFile(files.path(PupilFile::Settings))));
  EXPECT_TRUE(next.controls().plainBackground);
  EXPECT_TRUE(next.backgroundTypePlain());
}

// With the file gone, save writes nothing and returns FileMissing after one OK/Cancel question;
// the directory stays empty and the threshold set is not taken from the fields.
TEST_F(SettingsSave, FileDeletedSinceStartIsNotWrittenAgain) {
  ASSERT_TRUE(QFile::remove(files.path(PupilFile::Settings)));
  PersonalSettings s;
  s.changeSpin(Spin::HastGul, 20);
  EXPECT_EQ(s.save(files, QStringLiteral("abc"), prompter),
            PersonalSettings::SaveResult::FileMissing);
  ASSERT_EQ(prompter.prompts.size(), 1);
  EXPECT_EQ(prompter.prompts[0].kind, ScriptedPrompter::Kind::Question);
  EXPECT_EQ(prompter.prompts[0].text, QStringLiteral(" Ini-fil findes ikke "));
  EXPECT_EQ(prompter.prompts[0].caption, QStringLiteral(" Filen slettet siden opstart "));
  EXPECT_EQ(prompter.prompts[0].buttons,
            (QList<PromptButton>{PromptButton::Ok, PromptButton::Cancel}));
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  EXPECT_EQ(s.thresholds(), ThresholdSet{});
}

// newPupilSettings presets the screen box to Nej, asks through the callback only when the screen
// is not 1024 x 768, and writes the answer as SetResu Yes, No or empty when not asked. The file
// has 14 lines with the password at index 10 and SetResu at index 11; an empty SetResu reads back
// as No.
TEST(PersonalSettings, NewPupilAsksAboutTheScreenUnlessItIs1024x768) {
  struct Case {
    const char* name;
    QSize screen;
    std::optional<bool> answer;  // std::nullopt: the question must not be asked
    QByteArray setResu;
    ScreenSwitch read;  // what the next sign-in makes of the line
    bool video;
  };
  const Case cases[] = {
      {"already 1024 x 768: never asked, empty answer",
       {1024, 768},
       std::nullopt,
       "SetResu=",
       ScreenSwitch::No,
       false},
      {"other screen, Ja", {1280, 1024}, true, "SetResu=Yes", ScreenSwitch::Yes, true},
      {"other screen, Nej or closed", {800, 600}, false, "SetResu=No", ScreenSwitch::No, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PersonalSettings s;
    // Ticking the box first makes the preset to Nej visible inside the callback.
    s.setStartIn1024x768(true);
    int asked = 0;
    const QByteArray file = s.newPupilSettings(QStringLiteral("abc"), c.screen, [&] {
      ++asked;
      EXPECT_FALSE(s.controls().startIn1024x768);  // preset to "Nej" before asking
      // A case that must not ask still needs a bool here; reaching this line then shows up in
      // asked.
      return c.answer.value_or(false);
    });
    EXPECT_EQ(asked, c.answer ? 1 : 0);
    const QList<QByteArray> lines = splitLines(file);
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[11], c.setResu);
    EXPECT_EQ(lines[10], "bdf");
    EXPECT_EQ(parseSettings(file).screen, c.read);
    if (c.answer) {
      EXPECT_EQ(s.controls().startIn1024x768, c.video);
    }
  }
}

// A second new-pupil file on a 1024 x 768 screen skips the question but keeps the earlier Yes
// rather than writing an empty SetResu.
TEST(PersonalSettings, ScreenAnswerStaysWhenTheScreenIs1024x768) {
  PersonalSettings s;
  s.newPupilSettings(QStringLiteral("a"), {1280, 1024}, [] { return true; });
  const QByteArray again = s.newPupilSettings(QStringLiteral("a"), {1024, 768}, [] {
    ADD_FAILURE() << "asked again";
    return false;
  });
  EXPECT_EQ(splitLines(again)[11], "SetResu=Yes");
}

}  // namespace
}  // namespace fd
