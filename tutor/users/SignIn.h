// The sign-in: the OK of the sign-in dialog as plain logic. It checks the typed names, makes a
// new class's top-20 folder, makes a new pupil when the configuration allows it, opens the
// pupil's files and reads the settings file, asking for the password of a pupil who existed.
#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "tutor/users/SignedInPupil.h"

namespace fd {

class Prompter;
class TutorSession;

// What the sign-in asks beyond message boxes: the windows implement it, tests fake it.
class SignInInteraction {
 public:
  virtual ~SignInInteraction() = default;
  // The new-password dialog for a pupil being made: the accepted password. A wrong entry or
  // "Luk" ends the program (ProgramEnd).
  virtual QString newPassword(const QString& name, const QString& className) = 0;
  // The password dialog with this caption and an empty field: the entry, or std::nullopt when
  // the pupil pressed "Luk".
  virtual std::optional<QString> askPassword(const QString& caption) = 0;
  // Asked whenever a settings file is written with the defaults of a new pupil: the answer to
  // the screen-resolution question, "Yes", "No" or empty.
  virtual QString screenAnswer() = 0;
};

struct SignInResult {
  enum class Outcome {
    Refused,    // a check failed: its message was shown; the name box gets the focus
    NotOpened,  // no pupil was opened (creation not allowed, folders not made): the dialog stays
    SignedIn,
  };
  Outcome outcome = Outcome::Refused;
  bool clearName = false;              // Refused: empty the name box first
  std::optional<SignedInPupil> pupil;  // set when SignedIn
};

class SignInFlow {
 public:
  SignInFlow(TutorSession& session, Prompter& prompter, SignInInteraction& interaction);

  // OK in the sign-in dialog with the boxes' texts. Sets the class folders in the session
  // whatever the checks say, and the OK-pressed flag at the end. A "Nej" to a creation question,
  // a wrong password and unreadable pupil files end the program (ProgramEnd).
  SignInResult ok(const QString& classText, const QString& nameText);

  // Called when the exercise texts are due: after a pupil was opened, or creation was refused.
  std::function<void()> loadExerciseTexts;

 private:
  SignInResult run(const QString& className, const QString& name);
  void ensureClassTop20Folder(const QString& className);

  TutorSession& session_;
  Prompter& prompter_;
  SignInInteraction& interaction_;
};

// The settings file at sign-in, after the tables were read. A pupil who existed gets the
// password check against line 11; thresholds that are not whole numbers or an empty line 11 end
// the program with "Filen ... har et forkert format". "SetResu=FirstRun" rewrites the file with
// the defaults; a missing file is written with them.
struct SettingsOpened {
  std::optional<SettingsRead> settings;
  QString password;
  QString screenAnswer;
  bool switchScreen = false;
};
SettingsOpened openPupilSettings(const PupilFiles& files, bool createdNow, const QString& password,
                                 SignInInteraction& interaction, Prompter& prompter);

}  // namespace fd
