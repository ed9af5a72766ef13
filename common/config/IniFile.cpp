#include "common/config/IniFile.h"

// Only the narrow-character interface is used, so SimpleIni needs no converter library; the
// Debian header keeps its template bodies behind SI_IMPLEMENTATION.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <QFileInfo>

#include <list>
#include <string>

#include "common/fs/FileIo.h"
#include "common/text/Cp1252.h"

namespace fd {
namespace {

// Section and key names match as Windows matches them, without regard to letter case for every
// letter of Windows-1252 ("[7Æ]" is "[7æ]"); SimpleIni's own comparison folds only A to Z.
struct Cp1252NoCase {
  static unsigned char fold(char c) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) {
      return static_cast<unsigned char>(b + 0x20);
    }
    switch (b) {
      case 0x8A:  // Š
      case 0x8C:  // Œ
      case 0x8E:  // Ž
        return static_cast<unsigned char>(b + 0x10);
      case 0x9F:  // Ÿ
        return 0xFF;
      default:
        return b;
    }
  }
  bool operator()(const char* left, const char* right) const {
    for (; *left && *right; ++left, ++right) {
      if (fold(*left) != fold(*right)) {
        return fold(*left) < fold(*right);
      }
    }
    return *right != 0;
  }
};

using Ini = CSimpleIniTempl<char, Cp1252NoCase, SI_ConvertA<char>>;

}  // namespace

struct IniFile::Data {
  // Case-insensitive section and key names, single values, comments kept.
  Ini ini{false, false, false};
  // "key=value" as the other programs write it.
  Data() { ini.SetSpaces(false); }
};

namespace {

constexpr qint64 kMaxIniFileSize = 1 << 20;

std::string bytesOf(const QString& text) {
  return encodeCp1252(text).toStdString();
}

// A line that opens a section name without closing it ("[7B") is skipped by SimpleIni, but it
// leaves the name it began behind for the keys that follow, running over the line ends
// ("7B\r\nHastRod"); a save then writes that name across several lines. Made a comment, the
// line is skipped as it should be, its keys stay with the section before (as Windows reads
// them), and a save keeps the line for the teacher to see. Lines end where SimpleIni ends them:
// at CR, LF or a zero byte.
QByteArray withoutBrokenSectionLines(const QByteArray& bytes) {
  QByteArray text;
  text.reserve(bytes.size());
  // SimpleIni reads past a UTF-8 byte order mark before the first line.
  const QByteArray byteOrderMark("\xEF\xBB\xBF");
  const qsizetype markSize = bytes.startsWith(byteOrderMark) ? byteOrderMark.size() : 0;
  text.append(bytes.first(markSize));
  qsizetype start = markSize;
  while (start < bytes.size()) {
    qsizetype end = start;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n' && bytes[end] != '\0') {
      ++end;
    }
    const QByteArrayView line = QByteArrayView(bytes).sliced(start, end - start);
    const QByteArrayView opening = line.trimmed();
    if (opening.startsWith('[') && !opening.contains(']')) {
      text.append(';');
    }
    text.append(line);
    if (end < bytes.size()) {
      text.append(bytes[end]);
    }
    start = end + 1;
  }
  return text;
}

}  // namespace

IniFile::IniFile() : d_(std::make_unique<Data>()) {}
IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

std::optional<IniFile> IniFile::parse(const QByteArray& bytes) {
  IniFile file;
  const QByteArray text = withoutBrokenSectionLines(bytes);
  if (file.d_->ini.LoadData(text.constData(), size_t(text.size())) < 0) {
    return std::nullopt;
  }
  return file;
}

std::optional<IniFile> IniFile::load(const QString& path) {
  // A settings file is a few kilobytes; anything else in its place is not one.
  const QFileInfo info(path);
  if (!info.isFile() || info.size() > kMaxIniFileSize) {
    return std::nullopt;
  }
  const std::optional<QByteArray> bytes = readWholeFile(path, kMaxIniFileBytes);
  if (!bytes) {
    return std::nullopt;
  }
  return parse(*bytes);
}

bool IniFile::hasSection(const QString& section) const {
  return d_->ini.GetSection(bytesOf(section).c_str()) != nullptr;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const {
  const char* text = d_->ini.GetValue(bytesOf(section).c_str(), bytesOf(key).c_str(), nullptr);
  if (!text) {
    return std::nullopt;
  }
  return decodeCp1252(QByteArrayView(text));
}

int IniFile::intValue(const QString& section, const QString& key, int fallback) const {
  bool ok = false;
  const int number = value(section, key).value_or(QString()).trimmed().toInt(&ok);
  return ok ? number : fallback;
}

QStringList IniFile::sections() const {
  Ini::TNamesDepend names;
  d_->ini.GetAllSections(names);
  names.sort(Ini::Entry::LoadOrder());
  QStringList result;
  for (const Ini::Entry& entry : names) {
    result.append(decodeCp1252(QByteArrayView(entry.pItem)));
  }
  return result;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
  d_->ini.SetValue(bytesOf(section).c_str(), bytesOf(key).c_str(), bytesOf(value).c_str());
}

bool IniFile::removeSection(const QString& section) {
  return d_->ini.Delete(bytesOf(section).c_str(), nullptr);
}

QByteArray IniFile::toBytes() const {
  std::string text;
  d_->ini.Save(text);
  // SimpleIni writes the platform's line end; the settings files keep Windows' CR LF.
  QByteArray bytes = QByteArray::fromStdString(text);
  bytes.replace("\r\n", "\n");
  bytes.replace("\n", "\r\n");
  // One blank line between sections is enough for the teacher who reads the file.
  while (bytes.contains("\r\n\r\n\r\n")) {
    bytes.replace("\r\n\r\n\r\n", "\r\n\r\n");
  }
  return bytes;
}

bool IniFile::save(const QString& path, QString* error) const {
  // Every account's tutor reads TastoTools.ini in the program folder (the access code), whoever
  // wrote it last; it holds no pupil's data.
  return writeFileAtomically(path, toBytes(), error, FileAccess::Everyone);
}

}  // namespace fd
