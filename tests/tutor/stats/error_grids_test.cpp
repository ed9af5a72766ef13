// The rules of the error windows without any window: grid texts, graph scales and bars, and
// the clearing of the error statistics.
#include <gtest/gtest.h>

#include <QLocale>

#include <utility>
#include <vector>

#include "common/prompts/Prompter.h"
#include "common/pupil/PupilTables.h"
#include "tutor/exercises/ErrorTypeFlags.h"
#include "tutor/stats/ErrorGraph.h"
#include "tutor/stats/ErrorGrids.h"
#include "tutor/stats/ErrorStatsReset.h"

namespace fd {
namespace {

using namespace Qt::StringLiterals;

// Key class numbers of e, k and q. The name grid below lists a to r as classes 1 to 18, so e is 5,
// k is 11 and q is 17.
constexpr int kE = 5, kK = 11, kQ = 17;

// Replays each (expected, typed) pair through recordError in list order, so duplicates and
// ordering reach the flags exactly as each case gives them.
ErrorTypeFlags flagsOf(const std::vector<std::pair<char16_t, char16_t>>& errors) {
  ErrorTypeFlags flags;
  for (const auto& [expected, typed] : errors) {
    flags.recordError(QChar(expected), QChar(typed));
  }
  return flags;
}

// Names fill columns 0 and 2, and the headings fill row 0. Columns 1 and 3 hold values: class n
// sits in column 1 row n up to 18, and in column 3 row n − 18 above that. Rows 1 to 18 of column 2
// therefore name classes 19 to 36: s to z, æ ø å, then Komma, Punktum, -, Space, Enter, Shift and
// Andet.
TEST(KeyClassGridTexts, NamesStandInTheirCellsAndTheHeadingsOnTop) {
  const GridTexts texts = GridTexts::withNames(u"Fejl"_s);
  const std::vector<std::pair<GridCell, QString>> cells = {
      {{0, 0}, u"Tast"_s},     {{1, 0}, u"Fejl"_s},  {{2, 0}, u"Tast"_s},   {{3, 0}, u"Fejl"_s},
      {{0, 1}, u"a"_s},        {{0, 18}, u"r"_s},    {{2, 1}, u"s"_s},      {{2, 8}, u"z"_s},
      {{2, 9}, u"æ"_s},        {{2, 10}, u"ø"_s},    {{2, 11}, u"å"_s},     {{2, 12}, u"Komma"_s},
      {{2, 13}, u"Punktum"_s}, {{2, 14}, u"-"_s},    {{2, 15}, u"Space"_s}, {{2, 16}, u"Enter"_s},
      {{2, 17}, u"Shift"_s},   {{2, 18}, u"Andet"_s}};
  for (const auto& [cell, text] : cells) {
    EXPECT_EQ(texts.cell(cell.column, cell.row), text) << cell.column << "," << cell.row;
  }
  // This is the wrap point: class 18 is the last row of column 1, class 19 the first row of column
  // 3, and 36 the bottom of column 3.
  EXPECT_EQ(valueCell(18), (GridCell{1, 18}));
  EXPECT_EQ(valueCell(19), (GridCell{3, 1}));
  EXPECT_EQ(valueCell(36), (GridCell{3, 18}));
  // A grid built by withNames carries only the heading; every value cell below row 0 stays empty.
  for (int row = 1; row < kGridRows; ++row) {
    EXPECT_TRUE(texts.cell(1, row).isEmpty());
    EXPECT_TRUE(texts.cell(3, row).isEmpty());
  }
}

TEST(ErrorOverview, ShowsTheWrongKeysOfEachExpectedKey) {
  struct Case {
    const char* what;
    std::vector<std::pair<char16_t, char16_t>> errors;  // (expected, typed) as the engine saw it
    std::vector<std::pair<int, QString>> cells;         // KeyClass -> its value cell
    // Whether the overview shows its separate space label. It is expected only when a space was
    // typed in error.
    bool spaceLabel;
  };
  // Cell numbers follow the grid above: 8 is h, 12 is l, 34 Enter, 35 Shift and 36 Andet. A typed
  // space is written as "*". An error involving a capital, typed or due, is listed under Shift by
  // that capital and leaves the lowercase key's cell empty. An unusual key that was due shows "x"
  // under Andet.
  const std::vector<Case> cases = {
      {"q, w and a space for three e's",
       {{u'e', u'q'}, {u'e', u'w'}, {u'e', u' '}},
       {{kE, u"q w *"_s}},
       true},
      {"the same error twice appears once", {{u'e', u'q'}, {u'e', u'q'}}, {{kE, u"q"_s}}, false},
      {"a space alone", {{u'h', u' '}}, {{8, u"*"_s}}, true},
      {"letters first, then æ ø å , . -",
       {{u'l', u'-'}, {u'l', u'.'}, {u'l', u'ø'}, {u'l', u','}, {u'l', u'a'}},
       {{12, u"a ø , . -"_s}},
       false},
      {"K typed for k: Shift, not k", {{u'k', u'K'}}, {{kK, u""_s}, {35, u"K"_s}}, false},
      {"anything wrong for K", {{u'K', u'j'}}, {{kK, u""_s}, {35, u"K"_s}}, false},
      {"capitals of letter rows, Æ Ø Å after Z",
       {{u'Å', u'x'}, {u'B', u'x'}, {u'Z', u'x'}},
       {{35, u"B Z Å"_s}},
       false},
      {"Enter and other keys have no letter to show",
       {{u'\r', u'a'}, {u'a', u'1'}},
       {{34, u"a"_s}, {1, u""_s}, {36, u"x"_s}},
       false},
      {"a wrong key where an unusual one was due", {{u'!', u'a'}}, {{36, u"x"_s}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The overview is rebuilt from fresh flags for each case, so no marks carry over from one case
    // to the next.
    const ErrorOverview overview = errorOverview(flagsOf(c.errors));
    for (const auto& [keyClass, text] : c.cells) {
      EXPECT_EQ(overview.texts.value(keyClass), text) << "class " << keyClass;
    }
    EXPECT_EQ(overview.showSpaceLabel, c.spaceLabel);
    // The value heading stays "Fejl" whatever was recorded.
    EXPECT_EQ(overview.texts.cell(1, 0), u"Fejl"_s);
  }
}

// With no recorded errors, the overview equals the plain name grid and hides the space label.
TEST(ErrorOverview, AnExerciseWithoutErrorsShowsNamesOnly) {
  const ErrorOverview overview = errorOverview(ErrorTypeFlags{});
  EXPECT_EQ(overview.texts, GridTexts::withNames(u"Fejl"_s));
  EXPECT_FALSE(overview.showSpaceLabel);
}

// at(row, column) is read as (expected class, typed class), as keyDetails uses it. Most counts sit
// in the row of e; the others sit in rows 1, 34 and 30, to show that details read only their own
// row.
class ConfusionsOfE : public ::testing::Test {
 protected:
  ConfusionsOfE() {
    counts.at(kE, kQ) = 3;
    counts.at(kE, 33) = 2;
    counts.at(kE, kE) = 9;  // never written by the evaluation; the cell shows "-" anyway
    counts.at(kE, 36) = 1;
    // Row of a: four errors where Space (33) was typed.
    counts.at(1, 33) = 4;
    // Row of Enter (34): six errors where Space was typed, read back by the Enter case below.
    counts.at(34, 33) = 6;
    // Row of Komma (30): five errors where Punktum (31) was typed.
    counts.at(30, 31) = 5;
  }
  ConfusionCounts counts;
};

// Every typed class 1 to 36 of the e row is shown, zeros included. The own class kE shows "-" even
// though its count is 9, and counts from other rows never leak in.
TEST_F(ConfusionsOfE, DetailsShowEveryCountAndADashForTheKeyItself) {
  const std::optional<GridTexts> texts = keyDetails(counts, u'e');
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->cell(1, 0), u"Antal"_s);
  EXPECT_EQ(texts->cell(3, 0), u"Antal"_s);
  for (int typed = 1; typed <= 36; ++typed) {
    const QString expected = typed == kE   ? u"-"_s
                             : typed == kQ ? u"3"_s
                             : typed == 33 ? u"2"_s
                             : typed == 36 ? u"1"_s
                                           : u"0"_s;
    EXPECT_EQ(texts->value(typed), expected) << "class " << typed;
  }
}

// dashed is the key's own class: a 1, Komma 30, Punktum 31, - 32, å 29, æ 27, ø 28. Enter and
// space have details but get no dash. readClass/readText check one cell to prove the right row was
// read: a reads 4 at 33, Komma reads 5 at 31.
TEST_F(ConfusionsOfE, EachDetailsKeyReadsItsRowAndDashesItsOwnCell) {
  struct Case {
    char16_t key;
    int dashed;  // 0: no dash
    int readClass;
    QString readText;
  };
  const std::vector<Case> cases = {
      {u'a', 1, 33, u"4"_s}, {u',', 30, 31, u"5"_s}, {u'.', 31, 1, u"0"_s},
      {u'-', 32, 1, u"0"_s}, {u'å', 29, 1, u"0"_s},  {u'æ', 27, 1, u"0"_s},
      {u'ø', 28, 1, u"0"_s}, {u'\r', 0, 33, u"6"_s}, {u' ', 0, 1, u"0"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString(QChar(c.key)).toStdString());
    const std::optional<GridTexts> texts = keyDetails(counts, QChar(c.key));
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->value(c.readClass), c.readText);
    // Exactly one cell may read "-", or none for Enter and space.
    for (int typed = 1; typed <= 36; ++typed) {
      EXPECT_EQ(texts->value(typed) == u"-"_s, typed == c.dashed) << "class " << typed;
    }
  }
  // Capitals, digits, signs outside the grid, tab and accented letters have no details, so the
  // result is an empty optional.
  for (char16_t outside : {u'A', u'Å', u'1', u'!', u'\t', u'é'}) {
    EXPECT_FALSE(keyDetails(counts, QChar(outside))) << int(outside);
  }
}

TEST(ErrorTotalsAndPercentages, ShowTheTallyOfEveryClass) {
  KeyTally tally;
  tally[3] = {40, 3};
  tally[1] = {3, 1};
  tally[19] = {8, 1};
  tally[36] = {5, 0};
  tally[35] = {0, 7};  // a Shift error counted, but no capitals typed: nothing to divide by
  tally[0] = {100, 100};

  // Totals show the error count of each class, with "0" for classes never set.
  const GridTexts totals = errorTotals(tally);
  EXPECT_EQ(totals.cell(1, 0), u"Antal"_s);
  EXPECT_EQ(totals.value(3), u"3"_s);
  EXPECT_EQ(totals.value(35), u"7"_s);
  EXPECT_EQ(totals.value(2), u"0"_s);
  EXPECT_EQ(totals.value(36), u"0"_s);

  // A percentage is errorTypes / keystrokes × 100, with two decimals in the given locale. Class 1
  // is 1 / 3 → "33,33", class 19 is 1 / 8 → "12,50", and class 36 is 0 / 5 → "0,00". A class with
  // zero keystrokes stays blank even when it has errors (35), and so does an unset class.
  const GridTexts percent = errorPercentages(tally, QLocale(QLocale::Danish, QLocale::Denmark));
  EXPECT_EQ(percent.cell(1, 0), u"Fejl-%"_s);
  EXPECT_EQ(percent.cell(3, 0), u"Fejl-%"_s);
  EXPECT_EQ(percent.value(3), u"7,50"_s);
  EXPECT_EQ(percent.value(1), u"33,33"_s);
  EXPECT_EQ(percent.value(19), u"12,50"_s);
  EXPECT_EQ(percent.value(36), u"0,00"_s);
  EXPECT_EQ(percent.value(35), u""_s);
  EXPECT_EQ(percent.value(2), u""_s);
  // The locale decides the decimal sign: English gives "7.50".
  EXPECT_EQ(errorPercentages(tally, QLocale(QLocale::English)).value(3), u"7.50"_s);
}

// Letters are named by their capital; space and Enter are named in words, with a trailing space in
// the caption. typedKeyOpensDetails holds for lowercase letters and the grid's punctuation, but
// not for space and Enter, even though both have detail texts.
TEST(KeyDetailsTexts, NameTheKeyAsThePupilSeesIt) {
  struct Case {
    char16_t key;
    QString caption;
    QString heading;
    bool typedOpens;
  };
  const std::vector<Case> cases = {
      {u'a', u"Detaljer for tasten A"_s, u"I stedet for tasten A har du tastet....."_s, true},
      {u'ø', u"Detaljer for tasten Ø"_s, u"I stedet for tasten Ø har du tastet....."_s, true},
      {u',', u"Detaljer for tasten ,"_s, u"I stedet for tasten , har du tastet....."_s, true},
      {u'-', u"Detaljer for tasten -"_s, u"I stedet for tasten - har du tastet....."_s, true},
      {u' ', u"Detaljer for mellemrumstasten "_s,
       u"I stedet for mellemrumstasten har du tastet....."_s, false},
      {u'\r', u"Detaljer for Enter-tasten "_s, u"I stedet for Enter-tasten har du tastet....."_s,
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keyDetailsTexts(QChar(c.key)), (KeyDetailsTexts{c.caption, c.heading}));
    EXPECT_EQ(typedKeyOpensDetails(QChar(c.key)), c.typedOpens) << int(c.key);
  }
  // Capitals, digits, escape and tab have neither texts nor an opening key.
  for (char16_t other : {u'A', u'Æ', u'1', u'\x1b', u'\t'}) {
    EXPECT_FALSE(keyDetailsTexts(QChar(other))) << int(other);
    EXPECT_FALSE(typedKeyOpensDetails(QChar(other))) << int(other);
  }
}

// countScale picks the smallest of 100, 400, 1000, 5000 and 10000 that holds the largest value,
// and 20000 above that. So 101 goes to 400, and 2000000 still goes to 20000. The three labels mark
// a quarter, a half and the whole, with a period between thousands.
TEST(ErrorGraphScale, TheLargestValueChoosesTheScale) {
  const std::vector<std::pair<qint64, GraphScale>> cases = {
      {0, {100, u"   25--"_s, u"   50--"_s, u"  100--"_s}},
      {100, {100, u"   25--"_s, u"   50--"_s, u"  100--"_s}},
      {101, {400, u"  100--"_s, u"  200--"_s, u"  400--"_s}},
      {400, {400, u"  100--"_s, u"  200--"_s, u"  400--"_s}},
      {401, {1000, u"  250--"_s, u"  500--"_s, u"1.000-"_s}},
      {1000, {1000, u"  250--"_s, u"  500--"_s, u"1.000-"_s}},
      {1001, {5000, u"1.250-"_s, u"2.500-"_s, u"5.000-"_s}},
      {5000, {5000, u"1.250-"_s, u"2.500-"_s, u"5.000-"_s}},
      {5001, {10000, u"2.500-"_s, u"5.000-"_s, u"10.000"_s}},
      {10000, {10000, u"2.500-"_s, u"5.000-"_s, u"10.000"_s}},
      {10001, {20000, u"5.000-"_s, u"10.000"_s, u"20.000"_s}},
      {2000000, {20000, u"5.000-"_s, u"10.000"_s, u"20.000"_s}},
  };
  for (const auto& [largest, scale] : cases) {
    EXPECT_EQ(countScale(largest), scale) << largest;
  }
}

// Bars are the errorTypes of each class; keystrokes play no part. The largest bar, 101, picks the
// 400 scale.
TEST(ErrorGraph, SumShowsTheErrorTypesOnTheScaleOfTheLargest) {
  KeyTally tally;
  tally[kE] = {500, 101};
  tally[36] = {0, 7};
  const ErrorGraphPicture picture = sumGraph(tally);
  EXPECT_EQ(picture.caption, u"Antal fejl ved de enkelte taster..."_s);
  EXPECT_EQ(picture.axisTitle, u"Antal fejl"_s);
  EXPECT_EQ(picture.scale.maximum, 400);
  EXPECT_EQ(picture.bars[kE], 101);
  EXPECT_EQ(picture.bars[36], 7);
  EXPECT_EQ(picture.bars[1], 0);

  // An empty tally yields the same scale as a largest value of 0.
  EXPECT_EQ(sumGraph(KeyTally{}).scale, countScale(0)) << "a pupil without exercises";
}

// The error percentage is rounded half to even to a whole number, times ten, and capped at 100, so
// the fixed scale reaches 10 %. For example, 25 % would give 250 and is drawn at 100. Zero or
// negative keystrokes give 0.
TEST(ErrorGraph, PercentBarsAreWholePercentsUpToTenTimesTen) {
  const std::vector<std::pair<KeyTallyRecord, int>> cases = {
      {{40, 3}, 80},     // 7.5 % rounds to 8
      {{100, 25}, 100},  // 25 % is drawn at the top
      {{200, 5}, 20},    // 2.5 % goes to the even 2
      {{200, 7}, 40},    // 3.5 % goes to the even 4
      {{200, 1}, 0},     // 0.5 % goes to the even 0
      {{0, 4}, 0},       // no keystrokes
      {{-3, 4}, 0},
  };
  KeyTally tally;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Class i + 1 holds case i, so each case has its own bar and cannot disturb the others.
    tally[int(i) + 1] = cases[i].first;
  }
  const ErrorGraphPicture picture = percentGraph(tally);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(picture.bars[int(i) + 1], cases[i].second) << "case " << i;
  }
  EXPECT_EQ(picture.caption, u"Fejl-procent for de forskellige taster..."_s);
  EXPECT_EQ(picture.axisTitle, u"Fejl-procent"_s);
  // The percent scale is fixed at 100, with labels in the Danish decimal form, whatever the data.
  EXPECT_EQ(picture.scale, (GraphScale{100, u"   2,5--"_s, u"   5,0--"_s, u"  10--"_s}));
}

