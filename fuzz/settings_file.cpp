// The pupil's settings file ("$"): read by line position, written back by a settings save.
#include "common/pupil/SettingsFile.h"
#include "fuzz/FuzzSupport.h"

using fd::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Each optional value the file did not give in a readable form comes back empty, and the copy
  // below takes PupilSettings' default for it.
  const fd::SettingsRead read = fd::parseSettings(fd::fuzz::inputBytes(data, size));
  (void)read.thresholdsValid();

  // What the tutor keeps of the file, saved and read again, is what it kept.
  fd::PupilSettings kept;
  // Starting from a default PupilSettings means that a missing field is compared after the save
  // with its default.
  kept.topColour = read.topColour.value_or(kept.topColour);
  kept.bottomColour = read.bottomColour.value_or(kept.bottomColour);
  kept.plainBackground = read.plainBackground.value_or(kept.plainBackground);
  kept.hastRod = read.hastRod.value_or(kept.hastRod);
  kept.hastGul = read.hastGul.value_or(kept.hastGul);
  kept.fejlRod = read.fejlRod.value_or(kept.fejlRod);
  kept.fejlGul = read.fejlGul.value_or(kept.fejlGul);
  // showKeyboard, flashKeys and oneLine are copied with no fallback, so their parsed values
  // themselves must come back unchanged.
  kept.showKeyboard = read.showKeyboard;
  kept.sound = read.sound.value_or(kept.sound);
  kept.flashKeys = read.flashKeys;
  kept.oneLine = read.oneLine;
  // The password and the screen answer are not part of PupilSettings, so they are passed on from
  // the first read.
  const fd::SettingsRead again =
      fd::parseSettings(fd::formatSettings(kept, read.password(), read.screen));

  require(again.topColour == kept.topColour && again.bottomColour == kept.bottomColour,
          "colours survive a save");
  require(again.plainBackground == kept.plainBackground && again.sound == kept.sound,
          "background and sound survive a save");
  require(again.hastRod == kept.hastRod && again.hastGul == kept.hastGul &&
              again.fejlRod == kept.fejlRod && again.fejlGul == kept.fejlGul,
          "thresholds survive a save");
  require(again.showKeyboard == kept.showKeyboard && again.flashKeys == kept.flashKeys &&
              again.oneLine == kept.oneLine,
          "switches survive a save");
  // This is compared with the first read, not with kept, so formatSettings must write back exactly
  // what password() gave.
  require(again.scrambledPassword == read.scrambledPassword, "the password survives a save");
  // Any ScreenSwitch value other than Yes must come back as No.
  require(again.screen ==
              (read.screen == fd::ScreenSwitch::Yes ? fd::ScreenSwitch::Yes : fd::ScreenSwitch::No),
          "the screen answer is saved as Yes or No");
  return 0;
}
