// The game rules, driven by their tick methods: one table of scripted games.
#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "game/GameRules.h"
#include "game/WordTable.h"

// The table names only what each case checks; the expectations it leaves out stay empty.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace fd::game {
namespace {

// Distinct words of the given lengths, in blocks: {{3, 8}, {2, 4}} gives three words of eight
// characters, then two of four.
QStringList words(std::initializer_list<std::pair<int, int>> blocks) {
  // The loop numbers words by the running count over all blocks, not by their place in a block, so
  // words stay distinct across blocks: {{3, 8}, {2, 4}} gives "wwwwwww0", "wwwwwww1", "wwwwwww2",
  // "www3", "www4".
  QStringList out;
  for (const auto& [count, length] : blocks) {
    for (int i = 0; i < count; ++i) {
      const QString n = QString::number(out.size());
      out.append(QString(length - n.size(), u'w') + n);
    }
  }
  return out;
}

// Keeps every callback the game makes to its observer, so the checks after the script can see
// which sounds played, how often an end was reported and how many escapes were passed on.
class Recorder : public GameObserver {
 public:
  void playErrorSound(SoundKind kind) override { sounds.append(kind); }
  void gameEnded(GameEnd reason) override { ends.append(reason); }
  void escapePressed() override { ++escapes; }
  QList<SoundKind> sounds;
  QList<GameEnd> ends;
  int escapes = 0;
};

// One scripted action, run "times" times in a row; only Type reads "text" and only TypeSlot reads
// "slot".
struct Step {
  enum Kind { Type, TypeSlot, Fall, Clock, Miss, Escape, SoundOn } kind;
  int times = 1;
  QString text;  // Type: the box's text
  // TypeSlot reads the slot's word when the step runs, so typeSlot(0, 12) types whatever slot 1
  // shows at each of the twelve turns.
  int slot = 0;  // TypeSlot: types the word that slot shows
};
// The helpers below fill the four fields in their declared order; Escape and SoundOn have no
// helper and are written as braced Steps in the table.
Step type(const QString& text, int times = 1) {
  return {Step::Type, times, text, 0};
}
Step typeSlot(int slot, int times = 1) {
  return {Step::TypeSlot, times, {}, slot};
}
Step fall(int times) {
  return {Step::Fall, times, {}, 0};
}
Step clock(int times) {
  return {Step::Clock, times, {}, 0};
}
Step miss() {
  return {Step::Miss, 1, {}, 0};
}

// Each member is checked against one getter of the game or one list of the Recorder; an empty
// member is not checked at all.
struct Expect {
  std::optional<GameScore> score;
  std::optional<int> errors;
  std::optional<std::array<bool, 3>> shown;
  std::optional<QStringList> slotWords;
  std::optional<int> top1;
  std::optional<SlotColour> colour1;
  std::optional<GameEnd> end;
  std::optional<QString> clock;
  std::optional<int> elapsed;
  std::optional<int> fallStep;
  std::optional<int> speed;
  std::optional<QStringList> errorWords;
  std::optional<QString> errorLabel;
  std::optional<QString> diagnostic;
  std::optional<QList<SoundKind>> sounds;
};

// soundOn and kind reach setSound before the first step; by default a case runs silent with the
// beep as its kind.
struct Case {
  const char* name;
  QStringList words;
  QList<Step> steps;
  Expect expect;
  bool soundOn = false;
  SoundKind kind = SoundKind::Beep;
};
// Test names and failures name the case, not its bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// Short words in a known order, so a case can name the word each slot shows next: "huset" first,
// then "bil", "ko" and on.
const QStringList kFew = {"huset", "bil", "ko", "sol", "is", "hav", "vej", "fisk"};

// The actual value has a type parameter of its own, so EXPECT_EQ compares a getter's result with
// the optional's contents even when the two types differ; "what" names the check in a failure.
template <typename T, typename A>
void expectIf(const std::optional<T>& expected, const A& actual, const char* what) {
  if (expected) {
    EXPECT_EQ(actual, *expected) << what;
  }
}

class GameRulesTest : public ::testing::TestWithParam<Case> {};

// Each case builds a fresh game and Recorder, so nothing carries over between cases.
TEST_P(GameRulesTest, ScriptedGame) {
  const Case& c = GetParam();
  FallingWordsGame game{WordTable(c.words)};
  Recorder recorder;
  // Observer and sound are set before any step, so callbacks made during the first step are
  // already recorded.
  game.setObserver(&recorder);
  game.setSound(c.soundOn, c.kind);
  for (const Step& step : c.steps) {
    for (int i = 0; i < step.times; ++i) {
      switch (step.kind) {
        case Step::Type:
          game.submit(step.text);
          break;
        case Step::TypeSlot:
          // The submitted text is read from the slot itself, so a case need not know which word
          // the table has given that slot.
          game.submit(game.slot(step.slot).word);
          break;
        case Step::Fall:
          game.fallTick();
          break;
        case Step::Clock:
          game.clockTick();
          break;
        case Step::Miss:
          game.missCheck();
          break;
        case Step::Escape:
          game.escape();
          break;
        case Step::SoundOn:
          game.setSoundOn(true);
          break;
      }
    }
  }
  // All checks run once, after the whole script; intermediate states are not checked.
  const Expect& e = c.expect;
  expectIf(e.score, game.score(), "score");
  expectIf(e.errors, game.errors(), "errors");
  if (e.shown) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(game.slot(i).shown, (*e.shown)[i]) << "slot " << i + 1;
    }
  }
  if (e.slotWords) {
    // Only as many slots as the list holds are compared, so a one-word list checks slot 1 alone.
    for (int i = 0; i < e.slotWords->size(); ++i) {
      EXPECT_EQ(game.slot(i).word, e.slotWords->at(i)) << "slot " << i + 1;
    }
  }
  expectIf(e.top1, game.slot(0).top, "top of slot 1");
  expectIf(e.colour1, game.slot(0).colour, "colour of slot 1");
  // With NotYet expected the Recorder must hold no end report; with any other end it must hold
  // exactly one, which is how NothingCountsAfterTheEnd proves that later steps cause no second
  // report.
  if (e.end) {
    EXPECT_EQ(game.endReason(), *e.end);
    // The window hears of an end exactly once.
    EXPECT_EQ(recorder.ends.size(), *e.end == GameEnd::NotYet ? 0 : 1);
  }
  expectIf(e.clock, game.remainingTimeText(), "clock");
  expectIf(e.elapsed, game.elapsed(), "elapsed");
  expectIf(e.fallStep, game.fallStep(), "fall step");
  expectIf(e.speed, game.speed(), "speed");
  expectIf(e.errorWords, game.errorWords(), "error boxes");
  expectIf(e.errorLabel, game.errorLabelText(), "error label");
  expectIf(e.diagnostic, game.diagnosticText(), "diagnostic label");
  expectIf(e.sounds, recorder.sounds, "sounds");
}

