#include "common/config/AdminCode.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

#include <array>

#include "common/config/IniFile.h"
#include "common/fs/FileLookup.h"
#include "common/fs/PathRules.h"
#include "common/text/Cp1252.h"

namespace fd {
namespace {

constexpr char kScheme[] = "pbkdf2-sha256";
constexpr int kKeyLength = 32;
constexpr int kSaltWords = 4;  // 16 bytes
// An absurd count would hang the dialog; a tiny one would make the hash worthless.
constexpr int kMinIterations = 1000;
constexpr int kMaxIterations = 10'000'000;

struct StoredHash {
  int iterations = 0;
  QByteArray salt;
  QByteArray key;
};

std::optional<StoredHash> parseHash(const QString& text) {
  const QStringList parts = text.trimmed().split(u'$');
  if (parts.size() != 4 || parts[0].compare(QLatin1String(kScheme), Qt::CaseInsensitive) != 0) {
    return std::nullopt;
  }
  StoredHash hash;
  bool ok = false;
  hash.iterations = parts[1].toInt(&ok);
  if (!ok || hash.iterations < kMinIterations || hash.iterations > kMaxIterations) {
    return std::nullopt;
  }
  // fromHex skips what is not a hex digit, so the texts are checked first.
  static const QRegularExpression hex(QStringLiteral("^(?:[0-9a-fA-F]{2})+$"));
  if (!hex.match(parts[2]).hasMatch() || !hex.match(parts[3]).hasMatch()) {
    return std::nullopt;
  }
  hash.salt = QByteArray::fromHex(parts[2].toLatin1());
  hash.key = QByteArray::fromHex(parts[3].toLatin1());
  if (hash.key.size() != kKeyLength) {
    return std::nullopt;
  }
  return hash;
}

QByteArray codeBytes(const QString& code) {
  return code.toUpper().toUtf8();
}

// Both keys compared in full, so the time taken says nothing about where they differ.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) {
    return false;
  }
  char difference = 0;
  for (qsizetype i = 0; i < a.size(); ++i) {
    difference = char(difference | (a[i] ^ b[i]));
  }
  return difference == 0;
}

bool matches(const QString& entry, const StoredHash& hash) {
  return sameBytes(pbkdf2Sha256(codeBytes(entry), hash.salt, hash.iterations), hash.key);
}

// A link that leads nowhere counts as a file that cannot be read, not as no file at all: only a
// settings file that is truly absent lets the default code in.
bool settingsFileExists(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

// An older version kept a bare SHA-256 of the upper-case code: 64 hex digits and nothing else.
std::optional<QByteArray> parseUnsaltedHash(const QString& text) {
  static const QRegularExpression sha256(QStringLiteral("^[0-9a-fA-F]{64}$"));
  const QString trimmed = text.trimmed();
  if (!sha256.match(trimmed).hasMatch()) {
    return std::nullopt;
  }
  return QByteArray::fromHex(trimmed.toLatin1());
}

std::optional<QString> storedCodeText(const QString& path) {
  const std::optional<IniFile> ini = IniFile::load(path);
  if (!ini) {
    return std::nullopt;
  }
  return ini->value(QString::fromLatin1(kAdminCodeSection), QString::fromLatin1(kAdminCodeKey));
}

QString nativePath(const QString& path) {
  return QDir::toNativeSeparators(path);
}

}  // namespace

QString adminSettingsPath(const QString& programFolder) {
  return resolveEntry(withTrailingSeparator(programFolder),
                      QString::fromLatin1(kAdminSettingsFile));
}

// One block of RFC 8018's PBKDF2: the key is exactly one hash long.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations) {
  QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
  mac.addData(salt);
  mac.addData(QByteArray::fromHex("00000001"));
  QByteArray u = mac.result();
  QByteArray key = u;
  for (int i = 1; i < iterations; ++i) {
    mac.reset();
    mac.addData(u);
    u = mac.result();
    for (int j = 0; j < kKeyLength; ++j) {
      key[j] = char(key[j] ^ u[j]);
    }
  }
  return key;
}

