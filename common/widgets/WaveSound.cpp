/*
 * Plays a wave file through a player object made by a factory function from a shared library in
 * the program folder. The factory is resolved once per run. Each WaveSound makes its player at the
 * first play and drives it only by name, through the "source" property and the "play" method.
 */
#include "common/widgets/WaveSound.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QVariant>

#include "common/widgets/soundmodule/WavePlayerModule.h"

namespace fd {
namespace {

// The module's factory, resolved once per run; null when the module cannot be loaded.
WavePlayerFactory factory() {
  // A function-local static, so the lookup and any warning happen only on the first call.
  static const WavePlayerFactory resolved = [] {
    const QString path =
        QDir(QCoreApplication::applicationDirPath()).filePath(WaveSound::moduleFileName());
    if (!QFileInfo(path).isFile()) {
      qWarning().noquote() << "No sound: the sound module" << path << "is missing";
      return WavePlayerFactory{};
    }
    QLibrary module(path);
    auto* function = reinterpret_cast<WavePlayerFactory>(module.resolve(kWavePlayerFactoryName));
    if (function == nullptr) {
      qWarning().noquote() << "No sound:" << module.errorString();
    }
    return function;
  }();
  return resolved;
}

}  // namespace

WaveSound::WaveSound(QUrl source, QObject* parent) : QObject(parent), source_(std::move(source)) {}

void WaveSound::setSource(const QUrl& source) {
  source_ = source;
  if (player_ != nullptr) {
    // Before the first play the source is only stored; play applies it when it creates the player.
    player_->setProperty("source", source_);
  }
}

void WaveSound::play() {
  // Once unavailable_ is set, later calls return without trying to create a player again.
  if (player_ == nullptr && !unavailable_) {
    const WavePlayerFactory make = factory();
    player_ = make != nullptr ? make(this) : nullptr;
    if (player_ == nullptr) {
      unavailable_ = true;  // no module or no audio output: asked once per run
      return;
    }
    player_->setProperty("source", source_);
  }
  if (player_ != nullptr) {
    QMetaObject::invokeMethod(player_, "play");
  }
}

QString WaveSound::moduleFileName() {
  return QStringLiteral("libfingerdans_sound.so");
}

}  // namespace fd
