// The main configuration file TASTO.INI: read, judged as the start checks judge it, and written
// back as Setup writes it.
#include "common/config/TastoConfig.h"
#include "fuzz/FuzzSupport.h"

using fd::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // parseConfig returns a TastoConfig for any input, so there is no failed parse to stop at.
  const fd::TastoConfig config = fd::parseConfig(fd::fuzz::inputBytes(data, size));
  (void)config.statisticsFolder();
  (void)config.top20Folder();
  const QString path = QStringLiteral("/fuzz/TASTO.INI");
  (void)fd::rootProblem(config, fd::RootLine::Statistics, path);
  (void)fd::rootProblem(config, fd::RootLine::Top20, path);

  // Only the two roots and the two creation switches are written back, so these four values are
  // all that the save is checked for.
  const fd::TastoConfig again = fd::parseConfig(
      fd::formatConfig(config.statisticsRoot, config.top20Root, config.classCreationAllowed(),
                       config.pupilCreationAllowed()));
  // The raw roots are compared, not the folders built from them, so the text itself must survive
  // formatting.
  require(again.statisticsRoot == config.statisticsRoot && again.top20Root == config.top20Root,
          "the storage roots survive a save");
  require(again.classCreationAllowed() == config.classCreationAllowed() &&
              again.pupilCreationAllowed() == config.pupilCreationAllowed(),
          "the creation switches survive a save");
  return 0;
}
