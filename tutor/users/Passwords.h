// The pupil's password: choosing it when the pupil is made, asking for it at sign-in, and the
// change from the main window's menu.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace fd {

class Prompter;
class TutorSession;

// Both captions the password dialog shows.
inline constexpr char kPasswordDialogCaption[] = "Indtast password .....";
inline constexpr char kPasswordCheckCaption[] = "Indtast korrekt password";

struct NewPasswordOutcome {
  bool accepted = false;  // false: refused with a message, the dialog asks again
  QString password;
};

// OK in the new-password dialog. Equal, non-empty entries are accepted, unless the name or the
// class starts or ends with a space or holds two in a row, which ends the program. A wrong
// confirmation or an empty entry ends the program after its message (an empty password would
// lock the pupil out). Characters outside Windows-1252 are refused and asked for again.
// `hideDialog` is called before a message that ends the program.
NewPasswordOutcome acceptNewPassword(const QString& entry, const QString& confirmation,
                                     const QString& name, const QString& className,
                                     Prompter& prompter,
                                     const std::function<void()>& hideDialog = {});

// Shows the password dialog with the given caption and an empty field; the entry, or
// std::nullopt when the pupil pressed "Luk".
using PasswordAsker = std::function<std::optional<QString>(const QString& caption)>;

// The check at sign-in: two tries, exact letter case. A second wrong entry or "Luk" ends the
// program (ProgramEnd); nothing of the pupil is written then.
void checkPassword(const QString& current, const PasswordAsker& ask, Prompter& prompter);

enum class PasswordChange {
  NotSignedIn,  // OK was never pressed: put the focus into the sign-in dialog's name box
  Unchanged,
  Changed,  // the session holds the new password: save the settings as "Gem indstillinger" does
};

// "Skift password": an input box; more than 10 characters, an empty entry or a character
// outside Windows-1252 is refused with a message and nothing changes.
PasswordChange changePassword(TutorSession& session, Prompter& prompter);

}  // namespace fd
