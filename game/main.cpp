// Bogstavregn: the falling-words game. The tutor starts it in its program folder with five
// arguments: caption, sound ("0", "1", "2"), pupil name, class, configuration file name.
#include <QApplication>
#include <QDir>
#include <QStringList>

#include "common/fs/PathRules.h"
#include "common/prompts/Prompter.h"
#include "common/widgets/Application.h"
#include "common/widgets/MessageBoxPrompter.h"
#include "game/GameWindow.h"
#include "game/StartArguments.h"

int main(int argc, char** argv) {
  // The arguments are the game's own: none of them is handed to Qt, so a caption such as
  // "-style" cannot change how the program runs.
  QStringList arguments;
  for (int i = 1; i < argc; ++i) {
    arguments.append(QString::fromLocal8Bit(argv[i]));
  }
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  fd::setUpApplication(app, "Bogstavregn");
  // The caption the tutor hands over is the window's whole caption; on X11 Qt would add the
  // display name after every caption, message boxes included.
  fd::MessageBoxPrompter prompter;
  try {
    const QString folder = fd::withTrailingSeparator(QDir::toNativeSeparators(QDir::currentPath()));
    const fd::game::StartData start = fd::game::checkStart(arguments, folder, prompter);
    fd::game::GameWindow window(start, folder, prompter);
    prompter.setParent(&window);
    QObject::connect(&window, &fd::game::GameWindow::programEnded, &app, &QApplication::exit,
                     Qt::QueuedConnection);
    window.show();
    const int code = app.exec();
    return window.endedWith().value_or(code);
  } catch (const fd::ProgramEnd& ending) {
    return ending.exitCode;
  }
}
