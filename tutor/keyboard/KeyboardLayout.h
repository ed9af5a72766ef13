// The keys of the on-screen keyboard and the numeric pad: names, captions, fingers and places.
// Pure data shared by the typing tab's keyboard, the drill tab's keyboard picture and the model.
#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace fd {

// The finger that strikes a key; the key's caption has the finger's colour.
enum class Finger {
  Little,      // red: also Ctrl, Win, Tab, Caps Lock, Backspace, Enter and both Shift keys
  Ring,        // blue: also both Alt keys
  Middle,      // yellow
  LeftIndex,   // lime
  RightIndex,  // teal
  Thumb,       // fuchsia: the numeric pad's 0
  None,        // the space bar, which has no caption
};

QColor fingerColour(Finger finger);

// Caption sizes in points as the keyboard was designed; the widgets scale them with the keys.
inline constexpr int kSmallCaption = 8;
inline constexpr int kLetterCaption = 12;
inline constexpr int kRestingCaption = 15;

struct KeyDef {
  QString name;       // control name: zBt... (keyboard) or zNumBtn... (numeric pad)
  QString drillName;  // the same key on the drill tab's picture: zColorBtn... (keyboard only)
  QString danish;     // caption
  QString german;     // caption while a German exercise runs
  int pointSize = kSmallCaption;
  int germanPointSize = kSmallCaption;
  Finger finger = Finger::Little;
  bool resting = false;  // a finger's resting key: darker face
  QRectF place;          // in key units (1 = one letter key) from the picture's top left
  QString hint;          // tool tip (numeric pad keys)
};

// The keyboard `PanelTastatur`, five rows of 15 key units, rows top down, keys left to right.
const std::vector<KeyDef>& keyboardKeys();
inline constexpr QSizeF kKeyboardUnits{15.0, 5.0};

// The numeric pad `PanelNumerisk`, four key units wide and five high.
const std::vector<KeyDef>& numericPadKeys();
inline constexpr QSizeF kNumericPadUnits{4.0, 5.0};

// The key named `name` in either table, or nullptr.
const KeyDef* findKey(const QString& name);

// Control names the rules refer to.
namespace keys {
inline constexpr char16_t kLeftShift[] = u"zBtLShift";
inline constexpr char16_t kRightShift[] = u"zBtRightShift";
inline constexpr char16_t kCapsLock[] = u"zBtCapsLock";
inline constexpr char16_t kSpace[] = u"zBtSpace";
inline constexpr char16_t kEnter[] = u"zBtEnter";
inline constexpr char16_t kNumLock[] = u"zNumBtnNum";
}  // namespace keys

}  // namespace fd
