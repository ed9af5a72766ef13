/*
 * Text-only rules on path strings that never touch the disk. native() picks the rule set, and
 * folderLevels builds on withTrailingSeparator and isNetworkPath to cut a path into its growing
 * prefixes.
 */
#include "common/fs/PathRules.h"

namespace fd {

PathStyle PathStyle::native() {
#ifdef Q_OS_WIN
  return windows();
#else
  // With no drive letters here, isDrivePath takes any path that starts with one "/" but not two.
  return {u'/', false};
#endif
}

QString withTrailingSeparator(const QString& path, PathStyle style) {
  return path.endsWith(style.separator) ? path : path + style.separator;
}

QString tidyPath(const QString& path, PathStyle style) {
  QString out = withTrailingSeparator(path, style);
  const QString doubled = QString(2, style.separator);
  if (out.endsWith(doubled)) {
    out.chop(1);
  }
  return out;
}

QString tidyStoragePath(const QString& path, PathStyle style) {
  // A path of 3 characters or fewer skips the first step, but tidyPath still adds a separator, so
  // "C:" becomes "C:\".
  return tidyPath(path.size() > 3 ? withTrailingSeparator(path, style) : path, style);
}

bool isNetworkPath(const QString& path, PathStyle style) {
  return path.startsWith(QString(2, style.separator));
}

bool isDrivePath(const QString& path, PathStyle style) {
  if (style.driveLetters) {
    // Exactly one colon makes a drive path, so "C:\a" counts as one and "\\srv\a" does not.
    return path.count(u':') == 1;
  }
  return path.startsWith(style.separator) && !isNetworkPath(path, style);
}

bool acceptableRootPair(const QString& a, const QString& b, PathStyle style) {
  return (isDrivePath(a, style) && isDrivePath(b, style)) ||
         (isNetworkPath(a, style) && isNetworkPath(b, style));
}

QStringList folderLevels(const QString& path, PathStyle style) {
  const QChar sep = style.separator;
  const QString full = withTrailingSeparator(path, style);
  QStringList levels;

  // The prefix: "\\server\" for a network path, else up to the first separator.
  qsizetype prefixEnd = 0;
  if (isNetworkPath(full, style)) {
    // The search starts at index 2, past the leading pair, so "\\srv\sh\" gives the prefix
    // "\\srv\".
    prefixEnd = full.indexOf(sep, 2);
  } else {
    prefixEnd = full.indexOf(sep);
  }
  if (prefixEnd < 0) {
    return levels;
  }
  QString level = full.left(prefixEnd + 1);
  // Empty parts are skipped, so "C:\a\\b" still yields only "C:\a" and "C:\a\b".
  const QStringList components = full.mid(prefixEnd + 1).split(sep, Qt::SkipEmptyParts);
  for (const QString& component : components) {
    level += component;
    levels.append(level);
    level += sep;
  }
  return levels;
}

}  // namespace fd
