/*
 * Builds bar-graph pictures of typing errors per key class: error counts, error percentages, or,
 * for one key, its row of the confusion counts. Bars are filled from index 1 to kClasses, and
 * largestBar() also starts at 1, so slot 0 is never read. Count graphs pick their scale from the
 * largest bar, while the percentage graph uses a fixed scale.
 */
#include "tutor/stats/ErrorGraph.h"

#include <algorithm>

#include "common/pupil/PupilTables.h"
#include "common/text/NumberFormat.h"
#include "tutor/stats/ErrorGrids.h"

namespace fd {
namespace {

constexpr int kClasses = KeyClass::kTableSize - 1;
constexpr int kPercentLimit = 10;

int largestBar(const ErrorGraphPicture& picture) {
  // Ignores slot 0; a largest value below zero is raised to 0, which leads to the 100 scale.
  return std::max(0, *std::max_element(picture.bars.begin() + 1, picture.bars.end()));
}

QString detailCaption(QChar key) {
  if (key == kEnterKey) {
    return QStringLiteral("Antal fejl ved Enter");
  }
  if (key == u' ') {
    return QStringLiteral("Antal fejl ved mellemrumstasten");
  }
  // Comma, hyphen and full stop are shown as they are, and other keys in upper case, so 'a'
  // becomes "tasten A".
  const bool sign = key == u',' || key == u'-' || key == u'.';
  return QStringLiteral("Antal fejl ved tasten ") + (sign ? QString(key) : QString(key.toUpper()));
}

}  // namespace

// Picks the smallest top that fits: a largest bar of 350 gives 400 with marks at 100, 200 and 400.
// Anything above 10000 gets 20000, even if bars exceed it.
GraphScale countScale(qint64 largest) {
  if (largest <= 100) {
    return {100, QStringLiteral("   25--"), QStringLiteral("   50--"), QStringLiteral("  100--")};
  }
  if (largest <= 400) {
    return {400, QStringLiteral("  100--"), QStringLiteral("  200--"), QStringLiteral("  400--")};
  }
  if (largest <= 1000) {
    return {1000, QStringLiteral("  250--"), QStringLiteral("  500--"), QStringLiteral("1.000-")};
  }
  if (largest <= 5000) {
    return {5000, QStringLiteral("1.250-"), QStringLiteral("2.500-"), QStringLiteral("5.000-")};
  }
  if (largest <= 10000) {
    return {10000, QStringLiteral("2.500-"), QStringLiteral("5.000-"), QStringLiteral("10.000")};
  }
  return {20000, QStringLiteral("5.000-"), QStringLiteral("10.000"), QStringLiteral("20.000")};
}

GraphScale percentScale() {
  return {100, QStringLiteral("   2,5--"), QStringLiteral("   5,0--"), QStringLiteral("  10--")};
}

ErrorGraphPicture sumGraph(const KeyTally& tally) {
  ErrorGraphPicture picture;
  picture.caption = QStringLiteral("Antal fejl ved de enkelte taster...");
  picture.axisTitle = QStringLiteral("Antal fejl");
  for (int k = 1; k <= kClasses; ++k) {
    picture.bars[k] = tally[k].errorTypes;
  }
  picture.scale = countScale(largestBar(picture));
  return picture;
}

ErrorGraphPicture percentGraph(const KeyTally& tally) {
  ErrorGraphPicture picture;
  picture.caption = QStringLiteral("Fejl-procent for de forskellige taster...");
  picture.axisTitle = QStringLiteral("Fejl-procent");
  picture.scale = percentScale();
  for (int k = 1; k <= kClasses; ++k) {
    const KeyTallyRecord& record = tally[k];
    // A class with no keystrokes keeps its default bar rather than dividing by zero.
    if (record.keystrokes > 0) {
      const qint64 percent =
          roundHalfEven(double(record.errorTypes) * 100.0 / double(record.keystrokes));
      // The percentage is clamped to 0..10 and multiplied by 10, so 10 % fills the 100 scale. For
      // example, 7 errors in 150 keystrokes is 4.67, rounded to 5, giving a bar of 50 at the "5,0"
      // mark.
      picture.bars[k] = int(std::clamp<qint64>(percent, 0, kPercentLimit)) * 10;
    }
  }
  return picture;
}

std::optional<ErrorGraphPicture> detailGraph(const ConfusionCounts& counts, QChar key) {
  const std::optional<int> row = detailsRow(key);
  // A key with no row in the details table gets no graph.
  if (!row) {
    return std::nullopt;
  }
  ErrorGraphPicture picture;
  picture.caption = detailCaption(key);
  picture.axisTitle = QStringLiteral("Antal fejl");
  for (int typed = 1; typed <= kClasses; ++typed) {
    picture.bars[typed] = counts.at(*row, typed);
  }
  picture.scale = countScale(largestBar(picture));
  return picture;
}

}  // namespace fd
