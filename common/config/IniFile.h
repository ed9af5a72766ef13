// INI-style settings files (TastoTools.ini, Proeve.ini): Windows-1252 text with sections and
// key=value lines. Section and key names match without regard to letter case, and a save keeps
// every section, key and comment that the program did not change.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace fd {

class IniFile {
 public:
  IniFile();
  ~IniFile();
  IniFile(IniFile&&) noexcept;
  IniFile& operator=(IniFile&&) noexcept;

  // std::nullopt when the bytes are not an INI text.
  static std::optional<IniFile> parse(const QByteArray& bytes);
  // std::nullopt when the file cannot be read or parsed; a missing file too (see `exists`).
  static std::optional<IniFile> load(const QString& path);

  bool hasSection(const QString& section) const;
  std::optional<QString> value(const QString& section, const QString& key) const;
  // The value as a whole number; `fallback` when missing or not a number.
  int intValue(const QString& section, const QString& key, int fallback) const;
  QStringList sections() const;

  void setValue(const QString& section, const QString& key, const QString& value);
  // False when there was no such section.
  bool removeSection(const QString& section);

  // The file's text, CR LF line ends.
  QByteArray toBytes() const;
  // Written atomically: the old file or the new one, never a torn one; readable by every
  // account.
  bool save(const QString& path, QString* error = nullptr) const;

 private:
  struct Data;
  std::unique_ptr<Data> d_;
};

}  // namespace fd
