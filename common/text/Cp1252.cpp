/*
 * Converts between Windows-1252 bytes and QString. A 32-entry table covers 0x80 to 0x9F, and every
 * other byte maps to the code point of the same value. Encoding maps each UTF-16 unit through
 * toByte. firstNonCp1252, isCp1252 and firstUnstorableCharacter build on toByte to find text that
 * cannot be stored, and describeCharacter names such a character for messages.
 */
#include "common/text/Cp1252.h"

#include <array>

namespace fd {
namespace {

// 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Units below 0x80 and from 0xA0 to 0xFF map to themselves; any other unit is looked up in the
// table, and -1 means no byte. U+20AC sits at index 0, so it gives 0x80. U+0085 is not in the
// table, so it gives -1.
int toByte(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
    return c;
  }
  for (int i = 0; i < int(kHigh.size()); ++i) {
    if (kHigh[i] == c) {
      return 0x80 + i;
    }
  }
  return -1;
}

}  // namespace

QString decodeCp1252(QByteArrayView bytes) {
  QString out;
  out.reserve(bytes.size());
  for (char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    // Only 0x80 to 0x9F go through the table; every other byte widens unchanged.
    out.append(QChar(u >= 0x80 && u < 0xA0 ? kHigh[u - 0x80] : char16_t(u)));
  }
  return out;
}

QByteArray encodeCp1252(QStringView text) {
  QByteArray out;
  out.reserve(text.size());
  for (QChar c : text) {
    const int b = toByte(c.unicode());
    // Any unit without a byte becomes '?', so the text cannot be recovered from the result.
    out.append(b < 0 ? '?' : char(b));
  }
  return out;
}

QChar firstNonCp1252(QStringView text) {
  for (QChar c : text) {
    if (toByte(c.unicode()) < 0) {
      return c;
    }
  }
  return {};
}

bool isCp1252(QStringView text) {
  return firstNonCp1252(text).isNull();
}

std::optional<QString> firstUnstorableCharacter(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A valid surrogate pair is tested as one character, so U+1F600 comes back as both halves
    // together; a lone surrogate is tested as a single unit.
    const bool pair =
        text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    const QStringView character = QStringView(text).mid(i, pair ? 2 : 1);
    if (!isCp1252(character)) {
      return character.toString();
    }
    // Skips the low half that the pair already covered.
    i += pair ? 1 : 0;
  }
  return std::nullopt;
}

QString describeCharacter(const QString& character) {
  // The hex code is upper case and padded to at least 4 digits, so é gives "00E9" and U+1F600
  // gives "1F600".
  const char32_t code = character.size() == 2
                            ? QChar::surrogateToUcs4(character.at(0), character.at(1))
                            : char32_t(character.at(0).unicode());
  return QStringLiteral("tegnet \"%1\" (U+%2)")
      .arg(character, QString::number(uint(code), 16).toUpper().rightJustified(4, u'0'));
}

}  // namespace fd
