// The key tables of the keyboard and the numeric pad.
#include "tutor/keyboard/KeyboardLayout.h"

#include <QHash>

namespace fd {
namespace {

// One-letter aliases for the Finger values, so each table entry fits on one line: r is little, b
// ring, y middle, l left index and t right index.
constexpr Finger r = Finger::Little;
constexpr Finger b = Finger::Ring;
constexpr Finger y = Finger::Middle;
constexpr Finger l = Finger::LeftIndex;
constexpr Finger t = Finger::RightIndex;

// The drill picture names its keys after the keyboard's, with a few names of its own.
QString drillNameOf(const QString& name) {
  // These four keys have drill names that do not follow the pattern. Every other name maps by
  // swapping the prefix.
  static const QHash<QString, QString> own = {
      {QStringLiteral("zBtKomma"), QStringLiteral("zColorBtnKOMMA")},
      {QStringLiteral("zBtPunktum"), QStringLiteral("zColorBtnPUNKTUM")},
      {QStringLiteral("zBtStreg"), QStringLiteral("zColorBtnSTREG")},
      {QStringLiteral("zBtRightShift"), QStringLiteral("zColorBtnRShift")},
  };
  // mid(3) drops the three-character "zBt" prefix, so "zBtQ" becomes "zColorBtnQ". A name found in
  // the table above wins over this default.
  return own.value(name, QStringLiteral("zColorBtn") + name.mid(3));
}

// Lays out one row of keys from left to right.
class Row {
 public:
  // Holds a reference to the table it fills, so a Row must not outlive that vector. Each Row here
  // is a temporary that ends with its chain of calls.
  Row(std::vector<KeyDef>& keys, double top) : keys_(keys), top_(top) {}

  // Appends one key at the running x and moves x right by its width, so call order is
  // left-to-right position. The Danish and German captions and sizes start equal. Example: after
  // Tab (1.5 wide) the Q key gets place (1.5, 1, 1, 1).
  Row& key(const char* suffix, const QString& caption, Finger finger, int pointSize,
           double width = 1.0, double height = 1.0) {
    KeyDef key;
    key.name = QStringLiteral("zBt") + QLatin1String(suffix);
    key.drillName = drillNameOf(key.name);
    key.danish = caption;
    key.german = caption;
    key.pointSize = pointSize;
    key.germanPointSize = pointSize;
    key.finger = finger;
    key.place = QRectF(x_, top_, width, height);
    x_ += width;
    keys_.push_back(key);
    return *this;
  }
  Row& letter(const char* suffix, const QString& caption, Finger finger) {
    return key(suffix, caption, finger, kLetterCaption);
  }
  // Sets the resting flag on the key just appended. Resting keys get the largest caption size.
  Row& resting(const char* suffix, const QString& caption, Finger finger) {
    key(suffix, caption, finger, kRestingCaption);
    keys_.back().resting = true;
    return *this;
  }
  // Overrides the German caption and size of the most recently appended key, so it must follow a
  // key(), letter() or resting() call in the same chain.
  Row& german(const QString& caption, int pointSize) {
    keys_.back().german = caption;
    keys_.back().germanPointSize = pointSize;
    return *this;
  }