// detailGraph draws the key's confusion row as counts, and its scale comes from that row alone.
// The largest count for e is 60, giving a scale of 100; the space row holds 150, giving 400.
TEST(ErrorGraph, DetailShowsTheRowOfTheKey) {
  ConfusionCounts counts;
  counts.at(kE, kQ) = 60;
  counts.at(kE, 33) = 12;
  counts.at(33, 1) = 150;
  const std::optional<ErrorGraphPicture> e = detailGraph(counts, u'e');
  ASSERT_TRUE(e);
  EXPECT_EQ(e->bars[kQ], 60);
  EXPECT_EQ(e->bars[33], 12);
  EXPECT_EQ(e->bars[1], 0);
  EXPECT_EQ(e->scale.maximum, 100);
  EXPECT_EQ(e->axisTitle, u"Antal fejl"_s);
  EXPECT_EQ(detailGraph(counts, u' ')->scale.maximum, 400);

  const std::vector<std::pair<char16_t, QString>> captions = {
      {u'e', u"Antal fejl ved tasten E"_s}, {u'å', u"Antal fejl ved tasten Å"_s},
      {u'.', u"Antal fejl ved tasten ."_s}, {u' ', u"Antal fejl ved mellemrumstasten"_s},
      {u'\r', u"Antal fejl ved Enter"_s},
  };
  for (const auto& [key, caption] : captions) {
    EXPECT_EQ(detailGraph(counts, QChar(key))->caption, caption);
  }
  // A capital has no detail graph, just as it has no keyDetails.
  EXPECT_FALSE(detailGraph(counts, u'E'));
}

