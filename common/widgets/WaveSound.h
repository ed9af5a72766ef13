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
  // Whether a player exists: the first play found the module and an audio output.
  bool hasPlayer() const { return player_ != nullptr; }

  // The module's file name, and the folder it is loaded from (the program's own folder).
  static QString moduleFileName();
  static void setModuleFolder(const QString& folder);

 private:
  QUrl source_;
  QObject* player_ = nullptr;  // made at the first play
  bool unavailable_ = false;
};

}  // namespace fd
