// The catalogue's line arithmetic, captions and the choosing and starting of exercises.
#include <gtest/gtest.h>

#include "tutor/exercises/Catalogue.h"
#include "tutor/exercises/ExerciseId.h"
#include "tutor/exercises/SelectionState.h"

namespace fd {
namespace {

using namespace catalogue;

TEST(Catalogue, LineArithmeticAndExerciseIds) {
  // The expected values fit a heading followed by six lines per series and ten series per row:
  // line = 2 + row*60 + (series-1)*6. For example, row 3 series 10 gives 2+180+54 = 236.
  EXPECT_EQ(firstLineOf(0, 1), 2);
  EXPECT_EQ(firstLineOf(0, 3), 14);
  EXPECT_EQ(firstLineOf(3, 10), 236);
  EXPECT_EQ(firstLineOf(7, 10), 476);
  // Ids fit row*10 + series, e.g. 3*10+10 = 40. firstOfRow(2) is 21, which is series 1 of row 2.
  EXPECT_EQ(ExerciseId::of(3, 10).value, 40);
  EXPECT_EQ(ExerciseId::of(7, 10).value, 80);
  EXPECT_EQ(ExerciseId::firstOfRow(2).value, 21);
  // Drills use the same six-line steps, so drill 33 starts at 2+32*6 = 194. Drill ids are 80 plus
  // the drill number, so drill 34 is 114.
  EXPECT_EQ(firstLineOfDrill(1), 2);
  EXPECT_EQ(firstLineOfDrill(11), 62);
  EXPECT_EQ(firstLineOfDrill(33), 194);
  EXPECT_EQ(firstLineOfDrill(34), 200);
  EXPECT_EQ(ExerciseId::ofDrill(5).value, 85);
  EXPECT_EQ(ExerciseId::ofDrill(34).value, 114);
  EXPECT_TRUE(isBlockHeading(1));
  EXPECT_TRUE(isBlockHeading(7));
  EXPECT_FALSE(isBlockHeading(6));
  EXPECT_FALSE(isBlockHeading(8));
}

TEST(Catalogue, CaptionsAndDrillNames) {
  ASSERT_EQ(rowCaptions(Family::A).size(), kRows);
  ASSERT_EQ(rowCaptions(Family::B).size(), kRows);
  // An & marks the keyboard accelerator. withoutAccelerators removes it but keeps the trailing
  // padding spaces.
  EXPECT_EQ(rowCaptions(Family::A)[1], QStringLiteral(u"Ø&vre tastatur"));
  EXPECT_EQ(rowCaptions(Family::B)[7], QStringLiteral("&Tysk"));
  EXPECT_EQ(withoutAccelerators(rowCaptions(Family::B)[2]),
            QStringLiteral("Skrivemaskinens historie     "));
  // Series captions are two characters wide, with the accelerator on the final digit.
  EXPECT_EQ(seriesCaptions().first(), QStringLiteral(" &1"));
  EXPECT_EQ(seriesCaptions().last(), QStringLiteral("1&0"));

  const QStringList names = {"A",
                             "E",
                             "Z",
                             QStringLiteral(u"Æ"),
                             QStringLiteral(u"Ø"),
                             QStringLiteral(u"Å"),
                             ",",
                             ".",
                             "-",
                             "Shift",
                             "Tal"};
  // Each entry pairs with the name at the same index, so drill 27 is Æ and drill 34 is Tal.
  const int keys[] = {1, 5, 26, 27, 28, 29, 30, 31, 32, 33, 34};
  for (int i = 0; i < names.size(); ++i) {
    EXPECT_EQ(drillShortName(keys[i]), names[i]) << keys[i];
  }
}

TEST(Catalogue, TextSizeOfEachRow) {
  for (int row = 0; row < kRows; ++row) {
    // Row 6 is the exception in both families: A uses large text except there, and B uses small
    // text except there.
    EXPECT_EQ(textSizeOf(Family::A, row), row == 6 ? TextSize::Small : TextSize::Large) << row;
    EXPECT_EQ(textSizeOf(Family::B, row), row == 6 ? TextSize::Large : TextSize::Small) << row;
  }
  const struct {
    TextSize size;
    bool largeFont;
    int fontSize, left, width;
  } cases[] = {{TextSize::Large, false, 18, 64, 500},
               {TextSize::Large, true, 16, 54, 525},
               {TextSize::Small, false, 12, 25, 600},
               {TextSize::Small, true, 11, 10, 610}};
  for (const auto& c : cases) {
    const TextLayout layout = textLayout(c.size, c.largeFont);
    EXPECT_EQ(layout.fontSize, c.fontSize);
    EXPECT_EQ(layout.left, c.left);
    EXPECT_EQ(layout.width, c.width);
  }
}

class Selection : public ::testing::Test {
 protected:
  Selection() {
    texts.a.setLine(236, QStringLiteral("row 3 series 10"));
    texts.b.setLine(firstLineOf(7, 2), QStringLiteral("Grüße"));
    texts.correction.setLine(194, QStringLiteral("Aa Bb"));
  }
  ExerciseTexts texts;
  SelectionState selection{texts};
};

TEST_F(Selection, ChoosingARowAndASeries) {
  const RowChoice row = selection.chooseRow(Family::A, 3);
  EXPECT_EQ(row.panel0, QStringLiteral("Almindelige ord A"));
  EXPECT_EQ(row.textSize, TextSize::Large);
  EXPECT_TRUE(row.resetSeriesListA);
  // Choosing A row 3 puts the selection on series 1 of that row, id 3*10+1 = 31.
  EXPECT_EQ(selection.firstOfRow().value, 31);

  // Panel 1 shows the item's caption, leading space included.
  EXPECT_EQ(selection.chooseSeries(Family::A, 3), QStringLiteral("Serie  3"));
  EXPECT_EQ(selection.chooseSeries(Family::A, 10), QStringLiteral("Serie 10"));

  // A B row resets the A series list too, but the B list keeps its place.
  selection.chooseSeries(Family::B, 4);
  // A B row also resets the A series list, back to series 1.
  EXPECT_TRUE(selection.chooseRow(Family::B, 2).resetSeriesListA);
  EXPECT_EQ(selection.chosenSeries(Family::A), 1);
  EXPECT_EQ(selection.chosenSeries(Family::B), 4);

  // After Esc the A list stays where the pupil left off.
  selection.chooseSeries(Family::A, 7);
  selection.setLeftWithEsc(true);
  // With leftWithEsc set, choosing an A row keeps series 7 instead of resetting it.
  EXPECT_FALSE(selection.chooseRow(Family::A, 1).resetSeriesListA);
  EXPECT_EQ(selection.chosenSeries(Family::A), 7);
}

TEST_F(Selection, StartingAnAExercise) {
  selection.chooseRow(Family::A, 3);
  selection.chooseSeries(Family::A, 10);
  const StartView view = selection.start();
  EXPECT_EQ(view.panel0, QStringLiteral("Almindelige ord A"));
  EXPECT_EQ(view.panel1, QStringLiteral("Serie 10"));
  EXPECT_EQ(view.panel4, QString());
  EXPECT_FALSE(view.germanCaptions);
  // The start view takes its line from firstLineOf(3, 10) = 236. The exercise and record ids are
  // both 3*10+10 = 40.
  EXPECT_EQ(view.lineNumber, 236);
  EXPECT_EQ(view.lineText, QStringLiteral("row 3 series 10"));
  EXPECT_EQ(selection.exerciseId().value, 40);
  EXPECT_EQ(selection.recordId().value, 40);
  EXPECT_EQ(selection.series(), 10);
}

TEST_F(Selection, TheGermanExerciseSwitchesTheKeyboardUntilAnotherStarts) {
  selection.chooseRow(Family::B, 7);
  selection.chooseSeries(Family::B, 2);
  StartView view = selection.start();
  EXPECT_TRUE(view.germanCaptions);
  EXPECT_TRUE(selection.germanKeyboard());
  EXPECT_EQ(view.panel4, QStringLiteral("Tysk tastatur"));
  EXPECT_EQ(view.panel0, QStringLiteral("Tysk"));
  EXPECT_EQ(view.lineText, QStringLiteral(u"Grüße"));
  // B row 7 series 2 gives 7*10+2 = 72, the same formula as for A.
  EXPECT_EQ(selection.exerciseId().value, 72);

  // Starting any other row clears the German captions. Starting a drill after row 7 clears the
  // German keyboard too.
  selection.chooseRow(Family::B, 6);
  view = selection.start();
  EXPECT_FALSE(view.germanCaptions);
  EXPECT_EQ(view.panel4, QString());

  selection.chooseRow(Family::B, 7);
  selection.start();
  view = selection.startDrill(1);
  EXPECT_FALSE(selection.germanKeyboard());
  EXPECT_EQ(view.panel4, QString());
}

TEST_F(Selection, StartingADrill) {
  StartView view = selection.startDrill(33);
  EXPECT_EQ(selection.family(), Family::Correction);
  EXPECT_EQ(view.panel0, QStringLiteral(u"Korrektionsøvelser"));
  EXPECT_EQ(view.panel1, QStringLiteral("Shift"));
  EXPECT_EQ(view.lineNumber, 194);
  EXPECT_EQ(view.lineText, QStringLiteral("Aa Bb"));
  EXPECT_EQ(selection.recordId().value, 113);
  EXPECT_FALSE(selection.numberDrill());

  view = selection.startDrill(34);
  EXPECT_EQ(view.panel1, QStringLiteral("Tal"));
  EXPECT_TRUE(selection.numberDrill());
}

TEST_F(Selection, NextSeriesStopsAfterTheTenth) {
  // Row 2 series 9 is id 29. nextSeries moves to series 10, id 30, and shows the bare number. A
  // second call finds nothing past the tenth series, reports noMore and leaves the id at 30.
  selection.chooseRow(Family::A, 2);
  selection.chooseSeries(Family::A, 9);
  selection.start();
  NextSeries next = selection.nextSeries();
  EXPECT_FALSE(next.noMore);
  EXPECT_EQ(next.panel1, QStringLiteral("10"));
  EXPECT_EQ(selection.exerciseId().value, 30);

  next = selection.nextSeries();
  EXPECT_TRUE(next.noMore);
  EXPECT_EQ(next.panel1, QString());
  EXPECT_EQ(selection.exerciseId().value, 30);
}

}  // namespace
}  // namespace fd
