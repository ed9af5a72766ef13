// LockKeys: the Caps Lock and Num Lock states. On X11 the keyboard's indicators are asked through
// Xkb; elsewhere the program keeps the last state it knows, toggled by the lock key presses it
// sees.
#pragma once

#include <QObject>

namespace fd {

struct LockKeyState {
  bool capsLock = false;
  bool numLock = false;

  bool operator==(const LockKeyState&) const = default;
};

class LockKeys : public QObject {
  Q_OBJECT

 public:
  explicit LockKeys(QObject* parent = nullptr);

  // True when the states come from the X server's keyboard (the program runs on X11).
  bool readsSystem() const;
  // The current states: the system's where it can be asked (they also become the last known
  // ones), else the last known ones.
  LockKeyState read();
  LockKeyState lastKnown() const { return known_; }
  void setLastKnown(LockKeyState state) { known_ = state; }

  // A key press the program saw: Caps Lock and Num Lock toggle the last known state (repeats do
  // not). Where the system can be asked its answer wins at the next read.
  void notePress(int qtKey, bool autoRepeat);

  // Install on the application (qApp->installEventFilter) to note every lock key press; a key
  // event passed on from a child to its parent is counted once.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  LockKeyState known_;
  const void* lastEvent_ = nullptr;
  quint64 lastTimestamp_ = 0;
};

}  // namespace fd
