// Lock key states from Xkb, or remembered from the key presses the program sees.
#include "common/widgets/platform/LockKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <optional>

namespace fd {
namespace {

// Defined below, after the X11 headers, whose macros (KeyPress, None, ...) clash with Qt's names.
std::optional<LockKeyState> readX11Indicators();

}  // namespace

LockKeys::LockKeys(QObject* parent) : QObject(parent) {}

bool LockKeys::readsSystem() const {
  return readX11Indicators().has_value();
}

LockKeyState LockKeys::read() {
  if (const std::optional<LockKeyState> system = readX11Indicators()) {
    known_ = *system;
  }
  return known_;
}

void LockKeys::notePress(int qtKey, bool autoRepeat) {
  if (autoRepeat) {
    return;
  }
  if (qtKey == Qt::Key_CapsLock) {
    known_.capsLock = !known_.capsLock;
  } else if (qtKey == Qt::Key_NumLock) {
    known_.numLock = !known_.numLock;
  }
}

bool LockKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    // An ignored key event travels up to the parents as the same event: count it once.
    if (key != lastEvent_ || key->timestamp() != lastTimestamp_) {
      lastEvent_ = key;
      lastTimestamp_ = key->timestamp();
      notePress(key->key(), key->isAutoRepeat());
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace fd

#if QT_CONFIG(xcb)
#include <X11/XKBlib.h>

namespace fd {
namespace {

// The indicator's bit in the state mask, as the server names it; the usual place otherwise.
unsigned int indicatorBit(Display* display, const char* name, int usualIndex) {
  int index = usualIndex;
  const Atom atom = XInternAtom(display, name, True);
  if (atom == 0 || !XkbGetNamedIndicator(display, atom, &index, nullptr, nullptr, nullptr)) {
    index = usualIndex;
  }
  return 1u << index;
}

std::optional<LockKeyState> readX11Indicators() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) {
    return std::nullopt;
  }
  static const unsigned int capsBit = indicatorBit(display, "Caps Lock", 0);
  static const unsigned int numBit = indicatorBit(display, "Num Lock", 1);
  unsigned int state = 0;
  if (XkbGetIndicatorState(display, XkbUseCoreKbd, &state) != Success) {
    return std::nullopt;
  }
  return LockKeyState{(state & capsBit) != 0, (state & numBit) != 0};
}

}  // namespace
}  // namespace fd

#else

namespace fd {
namespace {
std::optional<LockKeyState> readX11Indicators() {
  return std::nullopt;
}
}  // namespace
}  // namespace fd

#endif
