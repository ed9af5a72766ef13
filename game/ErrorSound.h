// The error sound of the game: its own short wave, or the system beep.
#pragma once

#include <QObject>
#include <QUrl>

#include "common/widgets/WaveSound.h"
#include "game/GameRules.h"

namespace fd::game {

class ErrorSound : public QObject {
  Q_OBJECT

 public:
  explicit ErrorSound(QObject* parent = nullptr);

  // Never blocks: on a machine without an audio output the wave plays nothing.
  void play(SoundKind kind);

  static QUrl waveSource();

 private:
  WaveSound wave_;
};

}  // namespace fd::game
