// The top-20 score of tables that hold a damaged record: the record adds nothing, the others
// count as ever, and nothing overflows on the way.
#include <gtest/gtest.h>

#include <limits>

#include "common/pupil/PupilTables.h"
#include "common/top20/Top20Score.h"

namespace fd {
namespace {

TEST(DamagedScore, ErrorPercentOutOfRangeAddsNothing) {
  for (const double percent : {1e300, -1e300, -1.0, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(percent);
    ResultTable a = ResultTable::empty();
    ResultTable b = ResultTable::empty();
    a[1] = {1, "150", "2,00", 2.0};   // 150 - 30
    a[2] = {2, "999", "?", percent};  // damaged
    b[120] = {120, "100", "0", 0.0};  // 100
    b[119] = {119, "200", "?", percent};
    EXPECT_EQ(Top20Score(a, b), 120 + 100);
  }
}

}  // namespace
}  // namespace fd
