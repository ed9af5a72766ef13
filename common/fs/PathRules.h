// Folder paths as the configuration and the storage dialogs handle them: pure text rules.
// PathStyle::windows() follows drive letters and "\\server\share"; PathStyle::native() is the
// same rules with this platform's separator, where an absolute path plays the drive path and
// "//server/share" the network path.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace fd {

struct PathStyle {
  QChar separator;
  bool driveLetters;

  static PathStyle windows() { return {u'\\', true}; }
  static PathStyle native();
};

// A separator added when the last character is not one (also to the empty text).
QString withTrailingSeparator(const QString& path, PathStyle style = PathStyle::native());

// Adds a missing trailing separator, then reduces a doubled one to one.
QString tidyPath(const QString& path, PathStyle style = PathStyle::native());

// The storage dialogs' form: a path longer than 3 characters gets a trailing separator, then
// it is tidied (so a drive root "C:\" keeps its single backslash).
QString tidyStoragePath(const QString& path, PathStyle style = PathStyle::native());

bool isNetworkPath(const QString& path, PathStyle style = PathStyle::native());
bool isDrivePath(const QString& path, PathStyle style = PathStyle::native());

// Both roots must be drive paths, or both network paths.
bool acceptableRootPair(const QString& a, const QString& b, PathStyle style = PathStyle::native());

// Every folder level of a multi-level path, in order: the prefix (drive root or "\\server\")
// followed by one more component each ("C:\a", "C:\a\b", ...). Which of them exist, and how
// many may be made at once, is the caller's business.
QStringList folderLevels(const QString& path, PathStyle style = PathStyle::native());

}  // namespace fd
