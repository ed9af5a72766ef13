#include "common/pupil/SettingsFile.h"

#include "common/pupil/Password.h"
#include "common/text/Cp1252.h"
#include "common/text/TextLines.h"

namespace fd {
namespace {

// value() drops this many bytes, the length of keys such as "FarvTop=" and "HastRod="; lines
// compared whole do not use it.
constexpr int kKeyLength = 8;
constexpr int kPasswordField = 12;
const QByteArray kWarningLine = encodeCp1252(u"Advarsel: Lav ikke ændringer i denne fil");

// Narrows the 64-bit result with a plain cast; std::nullopt when the text is not a whole number,
// which thresholdsValid then rejects.
std::optional<int> wholeNumber(const QString& text) {
  const std::optional<qint64> n = parseWholeNumber(text);
  return n ? std::optional<int>(int(*n)) : std::nullopt;
}

QByteArray yesNo(bool b) {
  return b ? "Yes" : "No";
}

// None shares the "No" text with any other value, matching the "Sound=No" line that parseSettings
// reads back as None.
QByteArray soundText(SoundChoice s) {
  switch (s) {
    case SoundChoice::Normal:
      return "Normal";
    case SoundChoice::Windows:
      return "Windows";
    case SoundChoice::None:
      break;
  }
  return "No";
}

}  // namespace

// A single line among 4 to 7 that is not a whole number makes the whole file invalid.
bool SettingsRead::thresholdsValid() const {
  return hastRod && hastGul && fejlRod && fejlGul;
}

QString SettingsRead::password() const {
  return descramblePassword(scrambledPassword);
}

SettingsRead parseSettings(const QByteArray& bytes) {
  const QList<QByteArray> lines = splitLines(bytes);
  auto line = [&lines](int number) {
    return number <= lines.size() ? lines.at(number - 1) : QByteArray();
  };
  // "HastRod=45" gives mid(8) = "45", decoded from Windows-1252.
  auto value = [&line](int number) { return decodeCp1252(line(number).mid(kKeyLength)); };

  SettingsRead r;
  r.topColour = parseColour(value(1));
  r.bottomColour = parseColour(value(2));
  // The comparison is exact, so a different case or a trailing space leaves plainBackground as
  // std::nullopt.
  if (line(3) == "FarvTyp=btNormal") {
    r.plainBackground = true;
  } else if (line(3) == "FarvTyp=btBlend") {
    r.plainBackground = false;
  }
  r.hastRod = wholeNumber(value(4));
  r.hastGul = wholeNumber(value(5));
  r.fejlRod = wholeNumber(value(6));
  r.fejlGul = wholeNumber(value(7));
  // Only the exact "Yes" line gives true; anything else, or a missing line, gives false.
  r.showKeyboard = line(8) == "VisTast=Yes";
  if (line(9) == "Sound=Normal") {
    r.sound = SoundChoice::Normal;
  } else if (line(9) == "Sound=Windows") {
    r.sound = SoundChoice::Windows;
  } else if (line(9) == "Sound=No") {
    r.sound = SoundChoice::None;
  }
  r.flashKeys = line(10) == "AktTast=Yes";
  // The password stays as raw bytes here; password() descrambles it when asked.
  r.scrambledPassword = line(11).left(kPasswordField);
  // "SetResu=No" and any unknown text leave screen at its No default.
  if (line(12) == "SetResu=Yes") {
    r.screen = ScreenSwitch::Yes;
  } else if (line(12) == "SetResu=FirstRun") {
    r.screen = ScreenSwitch::FirstRun;
  }
  r.oneLine = line(13) == "OneLine=Yes";
  return r;
}

// The line order must match the numbers parseSettings reads: moving one line shifts every later
// setting.
QByteArray formatSettings(const PupilSettings& s, const QString& password, ScreenSwitch screen) {
  return joinLines({
      "FarvTop=" + encodeCp1252(colourText(s.topColour)),
      "FarvBun=" + encodeCp1252(colourText(s.bottomColour)),
      s.plainBackground ? "FarvTyp=btNormal" : "FarvTyp=btBlend",
      "HastRod=" + QByteArray::number(s.hastRod),
      "HastGul=" + QByteArray::number(s.hastGul),
      "FejlRod=" + QByteArray::number(s.fejlRod),
      "FejlGul=" + QByteArray::number(s.fejlGul),
      "VisTast=" + yesNo(s.showKeyboard),
      "Sound=" + soundText(s.sound),
      "AktTast=" + yesNo(s.flashKeys),
      scramblePassword(password),
      "SetResu=" + yesNo(screen == ScreenSwitch::Yes),
      "OneLine=" + yesNo(s.oneLine),
      kWarningLine,
  });
}

namespace {

// The lines of a settings file with the defaults of a new pupil.
QByteArray defaultSettingsFile(const QString& password, const PupilSettings& values,
                               const QByteArray& screenValue) {
  // Colours, background, keyboard, sound and flash are fixed texts. Only the four thresholds and
  // oneLine come from `values`, and screenValue is written exactly as given.
  return joinLines({
      "FarvTop=ClBlue",
      "FarvBun=ClBlack",
      "FarvTyp=btBlend",
      "HastRod=" + QByteArray::number(values.hastRod),
      "HastGul=" + QByteArray::number(values.hastGul),
      "FejlRod=" + QByteArray::number(values.fejlRod),
      "FejlGul=" + QByteArray::number(values.fejlGul),
      "VisTast=Yes",
      "Sound=Normal",
      "AktTast=Yes",
      scramblePassword(password),
      "SetResu=" + screenValue,
      "OneLine=" + yesNo(values.oneLine),
      kWarningLine,
  });
}

}  // namespace

QByteArray formatDefaultSettings(const QString& password, const QString& screenAnswer) {
  // PupilSettings{} supplies thresholds 40, 60, 30 and 20 and oneLine false. An empty answer
  // writes "SetResu=", which parseSettings reads as No.
  return defaultSettingsFile(password, PupilSettings{}, encodeCp1252(screenAnswer));
}

QByteArray formatClassDefaultSettings(const QString& password, const PupilSettings& classValues) {
  // parseSettings reads this text back as ScreenSwitch::FirstRun.
  return defaultSettingsFile(password, classValues, "FirstRun");
}

QString formatErrorMessage(const QString& settingsPath) {
  return QStringLiteral("Filen %1 har et forkert format").arg(settingsPath);
}

}  // namespace fd
