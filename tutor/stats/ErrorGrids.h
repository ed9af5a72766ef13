// The texts of the key-class grids of the error windows: which cell shows which key class, and
// what the exercise overview, the key details, the totals and the percentages write into them.
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>

#include "tutor/exercises/TypingEngine.h"  // kEnterKey, the Enter key as a details key

namespace fd {

class ErrorTypeFlags;
struct ConfusionCounts;
struct KeyTally;

// The grid: 4 columns (key, value, key, value) and 19 rows, row 0 holding the headings. Key
// classes 1..18 stand in the left pair, 19..36 in the right pair.
struct GridCell {
  int column = 0;
  int row = 0;
  bool operator==(const GridCell&) const = default;
};

inline constexpr int kGridColumns = 4;
inline constexpr int kGridRows = 19;
inline constexpr int kGridLeftRows = 18;
inline constexpr int kGridLetters = 26;

// "a".."z", "æ", "ø", "å", "Komma", "Punktum", "-", "Space", "Enter", "Shift", "Andet".
QString keyClassName(int keyClass);
// The value cell of a key class: column 1 row k for k <= 18, else column 3 row k - 18.
GridCell valueCell(int keyClass);
// The cell holding the key class's name, left of its value cell.
GridCell nameCell(int keyClass);

// The texts of all 4 x 19 cells, addressed as (column, row) like the grid.
class GridTexts {
 public:
  const QString& cell(int column, int row) const { return cells_.at(column).at(row); }
  QString& cell(int column, int row) { return cells_.at(column).at(row); }
  const QString& value(int keyClass) const;
  QString& value(int keyClass);

  // Headings in row 0, key names in columns 0 and 2, every value cell empty.
  static GridTexts withNames(const QString& valueHeading);

  bool operator==(const GridTexts&) const = default;

 private:
  std::array<std::array<QString, kGridRows>, kGridColumns> cells_;
};

// The overview of the exercise in hand. `showSpaceLabel` tells whether a space was typed in
// place of some key, which the "*" in that key's cell marks.
struct ErrorOverview {
  GridTexts texts;
  bool showSpaceLabel = false;
};
ErrorOverview errorOverview(const ErrorTypeFlags& flags);

// The row of the confusion counts that a details key stands for: Enter (kEnterKey), space,
// ",", "-", ".", "a".."z", "æ", "ø", "å". Any other character has no details.
std::optional<int> detailsRow(QChar key);

// How often each class was typed in place of `key` over all exercises; the key's own cell shows
// "-". std::nullopt for a key without details (the caller shows the message).
std::optional<GridTexts> keyDetails(const ConfusionCounts& counts, QChar key);

// The error types per class over all exercises, zeros included.
GridTexts errorTotals(const KeyTally& tally);

// Errors x 100 / keystrokes with two decimals and the locale's separator; classes without
// keystrokes stay empty.
GridTexts errorPercentages(const KeyTally& tally, const QLocale& locale = QLocale());

// The caption of the details window and the heading over its grid for a details key. Letters
// are named in upper case, space and Enter by their names. std::nullopt for a key without
// details.
struct KeyDetailsTexts {
  QString caption;
  QString heading;
  bool operator==(const KeyDetailsTexts&) const = default;
};
std::optional<KeyDetailsTexts> keyDetailsTexts(QChar key);

// Whether a key typed in the totals window opens the details: a small letter, "æ", "ø", "å",
// ",", "-" or ".". Space and Enter have labels of their own there.
bool typedKeyOpensDetails(QChar key);

// "Ingen Detaljer til dette bogstav." with the caption " Hov ".
QString noDetailsMessage();
QString noDetailsCaption();

}  // namespace fd
