// The main configuration file TASTO.INI: the two storage roots and the two creation switches.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace fd {

inline constexpr char kConfigFileName[] = "TASTO.INI";

// Four lines "STATISTIK=", "HIGHSCORE=", "MAKECLASS=", "MAKENAMES="; a reader skips exactly
// 10 characters of each line and never looks at the key.
struct TastoConfig {
  QString statisticsRoot;  // as written in the file
  QString top20Root;
  QString makeClass;  // raw switch values
  QString makeNames;

  // An empty value counts as YES; otherwise YES in any letter case.
  bool classCreationAllowed() const;
  bool pupilCreationAllowed() const;

  // The roots with a trailing separator, as the class folders are appended to them.
  QString statisticsFolder() const;
  QString top20Folder() const;
};

// Lines missing from the file leave their values empty.
TastoConfig parseConfig(const QByteArray& bytes);
QByteArray formatConfig(const QString& statisticsRoot, const QString& top20Root,
                        bool classCreationAllowed, bool pupilCreationAllowed);

// std::nullopt when the file does not exist or cannot be read.
std::optional<TastoConfig> readConfig(const QString& path);
bool writeConfig(const QString& path, const QString& statisticsRoot, const QString& top20Root,
                 bool classCreationAllowed, bool pupilCreationAllowed, QString* error = nullptr);

}  // namespace fd
