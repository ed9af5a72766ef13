/*
 * Holds the state of the pupil's settings tab without its widgets. The four threshold fields are
 * clamped to fixed ranges and kept in order against their partner fields. A chosen suggestion
 * fills all four fields at once, and takeThresholds() copies the fields into the threshold set in
 * use. applySignIn() loads a read settings file into the controls, save() and settingsFile() write
 * them back, and newPupilSettings() produces a default file after the resolution question. Fields
 * and stored names cross over: the green speed field is stored as hastGul and the yellow one as
 * hastRod, and likewise for the errors.
 */
#include "tutor/settings/PersonalSettings.h"

#include <algorithm>

#include "common/fs/FileIo.h"
#include "common/prompts/Prompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/Thresholds.h"

namespace fd {
namespace {

std::size_t index(Spin spin) {
  return std::size_t(spin);
}

}  // namespace

// Each field's minimum, maximum and start value; FejlGul leaves the switch and takes the last
// return.
SpinRange spinRange(Spin spin) {
  switch (spin) {
    case Spin::HastGroen:
      return {10, 400, 60};
    case Spin::HastGul:
      return {5, 399, 40};
    case Spin::FejlGroen:
      return {0, 200, 20};
    case Spin::FejlGul:
      break;
  }
  return {1, 300, 30};
}

void PersonalSettings::setSpin(Spin spin, int value) {
  const SpinRange range = spinRange(spin);
  // For example, 500 typed into HastGroen becomes 400, and -3 in FejlGroen becomes 0.
  controls_.spins[index(spin)] = std::clamp(value, range.minimum, range.maximum);
}

void PersonalSettings::changeSpin(Spin spin, int value) {
  setSpin(spin, value);
  // While the mark is set, a whole suggested set goes in without the fields correcting one
  // another.
  if (!suggestionMark_) {
    check(spin);
  }
}

// Green speed above yellow speed, green error limit below yellow error limit. The field just
// changed gives way; its correction is a change of its own and is checked again, which always
// holds, as the corrected value lies next to its partner.
void PersonalSettings::check(Spin spin) {
  const int hastGroen = controls_.spin(Spin::HastGroen);
  const int hastGul = controls_.spin(Spin::HastGul);
  const int fejlGroen = controls_.spin(Spin::FejlGroen);
  const int fejlGul = controls_.spin(Spin::FejlGul);
  switch (spin) {
    case Spin::HastGul:
      if (hastGul >= hastGroen) {
        // The correction never needs clamping: at HastGroen's minimum of 10, HastGul becomes 9,
        // still above its own minimum of 5. Likewise FejlGul at 1 gives FejlGroen 0, and FejlGroen
        // at 200 gives FejlGul 201.
        changeSpin(Spin::HastGul, hastGroen - 1);
      }
      break;
    case Spin::HastGroen:
      if (hastGul >= hastGroen) {
        changeSpin(Spin::HastGroen, hastGul + 1);
      }
      break;
    case Spin::FejlGroen:
      if (fejlGroen >= fejlGul) {
        changeSpin(Spin::FejlGroen, fejlGul - 1);
      }
      break;
    case Spin::FejlGul:
      if (fejlGroen >= fejlGul) {
        changeSpin(Spin::FejlGul, fejlGroen + 1);
      }
      break;
  }
}

void PersonalSettings::chooseSuggestion(int item) {
  // An index outside the suggestion list is ignored and changes nothing.
  if (item < 0 || item >= int(kSuggestions.size())) {
    return;
  }
  // Set before the four changes: otherwise a lower set would have its new HastGroen checked
  // against the old HastGul and pushed up.
  suggestionMark_ = true;
  controls_.suggestion = item;
  const Suggestion& s = kSuggestions[std::size_t(item)];
  changeSpin(Spin::HastGroen, s.speedGreen);
  changeSpin(Spin::HastGul, s.speedYellow);
  changeSpin(Spin::FejlGroen, s.errorGreen);
  changeSpin(Spin::FejlGul, s.errorYellow);
  takeThresholds();
}

void PersonalSettings::takeThresholds() {
  // Crosswise: the yellow field gives the red limit and the green field the yellow limit.
  thresholds_.hastRod = controls_.spin(Spin::HastGul);
  thresholds_.hastGul = controls_.spin(Spin::HastGroen);
  thresholds_.fejlRod = controls_.spin(Spin::FejlGul);
  thresholds_.fejlGul = controls_.spin(Spin::FejlGroen);
}

void PersonalSettings::applySignIn(const SettingsRead& read) {
  // Values absent from the file leave the current controls as they are.
  if (read.topColour) {
    controls_.topColour = *read.topColour;
  }
  if (read.bottomColour) {
    controls_.bottomColour = *read.bottomColour;
  }
  if (read.plainBackground) {
    backgroundPlain_ = *read.plainBackground;
    controls_.plainBackground = *read.plainBackground;
  }

  // A suggestion matches only if all four stored values equal it; an absent value never matches.
  int match = -1;
  for (std::size_t i = 0; i < kSuggestions.size(); ++i) {
    const Suggestion& s = kSuggestions[i];
    if (read.hastGul == s.speedGreen && read.hastRod == s.speedYellow &&
        read.fejlGul == s.errorGreen && read.fejlRod == s.errorYellow) {
      match = int(i);
      break;
    }
  }
  if (match >= 0) {
    // A match leaves the mark set, so the field values below also go in without the order check.
    chooseSuggestion(match);
  } else {
    controls_.suggestion = -1;
    suggestionMark_ = false;
  }

  controls_.showKeyboard = read.showKeyboard;
  if (read.sound) {
    controls_.sound = *read.sound;
  }
  controls_.flashKeys = read.flashKeys;
  controls_.startIn1024x768 = read.screen == ScreenSwitch::Yes;
  controls_.oneLine = read.oneLine;

  // Without a match the values are checked in file order against a partner that may still hold its
  // old value. With fields at 60/40, a file speed pair of 30/20 gives HastGroen 41 and then
  // HastGul 20.
  if (read.hastGul) {
    changeSpin(Spin::HastGroen, *read.hastGul);
  }
  if (read.hastRod) {
    changeSpin(Spin::HastGul, *read.hastRod);
  }
  if (read.fejlGul) {
    changeSpin(Spin::FejlGroen, *read.fejlGul);
  }
  if (read.fejlRod) {
    changeSpin(Spin::FejlGul, *read.fejlRod);
  }
  // The threshold set is taken only after all four fields are in and corrected.
  takeThresholds();
}

QByteArray PersonalSettings::settingsFile(const QString& password) const {
  PupilSettings s;
  s.topColour = controls_.topColour;
  s.bottomColour = controls_.bottomColour;
  s.plainBackground = controls_.plainBackground;
  s.hastRod = controls_.spin(Spin::HastGul);
  s.hastGul = controls_.spin(Spin::HastGroen);
  s.fejlRod = controls_.spin(Spin::FejlGul);
  s.fejlGul = controls_.spin(Spin::FejlGroen);
  s.showKeyboard = controls_.showKeyboard;
  s.sound = controls_.sound;
  s.flashKeys = controls_.flashKeys;
  s.oneLine = controls_.oneLine;
  return formatSettings(s, password,
                        controls_.startIn1024x768 ? ScreenSwitch::Yes : ScreenSwitch::No);
}

PersonalSettings::SaveResult PersonalSettings::save(const PupilFiles& files,
                                                    const QString& password, Prompter& prompter) {
  if (!files.exists(PupilFile::Settings)) {
    // The file was removed since startup; the question's answer is not used, and nothing is
    // written.
    prompter.question(QString::fromUtf16(kFileMissingText), QString::fromUtf16(kFileMissingCaption),
                      {PromptButton::Ok, PromptButton::Cancel}, PromptButton::Ok);
    return SaveResult::FileMissing;
  }
  // The threshold set and one-field mode take the tab's values at every save attempt, even when
  // the write then fails.
  takeThresholds();
  oneField_ = controls_.oneLine;
  const QString path = files.path(PupilFile::Settings);
  if (!writeFileAtomically(path, settingsFile(password))) {
    prompter.message(QStringLiteral("Indstillingerne kunne ikke gemmes i filen %1").arg(path),
                     QString::fromLatin1(kProgramTitle), PromptIcon::Warning);
    return SaveResult::WriteFailed;
  }
  prompter.message(QString::fromUtf16(kSavedText), QString::fromLatin1(kProgramTitle),
                   PromptIcon::Information);
  return SaveResult::Saved;
}

QByteArray PersonalSettings::newPupilSettings(const QString& password, QSize recordedScreen,
                                              const ResolutionQuestion& ask) {
  // On a 1024 x 768 screen the stored answer and RgVideo are kept, and the answer may still be
  // empty.
  if (recordedScreen != QSize(1024, 768)) {
    screenAnswer_ = QStringLiteral("No");
    controls_.startIn1024x768 = false;
    // With no question function set, the answer stays "No".
    if (ask && ask()) {
      screenAnswer_ = QStringLiteral("Yes");
      controls_.startIn1024x768 = true;
    }
  }
  return formatDefaultSettings(password, screenAnswer_);
}

}  // namespace fd
