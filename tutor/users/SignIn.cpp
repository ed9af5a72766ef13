/*
 * Runs the sign-in after OK. It checks the class and name, makes sure the class's highscore folder
 * exists, and creates the pupil's files when the pupil is new and creation is allowed. It then
 * opens the tables and the settings file and marks the session as signed in. openPupilSettings
 * writes default settings when the file is missing, checks an existing pupil's password, and asks
 * the screen question when the file calls for it. All talk with the pupil goes through
 * SignInInteraction and Prompter, and several failures end the program through endProgram instead
 * of returning.
 */
#include "tutor/users/SignIn.h"

#include "common/config/StorageTree.h"
#include "common/fs/FileIo.h"
#include "common/fs/FileLookup.h"
#include "common/prompts/Prompter.h"
#include "common/top20/Top20Templates.h"
#include "tutor/users/Passwords.h"
#include "tutor/users/SignInChecks.h"
#include "tutor/users/TutorSession.h"

namespace fd {
namespace {

const QString kErrorCaption = QString::fromLatin1(kSignInErrorCaption);
const QString kEndCaption = QStringLiteral(" Programmet afsluttes  ");

// Yes is the default button, so Enter answers yes.
bool askYes(Prompter& prompter, const QString& text, const QString& caption) {
  return prompter.question(text, caption, {PromptButton::Yes, PromptButton::No},
                           PromptButton::Yes) == PromptButton::Yes;
}

// The settings file as the other pupil files are read: one more try after a message.
QByteArray readSettingsFile(const QString& path, Prompter& prompter) {
  // Reading is capped at kMaxSettingsFileBytes; a second failure after the warning ends the
  // program.
  if (const auto bytes = readWholeFile(path, kMaxSettingsFileBytes)) {
    return *bytes;
  }
  prompter.message(QStringLiteral("Problemer med filen %1").arg(path),
                   QStringLiteral("Tryk <Enter> for at prøve igen  "), PromptIcon::Warning);
  if (const auto bytes = readWholeFile(path, kMaxSettingsFileBytes)) {
    return *bytes;
  }
  prompter.message(QStringLiteral("Der er stadig problemer med filen %1").arg(path), kEndCaption,
                   PromptIcon::Critical);
  endProgram(1);
}

[[noreturn]] void wrongFormat(const QString& path, Prompter& prompter) {
  prompter.message(formatErrorMessage(path), kEndCaption, PromptIcon::Critical);
  endProgram(1);
}

void writeDefaults(const QString& path, const QString& password, const QString& answer,
                   Prompter& prompter) {
  QString error;
  // A failed write only warns.
  if (!writeFileAtomically(path, formatDefaultSettings(password, answer), &error)) {
    // The run goes on with the settings in hand; the file is tried again at the next save.
    prompter.message(QStringLiteral("Filen %1 kunne ikke skrives\n%2").arg(path, error),
                     kErrorCaption, PromptIcon::Warning);
  }
}

}  // namespace

SettingsOpened openPupilSettings(const PupilFiles& files, bool createdNow, const QString& password,
                                 SignInInteraction& interaction, Prompter& prompter) {
  SettingsOpened out;
  out.password = password;
  const QString path = files.path(PupilFile::Settings);
  if (!files.exists(PupilFile::Settings)) {
    // The file holds the password: written with an empty one, the pupil could never sign in
    // again. A pupil who existed before chooses a new password now.
    if (!createdNow) {
      // A new pupil's password arrives as the argument, chosen in run; an existing pupil whose
      // file is gone is asked for one here.
      out.password = interaction.newPassword(files.name(), files.className());
    }
    out.screenAnswer = interaction.screenAnswer();
    writeDefaults(path, out.password, out.screenAnswer, prompter);
    return out;
  }

  const SettingsRead read = parseSettings(readSettingsFile(path, prompter));
  // Invalid thresholds end the program with the format message, for new and existing pupils alike.
  if (!read.thresholdsValid()) {
    wrongFormat(path, prompter);
  }
  if (!createdNow) {
    // An existing pupil's file must hold a scrambled password; an empty one counts as a format
    // error.
    if (read.scrambledPassword.isEmpty()) {
      wrongFormat(path, prompter);
    }
    out.password = read.password();
    // checkPassword returns only when the entry matched, because both failure paths end the
    // program.
    checkPassword(
        out.password,
        [&interaction](const QString& caption) { return interaction.askPassword(caption); },
        prompter);
  }
  out.settings = read;
  if (read.screen == ScreenSwitch::Yes) {
    out.switchScreen = true;
  } else if (read.screen == ScreenSwitch::FirstRun) {
    // Set by the administration tool for a pupil it made: from the next sign-in the pupil's
    // own defaults apply, this run keeps what was read.
    out.screenAnswer = interaction.screenAnswer();
    writeDefaults(path, out.password, out.screenAnswer, prompter);
    // After the question, the screen switches only when the answer is exactly "Yes".
    out.switchScreen = out.screenAnswer == u"Yes";
  }
  return out;
}

SignInFlow::SignInFlow(TutorSession& session, Prompter& prompter, SignInInteraction& interaction)
    : session_(session), prompter_(prompter), interaction_(interaction) {}

// The pending configuration is read before anything else, the class name is normalised, and the
// name is cut to kPupilNameMaxLength. okPressed is set whatever run returns.
SignInResult SignInFlow::ok(const QString& classText, const QString& nameText) {
  session_.readPendingConfig();
  const QString className = normaliseClassName(classText);
  const QString name = nameText.left(kPupilNameMaxLength);
  SignInResult result = run(className, name);
  session_.setOkPressed(true);
  return result;
}

void SignInFlow::ensureClassTop20Folder(const QString& className) {
  const QString folder = session_.top20Folder();
  // The tutor list file marks the folder as set up; when it exists, nothing is asked or copied.
  if (fileExistsAnyCase(folder, kTutorListName.toString())) {
    return;
  }
  prompter_.message(QStringLiteral("Der er ikke adgang til klassens Highscorelister"),
                    QStringLiteral("Ny klasse"), PromptIcon::Information);
  if (!askYes(prompter_,
              QStringLiteral(" Skal Highscorelisterne til klassen %1 oprettes? ").arg(className),
              QStringLiteral(" Highscorefilerne blev ikke fundet "))) {
    // Answering no ends the program.
    endProgram();
  }
  createFolderPath(folder, prompter_);
  copyListTemplates(session_.programFolder(), folder);
}

SignInResult SignInFlow::run(const QString& className, const QString& name) {
  // The class folders are set in the session before a refusal returns, so they follow the typed
  // class either way.
  const std::optional<SignInRefusal> refusal = checkSignIn(name, className);
  session_.setClassFolders(className);
  if (refusal) {
    prompter_.message(refusal->message, kErrorCaption, PromptIcon::Warning);
    return {SignInResult::Outcome::Refused, refusal->clearName, std::nullopt};
  }

  ensureClassTop20Folder(className);

  const PupilFiles files(session_.statisticsFolder(), name, className);
  const bool existed = files.pupilExists();
  QString password;
  QString screenAnswer;
  if (!existed) {
    if (!session_.pupilCreationAllowed()) {
      prompter_.message(
          QStringLiteral("                          Dette navn findes ikke i klassen ") +
              className +
              QStringLiteral("\n\nAdministratoren har bestemt, at du ikke selv kan oprette nye "
                             "navne.\nBrug knappen <Søg> og vælg en eksisterende bruger."),
          QString::fromLatin1(kProgramTitle), PromptIcon::Information);
      // The exercise texts are loaded even when the pupil is not opened.
      if (loadExerciseTexts) {
        loadExerciseTexts();
      }
      return {SignInResult::Outcome::NotOpened, false, std::nullopt};
    }
    if (!askYes(prompter_, QStringLiteral(" Skal statistikkerne oprettes for %1? ").arg(name),
                QStringLiteral(" Navn ikke fundet "))) {
      endProgram();
    }
    // The new password is chosen before any folder or file is created.
    password = interaction_.newPassword(name, className);
    if (!createClassFolders(session_.statisticsRoot(), session_.top20Root(), className,
                            session_.programFolder())) {
      prompter_.message(QString::fromLatin1(kFolderNotCreated), kErrorCaption, PromptIcon::Warning);
      return {SignInResult::Outcome::NotOpened, false, std::nullopt};
    }
    QString failed;
    // The screen question is asked only if createPupilFiles calls this lambda, so screenAnswer
    // stays empty otherwise.
    const auto settings = [&] {
      screenAnswer = interaction_.screenAnswer();
      return formatDefaultSettings(password, screenAnswer);
    };
    if (!createPupilFiles(files, settings, &failed)) {
      prompter_.message(QStringLiteral("Filen %1 kunne ikke oprettes").arg(failed), kErrorCaption,
                        PromptIcon::Warning);
      return {SignInResult::Outcome::NotOpened, false, std::nullopt};
    }
  }

  bool wasReset = false;
  PupilTables tables = openPupilTables(files, existed, prompter_, &wasReset);
  session_.setSignedIn(true);
  // !existed is passed as createdNow, so a new pupil's freshly written settings file skips the
  // password check and uses the password chosen above.
  const SettingsOpened settings =
      openPupilSettings(files, !existed, password, interaction_, prompter_);
  session_.setCurrentPassword(settings.password);
  if (loadExerciseTexts) {
    loadExerciseTexts();
  }
  session_.setEntered(true);
  session_.lockPupil(files);

  // A new pupil gets the screen answer given at creation; an existing pupil gets the one from
  // openPupilSettings, which is empty unless the question was asked there.
  SignedInPupil pupil{name,
                      className,
                      session_.statisticsFolder(),
                      session_.top20Folder(),
                      files,
                      std::move(tables),
                      settings.settings,
                      settings.password,
                      !existed,
                      wasReset,
                      existed ? settings.screenAnswer : screenAnswer,
                      settings.switchScreen};
  return {SignInResult::Outcome::SignedIn, false, std::move(pupil)};
}

}  // namespace fd
