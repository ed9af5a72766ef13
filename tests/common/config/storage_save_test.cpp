/*
 * Checks three steps of saving the storage settings. isInstallationFolder must recognise the
 * program folder however its path is spelled. acceptedStorageRoots tidies a pair of roots, or
 * refuses the pair through the prompter and ends the program. storeStorageRoots writes the
 * configuration file before it makes the missing lists. Each test gets a fresh temporary folder
 * with a Prog/ subfolder made in SetUp, and a ScriptedPrompter that records every message shown.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/config/StorageSave.h"
#include "common/fs/FileIo.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/top20/Top20Templates.h"

namespace fd {
namespace {

class StorageSaveSteps : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // Members are initialised in declaration order, so dir must come before base, which reads its
  // path; base ends in '/', so program is ".../Prog/".
  QString base = dir.path() + u'/';
  QString program = base + QStringLiteral("Prog/");
  ScriptedPrompter prompter;

  void SetUp() override { ASSERT_TRUE(QDir().mkpath(program)); }
};

TEST_F(StorageSaveSteps, TheProgramFolderByAnySpelling) {
  ASSERT_TRUE(QFile::link(base + QStringLiteral("Prog"), base + QStringLiteral("Link")));
  ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("Prog2")));
  // The first six rows reach Prog by another spelling: no trailing slash, lower case, a doubled
  // slash, a ".." step, or a symbolic link. A sibling, the parent and a subfolder of Prog are not
  // the installation.
  const struct {
    QString path;
    bool installation;
  } rows[] = {
      {program, true},
      {program.chopped(1), true},
      {program.toLower(), true},
      {program + QStringLiteral("//"), true},
      {base + QStringLiteral("Prog/../Prog"), true},
      {base + QStringLiteral("Link/"), true},
      {base + QStringLiteral("Prog2/"), false},
      {base, false},
      {program + QStringLiteral("Stat/"), false},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(isInstallationFolder(row.path, program), row.installation) << row.path.toStdString();
  }
}

TEST_F(StorageSaveSteps, RootsAreTidiedOrRefusedWithTheProgramsOwnEnding) {
  const StorageRoots roots = acceptedStorageRoots(QStringLiteral("//srv/share/Stat"),
                                                  QStringLiteral("//srv/share/High//"), prompter);
  // A single trailing slash is added, and a doubled one is collapsed into one, while the leading
  // "//" of the network form is kept.
  EXPECT_EQ(roots.statistics, QStringLiteral("//srv/share/Stat/"));
  EXPECT_EQ(roots.top20, QStringLiteral("//srv/share/High/"));
  EXPECT_TRUE(prompter.prompts.isEmpty());

  // A local folder paired with a network root is refused. The fourth argument is the ending the
  // message closes with after "//", and the caption is "Fingerdans" though none is passed here.
  EXPECT_THROW(acceptedStorageRoots(base + QStringLiteral("Stat"), QStringLiteral("//srv/High"),
                                    prompter, QStringLiteral(".")),
               ProgramEnd);
  ASSERT_EQ(prompter.texts().size(), 1);
  EXPECT_TRUE(prompter.texts().first().endsWith(QStringLiteral("startende med //.")));
  EXPECT_EQ(prompter.captions(), QStringList{QStringLiteral("Fingerdans")});
}

TEST_F(StorageSaveSteps, StoringWritesTheConfigurationThenTheMissingLists) {
  const StorageRoots roots{base + QStringLiteral("Stat/"), base + QStringLiteral("High/")};
  ASSERT_TRUE(QDir().mkpath(roots.top20));
  // A list that already exists must come through the save untouched.
  ASSERT_TRUE(writeFileAtomically(roots.top20 + QStringLiteral("TUMLE20.DAT"), "scores"));

  storeStorageRoots(program + QStringLiteral("TASTO.INI"), roots, true, false, prompter,
                    QStringLiteral(" Fejl "));
  EXPECT_TRUE(prompter.prompts.isEmpty());
  // The flags true and false become MAKECLASS=YES and MAKENAMES=NO, each line ending in CRLF after
  // the roots as given.
  EXPECT_EQ(readWholeFile(program + QStringLiteral("TASTO.INI")).value(),
            "STATISTIK=" + roots.statistics.toUtf8() + "\r\nHIGHSCORE=" + roots.top20.toUtf8() +
                "\r\nMAKECLASS=YES\r\nMAKENAMES=NO\r\n");
  // Six files counting the existing TUMLE20.DAT, so that list was neither made again under another
  // spelling nor overwritten.
  EXPECT_EQ(QDir(roots.top20).entryList(QDir::Files).size(), 6);
  EXPECT_EQ(readWholeFile(roots.top20 + QStringLiteral("TUMLE20.DAT")).value(), "scores");
}

// A configuration that cannot be written ends the program before any list is made, with the
// file and the reason in the message under the caller's caption.
TEST_F(StorageSaveSteps, AnUnwritableConfigurationEndsTheProgram) {
  const StorageRoots roots{base + QStringLiteral("Stat/"), base + QStringLiteral("High/")};
  ASSERT_TRUE(QDir().mkpath(roots.top20));
  // The parent folder "missing" does not exist, so the write fails.
  const QString configPath = base + QStringLiteral("missing/TASTO.INI");

  EXPECT_THROW(
      storeStorageRoots(configPath, roots, true, true, prompter, QStringLiteral("Fingerdans")),
      ProgramEnd);
  ASSERT_EQ(prompter.texts().size(), 1);
  EXPECT_TRUE(prompter.texts().first().startsWith(
      QStringLiteral("Oplysningerne kunne ikke gemmes i filen %1\n")
          .arg(QDir::toNativeSeparators(configPath))));
  // Longer than the fixed text plus the path, so a reason follows the file name.
  EXPECT_GT(
      prompter.texts().first().size(),
      QStringLiteral("Oplysningerne kunne ikke gemmes i filen \n").size() + configPath.size());
  EXPECT_EQ(prompter.captions(), QStringList{QStringLiteral("Fingerdans")});
  EXPECT_TRUE(QDir(roots.top20).isEmpty());
}

}  // namespace
}  // namespace fd
