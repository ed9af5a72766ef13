// Placing and scaling the keys of a keyboard picture.
#include "tutor/keyboard/KeyPicture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace fd {
namespace {

// The keys were drawn with captions of 8, 12 and 15 points on keys 35 pixels wide; the picture
// keeps those proportions at any size.
constexpr double kPointsPerUnit = 24.0;
// Room around the keys, in key units, for the picture's dark frame.
constexpr double kFrame = 0.15;
// The same colour fills the painted frame and each button's backdrop, so the gaps between keys
// read as part of the frame.
constexpr QColor kFrameColour(0x45, 0x4F, 0x58);

}  // namespace

// Buttons may be named by drill name, but buttons_ is always keyed by key.name. Until the first
// layout unit_ is 0, so applyLook sizes captions with the 48-pixel fallback unit.
KeyPicture::KeyPicture(const std::vector<KeyDef>& keys, QSizeF units, bool drillNames,
                       QWidget* parent)
    : QWidget(parent), keys_(keys), units_(units) {
  for (const KeyDef& key : keys_) {
    auto* button = new ColouredKeyButton(this);
    button->setObjectName(drillNames ? key.drillName : key.name);
    // The keys are a picture: clicking one must not take the focus from the typing field.
    button->setFocusPolicy(Qt::NoFocus);
    button->setBackdrop(kFrameColour);
    const KeyLook look = KeyboardModel::normalLook(key, false);
    button->setText(look.caption);
    // An empty caption is the space bar, so it is given a spoken name instead.
    button->setAccessibleName(look.caption.isEmpty() ? QStringLiteral("Mellemrum") : look.caption);
    if (!key.hint.isEmpty()) {
      button->setToolTip(key.hint);
    }
    buttons_.insert(key.name, button);
    applyLook(key.name, look);
  }
}

ColouredKeyButton* KeyPicture::button(const QString& keyName) const {
  return buttons_.value(keyName);
}

void KeyPicture::applyLook(const QString& keyName, const KeyLook& look) {
  // Names this picture lacks are ignored, so one key name can be sent to both the keyboard and the
  // pad.
  ColouredKeyButton* b = buttons_.value(keyName);
  if (!b) {
    return;
  }
  if (b->text() != look.caption) {
    b->setText(look.caption);
    b->setAccessibleName(look.caption.isEmpty() ? QStringLiteral("Mellemrum") : look.caption);
  }
  b->setFaceColour(look.face);
  b->setTextColour(look.text);
  // The point size is remembered so placeKeys can resize the caption after every resize.
  pointSizes_.insert(keyName, look.pointSize);
  applyCaptionSize(b, look.pointSize);
}

void KeyPicture::applyCaptionSize(ColouredKeyButton* button, int pointSize) const {
  // Captions scale with the unit: point size 12 at a 48-pixel unit gives lround(12 * 48 / 24) = 24
  // pixels.
  const double unit = unit_ > 0 ? unit_ : 48.0;
  button->setCaptionPixelSize(int(std::lround(pointSize * unit / kPointsPerUnit)));
}

double KeyPicture::unitFor(const QSize& size) const {
  // The unit is the smaller ratio, so the keys plus frame fit both ways, and it never goes below
  // 8. With units 15 x 5, a widget of 800 x 300 gives min(800 / 15.3, 300 / 5.3) = min(52.3, 56.6)
  // = 52.3.
  return std::max(8.0, std::min(size.width() / (units_.width() + 2 * kFrame),
                                size.height() / (units_.height() + 2 * kFrame)));
}

double KeyPicture::unit() const {
  return unitFor(size());
}

QRect KeyPicture::keysRect() const {
  const double unit = this->unit();
  const QSizeF keys(units_.width() * unit, units_.height() * unit);
  // The keys are centred, so the slack on the looser axis is split evenly on both sides.
  const QPointF origin((width() - keys.width()) / 2, (height() - keys.height()) / 2);
  return QRectF(origin, keys).toRect();
}

QSize KeyPicture::sizeForUnit(double unit) const {
  return QSizeF((units_.width() + 2 * kFrame) * unit, (units_.height() + 2 * kFrame) * unit)
      .toSize();
}

QSize KeyPicture::sizeHint() const {
  return sizeForUnit(56.0);
}

QSize KeyPicture::minimumSizeHint() const {
  return sizeForUnit(24.0);
}

void KeyPicture::resizeEvent(QResizeEvent*) {
  placeKeys();
}

void KeyPicture::placeKeys() {
  unit_ = unit();
  const QPointF origin = keysRect().topLeft();
  // The gap is 3% of a unit but at least 1 pixel. It is shaved off every side, so neighbouring
  // keys end up two gaps apart.
  const double gap = std::max(1.0, unit_ * 0.03);
  for (const KeyDef& key : keys_) {
    const QRectF place(origin.x() + key.place.x() * unit_, origin.y() + key.place.y() * unit_,
                       key.place.width() * unit_, key.place.height() * unit_);
    ColouredKeyButton* b = buttons_.value(key.name);
    b->setGeometry(place.adjusted(gap, gap, -gap, -gap).toRect());
    // Keys that never had a look applied use their defined point size.
    applyCaptionSize(b, pointSizes_.value(key.name, key.pointSize));
  }
}

void KeyPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The frame is kFrame units wide around the keys' rectangle, drawn with corners 1.5 frame widths
  // round.
  const double frame = kFrame * unit();
  const QRectF body = QRectF(keysRect()).adjusted(-frame, -frame, frame, frame);
  p.setPen(Qt::NoPen);
  p.setBrush(kFrameColour);
  p.drawRoundedRect(body, frame * 1.5, frame * 1.5);
}

}  // namespace fd
