// The exercise catalogue: rows and series of the A and B lists, the drill keys, the line
// arithmetic of the text files and the text sizes of the rows.
#pragma once

#include <QString>
#include <QStringList>

#include "tutor/exercises/ExerciseTexts.h"

namespace fd::catalogue {

inline constexpr int kRows = 8;
inline constexpr int kSeries = 10;
inline constexpr int kDrillKeys = 34;
inline constexpr int kLinesPerBlock = 6;
inline constexpr int kGermanRowB = 7;  // "&Tysk" in the B list
inline constexpr int kShiftDrill = 33;
inline constexpr int kNumberDrill = 34;

// Captions of the exercise lists `RgHent` and `RgHentB` ("&" marks the accelerator).
const QStringList& rowCaptions(Family family);
// " &1" .. " &9", "1&0": the items of both series lists.
const QStringList& seriesCaptions();
// Every "&" removed, the rest (trailing spaces too) kept.
QString withoutAccelerators(const QString& caption);

// First typed line of row 0..7, series 1..10: each row has ten blocks of six lines, and the first
// line of a block is a heading that is never typed.
constexpr int firstLineOf(int row, int series) {
  return 60 * row + kLinesPerBlock * (series - 1) + 2;
}
// First typed line of drill key 1..34 in the correction file.
constexpr int firstLineOfDrill(int drillKey) {
  return kLinesPerBlock * drillKey - 4;
}
// A line number that is the heading of a block: reached after the fifth typed line.
constexpr bool isBlockHeading(int lineNumber) {
  return (lineNumber - 1) % kLinesPerBlock == 0;
}

// "A".."Z", "Æ", "Ø", "Å", ",", ".", "-", then "Shift" and "Tal": the status bar's drill name.
QString drillShortName(int drillKey);

enum class TextSize { Large, Small };
struct TextLayout {
  int fontSize;
  int left;
  int width;
};
// The A list's row 6 ("&Sætninger") is small; in the B list only row 6 ("&Engelsk") is large.
TextSize textSizeOf(Family family, int row);
// Font size and horizontal place of the text label and the typing field; a large-font screen (not
// 96 pixels per inch) gets a smaller font and a wider field.
TextLayout textLayout(TextSize size, bool largeFontScreen);

// Status bar texts set when an exercise starts.
inline constexpr char16_t kCorrectionPanel[] = u"Korrektionsøvelser";
inline constexpr char16_t kGermanPanel[] = u"Tysk tastatur";
inline constexpr char16_t kSeriesPrefix[] = u"Serie ";

// "Næste" after the last series of a row.
inline constexpr char16_t kNoMoreSeriesText[] = u"Der er ikke flere øvelser i denne øvelsesrække";
inline constexpr char16_t kNoMoreSeriesCaption[] = u"Skift øvelse";

}  // namespace fd::catalogue
