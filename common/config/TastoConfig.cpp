#include "common/config/TastoConfig.h"

#include "common/fs/FileIo.h"
#include "common/fs/PathRules.h"
#include "common/text/Cp1252.h"
#include "common/text/TextLines.h"

namespace fd {
namespace {

constexpr int kKeyLength = 10;

bool switchAllows(const QString& value) {
  return value.isEmpty() || value.toUpper() == u"YES";
}

QString folderOf(const QString& root) {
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

std::optional<TastoConfig> readConfig(const QString& path) {
  const std::optional<QByteArray> bytes = readWholeFile(path);
  if (!bytes) {
    return std::nullopt;
  }
  return parseConfig(*bytes);
}

bool writeConfig(const QString& path, const QString& statisticsRoot, const QString& top20Root,
                 bool classCreationAllowed, bool pupilCreationAllowed, QString* error) {
  return writeFileAtomically(
      path, formatConfig(statisticsRoot, top20Root, classCreationAllowed, pupilCreationAllowed),
      error);
}

}  // namespace fd
