// Captions, drill names and text sizes of the exercise catalogue.
#include "tutor/exercises/Catalogue.h"

namespace fd::catalogue {

// Families other than B, the correction drills among them, get the A list; either list is indexed
// by row 0..7.
const QStringList& rowCaptions(Family family) {
  static const QStringList a = {
      QStringLiteral("&Ledetaster"),        QStringLiteral("Ø&vre tastatur"),
      QStringLiteral("&Nedre tastatur"),    QStringLiteral("Almindelige ord &A"),
      QStringLiteral("Almindelige ord &B"), QStringLiteral("Almindelige ord &C"),
      QStringLiteral("&Sætninger"),         QStringLiteral("Om dette &program"),
  };
  // The trailing spaces of the third caption stay in the list, and withoutAccelerators keeps them
  // too.
  static const QStringList b = {
      QStringLiteral("&Byens verden"),
      QStringLiteral("Byens &verden fortsat"),
      QStringLiteral("&Skrivemaskinens historie     "),
      QStringLiteral("&Skovly"),
      QStringLiteral("&Mere Skovly"),
      QStringLiteral("&Jorinde og Joringel"),
      QStringLiteral("&Engelsk"),
      QStringLiteral("&Tysk"),
  };
  return family == Family::B ? b : a;
}

const QStringList& seriesCaptions() {
  // Index is series minus one; the leading space pads the one-digit captions to the width of
  // "1&0".
  static const QStringList captions = {
      QStringLiteral(" &1"), QStringLiteral(" &2"), QStringLiteral(" &3"), QStringLiteral(" &4"),
      QStringLiteral(" &5"), QStringLiteral(" &6"), QStringLiteral(" &7"), QStringLiteral(" &8"),
      QStringLiteral(" &9"), QStringLiteral("1&0")};
  return captions;
}

QString withoutAccelerators(const QString& caption) {
  // The caption is const, and QString::remove works in place, so the copy is edited instead.
  QString text = caption;
  return text.remove(u'&');
}

QString drillShortName(int drillKey) {
  if (drillKey >= 1 && drillKey <= 26) {
    // Keys 1..26 count from "A", e.g. key 3 gives 'A' + 2, "C".
    return QString(QChar(u'A' + drillKey - 1));
  }
  static const QStringList rest = {
      QStringLiteral("Æ"), QStringLiteral("Ø"), QStringLiteral("Å"),     QStringLiteral(","),
      QStringLiteral("."), QStringLiteral("-"), QStringLiteral("Shift"), QStringLiteral("Tal")};
  // Keys 27..34 index the list from zero: 27 gives "Æ", 33 (kShiftDrill) "Shift", 34
  // (kNumberDrill) "Tal".
  if (drillKey > 26 && drillKey <= kDrillKeys) {
    return rest[drillKey - 27];
  }
  // Any key outside 1..34 gives an empty name.
  return {};
}

TextSize textSizeOf(Family family, int row) {
  // Row 6 is the one row whose size differs from the rest of its family.
  const bool sentences = row == 6;
  if (family == Family::B) {
    return sentences ? TextSize::Large : TextSize::Small;
  }
  // The correction family falls here as well and sizes like the A list.
  return sentences ? TextSize::Small : TextSize::Large;
}

TextLayout textLayout(TextSize size, bool largeFontScreen) {
  if (size == TextSize::Large) {
    // On a large-font screen both sizes get a font one or two points smaller, a left edge further
    // left and a wider field.
    return largeFontScreen ? TextLayout{16, 54, 525} : TextLayout{18, 64, 500};
  }
  return largeFontScreen ? TextLayout{11, 10, 610} : TextLayout{12, 25, 600};
}

}  // namespace fd::catalogue
