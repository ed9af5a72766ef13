/*
 * Runs the admin program's start-up checks in order and gathers what they find. TASTO.INI is
 * resolved in the working folder and both of its storage lines are checked before the statistics
 * folder itself must exist; each failure shows its messages and ends the program. Misplaced pupils
 * are found by file name alone, and the owner-write walk is only constructed, not begun.
 * Proeve.ini is read last, from the program folder.
 */
#include "admin/startup/StartupChecks.h"

#include <QFileInfo>

#include "admin/AdminTexts.h"
#include "common/config/TastoConfig.h"
#include "common/fs/FileLookup.h"
#include "common/fs/PathRules.h"
#include "common/prompts/Prompter.h"

namespace fd::admin {
namespace {

const QString kConfigName = QString::fromLatin1(kConfigFileName);

// The name differs by platform only in the ".exe" suffix on Windows.
QString companionCreatorName() {
#ifdef Q_OS_WIN
  return QStringLiteral("TastoOpret.exe");
#else
  return QStringLiteral("TastoOpret");
#endif
}

// Three messages in turn, the folder that cannot be reached, the file to check and a hint about
// the network connection, and then the program ends.
[[noreturn]] void refuseStatisticsFolder(const QString& folder, Prompter& prompter) {
  prompter.message(QStringLiteral("Der er ingen adgang til mappen %1.").arg(folder),
                   QStringLiteral(" Fejl: Ingen adgang til statistikkerne "), PromptIcon::Critical);
  prompter.message(QStringLiteral("Check indstillingerne i filen %1.").arg(kConfigName),
                   QStringLiteral(" Forslag "), PromptIcon::Information);
  prompter.message(QStringLiteral("           ...er der måske ingen netværksforbindelse."),
                   QStringLiteral(" Hvis statistikkerne gemmes på serveren ... "),
                   PromptIcon::Information);
  endProgram(1);
}

}  // namespace

StorageRoots readStorageRoots(const QString& workingFolder, Prompter& prompter) {
  const QString folder = withTrailingSeparator(workingFolder);
  const QString path = resolveEntry(folder, kConfigName);
  const QFileInfo entry(path);
  // A dangling link also passes this test, so it goes on to readConfig and is reported with that
  // call's problem text instead of as a missing file.
  if (!entry.exists() && !entry.isSymLink()) {
    prompter.message(QStringLiteral("Filen TASTO.INI blev ikke fundet - programmet stopper"),
                     QString::fromUtf16(kAdminTitle), PromptIcon::Critical);
    endProgram(1);
  }
  // Something is there but cannot be read, or a line names no usable folder (an empty line
  // would make the root of the file system a storage folder): the file is named with its line,
  // and nothing is written anywhere.
  QString problem;
  const std::optional<TastoConfig> config = readConfig(path, &problem);
  if (config) {
    // The statistics line is checked before the top-20 line, and the top-20 line only when the
    // first has no problem, so at most one problem is shown.
    problem = rootProblem(*config, RootLine::Statistics, path);
    if (problem.isEmpty()) {
      problem = rootProblem(*config, RootLine::Top20, path);
    }
  }
  if (!problem.isEmpty()) {
    prompter.message(problem + QStringLiteral("\nProgrammet stopper."),
                     QStringLiteral(" Fejl i indstillingerne "), PromptIcon::Critical);
    endProgram(1);
  }
  // Only the statistics folder must exist here; the message names the root as TASTO.INI writes it,
  // not the folder derived from it.
  if (!QFileInfo(config->statisticsFolder()).isDir()) {
    refuseStatisticsFolder(config->statisticsRoot, prompter);
  }
  return {config->statisticsFolder(), config->top20Folder()};
}

bool hasMisplacedPupils(const QString& statisticsFolder) {
  // Only the names are looked at; no file is opened.
  const QStringList files = filesWithSuffix(statisticsFolder, QStringLiteral("fjl"));
  return std::any_of(files.begin(), files.end(),
                     [](const QString& name) { return name.contains(u'£'); });
}

QString companionCreatorPath(const QString& programFolder) {
  return resolveEntry(withTrailingSeparator(programFolder), companionCreatorName());
}

AdminStart runStartupChecks(const QString& programFolder, const QString& workingFolder,
                            Prompter& prompter) {
  AdminStart start;
  start.programFolder = withTrailingSeparator(programFolder);
  start.companionCreatorPresent = fileExistsAnyCase(start.programFolder, companionCreatorName());
  start.roots = readStorageRoots(workingFolder, prompter);
  start.misplacedPupils = hasMisplacedPupils(start.roots.statisticsFolder);
  // The top-20 tree is listed first, so the walk finishes it before it starts on the statistics
  // tree.
  start.ownerWrite = std::make_shared<OwnerWriteWalk>(
      QStringList{start.roots.top20Folder, start.roots.statisticsFolder});
  // Read after TASTO.INI, so a configuration error is reported before any problem with Proeve.ini.
  start.examSettings = loadExamSettings(programFolder, prompter);
  return start;
}

}  // namespace fd::admin
