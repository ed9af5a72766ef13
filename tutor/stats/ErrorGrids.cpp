/*
 * Builds the texts of the 4 x 19 key-class grids from the pupil's tables. Each function starts
 * from GridTexts::withNames, which fills in the headings and the 36 key names, and then writes
 * only value cells through value(k). value(k) finds its cell with valueCell, so names and values
 * always share a row. detailsRow decides which characters have details. keyDetails,
 * keyDetailsTexts and typedKeyOpensDetails all check it first, so they agree on which keys lead
 * somewhere.
 */
#include "tutor/stats/ErrorGrids.h"

#include <QStringList>

#include "common/pupil/PupilTables.h"
#include "common/text/NumberFormat.h"
#include "tutor/exercises/ErrorTypeFlags.h"
#include "tutor/exercises/KeyClass.h"

namespace fd {
namespace {

// Entry 0 of the class tables is unused, so the classes run 1..kClasses.
constexpr int kClasses = KeyClass::kTableSize - 1;

// What the overview writes for a wrong key of class 1..32: the character itself, where the grid
// names "Komma" and "Punktum".
QString typedText(int typedClass) {
  switch (typedClass) {
    case KeyClass::kComma:
      return QStringLiteral(",");
    case KeyClass::kPeriod:
      return QStringLiteral(".");
    default:
      return keyClassName(typedClass);
  }
}

}  // namespace

QString keyClassName(int keyClass) {
  // Classes 1..26 are the letters in order: class 3 gives "c". A class outside 1..36 falls through
  // to an empty string.
  if (keyClass >= 1 && keyClass <= kGridLetters) {
    return QString(QChar(u'a' + (keyClass - 1)));
  }
  switch (keyClass) {
    case KeyClass::kAe:
      return QStringLiteral("æ");
    case KeyClass::kOe:
      return QStringLiteral("ø");
    case KeyClass::kAa:
      return QStringLiteral("å");
    case KeyClass::kComma:
      return QStringLiteral("Komma");
    case KeyClass::kPeriod:
      return QStringLiteral("Punktum");
    case KeyClass::kHyphen:
      return QStringLiteral("-");
    case KeyClass::kSpace:
      return QStringLiteral("Space");
    case KeyClass::kEnter:
      return QStringLiteral("Enter");
    case KeyClass::kCapital:
      return QStringLiteral("Shift");
    case KeyClass::kOther:
      return QStringLiteral("Andet");
    default:
      return {};
  }
}

GridCell valueCell(int keyClass) {
  // The left pair holds classes 1..18 in rows 1..18, so row 0 stays free for headings. Class 20
  // gives column 3, row 2.
  return keyClass <= kGridLeftRows ? GridCell{1, keyClass} : GridCell{3, keyClass - kGridLeftRows};
}

GridCell nameCell(int keyClass) {
  const GridCell value = valueCell(keyClass);
  // The name sits in column 0 or 2, on the same row as the value.
  return {value.column - 1, value.row};
}

const QString& GridTexts::value(int keyClass) const {
  const GridCell c = valueCell(keyClass);
  return cell(c.column, c.row);
}

QString& GridTexts::value(int keyClass) {
  const GridCell c = valueCell(keyClass);
  return cell(c.column, c.row);
}

GridTexts GridTexts::withNames(const QString& valueHeading) {
  GridTexts texts;
  // Both column pairs get the same headings.
  texts.cell(0, 0) = QStringLiteral("Tast");
  texts.cell(1, 0) = valueHeading;
  texts.cell(2, 0) = QStringLiteral("Tast");
  texts.cell(3, 0) = valueHeading;
  for (int k = 1; k <= kClasses; ++k) {
    const GridCell c = nameCell(k);
    texts.cell(c.column, c.row) = keyClassName(k);
  }
  return texts;
}

ErrorOverview errorOverview(const ErrorTypeFlags& flags) {
  ErrorOverview overview{GridTexts::withNames(QStringLiteral("Fejl")), false};

  // One key's cell: the wrong keys of its row, then "*" for a space typed in its place.
  for (int expected = 1; expected <= KeyClass::kEnter; ++expected) {
    QStringList entries;
    for (int typed = 1; typed <= KeyClass::kHyphen; ++typed) {
      if (flags.isSet(expected, typed)) {
        entries.append(typedText(typed));
      }
    }
    if (flags.isSet(expected, KeyClass::kSpace)) {
      overview.showSpaceLabel = true;
      entries.append(QStringLiteral("*"));
    }
    // Entries follow class order and are joined by single spaces. If "q", "s" and a space were
    // typed in place of "a", the cell reads "q s *".
    overview.texts.value(expected) = entries.join(u' ');
  }

  // Capitals: the capital of every letter row with a Shift error.
  QStringList capitals;
  // Rows 1..kAa are the letters and "æ", "ø", "å". A Shift error on row 1 adds "A".
  for (int row = 1; row <= KeyClass::kAa; ++row) {
    if (flags.isSet(row, KeyClass::kCapital)) {
      capitals.append(keyClassName(row).toUpper());
    }
  }
  overview.texts.value(KeyClass::kCapital) = capitals.join(u' ');

  // Class Other shows only a single "x", taken from its flag for typed class 1.
  if (flags.isSet(KeyClass::kOther, 1)) {
    overview.texts.value(KeyClass::kOther) = QStringLiteral("x");
  }
  return overview;
}

std::optional<int> detailsRow(QChar key) {
  // The small letters and the keys of their own class; capitals and everything else have none.
  const int keyClass = KeyClass::of(key);
  // A capital letter is refused even though its class is that of its small letter. The row
  // returned is the key's class itself.
  if (key.isUpper() || keyClass > KeyClass::kEnter) {
    return std::nullopt;
  }
  return keyClass;
}

std::optional<GridTexts> keyDetails(const ConfusionCounts& counts, QChar key) {
  const std::optional<int> row = detailsRow(key);
  if (!row) {
    return std::nullopt;
  }
  GridTexts texts = GridTexts::withNames(QStringLiteral("Antal"));
  for (int typed = 1; typed <= kClasses; ++typed) {
    // All 36 typed classes are written, zeros included.
    texts.value(typed) = QString::number(counts.at(*row, typed));
  }
  // Typing a key in its own place is no error; space and Enter keep their count all the same.
  if (*row != KeyClass::kSpace && *row != KeyClass::kEnter) {
    // The "-" overwrites the count that was just written into the key's own cell.
    texts.value(*row) = QStringLiteral("-");
  }
  return texts;
}

GridTexts errorTotals(const KeyTally& tally) {
  GridTexts texts = GridTexts::withNames(QStringLiteral("Antal"));
  for (int k = 1; k <= kClasses; ++k) {
    texts.value(k) = QString::number(tally[k].errorTypes);
  }
  return texts;
}

GridTexts errorPercentages(const KeyTally& tally, const QLocale& locale) {
  GridTexts texts = GridTexts::withNames(QStringLiteral("Fejl-%"));
  for (int k = 1; k <= kClasses; ++k) {
    const KeyTallyRecord& record = tally[k];
    // A class without keystrokes is skipped, which avoids dividing by zero and leaves its cell
    // empty. 3 errors in 120 keystrokes give 2.5, shown as "2.50" with the locale's decimal
    // separator.
    if (record.keystrokes != 0) {
      const double percent = double(record.errorTypes) * 100.0 / double(record.keystrokes);
      texts.value(k) = formatPattern(percent, u"#0.00", locale);
    }
  }
  return texts;
}

std::optional<KeyDetailsTexts> keyDetailsTexts(QChar key) {
  if (!detailsRow(key)) {
    return std::nullopt;
  }
  if (key == u' ') {
    return KeyDetailsTexts{QStringLiteral("Detaljer for mellemrumstasten "),
                           QStringLiteral("I stedet for mellemrumstasten har du tastet.....")};
  }
  if (key == kEnterKey) {
    return KeyDetailsTexts{QStringLiteral("Detaljer for Enter-tasten "),
                           QStringLiteral("I stedet for Enter-tasten har du tastet.....")};
  }
  // A letter in upper case; ",", "-" and "." as they are.
  const QString shown(key.toUpper());
  return KeyDetailsTexts{
      QStringLiteral("Detaljer for tasten ") + shown,
      QStringLiteral("I stedet for tasten ") + shown + QStringLiteral(" har du tastet.....")};
}

bool typedKeyOpensDetails(QChar key) {
  // Space and Enter have details, but a typed space or Enter does not open them.
  return key != u' ' && key != kEnterKey && detailsRow(key).has_value();
}

QString noDetailsMessage() {
  return QStringLiteral("Ingen Detaljer til dette bogstav.");
}

QString noDetailsCaption() {
  return QStringLiteral(" Hov ");
}

}  // namespace fd
