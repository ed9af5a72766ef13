// The interface of the sound module (libfingerdans_sound.so): one C function that makes a wave
// player, a QObject with the property "source" (a URL) and the slot "play()".
#pragma once

class QObject;

namespace fd {

// Returns a new player owned by `parent`, or null when the machine has no audio output.
using WavePlayerFactory = QObject* (*)(QObject* parent);
inline constexpr char kWavePlayerFactoryName[] = "fingerdans_new_wave_player";

}  // namespace fd
