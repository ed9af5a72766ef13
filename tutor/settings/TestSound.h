// The sound test of the settings tab: the short wave sound, the system beep, or nothing.
#pragma once

#include <QObject>
#include <QUrl>

#include "common/pupil/SettingsFile.h"
#include "common/widgets/WaveSound.h"

namespace fd {

class TestSound : public QObject {
  Q_OBJECT

 public:
  enum class Played { Wave, Beep, Nothing };

  explicit TestSound(QObject* parent = nullptr);

  // The wave of "&Normal": the tab's own short sound unless the main window hands over its own
  // error sound, so the test plays what a wrong key will play.
  void setWave(const QUrl& source) { wave_.setSource(source); }
  QUrl wave() const { return wave_.source(); }

  // Returns at once; a machine without sound output plays nothing.
  Played play(SoundChoice choice);

 private:
  WaveSound wave_;
};

}  // namespace fd
