// TastoTools.ini in the program folder: the class thresholds and the administrator code, read
// from the file as the teacher's tool and the tutor read them.
#include "admin/thresholds/ClassThresholds.h"
#include "common/config/AdminCode.h"
#include "common/config/IniFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = fd::fuzz::inputBytes(data, size);
  fd::fuzz::writeScratchFile(QString::fromLatin1(fd::kAdminSettingsFile), bytes);
  const QString folder = fd::fuzz::scratchFolder();

  const fd::admin::ThresholdsFile thresholds(folder);
  (void)thresholds.lines();
  (void)thresholds.read(QStringLiteral("7A"));
  if (const std::optional<fd::IniFile> ini = fd::IniFile::parse(bytes)) {
    for (const QString& section : ini->sections()) {
      (void)thresholds.read(section);
    }
  }

  (void)fd::checkAdminCode(QString::fromLatin1(fd::kDefaultAdminCode), folder);
  return 0;
}
