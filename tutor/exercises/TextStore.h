// TextStore: the 500 line slots of one exercise text file, read from Windows-1252 CR LF text.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>

namespace fd {

class TextStore {
 public:
  static constexpr int kSlots = 500;
  static constexpr int kLineLength = 80;

  // Slot 1..500; any other number reads as an empty line, so running past the texts is harmless.
  QString line(int slot) const;
  // The text is cut to 80 characters.
  void setLine(int slot, const QString& text);

  // Line k of the file goes into slot k, cut to its first 80 characters. Slots the file does not
  // reach keep what they held; lines beyond slot 500 are ignored.
  void load(const QByteArray& fileBytes);
  // False when the file cannot be read; the store is then unchanged and `problem` (when given)
  // says why, naming the file.
  bool loadFile(const QString& path, QString* problem = nullptr);

 private:
  std::array<QString, kSlots> slots_;
};

}  // namespace fd
