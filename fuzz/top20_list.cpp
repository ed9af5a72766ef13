// Top-20 list files ("Top20.dat", "Tumle20.dat", "Bane20-N.dat" and their ".tom" templates):
// decoded, written back, and a score entered into them the tutor's way and the game's way.
#include "common/top20/Top20Entry.h"
#include "common/top20/Top20List.h"
#include "fuzz/FuzzSupport.h"

#include <cstring>

using fd::fuzz::require;

namespace {

void enterScore(fd::Top20List list, fd::Top20Variant variant, const QString& name,
                const QString& className, qint32 score) {
  (void)fd::enterScoreInList(list, variant, name, className, score);
  require(fd::decodeTop20List(fd::encodeTop20List(list)).has_value(),
          "a list with a score entered is written so that it reads again");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<fd::Top20List> list = fd::decodeTop20List(fd::fuzz::inputBytes(data, size));
  if (!list) {
    return 0;
  }
  require(fd::decodeTop20List(fd::encodeTop20List(*list)) == list,
          "a list read is written back as it was read");

  // The score comes from the input's last bytes, so every size of score is tried.
  qint32 score = 0;
  std::memcpy(&score, data + size - sizeof score, sizeof score);
  for (const auto variant : {fd::Top20Variant::Tutor, fd::Top20Variant::Game}) {
    enterScore(*list, variant, QStringLiteral("Ny Elev"), QStringLiteral("7a"), score);
    if (!list->entries.isEmpty()) {
      const fd::Top20Record& last = list->entries.constLast();
      enterScore(*list, variant, last.name, last.className, score);
    }
  }
  return 0;
}
