/*
 * Tests the Top 20 list logic. enterScoreInList puts a pupil's score into an in-memory list under
 * the tutor or game rules and reports whether the pupil was found and improved, the threshold, and
 * whether anything changed. Provisional entries must never leave a list different from the one the
 * final entry alone gives. Top20Score sums exercise results into points, and PointsText formats
 * points for display. Expected orders come from test::wholeExchangeSort applied to the whole list
 * before it is cut to 20.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>

#include "common/top20/Top20Entry.h"
#include "common/top20/Top20Score.h"
#include "top20_test_support.h"

namespace fd {
namespace {

using namespace Qt::StringLiterals;
using test::entry;
using test::ladder;

constexpr auto kTutor = Top20Variant::Tutor;
constexpr auto kGame = Top20Variant::Game;

// One table row: the list before, the pupil and score entered, then the list and the result flags
// expected afterwards.
struct EntryCase {
  const char* what;
  Top20Variant variant;
  QList<Top20Record> before;
  QString name;
  QString className;
  qint32 score;
  QList<Top20Record> after;
  bool found;
  bool improved;
  qint32 threshold;
  bool changed;
};

// Tutor rules, as the rows show: name and class are upper-cased and the class is cut to 30
// characters; a new entry is numbered one past the list's entries; every entry matching both name
// and class gets the new score, even a lower one, and the list is re-sorted. Equal points follow
// the exchange sort, which puts B ahead of A here, the reverse of their order in the list.
TEST(Top20Entry, TutorAndGameEntries) {
  // 33 characters, so the upper-cased class keeps only its first 30.
  const QString longName = u"abcdefghijklmnopqrstuvwxyzæøå1234"_s;
  // Game rules, as the rows show: matching is by name alone in any case; a new entry carries no
  // class; a full list takes a score only above its 20th entry's points; a matched score is raised
  // only when beaten, keeping its class and spelling. With two matches, improved follows the last
  // match (300, not beaten by 200), while the earlier 100 still becomes 200 and is re-sorted.
  const EntryCase cases[] = {
      {"empty list, score 0 stays empty",
       kTutor,
       {},
       u"Ole"_s,
       u"7a"_s,
       0,
       {},
       false,
       false,
       0,
       false},
      {"first entry is numbered 1, upper case",
       kTutor,
       {},
       u"åse-marie"_s,
       u"7a"_s,
       12,
       {entry(1, u"ÅSE-MARIE"_s, u"7A"_s, 12)},
       false,
       false,
       0,
       true},
      {"capitals Windows-1252 lacks stay as typed; cut to 30",
       kTutor,
       {},
       u"jørgen ßµ"_s,
       longName,
       5,
       {entry(1, u"JØRGEN ßµ"_s, longName.toUpper().left(30), 5)},
       false,
       false,
       0,
       true},
      {"full tutor list, new pupil lands and the lowest drops", kTutor, ladder(20), u"ny"_s,
       u"7a"_s, 15, ladder(20).first(19) + QList{entry(21, u"NY"_s, u"7A"_s, 15)}, false, false, 0,
       true},
      {"full tutor list, new pupil lowest: content unchanged", kTutor, ladder(20), u"ny"_s, u"7a"_s,
       5, ladder(20), false, false, 0, false},
      {"tutor list of 25 from another program: threshold is entry 25, cut to 20", kTutor,
       ladder(25), u"ny"_s, u"7a"_s, 300,
       QList{entry(26, u"NY"_s, u"7A"_s, 300)} + ladder(25).first(19), false, false, 10, true},
      {"tutor 500 -> 450 is stored",
       kTutor,
       {entry(1, u"OLE"_s, u"7A"_s, 600), entry(2, u"PER"_s, u"7A"_s, 500),
        entry(3, u"ANN"_s, u"7A"_s, 460)},
       u"Per"_s,
       u"7a"_s,
       450,
       {entry(1, u"OLE"_s, u"7A"_s, 600), entry(3, u"ANN"_s, u"7A"_s, 460),
        entry(2, u"PER"_s, u"7A"_s, 450)},
       true,
       false,
       0,
       true},
      {"tutor matches name and class",
       kTutor,
       {entry(1, u"PER"_s, u"7B"_s, 500)},
       u"per"_s,
       u"7a"_s,
       450,
       {entry(1, u"PER"_s, u"7B"_s, 500), entry(2, u"PER"_s, u"7A"_s, 450)},
       false,
       false,
       0,
       true},
      {"tutor sets every match",
       kTutor,
       {entry(1, u"PER"_s, u"7A"_s, 100), entry(2, u"PER"_s, u"7A"_s, 300)},
       u"per"_s,
       u"7A"_s,
       200,
       {entry(1, u"PER"_s, u"7A"_s, 200), entry(2, u"PER"_s, u"7A"_s, 200)},
       true,
       false,
       0,
       true},
      {"equal points: exactly the exchange sort's order",
       kTutor,
       {entry(1, u"A"_s, u"7A"_s, 10), entry(2, u"B"_s, u"7A"_s, 10)},
       u"c"_s,
       u"7a"_s,
       20,
       {entry(3, u"C"_s, u"7A"_s, 20), entry(2, u"B"_s, u"7A"_s, 10),
        entry(1, u"A"_s, u"7A"_s, 10)},
       false,
       false,
       0,
       true},
      {"full game list, equal to the 20th: nothing",
       kGame,
       ladder(20),
       u"ny"_s,
       {},
       10,
       ladder(20),
       false,
       false,
       10,
       false},
      {"full game list, one more: in without class", kGame, ladder(20), u"ny"_s, u"7a"_s, 11,
       ladder(20).first(19) + QList{entry(21, u"NY"_s, QString(), 11)}, false, false, 10, true},
      {"game: lower score keeps the entry",
       kGame,
       {entry(1, u"per"_s, u"7A"_s, 250)},
       u"PER"_s,
       {},
       200,
       {entry(1, u"per"_s, u"7A"_s, 250)},
       true,
       false,
       0,
       false},
      {"game: higher score improves, class kept",
       kGame,
       {entry(1, u"PER"_s, u"7A"_s, 250)},
       u"Per"_s,
       {},
       300,
       {entry(1, u"PER"_s, u"7A"_s, 300)},
       true,
       true,
       0,
       true},
      {"game: with two matches the last decides",
       kGame,
       {entry(1, u"PER"_s, {}, 100), entry(2, u"PER"_s, {}, 300)},
       u"per"_s,
       {},
       200,
       {entry(2, u"PER"_s, {}, 300), entry(1, u"PER"_s, {}, 200)},
       true,
       false,
       0,
       true},
      {"game: empty list, score 0", kGame, {}, u"ole"_s, {}, 0, {}, false, false, 0, false},
  };
  // Each row starts from a fresh list and checks the resulting entries and all four flags.
  for (const EntryCase& c : cases) {
    Top20List list = test::listOf(c.before);
    const Top20EntryResult r = enterScoreInList(list, c.variant, c.name, c.className, c.score);
    EXPECT_EQ(list.entries, c.after) << c.what;
    EXPECT_EQ(r.found, c.found) << c.what;
    EXPECT_EQ(r.improved, c.improved) << c.what;
    EXPECT_EQ(r.threshold, c.threshold) << c.what;
    EXPECT_EQ(r.changed, c.changed) << c.what;
  }
}

// Lists left long by another program, with few distinct points so that ties are everywhere; a
// new pupil or one already on the list enters above the threshold. The 20 places that stay are
// those of the whole exchange sort, ties in its order.
TEST(Top20Entry, LongListsKeepTheWholeSortsOrder) {
  // Fewer distinct points mean more ties; the sizes fall below, at and above 20, up to 500.
  struct Case {
    int size;
    int distinctPoints;
  };
  const Case cases[] = {{0, 1},  {1, 2},  {19, 3},  {20, 2},  {21, 3},
                        {22, 1}, {40, 4}, {300, 5}, {500, 3}, {500, 60}};
  // The generator is seeded, so every run builds the same lists.
  QRandomGenerator random(2024);
  for (const Case& c : cases) {
    for (int round = 0; round < 6; ++round) {
      QList<Top20Record> before;
      for (int k = 1; k <= c.size; ++k) {
        before.append(entry(k, u"E%1"_s.arg(k), u"7A"_s, random.bounded(c.distinctPoints) * 10));
      }
      // For a list over 20 the threshold is the points of its last entry in file order, not the
      // lowest; the score is 10 to 10×distinctPoints above it, so it always enters.
      const qint32 threshold = c.size > 20 ? before.last().points : 0;
      const qint32 score = threshold + 10 * random.bounded(1, c.distinctPoints + 1);
      // Odd rounds enter a pupil already on the list; even rounds, and empty lists, add a new
      // pupil.
      const bool onList = c.size > 0 && round % 2 == 1;
      const int who = onList ? random.bounded(c.size) : -1;

      // The expected list takes the score the way the tutor rules do, replacing the listed pupil's
      // points or appending a new entry, then is sorted whole and cut to 20.
      QList<Top20Record> expected = before;
      if (onList) {
        expected[who].points = score;
      } else {
        expected.append(entry(c.size + 1, u"NY"_s, u"7A"_s, score));
      }
      test::wholeExchangeSort(expected);
      expected = expected.first(std::min<qsizetype>(expected.size(), 20));

      Top20List list = test::listOf(before);
      // Every listed entry has class 7A, so the lower-case 7a must still match.
      enterScoreInList(list, kTutor, onList ? before[who].name : u"ny"_s, u"7a"_s, score);
      EXPECT_EQ(list.entries, expected) << c.size << " entries, round " << round;
    }
  }
}

// The tutor enters its score provisionally after every exercise and finally at the end of the
// run. However many entries came before, a run whose score never falls must leave the list as
// its final entry alone would: the same entries, numbers and order, ties included. The lists
// have ties everywhere, the pupil on them zero to three times with points above or below the
// run's, and some are longer than 20 (left so by another program).
TEST(Top20Entry, ProvisionalEntriesLeaveTheListAsTheFinalEntryAlone) {
  // The generator is seeded, so the 4000 rounds are the same on every run.
  QRandomGenerator random(1805);
  int deferred = 0;
  int written = 0;
  for (int round = 0; round < 4000; ++round) {
    // Sizes 0 to 23 reach past 20, and points from 10 to 60 make ties common.
    const int size = random.bounded(24);
    QList<Top20Record> before;
    for (int k = 1; k <= size; ++k) {
      before.append(entry(k, u"E%1"_s.arg(k), u"7A"_s, random.bounded(1, 7) * 10));
    }
    test::wholeExchangeSort(before);
    // Zero to three random entries are renamed ANNA; the same index can be drawn twice, so the
    // pupil appears at most three times.
    for (int times = random.bounded(4); size > 0 && times > 0; --times) {
      Top20Record& pupil = before[random.bounded(size)];
      pupil.name = u"ANNA"_s;
    }
    QList<qint32> scores;
    // One to five scores from -10 to 90, sorted so the run's score never falls; all but the last
    // are entered as provisional.
    for (int n = random.bounded(1, 6); n > 0; --n) {
      scores.append(random.bounded(-1, 10) * 10);
    }
    std::sort(scores.begin(), scores.end());

    Top20List stepwise = test::listOf(before);
    for (qsizetype i = 0; i + 1 < scores.size(); ++i) {
      const Top20EntryResult r = enterScoreInList(stepwise, kTutor, u"Anna"_s, u"7a"_s, scores[i],
                                                  Top20EntryKind::Provisional);
      (r.deferred ? deferred : written) += 1;
      // A deferred entry must leave the list untouched.
      EXPECT_FALSE(r.deferred && r.changed);
    }
    enterScoreInList(stepwise, kTutor, u"Anna"_s, u"7a"_s, scores.last());
    Top20List once = test::listOf(before);
    enterScoreInList(once, kTutor, u"Anna"_s, u"7a"_s, scores.last());
    // The list built step by step must equal the one the final score alone builds, ties and
    // numbers included.
    ASSERT_EQ(stepwise.entries, once.entries) << "round " << round;
  }
  // Both ways were taken many times.
  EXPECT_GT(deferred, 500);
  // Both counters above 500 show that the random lists reached the deferring path and the writing
  // path alike.
  EXPECT_GT(written, 500);
}

// When a provisional entry is left to the next one, and when it is written as a final one.
TEST(Top20Entry, AProvisionalEntryNeverLowersOrDropsThePupil) {
  struct Case {
    const char* what;
    QList<Top20Record> before;
    qint32 score;
    bool deferred;
  };
  // A full list in which 5 is expected to be the lowest entry and 15 is not.
  QList<Top20Record> fullBelow = ladder(20);
  const Case cases[] = {
      {"new pupil", ladder(3), 15, false},
      {"the pupil rises", {entry(1, u"ANNA"_s, u"7A"_s, 20)}, 30, false},
      {"the pupil's entry would fall", {entry(1, u"ANNA"_s, u"7A"_s, 40)}, 30, true},
      {"the list is full and the new entry is its lowest", fullBelow, 5, true},
      {"the list is full and the new entry stays", fullBelow, 15, false},
  };
  for (const Case& c : cases) {
    Top20List list = test::listOf(c.before);
    const Top20EntryResult r =
        enterScoreInList(list, kTutor, u"Anna"_s, u"7A"_s, c.score, Top20EntryKind::Provisional);
    EXPECT_EQ(r.deferred, c.deferred) << c.what;
    Top20List final = test::listOf(c.before);
    enterScoreInList(final, kTutor, u"Anna"_s, u"7A"_s, c.score);
    // A deferred provisional entry leaves the list as it was; otherwise the list must match the
    // final entry of the same score exactly.
    EXPECT_EQ(list.entries, c.deferred ? c.before : final.entries) << c.what;
  }
}

// Builds a result with only its speed text and error percentage set.
ResultRecord result(const char* speed, double errorPercent) {
  ResultRecord r;
  r.speedText = QString::fromLatin1(speed);
  r.errorPercent = errorPercent;
  return r;
}

TEST(Top20Score, SumsSpeedLessErrorShareOverBothFamilies) {
  ResultTable a = ResultTable::empty();
  ResultTable b = ResultTable::empty();
  // Each exercise adds its speed less round(speed × errorPercent / 10), with halves going to even:
  // 150 at 2% loses 30, 25 at 1% loses 2.5 → 2, 35 at 1% loses 3.5 → 4. A single result can count
  // negatively, and both tables add into one total of 234.
  a[0] = result("999", 0);   // position 0 is no exercise
  a[1] = result("150", 2);   // 150 - 30
  a[5] = result("25", 1);    // 25 - round(2.5) = 25 - 2
  a[7] = result("35", 1);    // 35 - round(3.5) = 35 - 4
  a[9] = result("0", 5);     // no result
  b[80] = result("10", 50);  // 10 - 50
  b[120] = result("100", 0);
  EXPECT_EQ(Top20Score(a, b), 120 + 23 + 31 - 40 + 100);
  // Two empty tables give 0.
  EXPECT_EQ(Top20Score(ResultTable::empty(), ResultTable::empty()), 0);
}

TEST(PointsText, PadsToSevenWithThousandsDot) {
  struct Case {
    qint32 points;
    const char* text;
  };
  // As the positive cases show, the text is right-aligned in seven characters with a dot between
  // thousands when the grouped form fits. Otherwise the plain digits are used, for example
  // 1234567, and any value whose text would pass nine characters gives an empty string.
  const Case cases[] = {
      {0, "      0"},           {7, "      7"},      {42, "     42"},      {999, "    999"},
      {1234, "  1.234"},        {12345, " 12.345"},  {123456, "123.456"},  {1234567, "1234567"},
      {123456789, "123456789"}, {1234567890, ""},    {-5, "     -5"},      {-123, "  -.123"},
      {-1234, " -1.234"},       {-12345, "-12.345"}, {-123456, "-123456"}, {-12345678, "-12345678"},
      {-123456789, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PointsText(c.points), QLatin1String(c.text)) << c.points;
  }
}

}  // namespace
}  // namespace fd
