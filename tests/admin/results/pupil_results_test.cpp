// What the results tab shows of one pupil: a row of exercises with threshold colours, and the
// exam grid with its padding and averages.
#include <gtest/gtest.h>

#include "admin/results/PupilResults.h"
#include "tests/admin/results/ResultTables.h"

namespace fd::admin {
namespace {

using testing::tableWith;

// Row index 6 covers records 61 to 70; records 60 and 71 sit just outside it and must show
// nowhere. The defaults compare speed with "at least": 60 is green and 40 is yellow. Errors are
// compared with "above": 2.0 stays green and 3.0 stays yellow.
TEST(SeriesValues, RowSaetningerShowsRecords61To70InTheClassColours) {
  // The captions are checked by their exact spelling so that the row index used below matches the
  // row named here.
  ASSERT_EQ(kRowCaptionsA[6], "Sætninger");
  // The trailing spaces belong to the caption and are compared too.
  EXPECT_EQ(kRowCaptionsB[2], "Skrivemaskinens historie     ");
  // Defaults: speed red below 40, yellow below 60; errors red above 3.0 %, yellow above 2.0 %.
  const ResultTable table = tableWith({{60, "200", 0.0},
                                       {61, "150", 0.125},
                                       {62, "60", 2.0},
                                       {63, "59", 2.005},
                                       {64, "40", 3.0},
                                       {65, "39", 3.01},
                                       {66, "0", 5.0},
                                       {67, "", 5.0},
                                       {70, "75", 12.5},
                                       {71, "200", 0.0}});
  // There are ten records to a row, so row 6 starts at 6 * 10 + 1 = 61.
  const SeriesValues values = seriesValues(table, 6 * 10 + 1, ClassThresholds{});
  using enum ResultColour;
  // This is the cell for a series with no usable result: the text "- " and no colour.
  const ResultCell none{"- ", std::nullopt};
  // Record 66 has speed "0" and record 67 has an empty speed. Both show as empty, and so do
  // records 68 and 69, which are missing from the table.
  const std::array<ResultCell, 10> speeds = {{{"150", Green},
                                              {"60", Green},
                                              {"59", Yellow},
                                              {"40", Yellow},
                                              {"39", Red},
                                              none,
                                              none,
                                              none,
                                              none,
                                              {"75", Green}}};
  // Errors show with two decimals and a decimal comma. A half rounds away from zero, so 0.125
  // becomes "0,13" and 2.005 becomes "2,01". A record with no speed shows no error, even when its
  // error is 5.0.
  const std::array<ResultCell, 10> errors = {{{"0,13", Green},
                                              {"2,00", Green},
                                              {"2,01", Yellow},
                                              {"3,00", Yellow},
                                              {"3,01", Red},
                                              none,
                                              none,
                                              none,
                                              none,
                                              {"12,50", Red}}};
  for (std::size_t k = 0; k < 10; ++k) {
    // Index k holds series k + 1, which is record 61 + k.
    EXPECT_EQ(values.speeds[k], speeds[k]) << "series " << k + 1;
    EXPECT_EQ(values.errors[k], errors[k]) << "series " << k + 1;
  }
}

// Three-digit speeds stay as they are. Two digits get two leading spaces and one digit gets four.
// "0" shows as a dash padded like one digit.
TEST(PaddedExamSpeed, RightAlignsBySpaces) {
  const std::pair<const char*, const char*> cases[] = {
      {"250", "250"}, {"100", "100"}, {"99", "  99"}, {"10", "  10"},
      {"9", "    9"}, {"5", "    5"}, {"1", "    1"}, {"0", "    -"},
  };
  for (const auto& [speed, shown] : cases) {
    EXPECT_EQ(paddedExamSpeed(speed), shown) << speed;
  }
}

// Records 1 to 10 fill the "Ikke-rette" columns of exam texts 1 to 10. Record 21 fills the "Rette"
// columns of exam text 1. Row 12 holds the averages.
TEST(ExamGrid, HeadingsRecordsAndAverages) {
  const ResultTable exam = tableWith({{1, "150", 1.0, "1,0"},
                                      {2, "151", 2.0, "2,0"},
                                      {9, "5", 0.0, "0"},
                                      {10, "99", 0.005, "0,005"},
                                      {21, "100", 0.0, "0"}});
  // Row 0 carries the name given here in its first cell. The column headings follow in rows 0 and
  // 1.
  const ExamGrid grid = examGrid("Anna", exam);
  using Row = std::array<QString, 5>;
  EXPECT_EQ(grid[0], (Row{"Anna", "Rette", "", "Ikke-rette", ""}));
  EXPECT_EQ(grid[1], (Row{"Øvelse", "Hastighed", "Fejl-%", "Hastighed", "Fejl-%"}));
  // A one-digit text number gets two extra spaces so that its label lines up with "10.".
  EXPECT_EQ(grid[2], (Row{"Eksamenstekst nr.   1.", "100", "    -", "150", "1,0"}));
  // Exam text 2 has no corrected record, so both of its corrected cells show the padded dash.
  EXPECT_EQ(grid[3], (Row{"Eksamenstekst nr.   2.", "    -", "    -", "151", "2,0"}));
  EXPECT_EQ(grid[9], (Row{"Eksamenstekst nr.   8.", "    -", "    -", "    -", "    -"}));
  // An error of 0 shows as the padded dash, not as "0".
  EXPECT_EQ(grid[10], (Row{"Eksamenstekst nr.   9.", "    -", "    -", "    5", "    -"}));
  // An error is shown as it is stored ("0,005"), while its speed is padded.
  EXPECT_EQ(grid[11], (Row{"Eksamenstekst nr. 10.", "    -", "    -", "  99", "0,005"}));
  // Without correction: (150 + 151 + 5 + 99) / 4 = 101.25, errors 3.005 / 4 = 0.75125.
  EXPECT_EQ(grid[12], (Row{"Gennemsnit", "100", "0,00", "101", "0,75"}));

  // Here the speeds average to 150.5, which shows as "151". The errors average to 0.125, which
  // shows as "0,13". The corrected columns have no records and show dashes.
  const ExamGrid halves = examGrid("Bo", tableWith({{1, "150", 0.125}, {2, "151", 0.125}}));
  // "0." and "0.00" round halves away from zero.
  EXPECT_EQ(halves[12], (Row{"Gennemsnit", "    -", "    -", "151", "0,13"}));
}

}  // namespace
}  // namespace fd::admin
