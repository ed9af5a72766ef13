#include "tutor/settings/TestSound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

// The resource of this room is linked from a static library: it is registered by hand.
static void registerSettingsResources() {
  Q_INIT_RESOURCE(settings);
}

namespace fd {

TestSound::TestSound(QObject* parent)
    : QObject(parent), source_(QStringLiteral("qrc:/settings/sounds/lyd.wav")) {
  registerSettingsResources();
}

void TestSound::setWave(const QUrl& source) {
  source_ = source;
  if (effect_ != nullptr) {
    effect_->setSource(source_);
  }
}

TestSound::Played TestSound::play(SoundChoice choice) {
  switch (choice) {
    case SoundChoice::Normal:
      if (effect_ == nullptr) {
        if (QMediaDevices::defaultAudioOutput().isNull()) {
          return Played::Wave;  // nowhere to play it
        }
        effect_ = new QSoundEffect(this);
        effect_->setSource(source_);
      }
      // A sound still loading starts as soon as it is ready.
      effect_->play();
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
