// Creating a pupil's six files and changing a pupil's password, as the teacher does it: a
// pupil who exists keeps every file, a new pupil gets empty results and the class's thresholds.
#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"

namespace fd {
class Prompter;
}

namespace fd::admin {

enum class PupilCreation {
  Created,        // a new pupil with a password
  CompletedOnly,  // the pupil existed: only missing files were made, no password asked
  Cancelled,      // the password dialog was closed: nothing of this run is left behind
  Failed,         // a file could not be written: its message was shown, this run's files removed
};

// Asks the new pupil's password (the pupil password dialog); std::nullopt when it was closed.
using PasswordQuestion = std::function<std::optional<QString>()>;

// Makes the pupil's missing files in the order "§", then "£", "#", "&", "@", never writing
// over a file that exists; a new pupil (no "£" and "#" together) gets the password asked and the
// settings file "$" written anew with `classValues`' thresholds and one-field choice. Every file
// is read back afterwards; one that cannot be read gets a message and
// one more try, and a second failure ends the program.
PupilCreation createPupil(const PupilFiles& files, const PupilSettings& classValues,
                          const PasswordQuestion& askPassword, Prompter& prompter);

// The settings file of the pupil written anew with the class's values and the new password.
// False after the message "Der er en fejl i statistikkerne for ..." when it cannot be written.
bool writeNewPassword(const PupilFiles& files, const QString& password,
                      const PupilSettings& classValues, Prompter& prompter);

// The input box of "Skift" for the line of the password list: the accepted new password, or
// std::nullopt after a refusal's message or a cancel.
std::optional<QString> askChangedPassword(const QString& listLine, Prompter& prompter);

// A password the pupil's settings file can hold (at most 10 Windows-1252 characters, not
// empty); the refusal's message and caption otherwise.
struct PasswordProblem {
  QString text;
  QString caption;
};
std::optional<PasswordProblem> passwordProblem(const QString& password);

}  // namespace fd::admin
