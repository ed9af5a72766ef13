// Marking rules of the on-screen keyboard.
#include "tutor/keyboard/KeyboardModel.h"

namespace fd {
namespace {

// Character codes of Backspace and carriage return as they reach keyFor.
constexpr char16_t kBackspace = 8;
constexpr char16_t kEnter = 13;

QString keyName(const char* suffix) {
  return QStringLiteral("zBt") + QLatin1String(suffix);
}

// `forFlash`: the physical key only, so the German letters have none and Y/Z keep their places.
QString keyFor(QChar c, bool german, bool forFlash) {
  const char16_t u = c.unicode();
  // Small ASCII letters become capitals by subtracting 32 ('a' 97 → 'A' 65) and then take the
  // capital's key.
  if (u >= u'a' && u <= u'z') {
    return keyFor(QChar(char16_t(u - 32)), german, forFlash);
  }
  if (u >= u'A' && u <= u'Z') {
    char16_t letter = u;
    // With the German keyboard Y and Z swap keys: 'Y' marks zBtZ, whose German caption is Y. A
    // flash keeps the physical zBtY.
    if (german && !forFlash && (u == u'Y' || u == u'Z')) {
      letter = u == u'Y' ? u'Z' : u'Y';
    }
    return QStringLiteral("zBt") + QChar(letter);
  }
  if (u >= u'0' && u <= u'9') {
    return QStringLiteral("zBt") + c;
  }
  // The Danish letters and the signs have the same key on both keyboards, so they are matched
  // before the forFlash cut-off.
  switch (u) {
    case kBackspace:
      return keyName("BackSpace");
    case kEnter:
      return keyName("Enter");
    case u' ':
      return keyName("Space");
    case u'\'':
      return keyName("Apostrof");
    case u'+':
      return keyName("Plus");
    case u',':
      return keyName("Komma");
    case u'-':
      return keyName("Streg");
    case u'.':
      return keyName("Punktum");
    case u'<':
      return keyName("Mindre");
    case u'½':
      return keyName("Halv");
    case u'Ø':
    case u'ø':
      return keyName("OE");
    case u'Å':
    case u'å':
      return keyName("AA");
    case u'Æ':
    case u'æ':
      return keyName("AE");
    default:
      break;
  }
  // A flash shows only keys that exist physically, so the German letters below yield no key.
  if (forFlash) {
    return {};
  }
  // Each German letter maps to the key that carries it as German caption in the layout: ß on Plus,
  // Ä on OE, Ü on AA and Ö on AE.
  switch (u) {
    case u'ß':
      return keyName("Plus");
    case u'Ä':
    case u'ä':
      return keyName("OE");
    case u'Ü':
    case u'ü':
      return keyName("AA");
    case u'Ö':
    case u'ö':
      return keyName("AE");
    default:
      return {};
  }
}

}  // namespace

namespace keylook {
QColor normalFace() {
  return QColor(0xE4, 0xE4, 0xE4);
}
QColor restingFace() {
  return QColor(0xB8, 0xB8, 0xB8);
}
QColor expectedFace() {
  return QColor(0x00, 0x80, 0x00);
}
QColor wrongFace() {
  return QColor(0xFF, 0x00, 0x00);
}
QColor markedText() {
  return QColor(0xFF, 0xFF, 0xFF);
}
}  // namespace keylook

QString capsLockPanelText(bool capsLockOn) {
  return capsLockOn ? QStringLiteral("CAPS") : QString();
}

// Seeds every key of both tables with its Danish normal look. paint changes only names present
// here, so unknown names are ignored.
KeyboardModel::KeyboardModel() {
  for (const auto* table : {&keyboardKeys(), &numericPadKeys()}) {
    for (const KeyDef& key : *table) {
      looks_.insert(key.name, normalLook(key, false));
    }
  }
}

KeyLook KeyboardModel::normalLook(const KeyDef& key, bool german) {
  return KeyLook{german ? key.german : key.danish, german ? key.germanPointSize : key.pointSize,
                 key.resting ? keylook::restingFace() : keylook::normalFace(),
                 fingerColour(key.finger)};
}

QString KeyboardModel::keyOf(QChar c, bool german) {
  return keyFor(c, german, false);
}

QString KeyboardModel::flashKeyOf(QChar c) {
  return keyFor(c, false, true);
}

// Capitalises ASCII letters, then picks the Shift key opposite the striking hand. 'a' → 'A' is a
// left-hand letter, so it gets the right Shift; '1' or 'm' gets the left Shift. In German mode Y
// counts as left-hand and Z does not.
QString KeyboardModel::shiftKeyFor(QChar expected, bool german) {
  const char16_t u = expected.unicode();
  const char16_t upper = (u >= u'a' && u <= u'z') ? char16_t(u - 32) : u;
  const bool leftHand = (upper >= u'A' && upper <= u'G') || (upper >= u'Q' && upper <= u'T') ||
                        (upper >= u'V' && upper <= u'X') || upper == (german ? u'Y' : u'Z');
  return QString::fromUtf16(leftHand ? keys::kRightShift : keys::kLeftShift);
}

QColor KeyboardModel::shiftHintColour(QChar expected) {
  const char16_t u = expected.unicode();
  // Everything below 'a' counts as a capital, digits and signs included. Of the Danish letters,
  // only the capitals Æ, Ø and Å count.
  const bool capital = u < u'a' || u == u'Æ' || u == u'Ø' || u == u'Å';
  return capital ? keylook::expectedFace() : keylook::wrongFace();
}

// Sets face and text of a known key and keeps its caption and size. Returns the name even when the
// colours were already set, or an empty list for an unknown or empty name.
QStringList KeyboardModel::paint(const QString& name, const QColor& face, const QColor& text) {
  auto it = looks_.find(name);
  if (it == looks_.end()) {
    return {};
  }
  it->face = face;
  it->text = text;
  return {name};
}

QStringList KeyboardModel::markExpected(QChar c) {
  return paint(keyOf(c, german_), keylook::expectedFace(), keylook::markedText());
}

QStringList KeyboardModel::markWrong(QChar c) {
  return paint(keyOf(c, german_), keylook::wrongFace(), keylook::markedText());
}

// A character with no key gives an empty name, which findKey does not match, so nothing is
// repainted.
QStringList KeyboardModel::restore(QChar c) {
  const QString name = keyOf(c, german_);
  const KeyDef* key = findKey(name);
  if (!key) {
    return {};
  }
  const KeyLook normal = normalLook(*key, german_);
  // The space bar has no caption; only its face was ever changed.
  const QColor text = name == QString::fromUtf16(keys::kSpace) ? looks_[name].text : normal.text;
  return paint(name, normal.face, text);
}

QStringList KeyboardModel::showShiftHint(QChar expected) {
  return paint(shiftKeyFor(expected, german_), shiftHintColour(expected), keylook::markedText());
}

// Resets both Shift keys, whichever one showShiftHint painted, and returns both names.
QStringList KeyboardModel::restoreShiftKeys() {
  QStringList changed;
  for (const char16_t* name : {keys::kLeftShift, keys::kRightShift}) {
    const KeyLook normal = normalLook(*findKey(QString::fromUtf16(name)), german_);
    changed += paint(QString::fromUtf16(name), normal.face, normal.text);
  }
  return changed;
}

// Touches only keyboard keys whose caption or size differs between the languages, and only their
// caption and size, so a key marked green or red stays marked. The names are returned even when
// the language was already set.
QStringList KeyboardModel::setGerman(bool on) {
  german_ = on;
  QStringList changed;
  for (const KeyDef& key : keyboardKeys()) {
    if (key.danish == key.german && key.pointSize == key.germanPointSize) {
      continue;
    }
    KeyLook& look = looks_[key.name];
    const KeyLook normal = normalLook(key, on);
    look.caption = normal.caption;
    look.pointSize = normal.pointSize;
    changed << key.name;
  }
  return changed;
}

QStringList KeyboardModel::setCapsLock(bool on) {
  const QString name = QString::fromUtf16(keys::kCapsLock);
  if (on) {
    return paint(name, keylook::wrongFace(), keylook::markedText());
  }
  return paint(name, keylook::normalFace(), fingerColour(Finger::Little));
}

// Num Lock takes the red warning look while it is off, the reverse of Caps Lock.
QStringList KeyboardModel::setNumLock(bool on) {
  const QString name = QString::fromUtf16(keys::kNumLock);
  if (on) {
    return paint(name, keylook::normalFace(), fingerColour(Finger::LeftIndex));
  }
  return paint(name, keylook::wrongFace(), keylook::markedText());
}

}  // namespace fd
