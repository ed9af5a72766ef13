/*
 * Tests for IniFile: parsing bytes into sections and keys that are found in any letter case of
 * Windows-1252, reading whole numbers with a fallback, skipping section lines left unclosed,
 * removing sections, and saving so that everything left unchanged keeps its bytes. The parsed
 * helper records a failed parse but returns an empty IniFile, so the test can go on.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "common/config/IniFile.h"
#include "common/fs/FileIo.h"

namespace fd {
namespace {

IniFile parsed(const QByteArray& bytes) {
  std::optional<IniFile> ini = IniFile::parse(bytes);
  EXPECT_TRUE(ini.has_value());
  return ini ? std::move(*ini) : IniFile();
}

TEST(IniFile, SectionsAndKeysMatchInAnyLetterCaseOfWindows1252) {
  // Spaces around "=" are trimmed, and a section matches only by its whole name.
  const IniFile ini = parsed("[Klasse7A]\r\nHastRod = 40\r\n[7\xe6]\r\nk=1\r\n");
  EXPECT_EQ(ini.value(QStringLiteral("KLASSE7a"), QStringLiteral("hastrod")), "40");
  EXPECT_EQ(ini.value(QStringLiteral("7Æ"), QStringLiteral("K")), "1");
  EXPECT_TRUE(ini.hasSection(QStringLiteral("klasse7a")));
  EXPECT_FALSE(ini.hasSection(QStringLiteral("Klasse7")));
  EXPECT_EQ(ini.value(QStringLiteral("Klasse7A"), QStringLiteral("HastGul")), std::nullopt);
  EXPECT_EQ(ini.value(QStringLiteral("7B"), QStringLiteral("HastRod")), std::nullopt);
}

TEST(IniFile, WholeNumbersFallBackWhenMissingOrNotANumber) {
  // Surrounding spaces and a minus sign are accepted; a letter, an empty value, a number too big
  // for int and a decimal each give the fallback, as do a missing key and a missing section.
  const IniFile ini = parsed("[7A]\r\nA= 50 \r\nB=-3\r\nC=5O\r\nD=\r\nE=99999999999\r\nF=4.5\r\n");
  const struct {
    const char* key;
    int expected;
  } rows[] = {{"A", 50}, {"B", -3}, {"C", 7}, {"D", 7}, {"E", 7}, {"F", 7}, {"missing", 7}};
  for (const auto& row : rows) {
    EXPECT_EQ(ini.intValue(QStringLiteral("7a"), QString::fromLatin1(row.key), 7), row.expected)
        << row.key;
  }
  EXPECT_EQ(ini.intValue(QStringLiteral("8A"), QStringLiteral("A"), 40), 40);
}

// A section line typed without its closing bracket is skipped: its keys stay with the section
// before, and a save keeps the line as a comment instead of a section name running over lines.
TEST(IniFile, ASectionLineWithoutItsClosingBracketIsSkipped) {
  for (const QByteArray& broken : {QByteArray("[7B"), QByteArray(" [7B "), QByteArray("[7B=")}) {
    // The 8A part ends its line with a bare LF and has no final line end, so mixed line ends are
    // read too.
    const QByteArray text = "[7A]\r\nHastRod=40\r\n" + broken + "\r\nHastGul=60\r\n[8A]\nk=1";
    const IniFile ini = parsed(text);
    EXPECT_EQ(ini.sections(), QStringList({"7A", "8A"})) << text.constData();
    EXPECT_EQ(ini.value(QStringLiteral("7A"), QStringLiteral("HastGul")), "60") << text.constData();
    const QByteArray saved = ini.toBytes();
    // The save keeps the broken line behind ";", and reading the saved bytes again gives the same
    // sections.
    EXPECT_TRUE(saved.contains(";" + broken)) << saved.constData();
    EXPECT_EQ(parsed(saved).sections(), ini.sections()) << saved.constData();
  }
  // Also on the first line after a UTF-8 byte order mark.
  const IniFile marked = parsed("\xEF\xBB\xBF[7B\r\nk=1\r\n[8A]\r\nm=2");
  // The key before any section header goes into a section with an empty name, which is listed
  // first.
  EXPECT_EQ(marked.sections(), QStringList({"", "8A"}));
  EXPECT_EQ(marked.value(QString(), QStringLiteral("k")), "1");
}

TEST(IniFile, RemovingASectionLeavesTheOthers) {
  IniFile ini = parsed("[7A]\r\nHastRod=40\r\n[7B]\r\nHastRod=50\r\n[7C]\r\n");
  EXPECT_TRUE(ini.removeSection(QStringLiteral("7b")));
  // Names match in any letter case, so the first call removes 7B, and the second finds nothing to
  // remove.
  EXPECT_FALSE(ini.removeSection(QStringLiteral("7B")));
  EXPECT_EQ(ini.sections(), (QStringList{"7A", "7C"}));
  EXPECT_FALSE(ini.toBytes().contains("50"));
}

// What the program does not know stays in the file: comments, other sections and keys, the
// spelling of names and Windows-1252 letters; every line ends in CR LF, even after an editor
// that wrote bare LF.
TEST(IniFile, ASaveKeepsWhatItDidNotChange) {
  IniFile ini = parsed(
      "; Skolens indstillinger\n[7A]\nHastRod=40\n; fra sidste \xe5r\nHastGul=60\n\n"
      "[Andet]\nX=a=b\n[\xc6\xd8]\nNavn=S\xf8ren\n");
  // An existing key is found in any letter case but keeps its spelling in the file, as HastRod=45
  // below shows; a new section goes at the end with the spelling given.
  ini.setValue(QStringLiteral("7a"), QStringLiteral("hastrod"), QStringLiteral("45"));
  ini.setValue(QStringLiteral("Ny"), QStringLiteral("Værdi"), QStringLiteral("én"));

  QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/TastoTools.ini");
  QString error;
  ASSERT_TRUE(ini.save(path, &error)) << error.toStdString();
  const QByteArray bytes = readWholeFile(path).value();
  for (const QByteArray& line :
       {QByteArray("; Skolens indstillinger\r\n"), QByteArray("[7A]\r\nHastRod=45\r\n"),
        QByteArray("; fra sidste \xe5r\r\nHastGul=60\r\n"), QByteArray("[Andet]\r\nX=a=b\r\n"),
        QByteArray("[\xc6\xd8]\r\nNavn=S\xf8ren\r\n"), QByteArray("[Ny]\r\nV\xe6rdi=\xe9n\r\n")}) {
    EXPECT_TRUE(bytes.contains(line)) << line.toStdString() << "\n" << bytes.toStdString();
  }
  // Each LF and each CR must belong to a CR LF pair.
  EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
  EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));

  const std::optional<IniFile> loaded = IniFile::load(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->sections(), (QStringList{"7A", "Andet", "ÆØ", "Ny"}));
  EXPECT_EQ(loaded->value(QStringLiteral("æø"), QStringLiteral("NAVN")), QStringLiteral("Søren"));
  // Loading and then saving gives the same bytes again.
  EXPECT_EQ(loaded->toBytes(), bytes);
}

TEST(IniFile, NothingToLoadWhereThereIsNoFile) {
  QTemporaryDir dir;
  EXPECT_FALSE(IniFile::load(dir.path() + QStringLiteral("/missing.ini")));
  // A folder is not a file, so it loads nothing either.
  EXPECT_FALSE(IniFile::load(dir.path()));
}

}  // namespace
}  // namespace fd
