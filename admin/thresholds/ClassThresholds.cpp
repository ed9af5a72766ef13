/*
 * Keeps one section per class in the program folder's settings file, with four integer keys, and
 * colours a speed or an error percentage against those values. Reads load the file and fall back
 * to the struct's defaults. Every change loads the file through openForChange, edits sections in
 * memory and stores it through saveChanged, so all other sections travel along unchanged. Nothing
 * is cached: each call works out the path again and reopens the file.
 */
#include "admin/thresholds/ClassThresholds.h"

#include <QDir>
#include <QFileInfo>

#include "common/config/AdminCode.h"
#include "common/config/IniFile.h"
#include "common/fs/FileIo.h"
#include "common/text/TextLines.h"

namespace fd::admin {
namespace {

const QString kHastRod = QStringLiteral("HastRod");
const QString kHastGul = QStringLiteral("HastGul");
const QString kFejlRod = QStringLiteral("FejlRod");
const QString kFejlGul = QStringLiteral("FejlGul");

// Each missing key falls back on its own, so a section holding only HastRod=50 reads as 50, 60,
// 30, 20.
ClassThresholds valuesOf(const IniFile& ini, const QString& section) {
  const ClassThresholds defaults;
  return {ini.intValue(section, kHastRod, defaults.hastRod),
          ini.intValue(section, kHastGul, defaults.hastGul),
          ini.intValue(section, kFejlRod, defaults.fejlRod),
          ini.intValue(section, kFejlGul, defaults.fejlGul)};
}

// All four keys are written every time, as decimal text, so a section written here always carries
// a full set.
void putValues(IniFile& ini, const QString& section, const ClassThresholds& values) {
  ini.setValue(section, kHastRod, QString::number(values.hastRod));
  ini.setValue(section, kHastGul, QString::number(values.hastGul));
  ini.setValue(section, kFejlRod, QString::number(values.fejlRod));
  ini.setValue(section, kFejlGul, QString::number(values.fejlGul));
}

// The error pointer may be null when a caller only needs the bool result.
void setError(QString* error, const QString& text) {
  if (error) {
    *error = text;
  }
}

// The file as it stands, or a new one that keeps the default administrator code in force.
std::optional<IniFile> openForChange(const QString& path, QString* error) {
  if (!QFileInfo::exists(path)) {
    IniFile created;
    created.setValue(QString::fromLatin1(kAdminCodeSection), QString::fromLatin1(kAdminCodeKey),
                     makeAdminCodeHash(QString::fromLatin1(kDefaultAdminCode)));
    return created;
  }
  std::optional<IniFile> loaded = IniFile::load(path);
  // An existing file that cannot be loaded gives nullopt, so no caller goes on to write over it.
  if (!loaded) {
    setError(error, QStringLiteral("Filen %1 kan ikke læses, så den er ikke ændret.")
                        .arg(QDir::toNativeSeparators(path)));
  }
  return loaded;
}

bool saveChanged(const IniFile& ini, const QString& path, QString* error) {
  QString reason;
  if (ini.save(path, &reason)) {
    return true;
  }
  // The reason, when there is one, goes on its own line in parentheses after the sentence naming
  // the file.
  QString text = QStringLiteral("Filen %1 kunne ikke skrives.").arg(QDir::toNativeSeparators(path));
  if (!reason.isEmpty()) {
    text += QStringLiteral("\n(") + reason + u')';
  }
  setError(error, text);
  return false;
}

}  // namespace

ResultColour speedColour(double speed, const ClassThresholds& limits) {
  // With the defaults 40 and 60: 39.5 is red, 40 is yellow, 59.9 is yellow and 60 is green. The
  // comparisons are strict, so each limit belongs to the better colour.
  if (speed < limits.hastRod) {
    return ResultColour::Red;
  }
  return speed < limits.hastGul ? ResultColour::Yellow : ResultColour::Green;
}

ResultColour errorColour(double errorPercent, const ClassThresholds& limits) {
  // The stored tenths become percent here: the defaults 30 and 20 give 3.0 % and 2.0 %. So 3.1 is
  // red, 3.0 is yellow, 2.1 is yellow and 2.0 is green.
  if (errorPercent > limits.fejlRodPercent()) {
    return ResultColour::Red;
  }
  return errorPercent > limits.fejlGulPercent() ? ResultColour::Yellow : ResultColour::Green;
}

ThresholdsFile::ThresholdsFile(QString programFolder) : folder_(std::move(programFolder)) {}

QString ThresholdsFile::path() const {
  // Worked out again on every call rather than stored, so a file created after construction is
  // still found.
  return adminSettingsPath(folder_);
}

bool ThresholdsFile::exists() const {
  return QFileInfo::exists(path());
}

ClassThresholdsRead ThresholdsFile::read(const QString& className) const {
  const std::optional<IniFile> ini = IniFile::load(path());
  // A missing or unloadable file gives default values with hasSection false.
  if (!ini) {
    return {};
  }
  // hasSection tells a class with stored values apart from one showing defaults, since both can
  // give the same numbers.
  return {valuesOf(*ini, className), ini->hasSection(className)};
}

bool ThresholdsFile::write(const QString& className, const ClassThresholds& values,
                           QString* error) const {
  const QString file = path();
  std::optional<IniFile> ini = openForChange(file, error);
  // openForChange has already filled in the error text.
  if (!ini) {
    return false;
  }
  putValues(*ini, className, values);
  return saveChanged(*ini, file, error);
}

bool ThresholdsFile::erase(const QString& className, QString* error) const {
  const QString file = path();
  // Checked first so that erasing from a missing file does not create one holding only the
  // administrator code.
  if (!QFileInfo::exists(file)) {
    return true;
  }
  std::optional<IniFile> ini = openForChange(file, error);
  if (!ini) {
    return false;
  }
  // False means there was no such section; the file is then left as it is, not even rewritten.
  if (!ini->removeSection(className)) {
    return true;
  }
  return saveChanged(*ini, file, error);
}

bool ThresholdsFile::rename(const QString& oldClass, const QString& newClass,
                            QString* error) const {
  const QString file = path();
  // A missing file is created here, holding the administrator code and the new class's section
  // filled with default values.
  std::optional<IniFile> ini = openForChange(file, error);
  if (!ini) {
    return false;
  }
  // Read before any removal, because the section removed next may be the old one under another
  // spelling.
  const ClassThresholds values = valuesOf(*ini, oldClass);
  const QString newSection = newClass.toUpper();
  // A section of the new name in another spelling would keep that spelling and any stray keys.
  ini->removeSection(newSection);
  putValues(*ini, newSection, values);
  // When the two names match apart from letter case, the section just written stands for the same
  // class, so it is not removed.
  if (oldClass.compare(newSection, Qt::CaseInsensitive) != 0) {
    ini->removeSection(oldClass);
  }
  return saveChanged(*ini, file, error);
}

std::optional<QStringList> ThresholdsFile::lines() const {
  // Taken as raw bytes with an upper size bound and split into lines, so the text is the file as
  // stored, not as IniFile parses it.
  const std::optional<QByteArray> bytes = readWholeFile(path(), kMaxIniFileBytes);
  if (!bytes) {
    return std::nullopt;
  }
  return decodeLines(splitLines(*bytes));
}

}  // namespace fd::admin
