// Pictures of the error windows with a pupil's statistics, for a person to look at; written
// only when FINGERDANS_SCREENSHOT_DIR names a folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>

#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "tutor/exercises/ErrorTypeFlags.h"
#include "tutor/stats/ErrorGraph.h"
#include "tutor/stats/ErrorGrids.h"
#include "tutor/stats/ErrorStatsWindows.h"

namespace fd {
namespace {

// A pupil some weeks into the course: many keystrokes, a few keys that keep going wrong.
PupilTables pupilWithHistory() {
  // Every class 1 to 36 gets 150 to 549 keystrokes and 0 to 22 errors from the modular sums, so
  // the grids and bars vary. A few classes are then set by hand.
  PupilTables tables;
  for (int k = 1; k <= 36; ++k) {
    tables.keyTally[k].keystrokes = 150 + (k * 37) % 400;
    tables.keyTally[k].errorTypes = (k * 13) % 23;
  }
  tables.keyTally[5] = {880, 58};   // e
  tables.keyTally[18] = {410, 31};  // r
  tables.keyTally[27] = {40, 3};    // æ: 7,50 %
  // Zero keystrokes with errors leaves the percentage cell blank.
  tables.keyTally[35] = {0, 17};    // Shift: no capitals typed yet
  tables.keyTally[36] = {0, 0};
  // Pairs of (typed class, count) in the row of e. The largest count, 23, puts e's detail graph on
  // the 100 scale.
  const std::pair<int, int> confusionsOfE[] = {{17, 23}, {23, 14}, {18, 9}, {4, 6},
                                               {33, 4},  {19, 2},  {27, 1}};
  for (const auto& [typed, count] : confusionsOfE) {
    tables.confusion.at(5, typed) = count;
  }
  return tables;
}

TEST(ErrorWindowPictures, WrittenWhenAFolderIsGiven) {
  const QString folder = qEnvironmentVariable("FINGERDANS_SCREENSHOT_DIR");
  // Skipped rather than failed, so ordinary runs write nothing.
  if (folder.isEmpty()) {
    GTEST_SKIP() << "set FINGERDANS_SCREENSHOT_DIR to write the pictures";
  }
  QDir().mkpath(folder);
  const PupilTables tables = pupilWithHistory();
  ScriptedPrompter prompter;
  ErrorStatsWindows windows(tables, prompter, false, nullptr);
  // Shows the window so grab renders it, saves the picture as name.png in the folder, then hides
  // the window again so the next picture starts from a hidden window.
  const auto save = [&](QWidget* window, const char* name) {
    window->show();
    EXPECT_TRUE(window->grab().save(folder + u'/' + QLatin1String(name) + QStringLiteral(".png")));
    window->hide();
  };

  ErrorTypeFlags flags;
  // Covers a typed space, a capital typed and a capital due, an unusual key due, and ø and . typed
  // for l.
  const std::pair<char16_t, char16_t> errors[] = {
      {u'e', u'q'}, {u'e', u'w'}, {u'e', u' '}, {u'k', u'K'}, {u'r', u't'},
      {u'l', u'ø'}, {u'l', u'.'}, {u'A', u'a'}, {u'Ø', u'ø'}, {u'?', u'a'}};
  for (const auto& [expected, typed] : errors) {
    flags.recordError(QChar(expected), QChar(typed));
  }
  windows.FormFejlOversigt->fill(errorOverview(flags));
  save(windows.FormFejlOversigt, "overview");

  // The optionals are dereferenced directly, since e and space both have details.
  windows.FormFejlDetaljer->fill(*keyDetailsTexts(u'e'), *keyDetails(tables.confusion, u'e'));
  save(windows.FormFejlDetaljer, "details-e");
  windows.FormFejlDetaljer->fill(*keyDetailsTexts(u' '), *keyDetails(tables.confusion, u' '));
  save(windows.FormFejlDetaljer, "details-space");

  windows.FormFejlTyperSum->fill(errorTotals(tables.keyTally));
  save(windows.FormFejlTyperSum, "totals");

  windows.FormFejlProcent->fill(errorPercentages(tables.keyTally));
  save(windows.FormFejlProcent, "percentages");

  windows.FormGraf->fill(sumGraph(tables.keyTally));
  save(windows.FormGraf, "graph-sum");
  windows.FormGraf->fill(percentGraph(tables.keyTally));
  save(windows.FormGraf, "graph-percent");
  windows.FormGraf->fill(*detailGraph(tables.confusion, u'e'));
  save(windows.FormGraf, "graph-detail-e");

  // A second set of windows built with the third argument true, for the fallback-font picture of
  // the totals.
  ErrorStatsWindows fallback(tables, prompter, true, nullptr);
  fallback.FormFejlTyperSum->fill(errorTotals(tables.keyTally));
  save(fallback.FormFejlTyperSum, "totals-fallback-font");
}

}  // namespace
}  // namespace fd
