#include "common/config/AdminCode.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

#include "common/config/IniFile.h"
#include "common/fs/FileLookup.h"
#include "common/fs/PathRules.h"

namespace fd {
namespace {

constexpr char kScheme[] = "pbkdf2-sha256";
constexpr int kKeyLength = 32;

// PBKDF2 with HMAC-SHA256 (RFC 8018), one block: the key is exactly one hash long.
QByteArray pbkdf2(const QByteArray& password, const QByteArray& salt, int iterations) {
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

QByteArray codeBytes(const QString& code) {
  return code.toUpper().toUtf8();
}

// Both hashes compared in full, so the time taken says nothing about where they differ.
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

std::optional<QString> storedHash(const QString& path) {
  const std::optional<IniFile> ini = IniFile::load(path);
  if (!ini) {
    return std::nullopt;
  }
  const QString hash =
      ini->value(QString::fromLatin1(kAdminCodeSection), QString::fromLatin1(kAdminCodeKey))
          .value_or(QString())
          .trimmed();
  if (hash.isEmpty()) {
    return std::nullopt;
  }
  return hash;
}

}  // namespace

QString adminSettingsPath(const QString& programFolder) {
  return resolveEntry(withTrailingSeparator(programFolder),
                      QString::fromLatin1(kAdminSettingsFile));
}

QString makeAdminCodeHash(const QString& code, int iterations) {
  QByteArray salt(16, '\0');
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
  const QByteArray key = pbkdf2(codeBytes(code), salt, iterations);
  return QStringLiteral("%1$%2$%3$%4")
      .arg(QString::fromLatin1(kScheme), QString::number(iterations),
           QString::fromLatin1(salt.toHex()), QString::fromLatin1(key.toHex()));
}

bool matchesAdminCodeHash(const QString& entry, const QString& storedHash) {
  const QStringList parts = storedHash.trimmed().split(u'$');
  if (parts.size() != 4 || parts[0].compare(QLatin1String(kScheme), Qt::CaseInsensitive) != 0) {
    return false;
  }
  bool ok = false;
  const int iterations = parts[1].toInt(&ok);
  // An absurd count would hang the dialog; a tiny one would make the hash worthless.
  if (!ok || iterations < 1000 || iterations > 10'000'000) {
    return false;
  }
  const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
  const QByteArray key = QByteArray::fromHex(parts[3].toLatin1());
  if (salt.isEmpty() || key.size() != kKeyLength) {
    return false;
  }
  return sameBytes(pbkdf2(codeBytes(entry), salt, iterations), key);
}

AdminCodeCheck checkAdminCode(const QString& entry, const QString& programFolder) {
  const QString path = adminSettingsPath(programFolder);
  if (!QFileInfo::exists(path)) {
    return entry.toUpper() == QLatin1String(kDefaultAdminCode) ? AdminCodeCheck::Accepted
                                                               : AdminCodeCheck::Refused;
  }
  const std::optional<QString> hash = storedHash(path);
  if (!hash) {
    return AdminCodeCheck::SettingsUnusable;
  }
  return matchesAdminCodeHash(entry, *hash) ? AdminCodeCheck::Accepted : AdminCodeCheck::Refused;
}

QString adminSettingsUnusableMessage(const QString& programFolder) {
  return QStringLiteral(
             "Administratorkoden kan ikke kontrolleres: filen %1 kan ikke læses, eller den "
             "mangler linjen Kode i afsnittet [Adgang].\n"
             "Bed skolens IT-ansvarlige om at sætte koden igen.")
      .arg(QDir::toNativeSeparators(adminSettingsPath(programFolder)));
}

bool setAdminCode(const QString& programFolder, const QString& code, QString* error) {
  const QString path = adminSettingsPath(programFolder);
  IniFile ini;
  if (QFileInfo::exists(path)) {
    std::optional<IniFile> loaded = IniFile::load(path);
    if (!loaded) {
      if (error) {
        *error = QStringLiteral("Filen %1 kan ikke læses").arg(QDir::toNativeSeparators(path));
      }
      return false;
    }
    ini = std::move(*loaded);
  }
  ini.setValue(QString::fromLatin1(kAdminCodeSection), QString::fromLatin1(kAdminCodeKey),
               makeAdminCodeHash(code));
  return ini.save(path, error);
}

}  // namespace fd