QString makeAdminCodeHash(const QString& code, int iterations) {
  std::array<quint32, kSaltWords> words{};
  QRandomGenerator::system()->fillRange(words.data(), words.size());
  const QByteArray salt(reinterpret_cast<const char*>(words.data()), qsizetype(sizeof words));
  const QByteArray key = pbkdf2Sha256(codeBytes(code), salt, iterations);
  return QStringLiteral("%1$%2$%3$%4")
      .arg(QString::fromLatin1(kScheme), QString::number(iterations),
           QString::fromLatin1(salt.toHex()), QString::fromLatin1(key.toHex()));
}

bool matchesAdminCodeHash(const QString& entry, const QString& storedHash) {
  const std::optional<StoredHash> hash = parseHash(storedHash);
  return hash && matches(entry, *hash);
}

AdminCodeCheck checkAdminCode(const QString& entry, const QString& programFolder) {
  const QString path = adminSettingsPath(programFolder);
  if (!settingsFileExists(path)) {
    return entry.toUpper() == QLatin1String(kDefaultAdminCode) ? AdminCodeCheck::Accepted
                                                               : AdminCodeCheck::Refused;
  }
  const std::optional<QString> text = storedCodeText(path);
  if (!text) {
    return AdminCodeCheck::SettingsUnusable;
  }
  if (const std::optional<StoredHash> hash = parseHash(*text)) {
    return matches(entry, *hash) ? AdminCodeCheck::Accepted : AdminCodeCheck::Refused;
  }
  const std::optional<QByteArray> unsalted = parseUnsaltedHash(*text);
  if (!unsalted) {
    return AdminCodeCheck::SettingsUnusable;
  }
  if (!sameBytes(QCryptographicHash::hash(codeBytes(entry), QCryptographicHash::Sha256),
                 *unsalted)) {
    return AdminCodeCheck::Refused;
  }
  // The right code in the old form: it is kept from now on as a salted hash. Should the file
  // not be writable, the code still opens this time and the old form stays for the next try.
  setAdminCode(programFolder, entry);
  return AdminCodeCheck::Accepted;
}

QString adminSettingsUnusableMessage(const QString& programFolder) {
  return QStringLiteral(
             "Administratorkoden kan ikke kontrolleres: filen %1 kan ikke læses, eller linjen "
             "Kode i afsnittet [Adgang] mangler eller er ugyldig.\n"
             "Bed skolens IT-ansvarlige om at sætte koden igen med fingerdans-data admin-code.")
      .arg(nativePath(adminSettingsPath(programFolder)));
}

std::optional<QString> adminCodeProblem(const QString& code) {
  if (code.trimmed().isEmpty()) {
    return QStringLiteral("Administratorkoden må ikke være blank");
  }
  if (const std::optional<QString> c = firstUnstorableCharacter(code)) {
    return QStringLiteral("Administratorkoden må ikke indeholde %1 - vælg et andet tegn")
        .arg(describeCharacter(*c));
  }
  if (code.size() > kAdminCodeMaxLength) {
    return QStringLiteral("Administratorkoden må højst være på %1 tegn").arg(kAdminCodeMaxLength);
  }
  return std::nullopt;
}

bool setAdminCode(const QString& programFolder, const QString& code, QString* error) {
  const auto fail = [error](const QString& reason) {
    if (error) {
      *error = reason;
    }
    return false;
  };
  if (const std::optional<QString> problem = adminCodeProblem(code)) {
    return fail(*problem);
  }
  const QString path = adminSettingsPath(programFolder);
  IniFile ini;
  if (settingsFileExists(path)) {
    std::optional<IniFile> loaded = IniFile::load(path);
    if (!loaded) {
      return fail(QStringLiteral("Filen %1 kan ikke læses").arg(nativePath(path)));
    }
    ini = std::move(*loaded);
  }
  ini.setValue(QString::fromLatin1(kAdminCodeSection), QString::fromLatin1(kAdminCodeKey),
               makeAdminCodeHash(code));
  QString reason;
  if (!ini.save(path, &reason)) {
    return fail(QStringLiteral("Filen %1 kan ikke skrives: %2").arg(nativePath(path), reason));
  }
  return true;
}

}  // namespace fd
