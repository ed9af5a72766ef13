/*
 * Checks saveStorageChoice, which takes a statistics root, a top-20 root and two flags, and either
 * writes TASTO.INI into the program folder or shows a prompt and ends the program with a
 * ProgramEnd exception. Each test runs in a fresh temporary folder that holds an empty program
 * subfolder. The scripted prompter records every message so a test can compare captions and texts,
 * and it is cleared between table rows because they share one fixture. The refusal tests also
 * check that nothing was created on disk, while the last test follows a successful save down to
 * the bytes of the configuration and the sizes of the list files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/fs/FileIo.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/top20/Top20Templates.h"
#include "tutor/users/StorageSave.h"
#include "users_test_support.h"

namespace fd {
namespace {

class StorageSaveTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString base = dir.path() + u'/';
  QString program = base + QStringLiteral("prog/");
  ScriptedPrompter prompter;

  // Every test needs the program folder to exist, since a save writes TASTO.INI into it and
  // nothingWritten checks that it stays empty.
  void SetUp() override { ASSERT_TRUE(QDir().mkpath(program)); }

  // Saves and reports whether the program ended.
  bool ends(const QString& statistics, const QString& top20) {
    try {
      // The two true flags are the class and name switches, which become MAKECLASS and MAKENAMES
      // as the last test shows.
      saveStorageChoice({statistics, top20, true, true}, program, prompter);
      return false;
    } catch (const ProgramEnd&) {
      return true;
    }
  }
  // True only when neither root, Stat or High under base, was created and the program folder holds
  // nothing, not even TASTO.INI.
  bool nothingWritten() {
    return QDir(program).isEmpty() && !QFileInfo::exists(base + QStringLiteral("Stat")) &&
           !QFileInfo::exists(base + QStringLiteral("High"));
  }
};

TEST_F(StorageSaveTest, ProgramFolderIsRefusedAndNothingIsWritten) {
  // These are five spellings of the same folder: with and without the trailing slash, with a
  // doubled slash, in upper case, and through '..'. Each must be recognised as the program folder.
  const QString programNoSlash = program.chopped(1);
  const QString rows[] = {program, programNoSlash, program + u'/', programNoSlash.toUpper(),
                          base + QStringLiteral("prog/../prog")};
  for (const QString& path : rows) {
    for (const bool asStatistics : {true, false}) {
      SCOPED_TRACE((path + (asStatistics ? " statistics" : " top-20")).toStdString());
      prompter.prompts.clear();
      const QString other = base + QStringLiteral("Other/");
      // The other root is a valid folder that does not exist yet, so the refusal can only come
      // from the program folder, whichever side it is given on.
      EXPECT_TRUE(asStatistics ? ends(path, other) : ends(other, path));
      EXPECT_EQ(prompter.texts(),
                QStringList{QStringLiteral("Der kan ikke gemmes data i installationskataloget\n"
                                           "                     Programmet stopper.")});
      EXPECT_TRUE(nothingWritten());
      // The program folder is checked before any folder is made, so even the valid root is not
      // created.
      EXPECT_FALSE(QFileInfo::exists(other));
    }
  }
}

// Both roots must be local paths or both network paths ("//server/share" on this platform).
TEST_F(StorageSaveTest, MixedOrEmptyFolderNamesAreRefused) {
  const QString message = QStringLiteral(
      "Der er fejl i mappenavnet - programmet lukker.....\n"
      "Begge mappenavne skal vælges i mappestrukturen ovenfor -\n"
      "eller der skal skrives en UNC-sti i begge felter startende med //");
  // The rows are local then network, network then local, a relative name, an empty name, and a
  // name of spaces only.
  const std::pair<QString, QString> rows[] = {
      {base + QStringLiteral("Stat"), QStringLiteral("//server/share/High")},
      {QStringLiteral("//server/share/Stat"), base + QStringLiteral("High")},
      {QStringLiteral("Stat"), base + QStringLiteral("High")},
      {QString(), base + QStringLiteral("High")},
      {base + QStringLiteral("Stat"), QStringLiteral("  ")},
  };
  for (const auto& [statistics, top20] : rows) {
    SCOPED_TRACE((statistics + " | " + top20).toStdString());
    prompter.prompts.clear();
    EXPECT_TRUE(ends(statistics, top20));
    EXPECT_EQ(prompter.texts(), QStringList{message});
    EXPECT_TRUE(nothingWritten());
  }
}

// Only one new level may be made: a missing parent, or a share that cannot be reached, ends
// the program with both messages.
TEST_F(StorageSaveTest, FolderThatNeedsMoreThanOneNewLevelEndsTheProgram) {
  // In the first row base/a is missing, so Stat would need two new levels. In the second row the
  // share cannot be reached.
  const std::pair<QString, QString> rows[] = {
      {base + QStringLiteral("a/b/Stat"), base + QStringLiteral("High")},
      {QStringLiteral("//no-such-server/share/Stat"),
       QStringLiteral("//no-such-server/share/High")},
  };
  for (const auto& [statistics, top20] : rows) {
    prompter.prompts.clear();
    EXPECT_TRUE(ends(statistics, top20));
    EXPECT_EQ(prompter.captions(), (QStringList{QStringLiteral("Oprettelse af mappen fejlede"),
                                                QStringLiteral("En mulig netværksfejl")}));
    EXPECT_EQ(prompter.texts().first(),
              QStringLiteral("Kun en enkelt ny forgrening tilladt.....\n"
                             "Opret mappen med Windows Stifinder - og start Fingerdans igen."));
    EXPECT_FALSE(QFileInfo::exists(program + QStringLiteral("TASTO.INI")));
  }
}

TEST_F(StorageSaveTest, SavedChoiceWritesTheConfigurationAndTheRootLists) {
  // The top-20 root already holds a top20.DAT with known content, which shows that the save leaves
  // an existing list alone.
  QDir().mkpath(base + QStringLiteral("High"));
  test::writeFile(base + QStringLiteral("High/top20.DAT"), "kept as it is");

  // Stat// has a doubled slash and High has no trailing slash. The flags turn class making off and
  // name making on.
  const QString written = saveStorageChoice(
      {base + QStringLiteral("Stat//"), base + QStringLiteral("High"), false, true}, program,
      prompter);

  EXPECT_TRUE(prompter.prompts.isEmpty());
  EXPECT_EQ(written, program + QStringLiteral("TASTO.INI"));
  // Both roots are written with a single trailing slash, one KEY=value per line ended by CRLF, and
  // the flags as NO and YES.
  EXPECT_EQ(readWholeFile(written).value(),
            ("STATISTIK=" + base.toUtf8() + "Stat/\r\nHIGHSCORE=" + base.toUtf8() +
             "High/\r\nMAKECLASS=NO\r\nMAKENAMES=YES\r\n"));
  EXPECT_TRUE(QFileInfo(base + QStringLiteral("Stat")).isDir());
  const QStringList lists = QDir(base + QStringLiteral("High")).entryList(QDir::Files);
  // There are six files in all, the kept top20.DAT among them.
  EXPECT_EQ(lists.size(), 6);
  for (const QStringView name : kTop20ListNames) {
    if (name != kTutorListName) {
      EXPECT_EQ(QFileInfo(base + QStringLiteral("High/") + name.toString()).size(), 72);
    }
  }
  EXPECT_EQ(readWholeFile(base + QStringLiteral("High/top20.DAT")).value(), "kept as it is");
}

}  // namespace
}  // namespace fd
