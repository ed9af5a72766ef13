// Test helper: a pupil's tutor as a separate process, as far as storage goes, under whatever
// account it is started as.
//   tutor_pupil sign-in <program folder> <class> <name> <password> [<speed>]
//       the start checks and the sign-in with TASTO.INI of the program folder, answering "Ja" to
//       every question and giving <password> as the new pupil's or as the asked password; says
//       "signed in" and "locked" or "not locked" (the pupil's lock), then stays signed in until
//       its standard input closes. The run then ends with the tutor's save: with <speed>, one
//       result of that speed in exercise A. Exits 0 when nothing but questions and information
//       was said to the pupil.
//   tutor_pupil admin-code <program folder> <code>
//       the tutor's check of the administrator code; says "accepted", "refused" or "unusable".
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>

#include "common/config/AdminCode.h"
#include "common/prompts/ScriptedPrompter.h"
#include "tutor/results/ResultSave.h"
#include "tutor/users/SignIn.h"
#include "tutor/users/StartChecks.h"
#include "tutor/users/TutorSession.h"

namespace {

void say(const char* line) {
  std::fputs(line, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

class TypedPassword : public fd::SignInInteraction {
 public:
  explicit TypedPassword(QString password) : password_(std::move(password)) {}
  QString newPassword(const QString&, const QString&) override { return password_; }
  std::optional<QString> askPassword(const QString&) override { return password_; }
  QString screenAnswer() override { return QStringLiteral("No"); }

 private:
  QString password_;
};

// Questions are answered and information is read; a warning or an error means the run went
// wrong.
bool onlyQuestionsAndInformation(const fd::ScriptedPrompter& prompter) {
  for (const fd::ScriptedPrompter::Prompt& prompt : prompter.prompts) {
    if (prompt.kind == fd::ScriptedPrompter::Kind::Message &&
        prompt.icon != fd::PromptIcon::Information) {
      return false;
    }
  }
  return true;
}

int report(const fd::ScriptedPrompter& prompter, int code) {
  std::fprintf(stderr, "tutor_pupil: %s\n", qPrintable(prompter.texts().join(u" | ")));
  return code;
}

int signIn(const QStringList& args) {
  fd::TutorSession session(args[0]);
  fd::ScriptedPrompter prompter;
  TypedPassword interaction(args[3]);
  fd::ResultSave saving(prompter, {});
  try {
    fd::runStartChecks(session, prompter);
    fd::SignInFlow flow(session, prompter, interaction);
    std::optional<fd::SignedInPupil> pupil = flow.ok(args[1], args[2]).pupil;
    if (!pupil || !onlyQuestionsAndInformation(prompter)) {
      return report(prompter, 2);
    }
    say("signed in");
    say(session.pupilLockHeld() ? "locked" : "not locked");
    for (std::string line; std::getline(std::cin, line);) {
    }
    if (args.size() == 5) {
      pupil->tables.resultsA[1] = {1, args[4], QStringLiteral("0,00"), 0.0};
    }
    saving.save(pupil->files, pupil->tables, pupil->top20Folder, fd::ScreenModeOnSave::Keep);
  } catch (const fd::ProgramEnd&) {
    return report(prompter, 3);
  }
  return onlyQuestionsAndInformation(prompter) ? 0 : report(prompter, 2);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if ((args.size() == 5 || args.size() == 6) && args[0] == u"sign-in") {
    return signIn(args.mid(1));
  }
  if (args.size() == 3 && args[0] == u"admin-code") {
    switch (fd::checkAdminCode(args[2], args[1])) {
      case fd::AdminCodeCheck::Accepted:
        say("accepted");
        break;
      case fd::AdminCodeCheck::Refused:
        say("refused");
        break;
      case fd::AdminCodeCheck::SettingsUnusable:
        say("unusable");
        break;
    }
    return 0;
  }
  std::fputs(
      "usage: tutor_pupil sign-in <program folder> <class> <name> <password> [<speed>] | "
      "admin-code <program folder> <code>\n",
      stderr);
  return 1;
}
