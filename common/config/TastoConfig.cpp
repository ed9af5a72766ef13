/*
 * Reads, checks and writes TASTO.INI, a fixed four-line file whose values are found by their
 * position, not by their key. parseConfig and formatConfig turn bytes into values and back in
 * Windows-1252. readConfig and writeConfig add the file access around them. rootProblem checks one
 * root of a parsed configuration before it is used.
 */
#include "common/config/TastoConfig.h"

#include <QDir>
#include <QFileInfo>

#include "common/fs/FileIo.h"
#include "common/fs/PathRules.h"
#include "common/text/Cp1252.h"
#include "common/text/TextLines.h"

namespace fd {
namespace {

// The length of each key with its equals sign: "STATISTIK=", "HIGHSCORE=", "MAKECLASS=" and
// "MAKENAMES=" all have ten characters.
constexpr int kKeyLength = 10;

// An empty value allows, and so does "yes" in any letter case. "NO", "Y" or "1" forbid.
bool switchAllows(const QString& value) {
  return value.isEmpty() || value.toUpper() == u"YES";
}

QString folderOf(const QString& root) {
  // An empty root stays empty instead of becoming a lone separator, the root of the file system.
  return root.isEmpty() ? root : withTrailingSeparator(root);
}

}  // namespace

bool TastoConfig::classCreationAllowed() const {
  return switchAllows(makeClass);
}
bool TastoConfig::pupilCreationAllowed() const {
  return switchAllows(makeNames);
}
QString TastoConfig::statisticsFolder() const {
  return folderOf(statisticsRoot);
}
QString TastoConfig::top20Folder() const {
  return folderOf(top20Root);
}

TastoConfig parseConfig(const QByteArray& bytes) {
  const QList<QByteArray> lines = splitLines(bytes);
  auto value = [&lines](int index) {
    return index < lines.size() ? decodeCp1252(lines.at(index).mid(kKeyLength)) : QString();
  };
  return {value(0), value(1), value(2), value(3)};
}

QByteArray formatConfig(const QString& statisticsRoot, const QString& top20Root,
                        bool classCreationAllowed, bool pupilCreationAllowed) {
  const auto yesNo = [](bool b) { return QByteArray(b ? "YES" : "NO"); };
  return joinLines(
      {"STATISTIK=" + encodeCp1252(statisticsRoot), "HIGHSCORE=" + encodeCp1252(top20Root),
       "MAKECLASS=" + yesNo(classCreationAllowed), "MAKENAMES=" + yesNo(pupilCreationAllowed)});
}

std::optional<TastoConfig> readConfig(const QString& path, QString* problem) {
  QString why;
  // A folder is checked first so that its message says what was found, instead of readWholeFile's
  // general refusal of anything that is no plain file.
  if (QFileInfo(path).isDir()) {
    // A folder is what a person most likely put there by hand: it is named for what it is.
    why = QStringLiteral("Filen %1 kan ikke læses: det er en mappe og ikke en fil.")
              .arg(QDir::toNativeSeparators(path));
  } else if (const std::optional<QByteArray> bytes = readWholeFile(path, kMaxIniFileBytes, &why)) {
    return parseConfig(*bytes);
  }
  // problem is written only on failure; after a successful read it keeps whatever the caller had
  // put there.
  if (problem) {
    *problem = why;
  }
  return std::nullopt;
}

QString rootProblem(const TastoConfig& config, RootLine line, const QString& configPath) {
  const bool statistics = line == RootLine::Statistics;
  const QString root = statistics ? config.statisticsRoot : config.top20Root;
  const QString key = statistics ? QStringLiteral("STATISTIK=") : QStringLiteral("HIGHSCORE=");
  const QString file = QDir::toNativeSeparators(configPath);
  if (root.isEmpty()) {
    return QStringLiteral("I filen %1 står der ingen mappe i linjen %2").arg(file, key);
  }
  QString why;
  // A path that is neither a drive path nor a network path is refused before the file system is
  // asked. A folder that does not exist yet passes, since it can still be made.
  if (!isDrivePath(root) && !isNetworkPath(root)) {
    why = QStringLiteral("Det er ikke en hel sti til en mappe.");
  } else if (const QFileInfo info(root); info.exists() && !info.isDir()) {
    why = QStringLiteral("Det er ikke en mappe.");
  } else {
    return {};
  }
  // The line's key and the root as written appear in the first line of the message, and the reason
  // follows on a line of its own.
  return QStringLiteral("I filen %1 står der \"%2\" i linjen %3\n%4").arg(file, root, key, why);
}

bool writeConfig(const QString& path, const QString& statisticsRoot, const QString& top20Root,
                 bool classCreationAllowed, bool pupilCreationAllowed, QString* error) {
  // Every pupil's program reads it, whoever ran the setup; it names two folders and nothing more.
  return writeFileAtomically(
      path, formatConfig(statisticsRoot, top20Root, classCreationAllowed, pupilCreationAllowed),
      error, FileAccess::Everyone);
}

}  // namespace fd
