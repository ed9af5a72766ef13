/*
 * Creates a class after checks and a confirmation: a statistics folder and a top-20 folder under
 * the storage roots, and in the top-20 folder one list per top-20 name, copied from the program
 * folder's templates. MadeEntries records what this call created, so any failure removes exactly
 * that and nothing that existed before. Refused and Cancelled return before anything is made, and
 * Failed returns after the removal. A missing or uncopyable template ends the program.
 */
#include "admin/users/ClassCreation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

#include "admin/AdminTexts.h"
#include "admin/users/NameChecks.h"
#include "common/config/StorageTree.h"
#include "common/fs/FileIo.h"
#include "common/fs/FileLookup.h"
#include "common/fs/PathRules.h"
#include "common/prompts/Prompter.h"
#include "common/top20/Top20Templates.h"

namespace fd::admin {
namespace {

const QString kTitle = QString::fromUtf16(kAdminTitle);
const QString kLineBreak = QStringLiteral("\n\r");

// What one creation made, so that a failure takes it back: lists first, then the folders.
class MadeEntries {
 public:
  void addFile(const QString& path) { files_.push_back(path); }
  void addFolder(const QString& path) { folders_.push_back(path); }

  void removeAll() {
    for (const QString& path : files_) {
      // A file that cannot be removed is passed over without a report.
      QFile::remove(path);
    }
    // Newest first; a folder that holds anything else is left alone.
    for (auto it = folders_.rbegin(); it != folders_.rend(); ++it) {
      QDir().rmdir(*it);
    }
  }

 private:
  std::vector<QString> files_;
  std::vector<QString> folders_;
};

// One folder level; remembered when this call made it.
bool makeFolder(const QString& folder, MadeEntries& made) {
  // An existing folder is not recorded, so a removal never touches it.
  if (QFileInfo(folder).isDir()) {
    return true;
  }
  if (!createDataFolder(folder)) {
    return false;
  }
  made.addFolder(folder);
  return true;
}

bool usableRoot(const QString& root) {
  // A blank or whitespace-only path, or one that is not an existing folder, is rejected.
  return !root.trimmed().isEmpty() && QFileInfo(root).isDir();
}

}  // namespace

ClassCreation createClass(const QString& className, const StorageRoots& roots,
                          const QString& programFolder, Prompter& prompter) {
  if (className.isEmpty()) {
    prompter.message(QStringLiteral("Du skal først angive et klassenavn"), kTitle,
                     PromptIcon::Warning);
    return ClassCreation::Refused;
  }
  if (!checkNames(QString::fromUtf16(kClassOnlyPupilName), className, prompter)) {
    return ClassCreation::Refused;
  }
  // Compared in any letter case, so "7a" is refused when "7A" exists.
  if (folderExistsAnyCase(roots.statisticsFolder, className)) {
    prompter.message(QStringLiteral("Klassen er allerede oprettet"), kTitle,
                     PromptIcon::Information);
    return ClassCreation::Refused;
  }
  if (prompter.question(QStringLiteral(" Skal klassen oprettes? "),
                        QStringLiteral(" OK at oprette klasse ") + className,
                        {PromptButton::Yes, PromptButton::No},
                        PromptButton::Yes) != PromptButton::Yes) {
    // Any answer but Yes returns here with nothing made.
    return ClassCreation::Cancelled;
  }

  const QString program = withTrailingSeparator(programFolder);
  // Every template is checked before any folder or file is created.
  for (const QStringView listName : kTop20ListNames) {
    if (!fileExistsAnyCase(program, top20TemplateName(listName))) {
      prompter.message(
          QStringLiteral("Filerne med extension TOM findes ikke på ") + program + kLineBreak +
              QStringLiteral("     Find dem på installations-CD-en og kopier dem "
                             "dertil") +
              kLineBreak + QStringLiteral("                              og prøv igen"),
          kTitle, PromptIcon::Critical);
      endProgram(1);
    }
  }

  MadeEntries made;
  const QString statistics = classFolder(roots.statisticsFolder, className);
  const QString top20 = classFolder(roots.top20Folder, className);
  // The top-20 root must already exist. The statistics folder is made first, so if the top-20
  // folder fails, the removal takes the statistics folder away again.
  if (!usableRoot(roots.top20Folder) || !makeFolder(statistics, made) || !makeFolder(top20, made)) {
    made.removeAll();
    prompter.message(
        QStringLiteral("Klassen kunne ikke oprettes - check om du har tilstrækkelige rettigheder"),
        kTitle, PromptIcon::Critical);
    return ClassCreation::Failed;
  }

  // Lists the class's top-20 folder holds already keep their entries.
  for (const QStringView listName : kTop20ListNames) {
    const QString name = listName.toString();
    if (fileExistsAnyCase(top20, name)) {
      continue;
    }
    const std::optional<QByteArray> bytes =
        readWholeFile(resolveEntry(program, top20TemplateName(listName)), kMaxListFileBytes);
    // Exclusive creation does not write over a list that appeared meanwhile.
    if (!bytes || !createFileExclusively(top20, name, *bytes)) {
      made.removeAll();
      // The class folder ends with its separator already.
      prompter.message(
          QStringLiteral("Kopieringen af tomme Dat-filer til ") + top20 +
              QStringLiteral("   slog fejl.") + kLineBreak +
              QStringLiteral("Check at du har de fornødne rettigheder og at TOM-filerne findes i "
                             "installationsmappen.") +
              kLineBreak + QStringLiteral("Kopier med Stifinder de tomme dat-filer fra ") +
              roots.top20Folder + QStringLiteral("  til ") + top20,
          kTitle, PromptIcon::Critical);
      endProgram(1);
    }
    // Recorded only after it was created, so a removal never deletes a list this call did not
    // make.
    made.addFile(top20 + name);
  }
  return ClassCreation::Created;
}

}  // namespace fd::admin
