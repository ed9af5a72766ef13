#include "tutor/users/StorageSave.h"

#include <QDir>
#include <QFileInfo>

#include "common/config/StorageTree.h"
#include "common/config/TastoConfig.h"
#include "common/fs/PathRules.h"
#include "common/prompts/Prompter.h"
#include "common/top20/Top20Templates.h"

namespace fd {
namespace {

const QString kTitle = QString::fromLatin1(kProgramTitle);

void refuseInstallationFolder(Prompter& prompter) {
  prompter.message(QStringLiteral("Der kan ikke gemmes data i installationskataloget\n"
                                  "                     Programmet stopper."),
                   kTitle, PromptIcon::Critical);
  endProgram(1);
}

void refuseFolderNames(Prompter& prompter) {
  // The last line shows how a network path starts on this platform.
  const QString networkStart = QString(2, PathStyle::native().separator);
  prompter.message(
      QStringLiteral("Der er fejl i mappenavnet - programmet lukker.....\n"
                     "Begge mappenavne skal vælges i mappestrukturen ovenfor -\n"
                     "eller der skal skrives en UNC-sti i begge felter startende med ") +
          networkStart,
      kTitle, PromptIcon::Critical);
  endProgram(1);
}

void refuseCreation(Prompter& prompter) {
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

}  // namespace

QString defaultStatisticsPath(const QString& programFolder) {
  return withTrailingSeparator(programFolder) + QStringLiteral("Stat") +
         PathStyle::native().separator;
}

QString defaultTop20Path(const QString& programFolder) {
  return withTrailingSeparator(programFolder) + QStringLiteral("High") +
         PathStyle::native().separator;
}

bool isInstallationFolder(const QString& path, const QString& programFolder) {
  const QString sep = PathStyle::native().separator;
  const QString given = path.toUpper();
  const QString program = programFolder.toUpper();
  if (given == program || given == program + sep || given + sep == program ||
      tidyStoragePath(given) == tidyStoragePath(program)) {
    return true;
  }
  // The same folder by another spelling ("..", a link) is just as much the program folder.
  const QString canonical = QFileInfo(path).canonicalFilePath();
  return !canonical.isEmpty() && canonical == QFileInfo(programFolder).canonicalFilePath();
}

QString saveStorageChoice(const StorageChoice& choice, const QString& programFolder,
                          Prompter& prompter) {
  if (isInstallationFolder(choice.statisticsPath, programFolder) ||
      isInstallationFolder(choice.top20Path, programFolder)) {
    refuseInstallationFolder(prompter);
  }

  const QString statistics = tidyStoragePath(choice.statisticsPath);
  const QString top20 = tidyStoragePath(choice.top20Path);
  // An empty edit would otherwise become the file system's root.
  if (choice.statisticsPath.trimmed().isEmpty() || choice.top20Path.trimmed().isEmpty() ||
      !acceptableRootPair(statistics, top20)) {
    refuseFolderNames(prompter);
  }

  // Only one new level each: a mistyped parent must not grow a tree somewhere unexpected.
  for (const QString& folder : {statistics, top20}) {
    if (!QFileInfo(folder).isDir() && !createFolderLevel(folder)) {
      refuseCreation(prompter);
    }
  }

  const QString configPath =
      withTrailingSeparator(programFolder) + QString::fromLatin1(kConfigFileName);
  QString error;
  if (!writeConfig(configPath, statistics, top20, choice.classCreation, choice.pupilCreation,
                   &error)) {
    prompter.message(QStringLiteral("Oplysningerne kunne ikke gemmes i filen %1\n%2")
                         .arg(QDir::toNativeSeparators(configPath), error),
                     QStringLiteral(" Fejl "), PromptIcon::Critical);
    endProgram(1);
  }

  for (const QStringView listName : kTop20ListNames) {
    createEmptyListFile(top20 + listName.toString());
  }
  return configPath;
}

}  // namespace fd
