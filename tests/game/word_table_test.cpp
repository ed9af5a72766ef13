// Loading the word list: its messages, the cut to eight characters, the table's size.
#include <gtest/gtest.h>

#include "common/prompts/ScriptedPrompter.h"
#include "game/WordTable.h"
#include "tests/game/GameFolder.h"

namespace fd::game {
namespace {

// Builds count CRLF lines "ord1" to "ordN", so the last word is "ord" followed by the count.
QByteArray linesOf(int count) {
  QByteArray bytes;
  for (int i = 1; i <= count; ++i) {
    bytes += "ord" + QByteArray::number(i) + "\r\n";
  }
  return bytes;
}

// One word-list row: the file's bytes, the messages expected in order, and the word expected at a
// 1-based slot.
struct ListCase {
  const char* name;
  QByteArray bytes;
  QStringList messages;
  int slot;
  QString word;
};
// Test names and failures name the case, not its bytes.
void PrintTo(const ListCase& c, std::ostream* os) {
  *os << c.name;
}

class WordTableLines : public ::testing::TestWithParam<ListCase> {};

TEST_P(WordTableLines, ReportsAndStores) {
  const ListCase& c = GetParam();
  ScriptedPrompter prompter;
  // The file name given here is the one the too-many-lines message names.
  const WordTable table = WordTable::fromBytes(c.bytes, QStringLiteral("Tumle.txt"), prompter);
  EXPECT_EQ(prompter.texts(), c.messages);
  EXPECT_EQ(table.word(c.slot), c.word);
}

// Lines longer than eight characters are cut and reported by line number, while exactly eight fit.
// A space is reported but kept. When both happen, the space message comes first and "en to tre" is
// cut to "en to tr". Bytes are read as Windows-1252. A slot past the words reads empty. 1250 lines
// fill the table without a message; a 1251st line is reported and not stored.
INSTANTIATE_TEST_SUITE_P(
    Lines, WordTableLines,
    ::testing::Values(ListCase{"Plain", "ja\r\nda\r\n", {}, 2, "da"},
                      ListCase{"Cp1252", "s\xF8\r\nk\xE6r\r\n", {}, 1, QStringLiteral("sø")},
                      ListCase{"NineCharactersAreCut",
                               "ja\r\nabcdefghi\r\n",
                               {"Linie nr. 2 er for lang."},
                               2,
                               "abcdefgh"},
                      ListCase{"EightCharactersFit", "abcdefgh\r\n", {}, 1, "abcdefgh"},
                      ListCase{"SpaceIsReportedAndKept",
                               "to ord\r\n",
                               {"Linie nr. 1 indeholder mellemrum."},
                               1,
                               "to ord"},
                      ListCase{"SpaceAndLength",
                               "ja\r\nda\r\nen to tre\r\n",
                               {"Linie nr. 3 indeholder mellemrum.", "Linie nr. 3 er for lang."},
                               3,
                               "en to tr"},
                      ListCase{"BeyondTheWordsIsEmpty", "ja\r\n", {}, 2, ""},
                      ListCase{"FullTableIsNoFault", linesOf(1250), {}, 1250, "ord1250"},
                      ListCase{"OneLineTooMany",
                               linesOf(1251),
                               {"Der er for mange linier i tekstfilen Tumle.txt"},
                               1251,
                               ""}),
    [](const ::testing::TestParamInfo<ListCase>& row) { return std::string(row.param.name); });

// A missing word list ends the program with one message under the " Fejl " caption.
TEST(WordTable, MissingListEndsTheProgram) {
  fixture::GameFolder folder;
  folder.remove(QStringLiteral("Tumle.txt"));
  ScriptedPrompter prompter;
  EXPECT_THROW(WordTable::load(folder.folder(), prompter), ProgramEnd);
  EXPECT_EQ(prompter.texts(), QStringList{" Filen Tumle.txt findes ikke."});
  EXPECT_EQ(prompter.captions(), QStringList{" Fejl "});
}

// The word list is found whatever the letter case of its file name.
TEST(WordTable, ListIsFoundInAnyLetterCase) {
  fixture::GameFolder folder;
  folder.remove(QStringLiteral("Tumle.txt"));
  folder.put(QStringLiteral("TUMLE.TXT"), "regn\r\n");
  ScriptedPrompter prompter;
  EXPECT_EQ(WordTable::load(folder.folder(), prompter).word(1), "regn");
}

// The word list shipped with the source must load without a message and fill the table exactly, so
// its count reads "1250" and its last slot is not empty.
TEST(WordTable, InstalledListLoadsWithoutAWord) {
  ScriptedPrompter prompter;
  const WordTable table = WordTable::load(QStringLiteral(FINGERDANS_SOURCE_DIR "/data/"), prompter);
  EXPECT_TRUE(prompter.prompts.isEmpty()) << prompter.texts().join(u'|').toStdString();
  EXPECT_EQ(table.lineCount(), WordTable::kCapacity);
  EXPECT_EQ(table.countText(), "1250");
  EXPECT_FALSE(table.word(WordTable::kCapacity).isEmpty());
}

}  // namespace
}  // namespace fd::game
