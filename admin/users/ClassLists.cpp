/*
 * Reads the statistics folder for the list tabs: class names from its subfolders, and each class's
 * pupils from the "£" files of its folder, with passwords taken from each pupil's settings file.
 * It also turns pupil and class counts into label texts. The functions share no state and read the
 * disk afresh on each call. A settings file that cannot be read makes readPupils give up on the
 * whole class, and offerAutoRepair is the answer to that.
 */
#include "admin/users/ClassLists.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "admin/AdminTexts.h"
#include "common/fs/FileIo.h"
#include "common/fs/FileLookup.h"
#include "common/fs/PathRules.h"
#include "common/prompts/Prompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"

namespace fd::admin {
namespace {

// The suffix passed to filesWithSuffix, without its dot; the four characters cut off in readPupils
// are this suffix with the dot.
const QString kFileSuffix = QStringLiteral("fjl");

}  // namespace

QString PupilEntry::passwordLine() const {
  // The two literals leave a double space before the arrow: "ANNA" with password "x" gives "ANNA:
  // --> x", and pupilNameOfLine takes "ANNA" back from that line.
  return name + QStringLiteral(": ") + QStringLiteral(" --> ") +
         password.value_or(QStringLiteral("FEJL i PASSWORD"));
}

QString pupilNameOfLine(const QString& line) {
  return line.section(u':', 0, 0);
}

QStringList classNames(const QString& statisticsFolder) {
  QStringList names;
  for (const QString& name :
       QDir(statisticsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
    names.append(name.toUpper());
  }
  // Names are upper-cased before sorting and dropping duplicates, so folders "7a" and "7A" give
  // one entry "7A"; std::unique only removes neighbours, and sorting makes equal names neighbours.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::optional<QList<PupilEntry>> readPupils(const QString& classFolder) {
  QList<PupilEntry> pupils;
  for (const QString& fileName : filesWithSuffix(classFolder, kFileSuffix)) {
    // A file without "£" is skipped. For "ANNA£7A.fjl" (11 characters, "£" at 4) the name is
    // "ANNA" and the class part is mid(5, 11 − 4 − 1 − 4 = 2), which is "7A".
    const qsizetype marker = fileName.indexOf(u'£');
    if (marker < 0) {
      continue;
    }
    PupilEntry entry;
    entry.name = fileName.left(marker);
    entry.classPart = fileName.mid(marker + 1, fileName.size() - marker - 1 - 4);
    const PupilFiles files(classFolder, entry.name, entry.classPart);
    const QFileInfo settings(files.path(PupilFile::Settings));
    // A missing settings file leaves password empty, so passwordLine shows the error text. An
    // existing one that is not a file, is too large or cannot be read fails the whole class
    // instead of skipping the pupil.
    if (settings.exists()) {
      if (!settings.isFile() || settings.size() > kMaxSettingsFileBytes) {
        return std::nullopt;
      }
      const std::optional<QByteArray> bytes =
          readWholeFile(settings.filePath(), kMaxSettingsFileBytes);
      if (!bytes) {
        return std::nullopt;
      }
      entry.password = parseSettings(*bytes).password();
    }
    pupils.append(entry);
  }
  return pupils;
}

int pupilCountFromFiles(int files) {
  if (files <= 0) {
    return 0;
  }
  // Six files per pupil, rounded down, but never zero once any file exists: 5 files give 1 and 13
  // give 2.
  return files < 6 ? 1 : files / 6;
}

int countAllPupils(const QString& statisticsFolder) {
  int files = 0;
  for (const QString& folder :
       QDir(statisticsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
    // Only files directly inside each class folder are counted, and their suffix is compared
    // without regard to case.
    QDirIterator it(withTrailingSeparator(statisticsFolder) + folder, QDir::Files);
    while (it.hasNext()) {
      it.next();
      if (it.fileName().endsWith(u".fjl", Qt::CaseInsensitive)) {
        ++files;
      }
    }
  }
  return pupilCountFromFiles(files);
}

QString pupilsInClassText(int count, const QString& classPart) {
  if (count == 0) {
    return QStringLiteral("   Ingen brugere i denne klasse ");
  }
  return QStringLiteral("I alt ") + QString::number(count) +
         (count == 1 ? QStringLiteral(" bruger i klassen ")
                     : QStringLiteral(" brugere i klassen ")) +
         classPart;
}

QString allPupilsText(int count) {
  return QStringLiteral("Antal brugere i alle klasserne = ") + QString::number(count);
}

QString classCountText(int count) {
  return QStringLiteral("Antal klasser = ") + QString::number(count);
}

void offerAutoRepair(const QString& classFolder, Prompter& prompter) {
  const QString title = QString::fromUtf16(kAdminTitle);
  prompter.message(QStringLiteral("Der er en fejl i statistikkerne..."), title,
                   PromptIcon::Warning);
  if (prompter.question(QStringLiteral("Skal der forsøges autoreparation?"),
                        QStringLiteral("Reparer fejlen?"), {PromptButton::Yes, PromptButton::No},
                        PromptButton::Yes) != PromptButton::Yes) {
    endProgram(1);
  }
  prompter.message(QStringLiteral("Fejlen søges repareret -  Klik for at fortsætte......."), title,
                   PromptIcon::Information);
  for (const QString& name : filesWithSuffix(classFolder, kFileSuffix)) {
    const QString path = withTrailingSeparator(classFolder) + name;
    const QFileInfo info(path);
    // Only plain files, not links, get owner read and write added to the permissions they already
    // have.
    if (!info.isSymLink() && info.isFile()) {
      QFile::setPermissions(path, info.permissions() | QFile::ReadOwner | QFile::WriteOwner);
    }
  }
  prompter.message(QStringLiteral("Autoreparationen er nu færdig....."), title,
                   PromptIcon::Information);
  prompter.message(QStringLiteral("Skift til et andet faneblad.............."), title,
                   PromptIcon::Information);
}

}  // namespace fd::admin
