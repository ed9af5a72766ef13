// The sound test of the settings tab: the short wave sound, the system beep, or nothing.
#pragma once

#include <QObject>
#include <QUrl>

#include "common/pupil/SettingsFile.h"

class QSoundEffect;

namespace fd {

class TestSound : public QObject {
  Q_OBJECT

 public:
  enum class Played { Wave, Beep, Nothing };

  explicit TestSound(QObject* parent = nullptr);

  // The wave of "&Normal": the tab's own short sound unless the main window hands over its own
  // error sound, so the test plays what a wrong key will play.
  void setWave(const QUrl& source);
  QUrl wave() const { return source_; }

  // Returns at once; a machine without sound output plays nothing.
  Played play(SoundChoice choice);

 private:
  QUrl source_;
  QSoundEffect* effect_ = nullptr;  // made at the first play
};

}  // namespace fd