 private:
  std::vector<KeyDef>& keys_;
  double top_;
  // Running left edge in key units; each row starts at 0.
  double x_ = 0.0;
};

// Builds the five rows top to bottom. Each row's widths add up to 15 key units, the width in
// kKeyboardUnits; for example, the top row is thirteen 1-unit keys plus the 2-unit BackSpace.
std::vector<KeyDef> buildKeyboard() {
  std::vector<KeyDef> k;
  const int s = kSmallCaption;
  const int big = kLetterCaption;
  Row(k, 0)
      .key("Halv", QStringLiteral("½"), r, s)
      .key("1", "1", r, s)
      .key("2", "2", r, s)
      .key("3", "3", b, s)
      .key("4", "4", y, s)
      .key("5", "5", l, s)
      .key("6", "6", l, s)
      .key("7", "7", t, s)
      .key("8", "8", y, s)
      .key("9", "9", b, s)
      .key("0", "0", r, s)
      .key("Plus", "+", r, s)
      .german(QStringLiteral("ß"), big)
      .key("Accent", QStringLiteral("´"), r, s)
      .key("BackSpace", "<---", r, s, 2.0);
  // Enter spans the second and third rows at the right edge; the tilde key fills the row up to it.
  Row(k, 1)
      .key("Tab", "TAB", r, s, 1.5)
      .letter("Q", "Q", r)
      .letter("W", "W", b)
      .letter("E", "E", y)
      .letter("R", "R", l)
      .letter("T", "T", l)
      .letter("Y", "Y", t)
      .german("Z", big)
      .letter("U", "U", t)
      .letter("I", "I", y)
      .letter("O", "O", b)
      .letter("P", "P", r)
      .letter("AA", QStringLiteral("Å"), r)
      .german(QStringLiteral("Ü"), big)
      .key("Tilte", "~", r, s, 1.25)
      .key("Enter", "Enter", r, s, 1.25, 2.0);
  // Caps Lock (1.75), eleven letters and the apostrophe end at 13.75. That is where the two-row
  // Enter from the row above begins (1.5 + 11 + 1.25 = 13.75), so the rows do not overlap.
  Row(k, 2)
      .key("CapsLock", "Caps Lock", r, s, 1.75)
      .resting("A", "A", r)
      .resting("S", "S", b)
      .resting("D", "D", y)
      .resting("F", "F", l)
      .letter("G", "G", l)
      .letter("H", "H", t)
      .resting("J", "J", t)
      .resting("K", "K", y)
      .resting("L", "L", b)
      .resting("AE", QStringLiteral("Æ"), r)
      .german(QStringLiteral("Ö"), kRestingCaption)
      .letter("OE", QStringLiteral("Ø"), r)
      .german(QStringLiteral("Ä"), big)
      .key("Apostrof", "'", r, s);
  // Every key of the fourth row has the letters' caption size.
  Row(k, 3)
      .key("LShift", "^", r, big, 1.25)
      .key("Mindre", "<", r, big)
      .letter("Z", "Z", r)
      .german("Y", big)
      .letter("X", "X", b)
      .letter("C", "C", y)
      .letter("V", "V", l)
      .letter("B", "B", l)
      .letter("N", "N", t)
      .letter("M", "M", t)
      .key("Komma", ",", y, big)
      .key("Punktum", ".", b, big)
      .key("Streg", "-", r, big)
      .key("RightShift", "^", r, big, 2.75);
  // The 5.75-unit space bar has no caption and Finger::None, so fingerColour gives it black text.
  Row(k, 4)
      .key("LeftCtrl", "Ctrl", r, s, 1.5)
      .key("LeftWin", "Win", r, s, 1.25)
      .key("LeftAlt", "Alt", b, s, 1.25)
      .key("Space", QString(), Finger::None, s, 5.75)
      .key("RightAlt", "Alt", b, s, 1.25)
      .key("Win1", "Win", r, s, 1.25)
      .key("WinRight2", "Win", r, s, 1.25)
      .key("RightCtrl", "Ctrl", r, s, 1.5);
  return k;
}

// Pad keys take explicit places instead of a running x, and leave drillName empty. resting marks
// the keys with the darker face.
KeyDef padKey(const char* suffix, const QString& caption, Finger finger, const QString& hint,
              QRectF place, bool resting = false) {
  KeyDef key;
  key.name = QStringLiteral("zNumBtn") + QLatin1String(suffix);
  key.danish = caption;
  key.german = caption;
  // "Num " and "Enter" are words; the rest are single signs and read at the letters' size.
  key.pointSize = caption.size() > 1 ? kSmallCaption : kLetterCaption;
  key.germanPointSize = key.pointSize;
  key.finger = finger;
  key.resting = resting;
  key.place = place;
  key.hint = hint;
  return key;
}

// Rows of four cells, top down. Plus and Enter are two units high in column 3 and 0 is two units
// wide, so 17 keys fill the 4 by 5 cells of kNumericPadUnits.
std::vector<KeyDef> buildNumericPad() {
  const QString index = QStringLiteral("Højre hånds pegefinger");
  const QString middle = QStringLiteral("Højre hånds langemand");
  const QString ring = QStringLiteral("Højre hånds ringfinger");
  const QString little = QStringLiteral("Højre hånds lillefinger");
  // The pad is struck by the right hand: its index finger takes the left column.
  return {
      padKey("Num", QStringLiteral("Num "), l, index, {0, 0, 1, 1}),
      padKey("Div", "/", y, middle, {1, 0, 1, 1}),
      padKey("Mul", "*", b, ring, {2, 0, 1, 1}),
      padKey("Minus", "-", r, little, {3, 0, 1, 1}),
      padKey("7", "7", l, index, {0, 1, 1, 1}),
      padKey("8", "8", y, middle, {1, 1, 1, 1}),
      padKey("9", "9", b, ring, {2, 1, 1, 1}),
      padKey("Plus", "+", r, little, {3, 1, 1, 2}),
      padKey("4", "4", l, QStringLiteral("Pegefingerens udgangsposition"), {0, 2, 1, 1}, true),
      padKey("5", "5", y, QStringLiteral("Langemands udgangsposition"), {1, 2, 1, 1}, true),
      padKey("6", "6", b, QStringLiteral("Ringfingerens udgangsposition"), {2, 2, 1, 1}, true),
      padKey("1", "1", l, index, {0, 3, 1, 1}),
      padKey("2", "2", y, middle, {1, 3, 1, 1}),
      padKey("3", "3", b, ring, {2, 3, 1, 1}),
      padKey("Enter", "Enter", r, QStringLiteral("Lillefingerens udgangsposition"), {3, 3, 1, 2},
             true),
      padKey("0", "0", Finger::Thumb, QStringLiteral("Tommeltottens udgangsposition"), {0, 4, 2, 1},
             true),
      padKey("Komma", ",", b, ring, {2, 4, 1, 1}),
  };
}

}  // namespace

// Caption colour for each finger. Finger::None, the space bar's value, falls through to black, as
// does any value outside the switch.
QColor fingerColour(Finger finger) {
  switch (finger) {
    case Finger::Little:
      return QColor(0xFF, 0x00, 0x00);
    case Finger::Ring:
      return QColor(0x00, 0x00, 0xFF);
    case Finger::Middle:
      return QColor(0xFF, 0xFF, 0x00);
    case Finger::LeftIndex:
      return QColor(0x00, 0xFF, 0x00);
    case Finger::RightIndex:
      return QColor(0x00, 0x80, 0x80);
    case Finger::Thumb:
      return QColor(0xFF, 0x00, 0xFF);
    case Finger::None:
      break;
  }
  return QColor(0x00, 0x00, 0x00);
}

// Built on the first call and kept for the rest of the run, so the KeyDef pointers that findKey
// returns into this vector stay valid.
const std::vector<KeyDef>& keyboardKeys() {
  static const std::vector<KeyDef> keys = buildKeyboard();
  return keys;
}

const std::vector<KeyDef>& numericPadKeys() {
  static const std::vector<KeyDef> keys = buildNumericPad();
  return keys;
}

// Linear search of the keyboard table, then the pad. The zBt and zNumBtn prefixes keep the two
// tables' names apart. Returns a pointer into the static tables, or nullptr for an unknown or
// empty name.
const KeyDef* findKey(const QString& name) {
  for (const auto* table : {&keyboardKeys(), &numericPadKeys()}) {
    for (const KeyDef& key : *table) {
      if (key.name == name) {
        return &key;
      }
    }
  }
  return nullptr;
}

}  // namespace fd
