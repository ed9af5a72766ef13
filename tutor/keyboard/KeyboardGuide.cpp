// The typing tab's keyboard area.
#include "tutor/keyboard/KeyboardGuide.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace fd {
namespace {

// The button column is the button width plus 8 pixels of spacing before the keys.
constexpr int kButtonSize = 48;
constexpr int kButtonColumn = kButtonSize + 8;
constexpr int kLegendGap = 14;
// These are extra pixels on each legend label, so the outline drawn around the text is not
// clipped.
constexpr int kLegendOutline = 8;
constexpr int kHelpTopic = 70;

QFont legendFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(17);
  return font;
}

// A legend entry: its text in the finger's colour, outlined like the key captions.
class FingerLabel : public QLabel {
 public:
  // The palette colour is set as well as colour_, so anything drawn through the palette also uses
  // the finger's colour.
  FingerLabel(const QString& name, const QString& text, const QColor& colour, QWidget* parent)
      : QLabel(text, parent), colour_(colour) {
    setObjectName(name);
    setFont(legendFont());
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QFontMetrics metrics(font());
    // The text is centred vertically: a height of 30 with ascent 16 and descent 4 puts the
    // baseline at (30 + 16 - 4) / 2 = 21.
    const QPointF baseline(0, (height() + metrics.ascent() - metrics.descent()) / 2.0);
    drawOutlinedText(p, baseline, font(), text(), colour_, palette().color(QPalette::Window));
  }

 private:
  QColor colour_;
};

// The pictures of the show and hide buttons: a small keyboard, crossed out for "hide".
QIcon keyboardIcon(bool crossed) {
  QPixmap pixmap(64, 64);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x45, 0x4F, 0x58));
  p.drawRoundedRect(QRectF(2, 14, 60, 36), 5, 5);
  // The lower row of the icon's keys shows the finger colours in a row, with Middle and Ring
  // repeated for the right hand.
  const QColor fingers[] = {fingerColour(Finger::Little),     fingerColour(Finger::Ring),
                            fingerColour(Finger::Middle),     fingerColour(Finger::LeftIndex),
                            fingerColour(Finger::RightIndex), fingerColour(Finger::Middle),
                            fingerColour(Finger::Ring)};
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 7; ++i) {
      p.setBrush(row == 1 ? fingers[i] : QColor(0xE4, 0xE4, 0xE4));
      // The lower row is shifted 2 pixels right and 10 pixels down, like a staggered keyboard row.
      p.drawRoundedRect(QRectF(6 + i * 7.8 + row * 2, 18 + row * 10, 6.5, 8), 1.5, 1.5);
    }
  }
  p.setBrush(QColor(0xE4, 0xE4, 0xE4));
  p.drawRoundedRect(QRectF(16, 39, 32, 7), 1.5, 1.5);
  if (crossed) {
    p.setPen(QPen(QColor(0xD0, 0x00, 0x00), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(56, 56));
  } else {
    // An arrow up: the keyboard comes back.
    p.setBrush(QColor(0x00, 0x80, 0x00));
    p.drawPolygon(QPolygonF({QPointF(32, 0), QPointF(46, 13), QPointF(18, 13)}));
  }
  return QIcon(pixmap);
}

