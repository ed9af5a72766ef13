/*
 * Holds the Setup program's rules without its window: the start check for the tutor's program
 * file, the save, the help messages and the drive box memory. The save runs in a fixed order: it
 * refuses the installation folder, takes the accepted pair of roots, tidies both, asks about each
 * missing folder, and only then writes the config file in the program folder and reports it.
 * Failures end the program through endProgram, with 1 for the failed start check and 0 when the
 * user declines a folder.
 */
#include "setup/StorageSetup.h"

#include <QDir>
#include <QFileInfo>

#include "common/config/StorageSave.h"
#include "common/config/TastoConfig.h"
#include "common/fs/FileLookup.h"
#include "common/fs/PathRules.h"
#include "common/prompts/Prompter.h"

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

bool StorageSetup::ensureFolder(const QString& path) {
  // An existing folder is accepted without asking.
  if (QFileInfo(path).isDir()) {
    return true;
  }
  const PromptButton answer = prompter_.question(
      QStringLiteral("Mappen findes ikke. Er det OK at oprette mappen?\n") + path,
      QStringLiteral("Opret mappe?"), {PromptButton::Yes, PromptButton::No}, PromptButton::Yes);
  // Any answer but Yes, including a closed dialog, leaves the folder unmade.
  if (answer != PromptButton::Yes) {
    return false;
  }
  createStorageRoot(path, prompter_);
  return true;
}

void StorageSetup::save(const SetupChoice& choice) {
  refuseInstallationFolder(choice.statisticsPath, choice.top20Path, programFolder_, prompter_);
  StorageRoots roots =
      acceptedStorageRoots(choice.statisticsPath, choice.top20Path, prompter_, QStringLiteral("."));
  // Setup tidies once more before it asks and stores: a path typed with three trailing
  // separators ends up with one.
  roots.statistics = tidyStoragePath(roots.statistics);
  roots.top20 = tidyStoragePath(roots.top20);
  // Both questions are asked before giving up, so a folder made for the first stays.
  const bool statisticsThere = ensureFolder(roots.statistics);
  const bool top20There = ensureFolder(roots.top20);
  if (!statisticsThere || !top20There) {
    // Exit code 0 here, since the user chose not to go on; nothing has been written to the config
    // file yet.
    endProgram(0);
  }

  // The config file's name is resolved inside the program folder, not the current folder.
  const QString configPath = resolveEntry(programFolder_, QString::fromLatin1(kConfigFileName));
  storeStorageRoots(configPath, roots, choice.classCreation, choice.pupilCreation, prompter_,
                    title());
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
  // Only index 0 is checked. With last_ 2, choose(0, false) returns 2 and keeps last_. choose(0,
  // true) stores and returns 0. choose(3, false) stores and returns 3.
  if (index == 0 && !firstDriveReadable) {
    return last_;
  }
  last_ = index;
  return index;
}

}  // namespace fd::setup
