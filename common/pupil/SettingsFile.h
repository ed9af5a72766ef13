// The pupil's settings file ("$"): 14 text lines read by position.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "common/platform/Colours.h"

namespace fd {

enum class SoundChoice { Normal, Windows, None };
enum class ScreenSwitch { No, Yes, FirstRun };

// The values a settings file holds. Defaults are those of a new pupil.
struct PupilSettings {
  ColourRef topColour = 0xFF0000;  // clBlue
  ColourRef bottomColour = 0x000000;
  bool plainBackground = false;
  int hastRod = 40;  // characters per minute
  int hastGul = 60;
  int fejlRod = 30;  // tenths of a percent
  int fejlGul = 20;
  bool showKeyboard = true;
  SoundChoice sound = SoundChoice::Normal;
  bool flashKeys = true;
  bool oneLine = false;
};

// What a read settings file says. Lines that the reader compares and does not recognise leave
// their setting unchanged (std::nullopt); missing lines read as empty.
struct SettingsRead {
  std::optional<ColourRef> topColour;
  std::optional<ColourRef> bottomColour;
  std::optional<bool> plainBackground;
  std::optional<int> hastRod, hastGul, fejlRod, fejlGul;  // std::nullopt: not a whole number
  bool showKeyboard = false;
  std::optional<SoundChoice> sound;
  bool flashKeys = false;
  QByteArray scrambledPassword;  // the first 12 characters of line 11
  ScreenSwitch screen = ScreenSwitch::No;
  bool oneLine = false;

  // Lines 4 to 7 must hold whole numbers, else the file has the wrong format.
  bool thresholdsValid() const;
  QString password() const;
};

SettingsRead parseSettings(const QByteArray& bytes);

// The file as a settings save writes it; `screen` is written as "Yes" or "No".
QByteArray formatSettings(const PupilSettings& settings, const QString& password,
                          ScreenSwitch screen);

// The file of a new pupil (also "SetResu=FirstRun" and a missing settings file); the screen
// answer is "Yes", "No" or empty.
QByteArray formatDefaultSettings(const QString& password, const QString& screenAnswer);

// The file the teacher's tool writes for a new pupil and on a password change: the defaults with
// the class's four thresholds and one-field choice from `classValues` (its other values are not
// used), and "SetResu=FirstRun" so the tutor asks its first-run question.
QByteArray formatClassDefaultSettings(const QString& password, const PupilSettings& classValues);

QString formatErrorMessage(const QString& settingsPath);

}  // namespace fd
