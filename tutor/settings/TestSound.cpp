#include "tutor/settings/TestSound.h"

#include <QApplication>

// The resource of this room is linked from a static library: it is registered by hand.
static void registerSettingsResources() {
  Q_INIT_RESOURCE(settings);
}

namespace fd {

TestSound::TestSound(QObject* parent)
    : QObject(parent), wave_(QUrl(QStringLiteral("qrc:/settings/sounds/lyd.wav"))) {
  registerSettingsResources();
}

TestSound::Played TestSound::play(SoundChoice choice) {
  switch (choice) {
    case SoundChoice::Normal:
      wave_.play();
      return Played::Wave;
    case SoundChoice::Windows:
      QApplication::beep();
      return Played::Beep;
    case SoundChoice::None:
      break;
  }
  return Played::Nothing;
}

}  // namespace fd
