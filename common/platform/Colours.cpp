/*
 * Reads and writes colours and whole numbers in the settings files' notation. parseColour tries
 * the colour names first, ignoring letter case, and only then hands the text to parseWholeNumber.
 * colourText searches the same table and falls back to a "$" hexadecimal number, so a colour it
 * writes is read back as the same value.
 */
#include "common/platform/Colours.h"

#include <array>
#include <limits>

namespace fd {
namespace {

// One entry of the name table; several names may share a value.
struct NamedColour {
  const char* name;
  ColourRef value;
};

// The first name of a value is the one written back; later ones are accepted when read.
constexpr std::array<NamedColour, 22> kNamed = {{
    {"clBlack", 0x000000},  {"clMaroon", 0x000080},     {"clGreen", 0x008000},
    {"clOlive", 0x008080},  {"clNavy", 0x800000},       {"clPurple", 0x800080},
    {"clTeal", 0x808000},   {"clGray", 0x808080},       {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},    {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF},    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},  {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},  {"clMedGray", 0xA4A0A0},    {"clLtGray", 0xC0C0C0},
    {"clDkGray", 0x808080},
}};

}  // namespace

std::optional<qint64> parseWholeNumber(const QString& text) {
  QString t = text.trimmed();
  bool negative = false;
  if (t.startsWith(u'-') || t.startsWith(u'+')) {
    negative = t.startsWith(u'-');
    t = t.mid(1);
  }
  int base = 10;
  if (t.startsWith(u'$')) {
    base = 16;
    t = t.mid(1);
  } else if (t.startsWith(u"0x", Qt::CaseInsensitive)) {
    base = 16;
    t = t.mid(2);
  }
  // Checked after the sign and prefix are removed, so there are ten digits at most whatever the
  // base.
  if (t.isEmpty() || t.size() > 10) {
    return std::nullopt;
  }
  for (QChar c : t) {
    // Only ASCII digits count here, because isDigit alone also accepts digits of other scripts.
    const bool digit = c.isDigit() && c.unicode() < 128;
    const bool hex = base == 16 && QStringLiteral("abcdefABCDEF").contains(c);
    if (!digit && !hex) {
      return std::nullopt;
    }
  }
  bool ok = false;
  const qint64 value = t.toLongLong(&ok, base);
  if (!ok) {
    return std::nullopt;
  }
  const qint64 result = negative ? -value : value;
  // Hexadecimal numbers may use all 32 bits ($FFFFFFFF is -1); decimal ones must fit int32.
  if (base == 16 ? value > 0xFFFFFFFFLL
                 : (result < std::numeric_limits<qint32>::min() ||
                    result > std::numeric_limits<qint32>::max())) {
    return std::nullopt;
  }
  // Example: "$FFFFFFFF" gives 4294967295, which passes the check above and comes back as -1,
  // whereas decimal "2147483648" fails the int32 range.
  return base == 16 && !negative ? qint64(qint32(quint32(value))) : result;
}

std::optional<ColourRef> parseColour(const QString& text) {
  const QString t = text.trimmed();
  for (const NamedColour& c : kNamed) {
    if (t.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) {
      return c.value;
    }
  }
  const std::optional<qint64> number = parseWholeNumber(t);
  if (!number) {
    return std::nullopt;
  }
  // A negative number keeps its 32 bits: -1 becomes 0xFFFFFFFF.
  return ColourRef(quint32(qint32(*number)));
}

QString colourText(ColourRef colour) {
  for (const NamedColour& c : kNamed) {
    if (c.value == colour) {
      return QLatin1String(c.name);
    }
  }
  // Example: 0x123456, which is not in the table, becomes "$00123456", while 0xC0C0C0 gives
  // "clSilver", the earlier of its two names.
  return QStringLiteral("$%1").arg(colour, 8, 16, QChar(u'0')).toUpper();
}

}  // namespace fd
