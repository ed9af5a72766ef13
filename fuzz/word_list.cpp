// The game's word list Tumle.txt: every line read, reported when it breaks the rules, and the
// table played through to its end.
#include "common/prompts/ScriptedPrompter.h"
#include "fuzz/FuzzSupport.h"
#include "game/WordTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fd::ScriptedPrompter prompter;
  const fd::game::WordTable table = fd::game::WordTable::fromBytes(
      fd::fuzz::inputBytes(data, size), QString::fromLatin1(fd::game::kWordListName), prompter);
  (void)table.countText();
  for (int slot = 0; slot <= fd::game::WordTable::kCapacity + 1; ++slot) {
    fd::fuzz::require(table.word(slot).size() <= fd::game::WordTable::kMaxWordLength,
                      "no word is longer than the game can show");
  }
  return 0;
}
