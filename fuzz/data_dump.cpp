// fingerdans-data, the IT person's look into any data file: the first input byte chooses the
// file's name (and so how it is read), the rest is the file; the dump must render as JSON.
#include <QJsonDocument>

#include <iterator>

#include "fuzz/FuzzSupport.h"
#include "tools/fingerdans-data/DataDump.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  static const QString names[] = {QStringLiteral("ELEV£7A.Fjl"), QStringLiteral("ELEV#7A.Fjl"),
                                  QStringLiteral("ELEV§7A.Fjl"), QStringLiteral("ELEV&7A.Fjl"),
                                  QStringLiteral("ELEV@7A.Fjl"), QStringLiteral("ELEV$7A.Fjl"),
                                  QStringLiteral("Top20.dat"),   QStringLiteral("TASTO.INI")};
  const QString& name = names[data[0] % std::size(names)];
  fd::fuzz::writeScratchFile(name, fd::fuzz::inputBytes(data + 1, size - 1));
  const fd::DataDump dump = fd::dumpDataFile(fd::fuzz::scratchFolder() + name);
  fd::fuzz::require(dump.json.isEmpty() != dump.error.isEmpty(),
                    "a dump is either a JSON object or a sentence saying why not");
  (void)QJsonDocument(dump.json).toJson();
  return 0;
}
