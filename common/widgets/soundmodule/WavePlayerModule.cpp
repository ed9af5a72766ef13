// The sound module: the only part of the programs that links the audio libraries.
#include "common/widgets/soundmodule/WavePlayerModule.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

extern "C" Q_DECL_EXPORT QObject* fingerdans_new_wave_player(QObject* parent) {
  if (QMediaDevices::defaultAudioOutput().isNull()) {
    return nullptr;
  }
  return new QSoundEffect(parent);
}
