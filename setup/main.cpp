// Setup: chooses where statistics and top-20 lists are kept and writes TASTO.INI into the
// tutor's program folder (the folder it is started in).
#include <QApplication>
#include <QDir>

#include "common/prompts/Prompter.h"
#include "common/widgets/Application.h"
#include "common/widgets/MessageBoxPrompter.h"
#include "setup/SetupWindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  fd::setUpApplication(app, "Setup");
  fd::MessageBoxPrompter prompter;
  try {
    fd::setup::TForm1 window(QDir::currentPath(), prompter);
    prompter.setParent(&window);
    window.start();
    window.show();
    const int code = app.exec();
    return window.endedWith().value_or(code);
  } catch (const fd::ProgramEnd& end) {
    return end.exitCode;
  }
}
