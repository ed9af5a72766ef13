// The error sound of the game: its own short wave, or the system beep.
#pragma once

#include <QObject>
#include <QUrl>

#include "game/GameRules.h"

class QSoundEffect;

namespace fd::game {

class ErrorSound : public QObject {
  Q_OBJECT

 public:
  explicit ErrorSound(QObject* parent = nullptr);

  // Never blocks: on a machine without an audio output the wave plays nothing.
  void play(SoundKind kind);

  static QUrl waveSource();

 private:
  QSoundEffect* effect_ = nullptr;  // made at the first wave
  bool noAudio_ = false;
};

}  // namespace fd::game