QToolButton* makeToggleButton(const QString& name, const QString& hint, bool crossed,
                              QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setToolTip(hint);
  // The hints carry padding spaces for the tool tip; the accessible name drops them.
  button->setAccessibleName(hint.trimmed());
  button->setIcon(keyboardIcon(crossed));
  button->setIconSize(QSize(kButtonSize - 8, kButtonSize - 8));
  button->setFixedSize(kButtonSize, kButtonSize);
  // The typing field keeps the focus; the pupil types on after clicking.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

KeyboardGuide::KeyboardGuide(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("KeyboardGuide"));
  setProperty("helpTopic", kHelpTopic);

  // Both pictures name their buttons by the keyboard's control names, since drillNames is false.
  PanelTastatur = new KeyPicture(keyboardKeys(), kKeyboardUnits, false, this);
  PanelTastatur->setObjectName(QStringLiteral("PanelTastatur"));
  PanelTastatur->setAccessibleName(QStringLiteral("Tastatur"));
  PanelNumerisk = new KeyPicture(numericPadKeys(), kNumericPadUnits, false, this);
  PanelNumerisk->setObjectName(QStringLiteral("PanelNumerisk"));
  PanelNumerisk->setToolTip(QStringLiteral("Det numeriske tastatur"));
  PanelNumerisk->setAccessibleName(QStringLiteral("Det numeriske tastatur"));

  LbNum1 = new QLabel(QStringLiteral("Fingerplacering:"), this);
  LbNum1->setObjectName(QStringLiteral("LbNum1"));
  LbNum1->setFont(legendFont());
  LbNum2 = new FingerLabel(QStringLiteral("LbNum2"), QStringLiteral("Pegefinger  "),
                           fingerColour(Finger::LeftIndex), this);
  LbNum3 = new FingerLabel(QStringLiteral("LbNum3"), QStringLiteral("Langemand"),
                           fingerColour(Finger::Middle), this);
  LbNum4 = new FingerLabel(QStringLiteral("LbNum4"), QStringLiteral("Ringfinger   "),
                           fingerColour(Finger::Ring), this);
  LbNum5 = new FingerLabel(QStringLiteral("LbNum5"), QStringLiteral("Lillefinger    "),
                           fingerColour(Finger::Little), this);
  LbNum6 = new FingerLabel(QStringLiteral("LbNum6"), QStringLiteral("Tommeltot  "),
                           fingerColour(Finger::Thumb), this);

  // The two toggle buttons are moved to the same spot; applyVisibility shows only one of them at a
  // time.
  zBitColBtnOn = makeToggleButton(QStringLiteral("zBitColBtnOn"),
                                  QStringLiteral(" Skjul tastatur "), true, this);
  zBitColBtnOff = makeToggleButton(QStringLiteral("zBitColBtnOff"),
                                   QStringLiteral(" Vis tastatur "), false, this);
  connect(zBitColBtnOn, &QToolButton::clicked, this, &KeyboardGuide::zBitColBtnOnClick);
  connect(zBitColBtnOff, &QToolButton::clicked, this, &KeyboardGuide::zBitColBtnOffClick);

  // This runs last, so the first display already matches shown_ = true and numberDrill_ = false.
  applyVisibility();
}

QSize KeyboardGuide::sizeHint() const {
  // Keys of 50 pixels: about 1000 x 265, which fits the typing tab under the typing field.
  const QSize keys = PanelTastatur->sizeForUnit(50.0);
  // The legend's width is that of its widest label text, measured in each label's own font.
  int legend = 0;
  for (const QLabel* label : {LbNum1, LbNum2, LbNum3, LbNum4, LbNum5, LbNum6}) {
    legend = std::max(legend, QFontMetrics(label->font()).horizontalAdvance(label->text()));
  }
  // The hint's height is only the keys' height; the width adds the button column, the gap and the
  // legend.
  return {kButtonColumn + keys.width() + kLegendGap + legend + kLegendOutline, keys.height()};
}

void KeyboardGuide::resizeEvent(QResizeEvent*) {
  placeChildren();
}

