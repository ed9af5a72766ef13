// The game's word list "Tumle.txt": one word a line, read once at start into a table of 1250
// slots; lines that break the rules are reported and still used.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace fd {
class Prompter;
}

namespace fd::game {

inline constexpr char kWordListName[] = "Tumle.txt";

class WordTable {
 public:
  static constexpr int kCapacity = 1250;
  static constexpr int kMaxWordLength = 8;

  WordTable() = default;
  // The words in order; for tests and the benchmark.
  explicit WordTable(const QStringList& words);

  // Reads the lines of a word list. Each line with a space or more than 8 characters gets its
  // message; a line is stored cut to 8 characters. More lines than the table holds are
  // reported once and the extra lines dropped.
  static WordTable fromBytes(const QByteArray& bytes, const QString& fileName, Prompter& prompter);

  // The list "Tumle.txt" of `folder` (ending with a separator), found in any letter case.
  // A missing list is reported and the program ends (endProgram()).
  static WordTable load(const QString& folder, Prompter& prompter);

  // The word of slot 1..kCapacity; an empty word beyond the words read, so a game that uses up
  // the table goes on with empty words.
  QString word(int slot) const;

  // Lines read, also those beyond the table.
  int lineCount() const { return lines_; }
  // Slot 0 of the table: the line count as text of at most 8 characters.
  QString countText() const { return QString::number(lines_).left(kMaxWordLength); }

 private:
  QStringList words_;  // slot 1 at index 0
  int lines_ = 0;
};

}  // namespace fd::game
