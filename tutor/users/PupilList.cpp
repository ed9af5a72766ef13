/*
 * Lists a class's pupils from their statistics file names, which join name and class with '£'. It
 * also builds the lines for the pupil list and for the administrator's password list. File names
 * without '£' are skipped, so entryOfFile always finds the marker.
 */
#include "tutor/users/PupilList.h"

#include <algorithm>

#include "common/fs/FileIo.h"
#include "common/fs/FileLookup.h"
#include "common/fs/PathRules.h"
#include "common/pupil/SettingsFile.h"
#include "tutor/users/StartChecks.h"

namespace fd {
namespace {

constexpr int kExtensionLength = 4;  // ".fjl"

// "Anna£7A.Fjl" -> Anna, 7A.
PupilListEntry entryOfFile(const QString& fileName) {
  const qsizetype marker = fileName.indexOf(u'£');
  // Traced: in "Anna£7A.Fjl" the marker is at 4, so left(4) gives "Anna", and mid(5) gives
  // "7A.Fjl", which chopped(4) turns into "7A".
  return {fileName.left(marker), fileName.mid(marker + 1).chopped(kExtensionLength)};
}

}  // namespace

QString PupilListEntry::line() const {
  return name + QString::fromLatin1(kPupilListSeparator) + className;
}

QList<PupilListEntry> pupilList(const QString& classFolder) {
  QStringList files = filesWithSuffix(classFolder, QStringLiteral("fjl"));
  // QString sorting compares UTF-16 values case-sensitively, so names starting with a capital come
  // before lower-case ones.
  std::sort(files.begin(), files.end());
  QList<PupilListEntry> out;
  for (const QString& file : files) {
    if (file.contains(u'£')) {
      out.append(entryOfFile(file));
    }
  }
  return out;
}

// A line without the separator gives the whole line as the name and an empty class.
PupilListEntry parsePupilListLine(const QString& line) {
  const QString separator = QString::fromLatin1(kPupilListSeparator);
  const qsizetype at = line.indexOf(separator);
  if (at < 0) {
    return {line, QString()};
  }
  // Example: for "Anna  ---->  7A" the separator is at 4, and mid(4 + 9) gives "7A".
  return {line.left(at), line.mid(at + separator.size())};
}

QStringList passwordListLines(const QString& folder) {
  const QString base = withTrailingSeparator(folder);
  QStringList entries = oldVersionEntries(base);
  std::sort(entries.begin(), entries.end());
  QStringList out;
  for (const QString& entry : entries) {
    if (!entry.contains(u'£')) {
      continue;
    }
    const PupilListEntry pupil = entryOfFile(entry);
    QString line = pupil.name + u' ' + pupil.className + QStringLiteral(" --> ");
    // The settings file has the same name and class as the entry, joined by '$' instead of '£' and
    // with ".FJL".
    const QString settingsName = pupil.name + u'$' + pupil.className + QStringLiteral(".FJL");
    // The file is looked up in any letter case and read up to kMaxSettingsFileBytes. A missing or
    // unreadable file leaves the line ending in " --> ".
    if (fileExistsAnyCase(base, settingsName)) {
      if (const auto bytes =
              readWholeFile(resolveEntry(base, settingsName), kMaxSettingsFileBytes)) {
        line += parseSettings(*bytes).password();
      }
    }
    out.append(line);
  }
  return out;
}

}  // namespace fd
