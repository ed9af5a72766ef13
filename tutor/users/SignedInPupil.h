// What a completed sign-in hands to the main window: who signed in, where the class keeps its
// files, the pupil's tables and the settings read from the pupil's settings file.
#pragma once

#include <QString>

#include <optional>

#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"

namespace fd {

struct SignedInPupil {
  QString name;              // as typed
  QString className;         // upper case, as in the class box
  QString statisticsFolder;  // the class statistics folder, with a trailing separator
  QString top20Folder;       // the class top-20 folder
  PupilFiles files;
  PupilTables tables;
  // The settings file as read at this sign-in; std::nullopt when it was missing (it is then
  // written with the defaults and the settings controls keep their values).
  std::optional<SettingsRead> settings;
  QString password;            // the current password
  bool createdNow = false;     // the pupil was made during this sign-in
  bool tallyWasReset = false;  // the key tally of an older version was set to zero
  // The answer to the screen-resolution question when one was asked ("Yes", "No" or empty).
  QString screenAnswer;
  // The screen goes to 1024 x 768 now ("SetResu=Yes", or "Yes" at "SetResu=FirstRun").
  bool switchScreen = false;

  // Status bar panels 2 and 3.
  QString userPanelText() const { return QStringLiteral("Brugernavn: ") + name; }
  QString classPanelText() const { return QStringLiteral("Klasse: ") + className; }
};

}  // namespace fd
