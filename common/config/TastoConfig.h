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

// std::nullopt when the file does not exist or cannot be read (also when it is a folder, a pipe
// or anything else that is no plain file, or far too big); `problem`, when given, then says why
// in a sentence that names the file.
std::optional<TastoConfig> readConfig(const QString& path, QString* problem = nullptr);

// The two lines that name a storage root.
enum class RootLine { Statistics, Top20 };

// Why the root on `line` cannot be used, in a sentence that names the file at `configPath` and
// the line; empty when it can. A root must be a whole path (a drive or network path, as the
// storage dialogs accept them) to a folder or to nothing yet: an empty line would put the
// folders into the root of the file system, a relative one wherever the program was started.
QString rootProblem(const TastoConfig& config, RootLine line, const QString& configPath);

// What a pupil who meets a configuration problem is told to do, after the problem.
inline constexpr char16_t kConfigAdvice[] =
    u"Bed din lærer om hjælp: programmet Setup kan skrive filen igen.";
bool writeConfig(const QString& path, const QString& statisticsRoot, const QString& top20Root,
                 bool classCreationAllowed, bool pupilCreationAllowed, QString* error = nullptr);

}  // namespace fd