void KeyboardGuide::placeChildren() {
  int legend = 0;
  for (const QLabel* label : {LbNum1, LbNum2, LbNum3, LbNum4, LbNum5, LbNum6}) {
    legend = std::max(legend, QFontMetrics(label->font()).horizontalAdvance(label->text()));
  }
  // The keys take what the button column and the legend leave; the legend stands beside them,
  // its labels a little wider than their text for the outline.
  const int legendWidth = legend + kLegendOutline;
  // At least 1 pixel is kept, so unitFor never divides a zero or negative width; unitFor still
  // floors the unit at 8.
  const QSize room(std::max(1, width() - kButtonColumn - kLegendGap - legendWidth), height());
  const double unit = PanelTastatur->unitFor(room);
  // The keyboard takes one pixel more than its own size at that unit, capped at the room, and the
  // full height.
  const int keysWidth = std::min(room.width(), PanelTastatur->sizeForUnit(unit).width() + 1);
  const QRect keys(kButtonColumn, 0, keysWidth, height());
  PanelTastatur->setGeometry(keys);
  // The numeric pad stands at the right, where it is on a real keyboard, next to the legend.
  const int padWidth = std::min(keys.width(), PanelNumerisk->sizeForUnit(unit).width() + 1);
  PanelNumerisk->setGeometry(keys.right() + 1 - padWidth, 0, padWidth, height());

  const int lineHeight = QFontMetrics(legendFont()).height() + 10;
  // keysRect is read after the keyboard's setGeometry, so the legend starts 4 pixels above the
  // keys at their new place, and never above 0.
  int y = std::max(0, PanelTastatur->keysRect().top() - 4);
  for (QLabel* label : {LbNum1, LbNum2, LbNum3, LbNum4, LbNum5, LbNum6}) {
    label->setGeometry(keys.right() + kLegendGap, y, legendWidth, lineHeight);
    y += lineHeight;
  }
  // Both buttons sit 2 pixels from the left and bottom edges.
  const int buttonTop = height() - kButtonSize - 2;
  zBitColBtnOn->move(2, buttonTop);
  zBitColBtnOff->move(2, buttonTop);
}

// Each changed key name goes to both pictures; each one ignores names it does not have.
void KeyboardGuide::apply(const QStringList& changed) {
  for (const QString& name : changed) {
    const KeyLook look = model_.look(name);
    PanelTastatur->applyLook(name, look);
    PanelNumerisk->applyLook(name, look);
  }
}

void KeyboardGuide::markExpected(QChar c) {
  apply(model_.markExpected(c));
}
void KeyboardGuide::markWrong(QChar c) {
  apply(model_.markWrong(c));
}
void KeyboardGuide::restoreKey(QChar c) {
  apply(model_.restore(c));
}
void KeyboardGuide::showShiftHint(QChar expected) {
  apply(model_.showShiftHint(expected));
}
void KeyboardGuide::restoreShiftKeys() {
  apply(model_.restoreShiftKeys());
}

void KeyboardGuide::flashKey(QChar c) {
  // Only the letter keyboard flashes; when the character has no key there, the lookup gives
  // nullptr and nothing happens.
  if (ColouredKeyButton* button = PanelTastatur->button(KeyboardModel::flashKeyOf(c))) {
    button->flash();
  }
}

void KeyboardGuide::setGerman(bool on) {
  apply(model_.setGerman(on));
}
void KeyboardGuide::setCapsLock(bool on) {
  apply(model_.setCapsLock(on));
}
void KeyboardGuide::setNumLock(bool on) {
  apply(model_.setNumLock(on));
}

void KeyboardGuide::showNumericPad(bool numberDrill) {
  // The flag is stored and the visibility recomputed from both flags, so the pad replaces the
  // keyboard only while the keyboard is shown.
  numberDrill_ = numberDrill;
  applyVisibility();
}

void KeyboardGuide::setKeyboardShown(bool shown) {
  shown_ = shown;
  applyVisibility();
}

void KeyboardGuide::zBitColBtnOnClick() {
  // The state changes before the signal, so listeners already see the new keyboardShown().
  setKeyboardShown(false);
  Q_EMIT keyboardToggled(false);
}

void KeyboardGuide::zBitColBtnOffClick() {
  setKeyboardShown(true);
  Q_EMIT keyboardToggled(true);
}

// Every control's visibility comes from keyboardVisibility(shown_, numberDrill_), so the two
// setters cannot disagree.
void KeyboardGuide::applyVisibility() {
  const KeyboardVisibility v = visibility();
  PanelTastatur->setVisible(v.keyboardPanel);
  PanelNumerisk->setVisible(v.numericPad);
  for (QLabel* label : {LbNum1, LbNum2, LbNum3, LbNum4, LbNum5, LbNum6}) {
    label->setVisible(v.legend);
  }
  zBitColBtnOn->setVisible(v.hideButton);
  zBitColBtnOff->setVisible(v.showButton);
}

}  // namespace fd
