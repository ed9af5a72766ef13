// Tasto, the pupils' touch-typing tutor.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QPointer>

#include <fontconfig/fontconfig.h>

#include <memory>
#include <thread>

#include "common/platform/SessionBus.h"
#include "common/prompts/Prompter.h"
#include "common/widgets/Application.h"
#include "common/widgets/Artwork.h"
#include "common/widgets/MessageBoxPrompter.h"
#include "common/widgets/platform/EarlySplashX11.h"
#include "tutor/mainwindow/MainWindowRules.h"
#include "tutor/mainwindow/SplashWindow.h"
#include "tutor/mainwindow/TForm1.h"

int main(int argc, char** argv) {
  // The font configuration (some dozens of XML files) is read on a second core while the
  // connection to the display is made; the first text drawn needs it.
  std::jthread fontConfiguration([] { FcInit(); });
  // The splash goes on the screen before the toolkit starts, as a finished picture of the splash
  // window, where the display allows that; elsewhere the splash window itself is shown below.
  std::unique_ptr<fd::EarlySplash> earlySplash = fd::EarlySplash::show(
      fd::builtPicture(QString::fromLatin1(fd::kSplashResource)), QStringLiteral("   Fingerdans"));
  QApplication app(argc, argv);
  fd::setUpApplication(app, "Tasto");
  fontConfiguration.join();
  {
    // The accessibility bridge looks for the session bus when it is first asked whether it is
    // on. Asked here, a session that can have no bus spends no time trying to start one. (After
    // the font thread has ended: the environment is not changed while another thread reads it.)
    const fd::NoSessionBusShortcut noSessionBus;
    QAccessible::isActive();
  }
  const QString configFileName = fd::mainwindow::configFileName(QApplication::arguments());
  // The program folder holds the exercise texts, the configuration and the list templates.
  const QString programFolder = QDir(QApplication::applicationDirPath()).absolutePath() + u'/';

  QPointer<fd::SplashWindow> splash;
  std::unique_ptr<fd::SplashFade> earlyFade;
  if (earlySplash) {
    earlyFade = std::make_unique<fd::SplashFade>(
        [&earlySplash](int opacity) { earlySplash->setOpacity(opacity / 255.0); },
        [&earlySplash] { earlySplash.reset(); });
  } else {
    splash = new fd::SplashWindow(
        fd::builtArtwork(QString::fromLatin1(fd::kEmblemResource), fd::kEmblemSize));
    // A splash window is painted while it is being shown: Qt handles the events then, as the
    // event loop does not run yet. Painting it once more would only wait for the display server
    // to take the first picture.
    splash->show();
    QApplication::processEvents();
  }

  fd::MessageBoxPrompter prompter;
  try {
    fd::TForm1::checkTextFiles(programFolder, prompter);
    // The sign-in comes first; the pages and the other dialogs are built when it is done.
    fd::TForm1 window(programFolder, configFileName, prompter, nullptr,
                      fd::TForm1::Build::SignInFirst);
    prompter.setParent(&window);
    window.show();
    if (earlyFade) {
      earlyFade->start();
    } else {
      splash->fadeOut();
    }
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
