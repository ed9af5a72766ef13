/*
 * Keeps a journal of the file steps in one change, each with how to take it back, so a change of
 * several steps can be undone in reverse order or kept. makeFolder, copy and rename do their work
 * through FileOps and push an undo step when it succeeds. moveToTrash builds on makeFolder and
 * rename, so taking back a removal renames the entry out of the trash again. Copies are also
 * listed for verifyCopies. finish or rollBack closes the journal, and the destructor rolls back
 * when neither was called.
 */
#include "admin/changes/ChangeJournal.h"

#include <QDir>
#include <QFileInfo>

namespace fd::admin {
namespace {

// Cuts every trailing separator but keeps a lone "/", so "a/b//" becomes "a/b". QFileInfo gives an
// empty fileName() for a path ending in a separator, and moveToTrash needs the real last name.
QString withoutTrailingSeparator(QString path) {
  while (path.size() > 1 && (path.endsWith(u'/') || path.endsWith(QDir::separator()))) {
    path.chop(1);
  }
  return path;
}

// A dangling symlink counts as present, because QFileInfo::exists() follows the link and reports
// false for a broken one. So copy and moveToTrash never take its name as free.
bool entryExists(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

}  // namespace

// The trash name must match whole, while a lock only needs the ending; both ignore case, so
// ".SLETTES" and "Ann.LOCK" both count.
bool isBookkeepingEntry(const QString& fileName) {
  return fileName.compare(QString::fromUtf16(kTrashFolderName), Qt::CaseInsensitive) == 0 ||
         fileName.endsWith(u".lock", Qt::CaseInsensitive);
}

ChangeJournal::~ChangeJournal() {
  if (open_) {
    rollBack();
  }
}

// An existing folder returns true with no step, so rollBack only removes folders this journal made
// itself.
bool ChangeJournal::makeFolder(const QString& path) {
  const QString folder = withoutTrailingSeparator(path);
  if (QFileInfo(folder).isDir()) {
    return true;
  }
  if (!files_.makeFolder(folder)) {
    error_ = QStringLiteral("Mappen ") + folder + QStringLiteral(" kunne ikke oprettes");
    return false;
  }
  steps_.push_back({Undo::RemoveFolder, folder, {}});
  return true;
}

bool ChangeJournal::copy(const QString& from, const QString& to, bool overwrite) {
  // Read before copying, because afterwards the target always exists.
  const bool existed = entryExists(to);
  if (!files_.copy(from, to, overwrite)) {
    error_ = QStringLiteral("Filen ") + from + QStringLiteral(" kunne ikke kopieres til ") + to;
    return false;
  }
  // A copy over an older backup replaces it with the current data, which is no loss; only what
  // this change made new is removed again.
  if (!existed) {
    steps_.push_back({Undo::RemoveFile, to, {}});
  }
  copies_.push_back({from, to});
  return true;
}

bool ChangeJournal::rename(const QString& from, const QString& to) {
  if (!files_.rename(from, to)) {
    error_ = QStringLiteral("Filen ") + from + QStringLiteral(" kunne ikke omdøbes til ") + to;
    return false;
  }
  steps_.push_back({Undo::RenameBack, to, from});
  return true;
}

bool ChangeJournal::moveToTrash(const QString& path) {
  const QString entry = withoutTrailingSeparator(path);
  const QFileInfo info(entry);
  const QString trash = info.absolutePath() + u'/' + QString::fromUtf16(kTrashFolderName);
  const QString notRemoved = (info.isDir() ? QStringLiteral("Mappen ") : QStringLiteral("Filen ")) +
                             entry + QStringLiteral(" kunne ikke slettes");
  if (!makeFolder(trash)) {
    error_ = notRemoved;
    return false;
  }
  if (!trashFolders_.contains(trash)) {
    trashFolders_.append(trash);
  }
  // A name an earlier change left in the trash is not reused; renames never replace.
  QString target = trash + u'/' + info.fileName();
  // Example: when ".slettes/x.fjl" is taken, the next tries are "x.fjl.2", "x.fjl.3" and so on,
  // until a name is free.
  for (int n = 2; entryExists(target); ++n) {
    target = trash + u'/' + info.fileName() + u'.' + QString::number(n);
  }
  if (!rename(entry, target)) {
    error_ = notRemoved;
    return false;
  }
  return true;
}

bool ChangeJournal::verifyCopies() {
  for (const Copy& copy : copies_) {
    const QFileInfo source(copy.from);
    const QFileInfo target(copy.to);
    // Only presence and size are compared; a copy of equal size but different content passes.
    if (!target.isFile() || target.size() != source.size()) {
      // A broken copy is worth nothing, even where it replaced an older backup.
      if (target.isFile()) {
        files_.remove(copy.to);
      }
      error_ = QStringLiteral("Kopien ") + copy.to + QStringLiteral(" er ikke hel");
      return false;
    }
  }
  return true;
}

void ChangeJournal::rollBack() {
  // A step of the way back that fails cannot be helped; the others are still taken back.
  for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
    switch (it->undo) {
      case Undo::RemoveFile:
        files_.remove(it->path);
        break;
      case Undo::RenameBack:
        files_.rename(it->path, it->original);
        break;
      case Undo::RemoveFolder:
        files_.removeFolder(it->path);
        break;
    }
  }
  // With no steps left and open_ false, a second rollBack or the destructor does nothing more.
  steps_.clear();
  copies_.clear();
  open_ = false;
}

// The steps are dropped before the trash is emptied, so nothing can be taken back after this
// point. Failures inside removeTree are ignored.
void ChangeJournal::finish() {
  steps_.clear();
  copies_.clear();
  open_ = false;
  for (const QString& trash : trashFolders_) {
    removeTree(trash);
  }
}

// Works depth first, emptying contents before the folder itself. Hidden and System entries are
// listed too, or the folder would not be empty. A symlinked folder is removed as an entry and not
// entered, so nothing outside the trash is emptied.
void ChangeJournal::removeTree(const QString& folder) {
  const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                           QDir::Hidden | QDir::System);
  for (const QFileInfo& entry : entries) {
    if (entry.isDir() && !entry.isSymLink()) {
      removeTree(entry.filePath());
    } else {
      files_.remove(entry.filePath());
    }
  }
  files_.removeFolder(folder);
}

}  // namespace fd::admin
