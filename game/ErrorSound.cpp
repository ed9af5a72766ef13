#include "game/ErrorSound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

// The resource of this room is linked from a static library: it is registered by hand.
static void registerGameResources() {
  Q_INIT_RESOURCE(game);
}

namespace fd::game {

ErrorSound::ErrorSound(QObject* parent) : QObject(parent) {
  registerGameResources();
}

QUrl ErrorSound::waveSource() {
  return QUrl(QStringLiteral("qrc:/game/sounds/regn.wav"));
}

void ErrorSound::play(SoundKind kind) {
  if (kind == SoundKind::Beep) {
    QApplication::beep();
    return;
  }
  if (effect_ == nullptr && !noAudio_) {
    if (QMediaDevices::defaultAudioOutput().isNull()) {
      noAudio_ = true;
      return;
    }
    effect_ = new QSoundEffect(this);
    effect_->setSource(waveSource());
  }
  if (effect_ != nullptr) {
    // A sound still loading starts as soon as it is ready.
    effect_->play();
  }
}

}  // namespace fd::game
