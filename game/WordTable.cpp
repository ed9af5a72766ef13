/*
 * Builds the game's word table from a file or from a list. load finds the list in any letter case,
 * reads it under a size limit and passes the bytes to fromBytes, which decodes the lines, reports
 * each faulty line by number and stores at most kCapacity words cut to kMaxWordLength. word() maps
 * slot numbers from 1 onto the stored words.
 */
#include "game/WordTable.h"

#include "common/fs/FileIo.h"
#include "common/fs/FileLookup.h"
#include "common/prompts/Prompter.h"
#include "common/text/TextLines.h"
#include "game/GameTexts.h"

namespace fd::game {

// lines_ counts every given word, even those past kCapacity, as fromBytes does.
WordTable::WordTable(const QStringList& words) : lines_(int(words.size())) {
  for (const QString& w : words) {
    if (words_.size() < kCapacity) {
      words_.append(w.left(kMaxWordLength));
    }
  }
}

WordTable WordTable::fromBytes(const QByteArray& bytes, const QString& fileName,
                               Prompter& prompter) {
  const QStringList lines = decodeLines(splitLines(bytes));
  WordTable table;
  for (int i = 0; i < lines.size(); ++i) {
    const QString& line = lines.at(i);
    const QString number = QString::number(i + 1);
    if (line.contains(u' ')) {
      prompter.message(
          QStringLiteral("Linie nr. ") + number + QStringLiteral(" indeholder mellemrum."),
          gameTitle());
    }
    if (line.size() > kMaxWordLength) {
      prompter.message(QStringLiteral("Linie nr. ") + number + QStringLiteral(" er for lang."),
                       gameTitle());
    }
    // Lines past the capacity are still checked and reported; only storing stops. With 1300 lines,
    // all 1300 are checked, 1250 stored, lines_ is 1300 and one extra message follows.
    if (i < kCapacity) {
      table.words_.append(line.left(kMaxWordLength));
    }
  }
  table.lines_ = int(lines.size());
  // A full table of 1250 words is what the list is made for; only lines that do not fit are
  // worth a word.
  if (table.lines_ > kCapacity) {
    prompter.message(QStringLiteral("Der er for mange linier i tekstfilen ") + fileName,
                     gameTitle());
  }
  return table;
}

WordTable WordTable::load(const QString& folder, Prompter& prompter) {
  const QString name = QString::fromLatin1(kWordListName);
  const std::optional<QByteArray> bytes =
      fileExistsAnyCase(folder, name) ? readWholeFile(resolveEntry(folder, name), kMaxTextFileBytes)
                                      : std::nullopt;
  // A list that is not found and one whose read fails end here with the same message.
  if (!bytes) {
    prompter.message(QStringLiteral(" Filen %1 findes ikke.").arg(name), QStringLiteral(" Fejl "));
    endProgram(1);
  }
  return fromBytes(*bytes, name, prompter);
}

QString WordTable::word(int slot) const {
  // Slot 0, negatives and slots past the stored words give an empty word; with 3 words, slot 3 is
  // the third and slot 4 is empty.
  return slot >= 1 && slot <= words_.size() ? words_.at(slot - 1) : QString();
}

}  // namespace fd::game
