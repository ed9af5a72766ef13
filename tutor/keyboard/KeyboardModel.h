// KeyboardModel: the look of every on-screen key (caption, face and caption colour) and the rules
// that mark, restore and flash keys for the characters the typing engine names.
#pragma once

#include <QChar>
#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>

#include "tutor/keyboard/KeyboardLayout.h"

namespace fd {

struct KeyLook {
  QString caption;
  int pointSize = kSmallCaption;
  QColor face;
  QColor text;

  bool operator==(const KeyLook&) const = default;
};

namespace keylook {
QColor normalFace();    // light grey
QColor restingFace();   // darker grey: A S D F J K L Æ and the pad's 4 5 6 0 Enter
QColor expectedFace();  // green
QColor wrongFace();     // red
QColor markedText();    // white
}  // namespace keylook

// Status bar panel 5: "CAPS" while Caps Lock is on, else empty.
QString capsLockPanelText(bool capsLockOn);

class KeyboardModel {
 public:
  // Every key of the keyboard and the numeric pad at its normal look, Danish captions.
  KeyboardModel();

  // The key that marks and restores `c`, or an empty name when `c` has no key. With the German
  // keyboard "Y"/"y" use the key captioned "Y" there (`zBtZ`) and "Z"/"z" `zBtY`.
  static QString keyOf(QChar c, bool german);
  // The key shown pressed for a typed `c`: the physical key, so no German letters and no Y/Z swap.
  static QString flashKeyOf(QChar c);
  // The Shift key the other hand holds for `expected`: the right one for the letters struck by the
  // left hand (A-G, Q-T, V-X and Z; on the German keyboard Y instead of Z), else the left one.
  static QString shiftKeyFor(QChar expected, bool german);
  // Green when `expected` is a capital (below "a", or "Æ", "Ø", "Å"): Shift was missing. Red
  // otherwise: Shift was held for a small letter.
  static QColor shiftHintColour(QChar expected);

  // Each change returns the names of the keys whose look it set (empty: nothing to redraw).
  QStringList markExpected(QChar c);  // green face, white caption
  QStringList markWrong(QChar c);     // red face, white caption
  QStringList restore(QChar c);       // normal look; the space bar gets only its face back
  QStringList showShiftHint(QChar expected);
  QStringList restoreShiftKeys();
  // Captions of the six keys that differ (Æ Ø Å + Z Y) for the German exercise.
  QStringList setGerman(bool on);
  // Caps Lock on: red face, white caption on `zBtCapsLock`; off: normal face, red caption.
  QStringList setCapsLock(bool on);
  // Num Lock on: `zNumBtnNum` normal face, lime caption; off: red face, white caption.
  QStringList setNumLock(bool on);

  bool german() const { return german_; }
  // The look of key `name`; a default KeyLook for an unknown name.
  KeyLook look(const QString& name) const { return looks_.value(name); }
  // The look a key has when nothing marks it.
  static KeyLook normalLook(const KeyDef& key, bool german);

 private:
  QStringList paint(const QString& name, const QColor& face, const QColor& text);

  bool german_ = false;
  QHash<QString, KeyLook> looks_;
};

}  // namespace fd
