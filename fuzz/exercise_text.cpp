// Exercise texts (OevelseA.Txt, OevelseB.Txt, Korrekt.Txt) and the line files under them:
// Windows-1252 decoding, line splitting and the 500 slots of a text store.
#include "common/text/Cp1252.h"
#include "common/text/TextLines.h"
#include "fuzz/FuzzSupport.h"
#include "tutor/exercises/TextStore.h"

using fd::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = fd::fuzz::inputBytes(data, size);

  // Any bytes must decode to characters that encode back to those same bytes, so every byte value,
  // including any that Windows-1252 leaves unassigned, needs a reversible character.
  const QString text = fd::decodeCp1252(bytes);
  require(fd::isCp1252(text) && fd::encodeCp1252(text) == bytes,
          "Windows-1252 decoding is undone by encoding");

  const QList<QByteArray> lines = fd::splitLines(bytes);
  for (const QByteArray& line : lines) {
    require(!line.contains('\r') && !line.contains('\n'), "no line keeps a line end");
  }
  // joinLines must write line ends that splitLines takes off again without adding or losing a
  // line.
  require(fd::splitLines(fd::joinLines(lines)) == lines, "joined lines split into the same lines");
  require(fd::encodeLines(fd::decodeLines(lines)) == lines,
          "decoded lines encode to the same bytes");

  fd::TextStore store;
  store.load(bytes);
  // The bound kSlots + 1 reaches past the last slot, so line() must also answer for slots the
  // store does not hold.
  for (int slot = 0; slot <= fd::TextStore::kSlots + 1; ++slot) {
    require(store.line(slot).size() <= fd::TextStore::kLineLength,
            "no exercise line is longer than the field");
  }
  return 0;
}
