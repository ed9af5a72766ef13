// One change to pupils and classes as a sequence of file steps that can be taken back: every
// copy, rename and new folder is remembered, so a failing step returns the tree to what it was.
// Files that are to go are first renamed into a hidden ".slettes" folder beside them and only
// emptied once the whole change has succeeded.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "admin/changes/FileOps.h"

namespace fd::admin {

// The hidden folder in a class folder (or a storage root) that holds what a change is removing.
inline constexpr char16_t kTrashFolderName[] = u".slettes";

class ChangeJournal {
 public:
  explicit ChangeJournal(FileOps& files) : files_(files) {}
  // A change that neither finished nor was taken back (an exception passed through) is taken
  // back.
  ~ChangeJournal();
  ChangeJournal(const ChangeJournal&) = delete;
  ChangeJournal& operator=(const ChangeJournal&) = delete;

  // Each step returns false after setting error() to a Danish sentence naming the file.

  // One folder level; nothing to do when it exists.
  bool makeFolder(const QString& path);
  bool copy(const QString& from, const QString& to, bool overwrite);
  bool rename(const QString& from, const QString& to);
  // Renames a file or folder into the ".slettes" folder of its parent under a free name.
  bool moveToTrash(const QString& path);
  // Every copy made so far is there with the size of its source. A short copy is removed.
  bool verifyCopies();

  // Takes back every step in reverse order.
  void rollBack();
  // Keeps the steps and empties the trash folders used (also of what an earlier, interrupted
  // change left there). What cannot be removed stays hidden in the trash.
  void finish();

  const QString& error() const { return error_; }

 private:
  enum class Undo { RemoveFile, RenameBack, RemoveFolder };
  struct Step {
    Undo undo;
    QString path;
    QString original;  // RenameBack: where it came from
  };
  struct Copy {
    QString from;
    QString to;
  };

  void removeTree(const QString& folder);

  FileOps& files_;
  std::vector<Step> steps_;
  std::vector<Copy> copies_;
  QStringList trashFolders_;
  QString error_;
  bool open_ = true;
};

// True for names the pupil lists never show: lock files and the trash folder.
bool isBookkeepingEntry(const QString& fileName);

}  // namespace fd::admin
