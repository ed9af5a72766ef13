/*
 * Handles three password steps: accepting a new password with its confirmation, checking the
 * password at sign-in, and changing it from the menu. A bad new password or a failed check shows a
 * message and ends the program through endProgram. A refusal in the change dialog only returns a
 * status and leaves the session as it was. Both new-password paths refuse characters that cannot
 * be stored, with the same message.
 */
#include "tutor/users/Passwords.h"

#include "common/prompts/Prompter.h"
#include "common/pupil/Password.h"
#include "common/text/Cp1252.h"
#include "tutor/users/SignInChecks.h"
#include "tutor/users/TutorSession.h"

namespace fd {
namespace {

const QString kBlankText = QStringLiteral("   Password må ikke være blankt");
const QString kBlankCaption = QStringLiteral("Ingen password indtastet");

void refuseUnstorable(const QString& character, Prompter& prompter) {
  prompter.message(QStringLiteral("Password må ikke indeholde %1 - vælg et andet tegn")
                       .arg(describeCharacter(character)),
                   QStringLiteral("Password"), PromptIcon::Warning);
}

}  // namespace

NewPasswordOutcome acceptNewPassword(const QString& entry, const QString& confirmation,
                                     const QString& name, const QString& className,
                                     Prompter& prompter, const std::function<void()>& hideDialog) {
  // hideDialog is optional, so the dialog is hidden only when the caller supplied a callback.
  const auto ending = [&] {
    if (hideDialog) {
      hideDialog();
    }
  };
  if (entry == confirmation && !entry.isEmpty()) {
    // This is checked before the name checks, so a bad character only makes the dialog ask again
    // and never ends the program.
    if (const auto c = firstUnstorableCharacter(entry)) {
      refuseUnstorable(*c, prompter);
      return {};
    }
    const QString caption = QStringLiteral(" Programmet afbrydes");
    // The name and class are checked only after the password itself passed.
    if (hasBadSpaces(name)) {
      ending();
      prompter.message(QStringLiteral("Brugernavn må ikke starte eller slutte på mellemrum"),
                       caption, PromptIcon::Critical);
      endProgram(1);
    }
    if (hasBadSpaces(className)) {
      ending();
      prompter.message(QStringLiteral("Klassenavnet må ikke starte eller slutte på mellemrum"),
                       caption, PromptIcon::Critical);
      endProgram(1);
    }
    // The stored password is the entry; the confirmation only has to equal it.
    return {true, entry};
  }
  ending();
  // If the entry is non-empty here, the confirmation differed; an empty entry gets the blank
  // message even when the confirmation was filled in.
  if (!entry.isEmpty()) {
    prompter.message(QStringLiteral("             Programmet afbrydes"),
                     QStringLiteral("Password er forkert bekræftet"), PromptIcon::Critical);
  } else {
    prompter.message(kBlankText, kBlankCaption, PromptIcon::Critical);
  }
  endProgram(1);
}

// Allows at most two entries, with two hint messages between them. "Luk" at either prompt ends the
// program without a code, and a second wrong entry ends it with code 1.
void checkPassword(const QString& current, const PasswordAsker& ask, Prompter& prompter) {
  const QString caption = QString::fromUtf8(kPasswordCheckCaption);
  std::optional<QString> entry = ask(caption);
  if (!entry) {
    endProgram();
  }
  if (*entry == current) {
    return;
  }
  prompter.message(QStringLiteral("Password er ikke korrekt"), QStringLiteral("Hovsa....."),
                   PromptIcon::Warning);
  prompter.message(QStringLiteral("HUSK: Der er forskel på store og små bogstaver "),
                   QStringLiteral("Prøv igen"), PromptIcon::Information);
  entry = ask(caption);
  if (!entry) {
    endProgram();
  }
  if (*entry == current) {
    return;
  }
  prompter.message(QStringLiteral("Der er stadig fejl i password..........."),
                   QStringLiteral("Programmet lukker"), PromptIcon::Critical);
  endProgram(1);
}

// The checks run in order: signed in, input cancelled, length, empty, characters. Only an entry
// that passes all of them reaches the session. Example: an 11-character entry returns Unchanged
// after a warning.
PasswordChange changePassword(TutorSession& session, Prompter& prompter) {
  if (!session.okPressed()) {
    prompter.message(QStringLiteral("Indtast først Klasse og Brugernavn..."),
                     QString::fromLatin1(kProgramTitle), PromptIcon::Information);
    return PasswordChange::NotSignedIn;
  }
  const std::optional<QString> entry = prompter.input(
      QStringLiteral("Skift af password"), QStringLiteral("Angiv det nye password:"), QString());
  if (!entry) {
    return PasswordChange::Unchanged;
  }
  // QString::size counts UTF-16 code units.
  if (entry->size() > kPasswordMaxLength) {
    prompter.message(QStringLiteral("Password må højest være på 10 karakterer"),
                     QString::fromLatin1(kProgramTitle), PromptIcon::Warning);
    return PasswordChange::Unchanged;
  }
  // An empty line 11 is a broken settings file: the pupil could never sign in again.
  if (entry->isEmpty()) {
    prompter.message(kBlankText, kBlankCaption, PromptIcon::Warning);
    return PasswordChange::Unchanged;
  }
  if (const auto c = firstUnstorableCharacter(*entry)) {
    refuseUnstorable(*c, prompter);
    return PasswordChange::Unchanged;
  }
  session.setCurrentPassword(*entry);
  return PasswordChange::Changed;
}

}  // namespace fd
