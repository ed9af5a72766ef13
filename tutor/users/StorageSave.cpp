/*
 * Gives the default storage roots below the program folder, and saves the storage dialog's choice.
 * The choice is checked against the installation folder, turned into accepted roots, made on disk
 * and stored in the configuration file in the program folder.
 */
#include "tutor/users/StorageSave.h"

#include "common/config/StorageSave.h"
#include "common/config/TastoConfig.h"
#include "common/fs/PathRules.h"

namespace fd {

// The result always ends with the native separator, so a class name can be appended directly.
QString defaultStatisticsPath(const QString& programFolder) {
  return withTrailingSeparator(programFolder) + QStringLiteral("Stat") +
         PathStyle::native().separator;
}

QString defaultTop20Path(const QString& programFolder) {
  return withTrailingSeparator(programFolder) + QStringLiteral("High") +
         PathStyle::native().separator;
}

QString saveStorageChoice(const StorageChoice& choice, const QString& programFolder,
                          Prompter& prompter) {
  // Checks come before creation, and creation before the configuration is stored. The folders made
  // and stored are the accepted roots, not the paths as typed.
  refuseInstallationFolder(choice.statisticsPath, choice.top20Path, programFolder, prompter);
  const StorageRoots roots =
      acceptedStorageRoots(choice.statisticsPath, choice.top20Path, prompter);
  createStorageRoot(roots.statistics, prompter);
  createStorageRoot(roots.top20, prompter);
  const QString configPath =
      withTrailingSeparator(programFolder) + QString::fromLatin1(kConfigFileName);
  storeStorageRoots(configPath, roots, choice.classCreation, choice.pupilCreation, prompter,
                    QStringLiteral(" Fejl "));
  return configPath;
}

}  // namespace fd
