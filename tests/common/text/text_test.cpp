/*
 * Checks the text helpers: Windows-1252 encoding and decoding, splitting and joining of CR/LF
 * lines, and two rounding rules, half to even for whole numbers and half away from zero in display
 * patterns.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "common/text/Cp1252.h"
#include "common/text/NumberFormat.h"
#include "common/text/TextLines.h"

namespace fd {
namespace {

// All 256 byte values must decode to 256 characters and encode back to the same bytes, so any byte
// read from a file can be written out again unchanged.
TEST(Cp1252, EveryByteRoundTrips) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) {
    all.append(char(b));
  }
  const QString text = decodeCp1252(all);
  EXPECT_EQ(text.size(), 256);
  EXPECT_EQ(encodeCp1252(text), all);
  EXPECT_TRUE(isCp1252(text));
}

TEST(Cp1252, DanishAndSpecialCharacters) {
  EXPECT_EQ(encodeCp1252(u"æøåÆØÅ£§€"), QByteArray("\xE6\xF8\xE5\xC6\xD8\xC5\xA3\xA7\x80"));
  EXPECT_EQ(decodeCp1252("\x80\x9F"), QStringLiteral(u"€Ÿ"));
}

// ë is in Windows-1252 and is passed over, so the first character reported is the CJK one;
// characters that cannot be encoded are written as ?.
TEST(Cp1252, CharactersOutsideAreFoundAndReplaced) {
  EXPECT_FALSE(isCp1252(u"Ana\u0107"));
  EXPECT_EQ(firstNonCp1252(u"Zo\u00eb \u4e2d"), QChar(0x4e2d));
  EXPECT_EQ(encodeCp1252(u"a\u4e2db"), QByteArray("a?b"));
}

TEST(TextLines, SplitsOnEveryLineEndAndJoinsWithCrLf) {
  // A CR LF pair, a lone LF and a lone CR each end one line. A final line end adds no empty line,
  // but an empty line before it is kept, and joinLines ends every line, the last one too, with CR
  // LF.
  EXPECT_EQ(splitLines("a\r\nb\nc\rd"), (QList<QByteArray>{"a", "b", "c", "d"}));
  EXPECT_EQ(splitLines("a\r\n\r\n"), (QList<QByteArray>{"a", ""}));
  EXPECT_EQ(splitLines("no line end"), (QList<QByteArray>{"no line end"}));
  EXPECT_TRUE(splitLines("").isEmpty());
  EXPECT_EQ(joinLines({"a", "", "b"}), QByteArray("a\r\n\r\nb\r\n"));
}

TEST(Rounding, HalvesToEvenForWholeNumbers) {
  struct Case {
    double value;
    qint64 expected;
  };
  // Exact halves go to the nearest even integer (2.5 gives 2, 101.5 gives 102, -2.5 gives -2);
  // values off the half round as usual.
  for (const Case& c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{100.5, 100},
                        Case{101.5, 102}, Case{-2.5, -2}, Case{2.4999, 2}, Case{2.5001, 3}}) {
    EXPECT_EQ(roundHalfEven(c.value), c.expected) << c.value;
  }
}

TEST(Rounding, DisplayPatternsRoundHalvesAwayFromZero) {
  const QLocale da(QLocale::Danish, QLocale::Denmark);
  const QLocale en(QLocale::English, QLocale::UnitedStates);
  struct Case {
    double value;
    const char* pattern;
    QString danish;
  };
  for (const Case& c : {
           // 2.675 and -1.005 are held as doubles just below those decimals, yet the expected text
           // rounds them up, so formatPattern must round the decimal value half away from zero.
           // The patterns "0." and "#0" give no decimals, and 1234 shows no thousands grouping.
           Case{2.5, "0.00", "2,50"},
           Case{2.675, "0.00", "2,68"},
           Case{2.345, "#0.00", "2,35"},
           Case{0.0, "#0.00", "0,00"},
           Case{0.004, "0.00", "0,00"},
           Case{0.005, "0.00", "0,01"},
           Case{9.995, "0.00", "10,00"},
           Case{99.999, "0.00", "100,00"},
           Case{-1.005, "0.00", "-1,01"},
           Case{2.5, "0.", "3"},
           Case{3.5, "#0", "4"},
           Case{-2.5, "0.", "-3"},
           Case{1234.4, "#0", "1234"},
           Case{0.4, "0.", "0"},
       }) {
    EXPECT_EQ(formatPattern(c.value, QString::fromLatin1(c.pattern), da), c.danish)
        << c.value << " " << c.pattern;
  }
  // The English locale gives a point as the decimal separator.
  EXPECT_EQ(formatPattern(2.5, u"0.00", en), QStringLiteral("2.50"));
}

}  // namespace
}  // namespace fd
