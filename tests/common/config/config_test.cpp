/*
 * Tests for the four-line TASTO.INI file: writing the statistics and top-20 folders with the class
 * and pupil creation switches, reading values by their position in each line, and a round trip
 * through a real file.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/config/TastoConfig.h"
#include "common/fs/FileIo.h"

namespace fd {
namespace {

TEST(TastoConfig, WritesTheFourLines) {
  // Paths are written as given and switches as YES or NO, with each line ending in CR LF.
  EXPECT_EQ(formatConfig("C:\\Tasto\\Stat\\", "\\\\srv\\High\\", true, false),
            QByteArray("STATISTIK=C:\\Tasto\\Stat\\\r\nHIGHSCORE=\\\\srv\\High\\\r\n"
                       "MAKECLASS=YES\r\nMAKENAMES=NO\r\n"));
}

TEST(TastoConfig, ReadsValuesAfterTenCharactersWhateverTheKey) {
  // The first ten characters of each line are skipped whatever they say; the byte \xf8 reads as ø,
  // and statisticsFolder adds the slash that the root lacks.
  const TastoConfig c = parseConfig(
      "XXXXXXXXXX/srv/stat\r\nHIGHSCORE=/srv/h\xf8j/\r\n"
      "MAKECLASS=\r\nMAKENAMES=no\r\n");
  EXPECT_EQ(c.statisticsRoot, "/srv/stat");
  EXPECT_EQ(c.statisticsFolder(), "/srv/stat/");
  EXPECT_EQ(c.top20Root, QStringLiteral("/srv/høj/"));
  EXPECT_EQ(c.top20Folder(), QStringLiteral("/srv/høj/"));
}

TEST(TastoConfig, CreationSwitches) {
  struct Case {
    const char* value;
    bool allowed;
  };
  // Only an empty value or YES in any letter case allows creation, so even a trailing space
  // refuses it.
  for (const Case& c : {Case{"", true}, Case{"YES", true}, Case{"yEs", true}, Case{"no", false},
                        Case{"NO", false}, Case{"JA", false}, Case{"YES ", false}}) {
    const TastoConfig config = parseConfig(QByteArray("STATISTIK=a\r\nHIGHSCORE=b\r\nMAKECLASS=") +
                                           c.value + "\r\nMAKENAMES=" + c.value + "\r\n");
    EXPECT_EQ(config.classCreationAllowed(), c.allowed) << c.value;
    EXPECT_EQ(config.pupilCreationAllowed(), c.allowed) << c.value;
  }
}

TEST(TastoConfig, ShortFilesLeaveMissingValuesEmpty) {
  const TastoConfig noLineEnd = parseConfig("STATISTIK=/srv/stat/");
  EXPECT_EQ(noLineEnd.statisticsRoot, "/srv/stat/");
  EXPECT_EQ(noLineEnd.top20Root, "");
  EXPECT_TRUE(noLineEnd.classCreationAllowed());
  EXPECT_TRUE(noLineEnd.pupilCreationAllowed());

  // A line shorter than ten characters gives an empty value, and an empty root stays empty instead
  // of becoming a slash.
  const TastoConfig shortLines = parseConfig("STAT\r\n\r\n");
  EXPECT_EQ(shortLines.statisticsRoot, "");
  EXPECT_EQ(shortLines.statisticsFolder(), "");
}

TEST(TastoConfig, FileRoundTripAndMissingFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("TASTO.INI");
  // A missing file gives no config at all, not one filled with defaults.
  EXPECT_EQ(readConfig(path), std::nullopt);
  ASSERT_TRUE(writeConfig(path, "/s/Stat/", "/s/High/", false, true));
  const std::optional<TastoConfig> c = readConfig(path);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->statisticsRoot, "/s/Stat/");
  EXPECT_EQ(c->top20Root, "/s/High/");
  EXPECT_FALSE(c->classCreationAllowed());
  EXPECT_TRUE(c->pupilCreationAllowed());
}

}  // namespace
}  // namespace fd
