/*
 * Tests the pupil file set: createPupilFiles lays out new files, savePupilTables writes tables,
 * and openPupilTables reads them back. The fixture points a PupilFiles for Anna of 7A at a
 * temporary folder, and ScriptedPrompter records every message shown. A damaged or unreadable file
 * makes openPupilTables prompt and then throw ProgramEnd, and the damaged file is left byte for
 * byte as it was.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <bit>
#include <limits>

#include "common/fs/FileIo.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"

namespace fd {
namespace {

// A fresh result file built from the layout table: per record the int32 position, then
// 01 '0' and two zero bytes, then 01 '0' and six zero bytes, then a zero double.
QByteArray expectedEmptyResults() {
  // 121 records (positions 0 to 120) of 24 bytes: 4 position + 4 speed + 8 error + 8 percent, 2904
  // bytes in all. The low byte comes first, so char(i) suffices for i < 256.
  QByteArray out;
  for (int i = 0; i < 121; ++i) {
    out.append(char(i));
    out.append(3, '\0');
    out.append(
        "\x01"
        "0",
        2);
    out.append(2, '\0');
    out.append(
        "\x01"
        "0",
        2);
    out.append(6, '\0');
    out.append(8, '\0');
  }
  return out;
}

class PupilFilesTest : public ::testing::Test {
 protected:
  // dir is declared before folder and anna, so the folder exists when their initialisers read
  // dir.path().
  QTemporaryDir dir;
  QString folder = dir.path() + u'/';
  PupilFiles anna{folder, QStringLiteral("Anna"), QStringLiteral("7A")};
  ScriptedPrompter prompter;

  void create() {
    ASSERT_TRUE(createPupilFiles(anna, formatDefaultSettings(QStringLiteral("abc"), "No")));
  }
  // An unreadable file compares as "missing", so the failure message shows text instead of an
  // empty array.
  QByteArray bytes(PupilFile f) { return readWholeFile(anna.path(f)).value_or("missing"); }
};

TEST_F(PupilFilesTest, NewPupilGetsSixFilesInTheExactLayout) {
  create();
  EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 6);
  EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Anna£7A.Fjl")));
  EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Anna§7A.Fjl")));
  EXPECT_EQ(bytes(PupilFile::ResultsA), expectedEmptyResults());
  EXPECT_EQ(bytes(PupilFile::ResultsB), expectedEmptyResults());
  EXPECT_EQ(bytes(PupilFile::Exam), expectedEmptyResults());
  // A new key tally is 296 zero bytes and a new confusion table 5480 zero bytes.
  EXPECT_EQ(bytes(PupilFile::KeyTally), QByteArray(296, '\0'));
  EXPECT_EQ(bytes(PupilFile::Confusion), QByteArray(5480, '\0'));
  EXPECT_EQ(bytes(PupilFile::Settings).count("\r\n"), 14);
  EXPECT_TRUE(anna.pupilExists());
}

TEST_F(PupilFilesTest, FilesAreFoundInAnyLetterCase) {
  create();
  // A file renamed to other letter case is still found, and path() then returns the name on disk.
  QFile::rename(anna.path(PupilFile::ResultsA), folder + QStringLiteral("anna£7a.FJL"));
  EXPECT_TRUE(anna.pupilExists());
  EXPECT_EQ(anna.path(PupilFile::ResultsA), folder + QStringLiteral("anna£7a.FJL"));
}

TEST_F(PupilFilesTest, SaveWritesTablesAndKeepsPositionZero) {
  create();
  PupilTables tables = openPupilTables(anna, true, prompter);
  tables.resultsA[3] = {3, "123", "2,50", 2.5};
  tables.resultsB[80] = {80, "99", "0,00", 0.0};
  tables.keyTally[5] = {17, 2};
  tables.confusion.at(5, 6) = 4;
  ASSERT_TRUE(savePupilTables(anna, tables));

  const PupilTables back = openPupilTables(anna, true, prompter);
  EXPECT_EQ(back.resultsA[3].speedText, "123");
  EXPECT_EQ(back.resultsA[3].errorText, "2,50");
  EXPECT_DOUBLE_EQ(back.resultsA[3].errorPercent, 2.5);
  EXPECT_TRUE(back.resultsB[80].hasResult());
  EXPECT_FALSE(back.resultsA[4].hasResult());
  EXPECT_EQ(back.keyTally[5].keystrokes, 17);
  // at(5, 6) lands at values[4 * 36 + 6] = 150: the first index counts from 1 over rows of 36.
  EXPECT_EQ(back.confusion.values[4 * 36 + 6], 4);
  // The first 24 bytes are record 0, which a save leaves exactly as created.
  EXPECT_EQ(bytes(PupilFile::ResultsA).left(24), expectedEmptyResults().left(24));
  EXPECT_EQ(bytes(PupilFile::Exam), expectedEmptyResults());
  EXPECT_TRUE(prompter.prompts.isEmpty());
}

TEST_F(PupilFilesTest, SpeedTextIsCutToThreeCharacters) {
  create();
  // A default table set is saved over the files, so only record 1 of ResultsA differs from an
  // empty file.
  PupilTables tables;
  tables.resultsA[1] = {1, "1234", "0,00", 0.0};
  ASSERT_TRUE(savePupilTables(anna, tables));
  // Record 1 starts at byte 24 and its speed field 4 bytes later: a length byte of 3, then "123".
  EXPECT_EQ(bytes(PupilFile::ResultsA).mid(24 + 4, 4), QByteArray("\x03"
                                                                  "123",
                                                                  4));
}

TEST_F(PupilFilesTest, MissingTallyFilesOfAnExistingPupilAreRecreated) {
  create();
  QFile::remove(anna.path(PupilFile::KeyTally));
  QFile::remove(anna.path(PupilFile::Confusion));
  openPupilTables(anna, true, prompter);
  EXPECT_EQ(bytes(PupilFile::KeyTally), QByteArray(296, '\0'));
  EXPECT_EQ(bytes(PupilFile::Confusion), QByteArray(5480, '\0'));
  EXPECT_TRUE(prompter.prompts.isEmpty());
}

TEST_F(PupilFilesTest, OldFormatTallyIsResetWithItsMessage) {
  struct Case {
    std::array<int, 4> keystrokes;
    bool reset;
  };
  // Keystroke counts 1, 2, 3, 4 in tally entries 1 to 4 count as the old format and are reset; 1,
  // 2, 3, 5 is kept. This row tells whether entry 9 and the confusion cell survive.
  for (const Case& c : {Case{{1, 2, 3, 4}, true}, Case{{1, 2, 3, 5}, false}}) {
    create();
    PupilTables tables;
    for (int i = 0; i < 4; ++i) {
      tables.keyTally[i + 1].keystrokes = c.keystrokes[i];
    }
    tables.keyTally[9] = {50, 3};
    tables.confusion.at(1, 2) = 7;
    ASSERT_TRUE(savePupilTables(anna, tables));

    ScriptedPrompter p;
    bool wasReset = false;
    const PupilTables back = openPupilTables(anna, true, p, &wasReset);
    EXPECT_EQ(wasReset, c.reset);
    EXPECT_EQ(back.keyTally[9].keystrokes, c.reset ? 0 : 50);
    EXPECT_EQ(back.confusion.at(1, 2), c.reset ? 0 : 7);
    // A reset shows exactly one message and sets wasReset; a kept tally shows none.
    EXPECT_EQ(p.prompts.size(), c.reset ? 1 : 0);
    if (c.reset) {
      EXPECT_TRUE(p.prompts[0].text.startsWith(
          "Der benyttes fejlstatistikker fra en tidligere version af Fingerdans\n"));
    }
  }
}

TEST_F(PupilFilesTest, WrongSizedOrBrokenFilesEndTheProgramAndAreNotTouched) {
  struct Case {
    PupilFile file;
    QByteArray content;
  };
  QByteArray badLength = expectedEmptyResults();
  // A length byte of 4 exceeds the three characters the speed field holds.
  badLength[24 + 4] = char(4);  // speed text length above its 3 characters
  // A result of exercise 1 with an error percent no result can have.
  const auto withPercent = [](double percent) {
    QByteArray out = expectedEmptyResults();
    // Record 1 gets speed "45" (length 2 plus a padding byte), and the percent bytes at offset 24
    // + 16 are written low byte first.
    out.replace(24 + 4, 4,
                QByteArray("\x02"
                           "45\0",
                           4));
    const quint64 bits = std::bit_cast<quint64>(percent);
    for (int i = 0; i < 8; ++i) {
      out[24 + 16 + i] = char(bits >> (8 * i));
    }
    return out;
  };
  for (const Case& c : {
           // Empty, one byte short, one byte over, a bad length, percents out of range, NaN,
           // infinity, and tally files one byte short or four over.
           Case{PupilFile::ResultsA, QByteArray()},
           Case{PupilFile::ResultsA, expectedEmptyResults().left(2903)},
           Case{PupilFile::ResultsB, expectedEmptyResults() + "x"},
           Case{PupilFile::ResultsB, badLength},
           Case{PupilFile::ResultsA, withPercent(1e300)},
           Case{PupilFile::ResultsA, withPercent(-1e300)},
           Case{PupilFile::ResultsB, withPercent(-0.5)},
           Case{PupilFile::ResultsB, withPercent(std::numeric_limits<double>::quiet_NaN())},
           Case{PupilFile::ResultsB, withPercent(std::numeric_limits<double>::infinity())},
           Case{PupilFile::KeyTally, QByteArray(295, '\0')},
           Case{PupilFile::Confusion, QByteArray(5484, '\0')},
       }) {
    create();
    // The damaged content replaces a fresh file, so the one bad file is the only difference from a
    // new pupil.
    ASSERT_TRUE(writeFileAtomically(anna.path(c.file), c.content));
    ScriptedPrompter p;
    EXPECT_THROW(openPupilTables(anna, true, p), ProgramEnd);
    ASSERT_EQ(p.prompts.size(), 1);
    EXPECT_EQ(p.prompts[0].text,
              QStringLiteral("Filen %1 har et forkert format").arg(anna.path(c.file)));
    EXPECT_EQ(p.prompts[0].caption, " Programmet afsluttes  ");
    // The file must still hold the damaged bytes: reading never repairs or rewrites it.
    EXPECT_EQ(bytes(c.file), c.content);
  }
}

TEST_F(PupilFilesTest, UnreadableFileIsTriedTwiceThenTheProgramEnds) {
  create();
  // A folder in place of the file cannot be opened for reading.
  QFile::remove(anna.path(PupilFile::ResultsB));
  // A folder with the file's name exists but cannot be read as a file, so each read attempt fails.
  QDir(folder).mkdir(anna.fileName(PupilFile::ResultsB));
  EXPECT_THROW(openPupilTables(anna, true, prompter), ProgramEnd);
  const QString path = anna.path(PupilFile::ResultsB);
  // The first failure offers a retry; the second failure on the same file ends the program.
  EXPECT_EQ(prompter.texts(), (QStringList{"Problemer med filen " + path,
                                           "Der er stadig problemer med filen " + path}));
  EXPECT_EQ(prompter.captions(),
            (QStringList{"Tryk <Enter> for at prøve igen  ", " Programmet afsluttes  "}));
}

}  // namespace
}  // namespace fd
