// The file steps of the teacher's changes to pupils and classes, behind one seam so tests can
// make any single step fail.
#pragma once

#include <QString>

namespace fd::admin {

class FileOps {
 public:
  virtual ~FileOps() = default;
  // The whole file or nothing at `to` (written beside it, then renamed into place); with
  // `overwrite` false an existing `to` is never replaced.
  virtual bool copy(const QString& from, const QString& to, bool overwrite) = 0;
  // Never replaces an existing `to`.
  virtual bool rename(const QString& from, const QString& to) = 0;
  virtual bool remove(const QString& path) = 0;
  virtual bool makeFolder(const QString& path) = 0;
  // An empty folder only.
  virtual bool removeFolder(const QString& path) = 0;
};

// The file system itself.
FileOps& realFileOps();

}  // namespace fd::admin
