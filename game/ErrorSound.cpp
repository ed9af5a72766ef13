#include "game/ErrorSound.h"

#include <QApplication>

// The resource of this room is linked from a static library: it is registered by hand.
static void registerGameResources() {
  Q_INIT_RESOURCE(game);
}

namespace fd::game {

ErrorSound::ErrorSound(QObject* parent) : QObject(parent) {
  registerGameResources();
  wave_.setSource(waveSource());
}

QUrl ErrorSound::waveSource() {
  return QUrl(QStringLiteral("qrc:/game/sounds/regn.wav"));
}

void ErrorSound::play(SoundKind kind) {
  if (kind == SoundKind::Beep) {
    QApplication::beep();
    return;
  }
  wave_.play();
}

}  // namespace fd::game
