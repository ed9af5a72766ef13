/*
 * Checks the two storage roots chosen in a storage dialog and saves them, ending the program
 * whenever a check or a write fails. The two checks, refuseInstallationFolder and
 * acceptedStorageRoots, write nothing. The two writing steps follow them: createStorageRoot makes
 * a missing root folder through createFolderLevel, and storeStorageRoots writes TASTO.INI through
 * writeConfig and then the top-20 list files. Every refusal goes the same way: a message through
 * the Prompter under the program title or a given caption, then endProgram(1).
 */
#include "common/config/StorageSave.h"

#include <QDir>
#include <QFileInfo>

#include "common/config/StorageTree.h"
#include "common/config/TastoConfig.h"
#include "common/fs/PathRules.h"
#include "common/prompts/Prompter.h"
#include "common/top20/Top20Templates.h"

namespace fd {

bool isInstallationFolder(const QString& path, const QString& programFolder) {
  const QString sep = PathStyle::native().separator;
  const QString given = path.toUpper();
  const QString program = programFolder.toUpper();
  // Compared in upper case, and a path equal to the program folder with one separator added or
  // dropped at the end matches. The tidied forms of both are compared as one more spelling.
  if (given == program || given == program + sep || given + sep == program ||
      tidyStoragePath(given) == tidyStoragePath(program)) {
    return true;
  }
  // The same folder by another spelling ("..", a link) is just as much the program folder.
  const QString canonical = QFileInfo(path).canonicalFilePath();
  // canonicalFilePath is empty for a path that does not exist, so a folder not made yet never
  // matches here. Two missing paths are not taken for one folder just because both give empty
  // strings.
  return !canonical.isEmpty() && canonical == QFileInfo(programFolder).canonicalFilePath();
}

void refuseInstallationFolder(const QString& statisticsPath, const QString& top20Path,
                              const QString& programFolder, Prompter& prompter) {
  // Either root alone is enough to refuse, and the message does not say which of the two it was.
  if (!isInstallationFolder(statisticsPath, programFolder) &&
      !isInstallationFolder(top20Path, programFolder)) {
    return;
  }
  prompter.message(QStringLiteral("Der kan ikke gemmes data i installationskataloget\n"
                                  "                     Programmet stopper."),
                   QString::fromLatin1(kProgramTitle), PromptIcon::Critical);
  endProgram(1);
}

StorageRoots acceptedStorageRoots(const QString& statisticsPath, const QString& top20Path,
                                  Prompter& prompter, const QString& messageEnd) {
  StorageRoots roots{tidyStoragePath(statisticsPath), tidyStoragePath(top20Path)};
  // An empty edit would otherwise become the root of the file system.
  if (!statisticsPath.trimmed().isEmpty() && !top20Path.trimmed().isEmpty() &&
      acceptableRootPair(roots.statistics, roots.top20)) {
    return roots;
  }
  // Two separators, the start of a network path. The message shows them before messageEnd on its
  // last line.
  const QString networkStart = QString(2, PathStyle::native().separator);
  prompter.message(QStringLiteral("Der er fejl i mappenavnet - programmet lukker.....\n"
                                  "Begge mappenavne skal vælges i mappestrukturen ovenfor -\n"
                                  "eller der skal skrives en UNC-sti i begge felter startende "
                                  "med ") +
                       networkStart + messageEnd,
                   QString::fromLatin1(kProgramTitle), PromptIcon::Critical);
  endProgram(1);
}

void createStorageRoot(const QString& folder, Prompter& prompter) {
  // An existing folder is accepted as it is. Otherwise only its last level is made, so a missing
  // parent makes createFolderLevel fail.
  if (QFileInfo(folder).isDir() || createFolderLevel(folder)) {
    return;
  }
  // Both messages are shown in turn, the second giving an unreachable share as the other likely
  // cause, and only then does the program end.
  prompter.message(QStringLiteral("Kun en enkelt ny forgrening tilladt.....\n"
                                  "Opret mappen med Windows Stifinder - og start Fingerdans igen."),
                   QStringLiteral("Oprettelse af mappen fejlede"), PromptIcon::Critical);
  prompter.message(
      QStringLiteral("Eller netværksstien blev ikke fundet, fordi der ikke er adgang til serveren "
                     "eller sharenavnet.\n"
                     "Check netværksforbindelsen og at der er shared med de korrekte "
                     "rettigheder....."),
      QStringLiteral("En mulig netværksfejl"), PromptIcon::Warning);
  endProgram(1);
}

void storeStorageRoots(const QString& configPath, const StorageRoots& roots, bool classCreation,
                       bool pupilCreation, Prompter& prompter, const QString& errorCaption) {
  QString error;
  // The configuration is written before any list, so a failed write ends the program with no list
  // file made.
  if (!writeConfig(configPath, roots.statistics, roots.top20, classCreation, pupilCreation,
                   &error)) {
    prompter.message(QStringLiteral("Oplysningerne kunne ikke gemmes i filen %1\n%2")
                         .arg(QDir::toNativeSeparators(configPath), error),
                     errorCaption, PromptIcon::Critical);
    endProgram(1);
  }
  for (const QStringView listName : kTop20ListNames) {
    // Each list name is appended straight to roots.top20, so that root must already end in a
    // separator for the files to land inside it.
    createEmptyListFile(roots.top20 + listName.toString());
  }
}

}  // namespace fd
