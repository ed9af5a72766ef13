// PersonalSettings: the rules of the pupil's settings tab without its widgets: applying the
// settings file at sign-in, the suggested threshold sets, the order check of the four threshold
// fields, the threshold set in use, saving, and the settings file of a new pupil.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <array>
#include <functional>

#include "common/platform/Colours.h"
#include "common/pupil/SettingsFile.h"

namespace fd {

class Prompter;
class PupilFiles;

// The threshold set in use: speeds in characters per minute, error limits in tenths of a
// percent as the settings file keeps them (30 is 3.0 %).
struct ThresholdSet {
  int hastRod = 40;
  int hastGul = 60;
  int fejlRod = 30;
  int fejlGul = 20;

  double fejlRodPercent() const { return fejlRod / 10.0; }
  double fejlGulPercent() const { return fejlGul / 10.0; }
  friend bool operator==(const ThresholdSet&, const ThresholdSet&) = default;
};

// The four threshold fields, in the order the tab shows them.
enum class Spin { HastGroen, HastGul, FejlGroen, FejlGul };

struct SpinRange {
  int minimum;
  int maximum;
  int start;
};
SpinRange spinRange(Spin spin);

inline constexpr char16_t kSavedText[] =
    u"Visse ændringer træder først i kraft næste gang, programmet startes.";
inline constexpr char16_t kFileMissingText[] = u" Ini-fil findes ikke ";
inline constexpr char16_t kFileMissingCaption[] = u" Filen slettet siden opstart ";

// What the tab's controls show; the values a fresh tab starts with.
struct SettingsControls {
  ColourRef topColour = 0xFF0000;  // clBlue
  ColourRef bottomColour = 0x000000;
  bool plainBackground = false;  // ChBoxDefaultFarve " Ingen farve"
  bool showKeyboard = true;      // ChBoxTastatur
  bool flashKeys = true;         // ChBoxAktiverTast
  SoundChoice sound = SoundChoice::Normal;
  bool startIn1024x768 = false;                 // RgVideo: "Ja" / "Nej"
  bool oneLine = false;                         // RgOneLine: "1 stk." / "2 stk."
  std::array<int, 4> spins = {60, 40, 20, 30};  // indexed by Spin
  int suggestion = -1;                          // RgForeslaaVaerdi item, -1 none

  int spin(Spin s) const { return spins[std::size_t(s)]; }
  friend bool operator==(const SettingsControls&, const SettingsControls&) = default;
};

class PersonalSettings {
 public:
  enum class SaveResult { Saved, FileMissing, WriteFailed };
  // Asked when a new pupil's file is written on a screen that is not 1024 x 768: true for "Ja".
  using ResolutionQuestion = std::function<bool()>;

  const SettingsControls& controls() const { return controls_; }
  const ThresholdSet& thresholds() const { return thresholds_; }
  // Background type from settings line 3, for the main window after sign-in (true: plain).
  bool backgroundTypePlain() const { return backgroundPlain_; }
  // One-field mode as the last save switched it.
  bool oneField() const { return oneField_; }
  // The answer of the resolution question: "Yes", "No" or empty before it was ever asked.
  const QString& screenAnswer() const { return screenAnswer_; }
  // A suggestion was just chosen: the order check of the threshold fields is off.
  bool suggestionJustChosen() const { return suggestionMark_; }

  // The pupil's changes of the controls.
  void setTopColour(ColourRef colour) { controls_.topColour = colour; }
  void setBottomColour(ColourRef colour) { controls_.bottomColour = colour; }
  void setPlainBackground(bool plain) { controls_.plainBackground = plain; }
  void setShowKeyboard(bool show) { controls_.showKeyboard = show; }
  void setFlashKeys(bool flash) { controls_.flashKeys = flash; }
  void setSound(SoundChoice sound) { controls_.sound = sound; }
  void setStartIn1024x768(bool yes) { controls_.startIn1024x768 = yes; }
  void setOneLine(bool one) { controls_.oneLine = one; }

  // A typed or stepped value: kept within the field's range, then checked against its partner
  // unless a suggestion was just chosen (a correction is checked in turn, as any change is).
  void changeSpin(Spin spin, int value);
  // Marks the suggestion group as just used, puts the set into the fields and takes the
  // threshold set from them.
  void chooseSuggestion(int item);
  // A click on " Hastighed - minimum " or " Fejl - maximum promille ", or leaving the suggestion
  // group.
  void clearSuggestionMark() { suggestionMark_ = false; }
  // The threshold set from the four fields.
  void takeThresholds();

  // The settings file read at sign-in, in the file's order.
  void applySignIn(const SettingsRead& read);

  // `KnGem`: rewrites the settings file of `files` with `password`, or says that it is gone.
  SaveResult save(const PupilFiles& files, const QString& password, Prompter& prompter);
  // The file as the save writes it.
  QByteArray settingsFile(const QString& password) const;

  // The settings file of a new pupil (also for "SetResu=FirstRun" and a missing file). When
  // the recorded screen is not 1024 x 768 the answer is preset to "No", `RgVideo` to "Nej", and
  // the question is asked; otherwise the answer stays as it was.
  QByteArray newPupilSettings(const QString& password, QSize recordedScreen,
                              const ResolutionQuestion& ask);

 private:
  void setSpin(Spin spin, int value);
  void check(Spin spin);

  SettingsControls controls_;
  ThresholdSet thresholds_;
  bool backgroundPlain_ = false;
  bool oneField_ = false;
  bool suggestionMark_ = false;
  QString screenAnswer_;
};

}  // namespace fd
