// WaveSound: a short wave sound (the error sound, the sound test). The player lives in a module of
// the program folder that is loaded at the first sound, so a program starts without loading the
// audio and network libraries and without connecting to the sound server.
#pragma once

#include <QObject>
#include <QUrl>

namespace fd {

class WaveSound : public QObject {
  Q_OBJECT

 public:
  explicit WaveSound(QUrl source = {}, QObject* parent = nullptr);

  void setSource(const QUrl& source);
  QUrl source() const { return source_; }

  // Returns at once; a sound still loading starts when it is ready. Without an audio output (or
  // without the module) nothing plays.
  void play();
  // The module's file name; it is loaded from the program's own folder.
  static QString moduleFileName();

 private:
  QUrl source_;
  QObject* player_ = nullptr;  // made at the first play
  bool unavailable_ = false;
};

}  // namespace fd
