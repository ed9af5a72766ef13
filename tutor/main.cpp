// Tasto, the pupils' touch-typing tutor.
#include <QApplication>
#include <QDir>
#include <QPointer>

#include <fontconfig/fontconfig.h>

#include <thread>

#include "common/prompts/Prompter.h"
#include "common/widgets/Application.h"
#include "common/widgets/MessageBoxPrompter.h"
#include "tutor/mainwindow/MainWindowRules.h"
#include "tutor/mainwindow/SplashWindow.h"
#include "tutor/mainwindow/TForm1.h"

int main(int argc, char** argv) {
  // The font configuration (some dozens of XML files) is read on a second core while the
  // connection to the display is made; the splash window's text is the first to need it.
  std::jthread fontConfiguration([] { FcInit(); });
  QApplication app(argc, argv);
  fd::setUpApplication(app, "Tasto");
  fontConfiguration.join();
  const QString configFileName = fd::mainwindow::configFileName(QApplication::arguments());
  // The program folder holds the exercise texts, the configuration and the list templates.
  const QString programFolder = QDir(QApplication::applicationDirPath()).absolutePath() + u'/';

  QPointer<fd::SplashWindow> splash = new fd::SplashWindow;
  // A splash window is painted while it is being shown: Qt handles the events then, as the event
  // loop does not run yet. Painting it once more would only wait for the display server to take
  // the first picture.
  splash->show();
  QApplication::processEvents();

  fd::MessageBoxPrompter prompter;
  try {
    fd::TForm1::checkTextFiles(programFolder, prompter);
    // The sign-in comes first; the pages and the other dialogs are built when it is done.
    fd::TForm1 window(programFolder, configFileName, prompter, nullptr,
                      fd::TForm1::Build::SignInFirst);
    prompter.setParent(&window);
    window.show();
    splash->fadeOut();
    window.beginSignIn();
    if (window.endRequested()) {
      return *window.endRequested();
    }
    const int code = QApplication::exec();
    return window.endRequested().value_or(code);
  } catch (const fd::ProgramEnd& end) {
    delete splash;
    return end.exitCode;
  }
}
