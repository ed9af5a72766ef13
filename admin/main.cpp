// TastoTools, the teacher's administration tool: classes, pupils, passwords and class thresholds.
#include <QApplication>
#include <QDir>
#include <QPointer>

#include "admin/AdminTexts.h"
#include "admin/startup/StartupChecks.h"
#include "admin/window/AdminDialogs.h"
#include "admin/window/FormAdministrator.h"
#include "admin/window/FormFejlPlaceredeData.h"
#include "common/config/AdminCode.h"
#include "common/prompts/Prompter.h"
#include "common/widgets/Application.h"
#include "common/widgets/MessageBoxPrompter.h"
#include "common/widgets/PrintService.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  fd::setUpApplication(app, "Administrator Tools");
  // The program folder holds Proeve.ini, TastoTools.ini, the list templates and the help pages.
  const QString programFolder = QDir(QApplication::applicationDirPath()).absolutePath() + u'/';

  // The repaint and processEvents let the splash draw before the startup checks run. The QPointer
  // becomes null if the splash is deleted elsewhere, so the delete in the catch stays harmless.
  QPointer<fd::admin::FormSplash> splash = new fd::admin::FormSplash;
  splash->show();
  splash->repaint();
  QApplication::processEvents();

  fd::MessageBoxPrompter prompter;
  fd::SystemPrintService printing;
  try {
    fd::admin::AdminStart start =
        fd::admin::runStartupChecks(programFolder, QDir::currentPath(), prompter);
    // The start data is moved into the window. Parenting the prompter to it attaches the later
    // messages to the window.
    fd::admin::FormAdministrator window(std::move(start), prompter, printing);
    prompter.setParent(&window);

    fd::admin::FormAdmPassword access;
    splash->fadeOut();
    const QString entry = access.ask();
    window.setAdministratorEntry(entry);
    // The entry is stored on the window before it is checked. Both refusals end the program with
    // code 1 after a critical message.
    switch (fd::checkAdminCode(entry, programFolder)) {
      case fd::AdminCodeCheck::Refused:
        prompter.message(QStringLiteral("Password er forkert - programmet afbrydes"),
                         QString::fromUtf16(fd::admin::kAdminTitle), fd::PromptIcon::Critical);
        return 1;
      case fd::AdminCodeCheck::SettingsUnusable:
        prompter.message(fd::adminSettingsUnusableMessage(programFolder),
                         QString::fromUtf16(fd::admin::kAdminTitle), fd::PromptIcon::Critical);
        return 1;
      case fd::AdminCodeCheck::Accepted:
        break;
    }
    // The password dialog can end the program with code 0 before any window appears.
    if (access.endRequested()) {
      return 0;
    }
    // Pupils outside their class folders are offered for moving before anything else.
    if (window.repairWindow()) {
      // The repair window runs modally before the main window. If it asks to end, its code is
      // returned and the main window never opens.
      window.repairWindow()->exec();
      if (window.endRequested()) {
        return *window.endRequested();
      }
    }
    window.show();
    const int code = QApplication::exec();
    // An end code requested by the window takes precedence over the event loop's own code.
    return window.endRequested().value_or(code);
  } catch (const fd::ProgramEnd& end) {
    delete splash;
    return end.exitCode;
  }
}
