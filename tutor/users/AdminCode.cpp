/*
 * Hashes an administrator code entry and compares it with the hash stored in the settings file in
 * the program folder. When no usable hash is stored, it compares with the hash of the built-in
 * default code. Upper-casing the entry before hashing, and comparing lower-case hex, makes the
 * check ignore letter case.
 */
#include "tutor/users/AdminCode.h"

#include <QCryptographicHash>

// Only the narrow-character interface is used, so SimpleIni needs no converter library; the
// Debian header keeps its template bodies behind SI_IMPLEMENTATION.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include "common/fs/FileIo.h"
#include "common/fs/FileLookup.h"
#include "common/fs/PathRules.h"

namespace fd {

QString adminCodeHash(const QString& code) {
  return QString::fromLatin1(
      QCryptographicHash::hash(code.toUpper().toUtf8(), QCryptographicHash::Sha256).toHex());
}

// A missing file, unparsable data, a missing key or a blank value all lead to the default code's
// hash. A stored value is trimmed and lower-cased so it matches adminCodeHash's output.
QString storedAdminCodeHash(const QString& programFolder) {
  const QString path =
      resolveEntry(withTrailingSeparator(programFolder), QString::fromLatin1(kAdminSettingsFile));
  if (const std::optional<QByteArray> bytes = readWholeFile(path)) {
    CSimpleIniA ini;
    // LoadData returns a negative error code on failure, and then the default applies.
    if (ini.LoadData(bytes->constData(), size_t(bytes->size())) >= 0) {
      const char* value = ini.GetValue("Adgang", "Kode", nullptr);
      const QString hash = value ? QString::fromLatin1(value).trimmed() : QString();
      if (!hash.isEmpty()) {
        return hash.toLower();
      }
    }
  }
  return adminCodeHash(QString::fromLatin1(kDefaultAdminCode));
}

bool acceptsAdminCode(const QString& entry, const QString& programFolder) {
  // The file is read again on every call, so a changed setting takes effect at the next entry.
  return adminCodeHash(entry) == storedAdminCodeHash(programFolder);
}

}  // namespace fd
