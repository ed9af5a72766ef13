// Pictures of the averages and drill statistics windows and of a printed A page, for a person to
// look at; written only when asked for.
#include <gtest/gtest.h>

#include <QDir>

#include "common/prompts/ScriptedPrompter.h"
#include "common/widgets/PrintRenderer.h"
#include "tests/support/FakePrintService.h"
#include "tutor/stats/ResultPrinting.h"
#include "tutor/stats/TFormGennemsnit.h"
#include "tutor/stats/TStatKorrektion.h"

namespace fd {
namespace {

// Builds a pupil with A rows 1–7 and 11–17, B rows 1–2 and ten drill rows, so every grid has both
// filled cells and hyphens. For example, series 1 puts speed 69 and error 4.0 at A row 1, and 52
// and 2.7 at row 11.
PupilTables fixturePupil() {
  PupilTables tables;
  // Keeps the shown error text and the numeric error from the same value. The text is formatted
  // with the default QLocale and two decimals.
  const auto put = [](ResultTable& table, int position, int speed, double error) {
    table[position].speedText = QString::number(speed);
    table[position].errorPercent = error;
    table[position].errorText = QLocale().toString(error, 'f', 2);
  };
  for (int series = 1; series <= 7; ++series) {
    put(tables.resultsA, series, 60 + 9 * series, 4.5 - 0.5 * series);
    put(tables.resultsA, 10 + series, 45 + 7 * series, 3.0 - 0.3 * series);
  }
  put(tables.resultsB, 1, 142, 1.2);
  put(tables.resultsB, 2, 151, 0.8);
  // Drill results live at A position 80 + key. For example, key 10 lands at position 90 with speed
  // 70 and error 0.4 * (10 % 9) = 0.4, and key 27 gets error 0.
  for (int key : {1, 4, 5, 6, 10, 11, 12, 27, 30, 33}) {
    put(tables.resultsA, 80 + key, 30 + 4 * key, 0.4 * (key % 9));
  }
  return tables;
}

TEST(StoredResultsPictures, WrittenWhenAFolderIsGiven) {
  const QString folder = qEnvironmentVariable("FINGERDANS_SCREENSHOT_DIR");
  // Without the environment variable nothing is written and the test is skipped, not failed.
  if (folder.isEmpty()) {
    GTEST_SKIP() << "set FINGERDANS_SCREENSHOT_DIR to write the pictures";
  }
  const PupilTables tables = fixturePupil();
  const Thresholds thresholds{40, 60, 3.0, 2.0};
  TFormGennemsnit averages(tables, thresholds, false);
  averages.show();
  EXPECT_TRUE(averages.grab().save(folder + QStringLiteral("/averages.png")));

  ScriptedPrompter prompter;
  test::FakePrintService printing;
  auto* drills =
      new TStatKorrektion(tables, thresholds, QStringLiteral("Anna Bo"), prompter, printing, false);
  drills->show();
  EXPECT_TRUE(drills->grab().save(folder + QStringLiteral("/drill-statistics.png")));
  EXPECT_TRUE(drills->printPicture().save(folder + QStringLiteral("/drill-statistics-print.png")));
  delete drills;

  // The result jobs take the current time, so the PDF's date changes from run to run.
  EXPECT_TRUE(renderToPdf(stats::resultJobs(QStringLiteral("Anna Bo"), QStringLiteral("7A"), tables,
                                            QDateTime::currentDateTime()),
                          folder + QStringLiteral("/results.pdf")));
}

}  // namespace
}  // namespace fd