// Which of the three slots show a word, slot 1 first, as compared in the shown check.
const std::array<bool, 3> kOnlyFirst = {true, false, false};
const std::array<bool, 3> kFirstTwo = {true, true, false};
const std::array<bool, 3> kAllThree = {true, true, true};
const std::array<bool, 3> kNone = {false, false, false};

// The name generator turns each case's name into the test name, so names must be unique and made
// of letters only. Worked numbers the table relies on: a word scores its length plus one, so
// "huset" gives 6, "ko" 3 and the empty word 1; ten 8-letter and two 4-letter words give 90 + 10 =
// 100 and keep one slot, while nine and four give 81 + 20 = 101 and bring slot 2. The same 119
// clock ticks give speed 0 for 1 point and 2 for 3 points, so halves go to the even number.
INSTANTIATE_TEST_SUITE_P(
    Rules, GameRulesTest,
    ::testing::Values(
        Case{"FiveLettersGiveSixPoints",
             kFew,
             {type("huset")},
             {.score = 6, .errors = 0, .slotWords = QStringList{"bil"}}},
        Case{
            "CaseMatters",
            kFew,
            {type("Huset")},
            {.score = 0, .errors = 1, .slotWords = QStringList{"bil"}, .diagnostic = "Box 1 FEJL"}},
        // 12 words of 8 letters give 108 points and bring slot 2 with the same word as slot 1.
        Case{"WordInTwoSlotsScoresTwice",
             words({{12, 8}}) + QStringList{"ko", "ko", "sol", "is"},
             {typeSlot(0, 12), type("ko")},
             {.score = 108 + 3 + 3, .shown = kFirstTwo, .slotWords = QStringList{"sol", "is"}}},
        Case{"HundredPointsKeepOneWord",
             words({{10, 8}, {10, 4}}),
             {typeSlot(0, 12)},
             {.score = 100, .shown = kOnlyFirst}},
        Case{"HundredAndOnePointsBringTheSecondWord",
             words({{9, 8}, {10, 4}}),
             {typeSlot(0, 13)},
             {.score = 101, .shown = kFirstTwo}},
        Case{"ThreeHundredPointsKeepTwoWords",
             words({{31, 8}, {20, 4}}),
             {typeSlot(0, 36)},
             {.score = 300, .shown = kFirstTwo}},
        Case{"ThreeHundredAndOnePointsBringTheThirdWord",
             words({{30, 8}, {20, 4}}),
             {typeSlot(0, 37)},
             {.score = 301, .shown = kAllThree}},
        // Until slot 2 joins, its placeholder takes part in the comparison.
        Case{"HiddenPlaceholderMatches",
             kFew,
             {type("Bt2")},
             {.score = 4,
              .errors = 0,
              .shown = kOnlyFirst,
              .slotWords = QStringList{"huset", "bil"}}},
        Case{"UsedUpTableFallsEmptyWords",
             {"ko"},
             {type("ko"), type("")},
             {.score = 3 + 1, .errors = 0, .slotWords = QStringList{""}}},
        Case{"ClockShows458AfterTheFirstTick", kFew, {clock(1)}, {.clock = "4:58", .fallStep = 1}},
        Case{"ClockShowsLeadingZeroSeconds", kFew, {clock(50)}, {.clock = "4:09"}},
        Case{"FallStepOneForThirtySeconds", kFew, {clock(30)}, {.fallStep = 1}},
        Case{"FallStepTwo", kFew, {clock(31)}, {.fallStep = 2}},
        Case{"FallStepFour", kFew, {clock(240)}, {.fallStep = 4}},
        Case{"FallStepFive", kFew, {clock(241)}, {.clock = "0:58", .fallStep = 5}},
        Case{"OneSecondLeft", kFew, {clock(298)}, {.end = GameEnd::NotYet, .clock = "0:01"}},
        Case{"TimeUpAfterThreeHundredSeconds",
             kFew,
             {type("x"), clock(299), clock(3)},
             {.errors = 1, .shown = kNone, .end = GameEnd::TimeUp, .clock = "0:00"}},
        Case{"YellowBelowTwoHundred",
             kFew,
             {fall(200)},
             {.top1 = 200, .colour1 = SlotColour::Normal}},
        Case{"YellowFrom201", kFew, {fall(201)}, {.top1 = 201, .colour1 = SlotColour::Yellow}},
        Case{"RedFrom281", kFew, {fall(281)}, {.colour1 = SlotColour::Red}},
        Case{"FallStepMovesFaster", kFew, {clock(31), fall(10)}, {.top1 = 20}},
        Case{"OnTheMissLineIsNoMiss", kFew, {fall(350), miss()}, {.errors = 0, .top1 = 350}},
        Case{"BelowTheMissLineIsAnError",
             kFew,
             {fall(351), miss()},
             {.errors = 1,
              .slotWords = QStringList{"bil"},
              .top1 = 0,
              .colour1 = SlotColour::Normal,
              .errorWords = QStringList{"huset"},
              .errorLabel = "Fejl "}},
        Case{
            "ErrorLabelCountsFromTheSecond",
            kFew,
            {type("x", 3)},
            {.errors = 3, .errorWords = QStringList{"huset", "bil", "ko"}, .errorLabel = "3 Fejl"}},
        Case{"FourErrorsPlayOn", kFew, {type("x", 4)}, {.errors = 4, .end = GameEnd::NotYet}},
        Case{"FiveErrorsEndTheGame",
             kFew,
             {type("x", 5)},
             {.errors = 5,
              .shown = kNone,
              .end = GameEnd::FiveErrors,
              .errorWords = QStringList{"huset", "bil", "ko", "sol", "is"},
              .errorLabel = "5 Fejl"}},
        Case{"NothingCountsAfterTheEnd",
             kFew,
             {type("x", 5), type("hav"), type("x"), fall(400), miss(), clock(400)},
             {.score = 0, .errors = 5, .end = GameEnd::FiveErrors, .elapsed = 1}},
        // All three at the top: slot 1 wins the tie.
        Case{"TypingErrorTieGoesToSlotOne",
             words({{30, 8}, {20, 4}}),
             {typeSlot(0, 37), type("x")},
             {.diagnostic = "Box 1 FEJL"}},
        // Slots 2 and 3 equally low: slot 2; slot 3 only when strictly lower.
        Case{"TypingErrorTieGoesToSlotTwo",
             words({{30, 8}, {20, 4}}),
             {typeSlot(0, 37), fall(10), typeSlot(0), type("x")},
             {.diagnostic = "Box 2 FEJL"}},
        Case{"TypingErrorGoesToTheLowestWord",
             words({{30, 8}, {20, 4}}),
             {typeSlot(0, 37), fall(10), typeSlot(0), type("x"), fall(5), type("x")},
             {.errors = 2, .diagnostic = "Box 3 FEJL"}},
        Case{"SpeedFromScoreAndTime",
             words({{10, 8}, {10, 4}}),
             {typeSlot(0, 12), clock(59)},
             {.score = 100, .speed = 100}},
        Case{"SpeedHalfGoesToEven", {""}, {type(""), clock(119)}, {.score = 1, .speed = 0}},
        Case{"SpeedHalfGoesToEvenUpwards",
             {"ab"},
             {type("ab"), clock(119)},
             {.score = 3, .speed = 2}},
        Case{"SoundOffIsSilent", kFew, {type("x")}, {.sounds = QList<SoundKind>{}}},
        Case{"WaveSound",
             kFew,
             {type("x")},
             {.sounds = QList<SoundKind>{SoundKind::Wave}},
             true,
             SoundKind::Wave},
        // Started with sound "0", then "Tænd for lyden": the kind stays the beep.
        Case{"SoundSwitchedOnKeepsTheBeep",
             kFew,
             {{Step::SoundOn, 1, {}, 0}, type("x")},
             {.sounds = QList<SoundKind>{SoundKind::Beep}}},
        Case{"EscapeLeavesWithoutAnEnd",
             kFew,
             {{Step::Escape, 1, {}, 0}},
             {.end = GameEnd::NotYet}}),
    [](const ::testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

// Escape is checked here because neither the escape counter nor endedWithEsc is part of Expect;
// together with EscapeLeavesWithoutAnEnd it shows that an escape is reported to the observer and
// marked, while the end reason stays NotYet.
TEST(GameRules, EscapeIsReportedAndMarked) {
  FallingWordsGame game{WordTable(kFew)};
  Recorder recorder;
  game.setObserver(&recorder);
  game.escape();
  EXPECT_TRUE(game.endedWithEsc());
  EXPECT_EQ(recorder.escapes, 1);
}

}  // namespace
}  // namespace fd::game
