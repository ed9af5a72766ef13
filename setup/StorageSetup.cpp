#include "setup/StorageSetup.h"

#include <QDir>
#include <QFileInfo>

#include "common/config/StorageTree.h"
#include "common/config/TastoConfig.h"
#include "common/fs/FileLookup.h"
#include "common/fs/PathRules.h"
#include "common/prompts/Prompter.h"
#include "common/top20/Top20Templates.h"

namespace fd::setup {
namespace {

QString title() {
  return QString::fromLatin1(kProgramTitle);
}

QChar separator() {
  return PathStyle::native().separator;
}

}  // namespace

QString tutorProgramName() {
#ifdef Q_OS_WIN
  return QStringLiteral("Tasto.Exe");
#else
  return QStringLiteral("Tasto");
#endif
}

QString defaultPath(const QString& folder, const QString& subfolder) {
  // The separator is added only where the folder lacks one, so a root gives "/Stat/", never
  // the network form "//Stat/".
  return withTrailingSeparator(QDir::toNativeSeparators(folder)) + subfolder + separator();
}

StorageSetup::StorageSetup(const QString& workingFolder, Prompter& prompter)
    : programFolder_(tidyStoragePath(QDir::toNativeSeparators(workingFolder))),
      prompter_(prompter) {}

void StorageSetup::checkTutorPresent() const {
  if (!fileExistsAnyCase(programFolder_, tutorProgramName())) {
    prompter_.message(QStringLiteral(" Kan ikke finde filen Tasto.Exe med tilhørende komponenter"),
                      QStringLiteral("FEJL - der afbrydes"), PromptIcon::Critical);
    endProgram(1);
  }
}

bool StorageSetup::isProgramFolder(const QString& path) const {
  const QString sep = separator();
  const QString given = path.toUpper();
  const QString program = programFolder_.toUpper();
  if (given == program || given == program + sep || given + sep == program) {
    return true;
  }
  // The same folder by another spelling ("..", a link) is the installation folder as well.
  const QString canonical = QFileInfo(path).canonicalFilePath();
  return !canonical.isEmpty() && canonical == QFileInfo(programFolder_).canonicalFilePath();
}

bool StorageSetup::ensureFolder(const QString& path) {
  if (QFileInfo(path).isDir()) {
    return true;
  }
  const PromptButton answer = prompter_.question(
      QStringLiteral("Mappen findes ikke. Er det OK at oprette mappen?\n") + path,
      QStringLiteral("Opret mappe?"), {PromptButton::Yes, PromptButton::No}, PromptButton::Yes);
  if (answer != PromptButton::Yes) {
    return false;
  }
  if (!createFolderLevel(path)) {
    prompter_.message(QStringLiteral("Kun en enkelt ny forgrening tilladt.....\n"
                                     "Opret mappen med Windows Stifinder - og start Fingerdans "
                                     "igen."),
                      QStringLiteral("Oprettelse af mappen fejlede"), PromptIcon::Critical);
    prompter_.message(
        QStringLiteral("Eller netværksstien blev ikke fundet, fordi der ikke er adgang til "
                       "serveren eller sharenavnet.\n"
                       "Check netværksforbindelsen og at der er shared med de korrekte "
                       "rettigheder....."),
        QStringLiteral("En mulig netværksfejl"), PromptIcon::Warning);
    endProgram(1);
  }
  return true;
}

void StorageSetup::save(const SetupChoice& choice) {
  if (isProgramFolder(choice.statisticsPath) || isProgramFolder(choice.top20Path)) {
    prompter_.message(QStringLiteral("Der kan ikke gemmes data i installationskataloget\n"
                                     "                     Programmet stopper."),
                      title(), PromptIcon::Critical);
    endProgram(1);
  }

  QString statistics = tidyPath(choice.statisticsPath);
  QString top20 = tidyPath(choice.top20Path);
  // An empty edit would otherwise become the root of the file system.
  if (choice.statisticsPath.trimmed().isEmpty() || choice.top20Path.trimmed().isEmpty() ||
      !acceptableRootPair(statistics, top20)) {
    // The last line shows how a network path starts on this platform.
    prompter_.message(QStringLiteral("Der er fejl i mappenavnet - programmet lukker.....\n"
                                     "Begge mappenavne skal vælges i mappestrukturen ovenfor -\n"
                                     "eller der skal skrives en UNC-sti i begge felter startende "
                                     "med ") +
                          QString(2, separator()) + u'.',
                      title(), PromptIcon::Critical);
    endProgram(1);
  }

  statistics = tidyStoragePath(statistics);
  top20 = tidyStoragePath(top20);
  // Both questions are asked before giving up, so a folder made for the first stays.
  const bool statisticsThere = ensureFolder(statistics);
  const bool top20There = ensureFolder(top20);
  if (!statisticsThere || !top20There) {
    endProgram(0);
  }

  const QString configPath = resolveEntry(programFolder_, QString::fromLatin1(kConfigFileName));
  QString error;
  if (!writeConfig(configPath, statistics, top20, choice.classCreation, choice.pupilCreation,
                   &error)) {
    prompter_.message(QStringLiteral("Oplysningerne kunne ikke gemmes i filen %1\n%2")
                          .arg(QDir::toNativeSeparators(configPath), error),
                      title(), PromptIcon::Critical);
    endProgram(1);
  }
  for (const QStringView listName : kTop20ListNames) {
    createEmptyListFile(top20 + listName.toString());
  }
  prompter_.message(QStringLiteral("Oplysningerne er gemt i Tasto.ini"), title(),
                    PromptIcon::Information);
}

void StorageSetup::showHelp() const {
  prompter_.message(QStringLiteral(" Her bestemmes, hvor de forskellige statistikker gemmes."),
                    QStringLiteral("Fingerdans"), PromptIcon::Information);
  prompter_.message(QStringLiteral(" Læs evt. mere i installationsvejledningen eller i Readme.txt"),
                    QStringLiteral("Brug for mere hjælp?"), PromptIcon::Information);
}

int DriveChoice::choose(int index, bool firstDriveReadable) {
  if (index == 0 && !firstDriveReadable) {
    return last_;
  }
  last_ = index;
  return index;
}

}  // namespace fd::setup