// Records every question with its default button and answers from a list.
class QuestionLog : public Prompter {
 public:
  struct Question {
    QString text;
    QString caption;
    QList<PromptButton> buttons;
    PromptButton defaultButton;
    PromptIcon icon;
  };
  // The reset is expected to ask questions only; any plain message fails the test.
  void message(const QString& text, const QString&, PromptIcon) override {
    ADD_FAILURE() << "unexpected message " << text.toStdString();
  }
  PromptButton question(const QString& text, const QString& caption,
                        const QList<PromptButton>& buttons, PromptButton defaultButton,
                        PromptIcon icon) override {
    asked.append({text, caption, buttons, defaultButton, icon});
    // Answers are used in order. Once none are left, the default button is returned, so an empty
    // list means accepting every default.
    return answers.isEmpty() ? defaultButton : answers.takeFirst();
  }
  std::optional<QString> input(const QString&, const QString&, const QString&) override {
    return std::nullopt;
  }
  QList<PromptButton> answers;
  QList<Question> asked;
};

// The first question asks whether to clear, and the second asks whether to undo. Only Yes followed
// by No clears. Declining at first asks nothing more, and with no answers the default No keeps
// everything.
TEST(ErrorStatsReset, ClearsOnlyAfterYesAndThenNo) {
  struct Case {
    const char* what;
    QList<PromptButton> answers;
    int questions;
    bool cleared;
  };
  const std::vector<Case> cases = {
      {"Yes, then No: cleared", {PromptButton::Yes, PromptButton::No}, 2, true},
      {"Yes, then Yes (undo): kept", {PromptButton::Yes, PromptButton::Yes}, 2, false},
      {"No first: nothing more asked", {PromptButton::No}, 1, false},
      {"the defaults: kept", {}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeyTally tally;
    tally[0] = {1, 2};
    tally[12] = {300, 4};
    tally[36] = {5, 6};
    ConfusionCounts confusion;
    // Values are set at both ends and one inside, so a clear that misses either end of the array
    // shows up.
    confusion.values.front() = 8;
    confusion.at(5, 17) = 3;
    confusion.values.back() = 9;
    // Copies taken before the call, to compare against in the cases where nothing may change.
    const KeyTally tallyBefore = tally;
    const ConfusionCounts confusionBefore = confusion;
    QuestionLog prompter;
    prompter.answers = c.answers;

    EXPECT_EQ(resetErrorStatistics(tally, confusion, prompter), c.cleared);

    ASSERT_EQ(prompter.asked.size(), c.questions);
    const QList<PromptButton> yesNo{PromptButton::Yes, PromptButton::No};
    EXPECT_EQ(prompter.asked[0].text, u" Skal dine tidligere optællinger over fejl slettes? "_s);
    EXPECT_EQ(prompter.asked[0].caption, u" Nulstil oversigt over fejltyper "_s);
    EXPECT_EQ(prompter.asked[0].buttons, yesNo);
    EXPECT_EQ(prompter.asked[0].defaultButton, PromptButton::No);
    EXPECT_EQ(prompter.asked[0].icon, PromptIcon::Critical);
    // The undo question is checked only when the case expects it to be asked; its default button
    // is not asserted.
    if (c.questions == 2) {
      EXPECT_EQ(prompter.asked[1].text,
                u" Vil du fortryde, at du er ved at nulstille dine optællinger? "_s);
      EXPECT_EQ(prompter.asked[1].caption, u" Fortryd? "_s);
      EXPECT_EQ(prompter.asked[1].buttons, yesNo);
      EXPECT_EQ(prompter.asked[1].icon, PromptIcon::Question);
    }
    if (c.cleared) {
      for (const KeyTallyRecord& r : tally.records) {
        EXPECT_EQ(r.keystrokes, 0);
        EXPECT_EQ(r.errorTypes, 0);
      }
      for (qint32 v : confusion.values) {
        EXPECT_EQ(v, 0);
      }
    } else {
      // Kept tallies are compared through their encoded form, which covers every record, including
      // indexes 0 and 36.
      EXPECT_EQ(encodeKeyTally(tally), encodeKeyTally(tallyBefore));
      EXPECT_EQ(confusion.values, confusionBefore.values);
    }
  }
}

}  // namespace
}  // namespace fd
