// Test helper: a tutor run as far as the storage goes, in the tutor's own steps. It signs the
// pupil in (the sign-in's checks, reads and lock), saves the tables of the given generations one
// after the other as after each exercise, then makes the save at the end of the run and signs out.
// It says, a line each:
//   "signed in held" or "signed in free"  (whether it got the pupil's lock), or "not opened"
//   "saved N"                             after each save after an exercise
//   "prompt <text>"                       for each message shown to the pupil
//   "signed out" or "ended"               after the save at the end, or when the program ended
// Arguments: statistics root, top-20 root (both with a trailing separator), class, pupil name,
// password, first generation, number of saves. Making new pupils or classes is not allowed.
#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "common/config/TastoConfig.h"
#include "common/prompts/ScriptedPrompter.h"
#include "tests/helpers/pupil_generation.h"
#include "tutor/results/ResultSave.h"
#include "tutor/users/SignIn.h"
#include "tutor/users/TutorSession.h"

namespace {

void say(const std::string& line) {
  std::fputs((line + '\n').c_str(), stdout);
  std::fflush(stdout);
}

// The pupil knows the password and answers "No" to the screen question.
class Pupil final : public fd::SignInInteraction {
 public:
  explicit Pupil(QString password) : password_(std::move(password)) {}
  QString newPassword(const QString&, const QString&) override { return password_; }
  std::optional<QString> askPassword(const QString&) override { return password_; }
  QString screenAnswer() override { return QStringLiteral("No"); }

 private:
  QString password_;
};

// Says the prompts shown since the last call.
void sayPrompts(const fd::ScriptedPrompter& prompter, qsizetype* shown) {
  const QStringList texts = prompter.texts();
  for (; *shown < texts.size(); ++*shown) {
    say("prompt " + texts[*shown].simplified().toStdString());
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 8) {
    std::fputs(
        "usage: tutor_sign_in <statistics root> <top-20 root> <class> <name> <password> "
        "<first generation> <saves>\n",
        stderr);
    return 2;
  }
  QTemporaryDir program;
  if (!fd::writeConfig(program.filePath(QString::fromLatin1(fd::kConfigFileName)), args[1], args[2],
                       false, false)) {
    return 2;
  }
  fd::TutorSession session(program.path());
  if (!session.readConfig()) {
    return 2;
  }
  fd::ScriptedPrompter prompter;
  qsizetype shown = 0;
  Pupil pupil(args[5]);
  fd::SignInFlow signIn(session, prompter, pupil);
  try {
    const fd::SignInResult result = signIn.ok(args[3], args[4]);
    sayPrompts(prompter, &shown);
    if (result.outcome != fd::SignInResult::Outcome::SignedIn) {
      say("not opened");
      return 0;
    }
    say(session.pupilLockHeld() ? "signed in held" : "signed in free");
    const fd::SignedInPupil& signedIn = *result.pupil;
    fd::ResultSave save(prompter, {});
    const int first = args[6].toInt();
    const int last = first + args[7].toInt() - 1;
    for (int generation = first; generation <= last; ++generation) {
      save.saveAfterExercise(signedIn.files, fd::test::pupilGeneration(generation),
                             signedIn.top20Folder);
      sayPrompts(prompter, &shown);
      say("saved " + std::to_string(generation));
    }
    save.save(signedIn.files, fd::test::pupilGeneration(last), signedIn.top20Folder,
              fd::ScreenModeOnSave::Keep);
    sayPrompts(prompter, &shown);
    session.setSignedIn(false);
    say("signed out");
  } catch (const fd::ProgramEnd&) {
    sayPrompts(prompter, &shown);
    say("ended");
  }
  return 0;
}
