// INI files in general (TastoTools.ini, Proeve.ini): parsed, changed and written back; a save
// keeps what it did not change.
#include "common/config/IniFile.h"
#include "fuzz/FuzzSupport.h"

using fd::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::optional<fd::IniFile> ini = fd::IniFile::parse(fd::fuzz::inputBytes(data, size));
  if (!ini) {
    return 0;
  }
  const QStringList sections = ini->sections();
  for (const QString& section : sections) {
    require(ini->hasSection(section), "every section listed is found");
    (void)ini->intValue(section, QStringLiteral("HastRod"), 40);
    (void)ini->value(section, QStringLiteral("Kode"));
  }

  const QByteArray saved = ini->toBytes();
  std::optional<fd::IniFile> reread = fd::IniFile::parse(saved);
  require(reread.has_value(), "a saved file parses again");
  // The nameless section ("[]", or the keys before the first section) is saved at the top
  // without a heading; every named one keeps its place.
  const auto named = [](QStringList list) {
    list.removeAll(QString());
    return list;
  };
  require(named(reread->sections()) == named(sections), "a save keeps the sections in order");

  // A change lands and stays through a save, next to whatever the file held.
  const QString section = sections.isEmpty() ? QStringLiteral("Adgang") : sections.constFirst();
  ini->setValue(section, QStringLiteral("Kode"), QStringLiteral("pbkdf2-sha256$1000$00$11"));
  std::optional<fd::IniFile> changed = fd::IniFile::parse(ini->toBytes());
  require(changed.has_value() && changed->value(section, QStringLiteral("Kode")) ==
                                     QStringLiteral("pbkdf2-sha256$1000$00$11"),
          "a value set is read back after a save");
  if (sections.size() > 1) {
    require(ini->removeSection(sections.constLast()), "a listed section can be removed");
  }
  return 0;
}
