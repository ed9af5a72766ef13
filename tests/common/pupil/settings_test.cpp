/*
 * Checks the pupil settings file and its helpers: the password scrambling by position, the exact
 * lines written for a new pupil, a full write-then-parse round trip, how parseSettings treats
 * unreadable or missing lines, and the colour names and numbers those lines use. Many parsed
 * fields are optional, so a value that cannot be read shows as nullopt rather than as a default.
 */
#include <gtest/gtest.h>

#include "common/platform/Colours.h"
#include "common/pupil/Password.h"
#include "common/pupil/SettingsFile.h"
#include "common/text/TextLines.h"

namespace fd {
namespace {

// Each character's code is raised by its 1-based position: 'a'+1, 'b'+2 and 'c'+3 give "bdf", and
// descrambling subtracts the same amounts.
TEST(Password, ScramblesEachCharacterByItsPosition) {
  EXPECT_EQ(scramblePassword("abc"), QByteArray("bdf"));
  EXPECT_EQ(descramblePassword("bdf"), "abc");
  // Codes wrap around at 256: "ÿ" (255) at position 1 is stored as 0.
  EXPECT_EQ(scramblePassword(QStringLiteral("ÿÿ")), QByteArray("\x00\x01", 2));
  // Characters beyond Latin-1, a space and punctuation must all survive a scramble followed by a
  // descramble unchanged.
  const QString odd = QStringLiteral("Æø€ÿ 9~");
  EXPECT_EQ(descramblePassword(scramblePassword(odd)), odd);
  // A line that descrambles to control codes is kept as it is, never mangled.
  EXPECT_EQ(descramblePassword("\x01\x02"), QString(2, QChar(0)));
}

TEST(SettingsFile, NewPupilDefaultsExactly) {
  // The default file is fourteen lines in a fixed order; the eleventh holds the scrambled password
  // ("abc" becomes "bdf"), and an empty second argument leaves SetResu= without a value.
  const QList<QByteArray> lines = splitLines(formatDefaultSettings("abc", ""));
  EXPECT_EQ(lines,
            (QList<QByteArray>{"FarvTop=ClBlue", "FarvBun=ClBlack", "FarvTyp=btBlend", "HastRod=40",
                               "HastGul=60", "FejlRod=30", "FejlGul=20", "VisTast=Yes",
                               "Sound=Normal", "AktTast=Yes", "bdf", "SetResu=", "OneLine=No",
                               "Advarsel: Lav ikke \xe6ndringer i denne fil"}));
  const SettingsRead read = parseSettings(formatDefaultSettings("abc", ""));
  // ClBlue reads as 0xFF0000 because colours keep blue in the high byte, as colourBlue(0xFF0000)
  // == 255 in the Colours test confirms.
  EXPECT_EQ(read.topColour, 0xFF0000u);
  EXPECT_EQ(read.bottomColour, 0u);
  // btBlend means a blended background, so plainBackground is false.
  EXPECT_EQ(read.plainBackground, false);
  EXPECT_EQ(read.hastRod, 40);
  EXPECT_EQ(read.fejlGul, 20);
  EXPECT_TRUE(read.showKeyboard && read.flashKeys && !read.oneLine);
  EXPECT_EQ(read.sound, SoundChoice::Normal);
  EXPECT_EQ(read.password(), "abc");
  // An empty SetResu value reads as ScreenSwitch::No.
  EXPECT_EQ(read.screen, ScreenSwitch::No);
}

TEST(SettingsFile, SaveRoundTrip) {
  PupilSettings s;
  s.topColour = 0x123456;
  s.bottomColour = 0x00FFFF;
  s.plainBackground = true;
  s.hastRod = 70;
  s.hastGul = 90;
  s.fejlRod = 25;
  s.fejlGul = 15;
  s.showKeyboard = false;
  s.sound = SoundChoice::Windows;
  s.flashKeys = false;
  s.oneLine = true;
  // 0x00FFFF has red and green full, so it is written by name as clYellow; 0x123456 has no name
  // and is written as $ with eight hex digits. A plain background gives btNormal, and
  // ScreenSwitch::Yes gives SetResu=Yes.
  const QByteArray bytes = formatSettings(s, QStringLiteral("Hemmelig1"), ScreenSwitch::Yes);
  const QList<QByteArray> lines = splitLines(bytes);
  EXPECT_EQ(lines[0], "FarvTop=$00123456");
  EXPECT_EQ(lines[1], "FarvBun=clYellow");
  EXPECT_EQ(lines[2], "FarvTyp=btNormal");
  EXPECT_EQ(lines[11], "SetResu=Yes");
  EXPECT_EQ(lines[12], "OneLine=Yes");

  // Parsing the written bytes must give back every field set above, the password included through
  // its scrambling.
  const SettingsRead r = parseSettings(bytes);
  EXPECT_EQ(r.topColour, 0x123456u);
  EXPECT_EQ(r.bottomColour, 0x00FFFFu);
  EXPECT_EQ(r.plainBackground, true);
  EXPECT_EQ(r.hastRod, 70);
  EXPECT_EQ(r.hastGul, 90);
  EXPECT_EQ(r.fejlRod, 25);
  EXPECT_EQ(r.fejlGul, 15);
  EXPECT_FALSE(r.showKeyboard);
  EXPECT_EQ(r.sound, SoundChoice::Windows);
  EXPECT_FALSE(r.flashKeys);
  EXPECT_EQ(r.password(), "Hemmelig1");
  EXPECT_EQ(r.screen, ScreenSwitch::Yes);
  EXPECT_TRUE(r.oneLine);
}

TEST(SettingsFile, LinesThatAreNotRecognisedChangeNothing) {
  // Each line is wrong in one way: an unknown colour name, a lower-case btblend, a letter O in 4O,
  // an empty value, a lower-case yes or normal, an empty password line, an upper-case YES.
  const SettingsRead r = parseSettings(
      "FarvTop=clBlu\r\nFarvBun=ClBlue\r\nFarvTyp=btblend\r\nHastRod=4O\r\nHastGul= 60\r\n"
      "FejlRod=\r\nFejlGul=$1E\r\nVisTast=yes\r\nSound=normal\r\nAktTast=Yes\r\n\r\n"
      "SetResu=FirstRun\r\nOneLine=YES\r\n");
  EXPECT_EQ(r.topColour, std::nullopt);
  // Colour names match in any case, unlike the keywords checked below.
  EXPECT_EQ(r.bottomColour, 0xFF0000u);
  EXPECT_EQ(r.plainBackground, std::nullopt);
  EXPECT_EQ(r.hastRod, std::nullopt);
  // A space before a number is accepted, and $1E is read as hex, giving 30.
  EXPECT_EQ(r.hastGul, 60);
  EXPECT_EQ(r.fejlRod, std::nullopt);
  EXPECT_EQ(r.fejlGul, 30);
  // With HastRod and FejlRod unreadable, the thresholds as a whole count as invalid.
  EXPECT_FALSE(r.thresholdsValid());
  // VisTast, AktTast and OneLine are true only for exactly Yes; any other spelling reads as false
  // rather than as missing.
  EXPECT_FALSE(r.showKeyboard);
  EXPECT_EQ(r.sound, std::nullopt);
  EXPECT_TRUE(r.flashKeys);
  EXPECT_TRUE(r.scrambledPassword.isEmpty());
  EXPECT_EQ(r.screen, ScreenSwitch::FirstRun);
  EXPECT_FALSE(r.oneLine);
}

TEST(SettingsFile, MissingLinesReadAsEmpty) {
  // The file stops after its third line; the absent lines behave like empty ones, so the
  // thresholds are invalid, the password is empty and the switches are false.
  const SettingsRead r = parseSettings("FarvTop=clRed\r\nFarvBun=clRed\r\nFarvTyp=btBlend\r\n");
  EXPECT_FALSE(r.thresholdsValid());
  EXPECT_TRUE(r.scrambledPassword.isEmpty());
  EXPECT_FALSE(r.showKeyboard);
}

TEST(Colours, NamesAndNumbers) {
  struct Case {
    QString text;
    std::optional<ColourRef> value;
  };
  // Names match in any case, $ takes hex digits (six or eight), and a bare number is decimal; an
  // empty string, a lone $ or trailing junk all give nullopt.
  for (const Case& c : {
           Case{"clBlue", 0xFF0000},
           Case{"ClBlue", 0xFF0000},
           Case{"CLBLACK", 0},
           Case{"$00FF0000", 0xFF0000},
           Case{"$0000FF", 0x0000FF},
           Case{"16711680", 0xFF0000},
           Case{"clLtGray", 0xC0C0C0},
           Case{"clBlu", std::nullopt},
           Case{"", std::nullopt},
           Case{"$", std::nullopt},
           Case{"12x", std::nullopt},
       }) {
    EXPECT_EQ(parseColour(c.text), c.value) << c.text.toStdString();
  }
  EXPECT_EQ(colourText(0xFF0000), "clBlue");
  // clLtGray and clSilver both read as 0xC0C0C0, but writing picks clSilver; a value with no name
  // is written as $ with eight hex digits.
  EXPECT_EQ(colourText(0xC0C0C0), "clSilver");
  EXPECT_EQ(colourText(0x00ABCDEF), "$00ABCDEF");
  // colourRef takes red, green and blue in that order.
  EXPECT_EQ(colourRed(colourRef(1, 2, 3)), 1);
  EXPECT_EQ(colourBlue(0xFF0000), 255);
}

}  // namespace
}  // namespace fd
