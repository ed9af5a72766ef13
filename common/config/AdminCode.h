// The administrator's access code: a setting, not a constant in the programs. TastoTools.ini in
// the program folder keeps a salted, slow hash of it under [Adgang] Kode; only when that file does
// not exist does the school's default code apply. Both the tutor and TastoTools check it here.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace fd {

inline constexpr char kDefaultAdminCode[] = "TASTEBORDSKUNST";
inline constexpr char kAdminSettingsFile[] = "TastoTools.ini";
inline constexpr char kAdminCodeSection[] = "Adgang";
inline constexpr char kAdminCodeKey[] = "Kode";
// The tutor's administrator field takes no more, so a longer code could never be typed there.
inline constexpr int kAdminCodeMaxLength = 20;

// The settings file of the program folder, in whatever letter case it exists.
QString adminSettingsPath(const QString& programFolder);

// PBKDF2 with HMAC-SHA256, a key of one hash length (32 bytes).
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations);

// "pbkdf2-sha256$<iterations>$<salt, hex>$<key, hex>" of the upper-case code in UTF-8, with a
// fresh random salt on every call.
QString makeAdminCodeHash(const QString& code, int iterations = 60000);

// Whether `entry` (any letter case) is the code behind `storedHash`; false for a hash that is
// not of the form above.
bool matchesAdminCodeHash(const QString& entry, const QString& storedHash);

enum class AdminCodeCheck {
  Accepted,
  Refused,
  // The settings file exists but cannot be read, or holds no usable [Adgang] Kode (missing, or
  // neither a hash of the form above nor the bare SHA-256 of an older version): access is
  // refused whatever was typed, and the user is told which file to look at.
  SettingsUnusable,
};

// A right code stored in the older bare SHA-256 form is rewritten in the salted form above.
AdminCodeCheck checkAdminCode(const QString& entry, const QString& programFolder);

// The message for AdminCodeCheck::SettingsUnusable, naming the file.
QString adminSettingsUnusableMessage(const QString& programFolder);

// Why `code` cannot become the access code, or std::nullopt: it is blank, longer than the tutor's
// field, or holds a character outside Windows-1252 (refused here as in every other stored text).
std::optional<QString> adminCodeProblem(const QString& code);

// Sets the code in the settings file, keeping every other section and key. False with a reason
// when the code has a problem (above) or the file cannot be read or written.
bool setAdminCode(const QString& programFolder, const QString& code, QString* error = nullptr);

}  // namespace fd
