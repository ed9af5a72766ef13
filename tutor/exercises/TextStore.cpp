// Reading exercise text files into their line slots.
#include "tutor/exercises/TextStore.h"

#include "common/fs/FileIo.h"
#include "common/text/Cp1252.h"
#include "common/text/TextLines.h"

#include <algorithm>

namespace fd {

QString TextStore::line(int slot) const {
  if (slot < 1 || slot > kSlots) {
    return {};
  }
  return slots_[slot - 1];
}

void TextStore::setLine(int slot, const QString& text) {
  if (slot >= 1 && slot <= kSlots) {
    slots_[slot - 1] = text.left(kLineLength);
  }
}

void TextStore::load(const QByteArray& fileBytes) {
  const QList<QByteArray> lines = splitLines(fileBytes);
  const int count = std::min<qsizetype>(lines.size(), kSlots);
  for (int i = 0; i < count; ++i) {
    // Windows-1252 has one byte per character, so the cut can be made before decoding.
    slots_[i] = decodeCp1252(lines[i].left(kLineLength));
  }
}

bool TextStore::loadFile(const QString& path, QString* problem) {
  const std::optional<QByteArray> bytes = readWholeFile(path, kMaxTextFileBytes, problem);
  if (!bytes) {
    return false;
  }
  load(*bytes);
  return true;
}

}  // namespace fd
