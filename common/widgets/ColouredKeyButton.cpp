// Painting of an on-screen key.
#include "common/widgets/ColouredKeyButton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>

namespace fd {
namespace {

// Relative luminance (sRGB, as used for contrast ratios).
double luminance(const QColor& c) {
  auto channel = [](double v) {
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The key's outline, its face above the lip, and their corner radius.
struct KeyShape {
  QRectF body;
  QRectF top;
  double radius;
};

KeyShape keyShape(const QRect& rect, bool pressed) {
  QRectF body = QRectF(rect).adjusted(1, 1, -1, -1);
  if (pressed) {
    body.adjust(3, 3, -3, -3);
  }
  // A darker lip at the bottom gives the key its height; a pressed key has sunk onto it.
  const double lip = pressed ? 0.0 : std::max(2.0, body.height() * 0.07);
  return {body, body.adjusted(0, 0, 0, -lip), std::min(body.width(), body.height()) * 0.12};
}

// Posted to a key to repaint it after the events of the current turn have been painted.
const QEvent::Type kUpdateSoon = QEvent::Type(QEvent::registerEventType());

}  // namespace

double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void drawOutlinedText(QPainter& painter, const QPointF& baseline, const QFont& font,
                      const QString& text, const QColor& colour, const QColor& background) {
  QPainterPath path;
  path.addText(baseline, font, text);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Yellow, lime or fuchsia on grey (and red on the darker resting face) fade: a thin dark
  // outline keeps the letters apart from the face while the colour still names the finger.
  if (contrast(colour, background) < 3.0) {
    const double width = std::max(1.2, QFontInfo(font).pixelSize() / 11.0);
    painter.setPen(
        QPen(QColor(0x20, 0x20, 0x20), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPath(path);
  painter.restore();
}

ColouredKeyButton::ColouredKeyButton(QWidget* parent) : QAbstractButton(parent) {
  flashTimer_.setSingleShot(true);
  connect(&flashTimer_, &QTimer::timeout, this, [this] { update(); });
}

void ColouredKeyButton::setFaceColour(const QColor& colour) {
  if (face_ != colour) {
    face_ = colour;
    updateSoon();
  }
}

void ColouredKeyButton::setTextColour(const QColor& colour) {
  if (text_ != colour) {
    text_ = colour;
    updateSoon();
  }
}

void ColouredKeyButton::setCaptionPixelSize(int pixels) {
  if (captionPixels_ != pixels) {
    captionPixels_ = pixels;
    updateSoon();
  }
}

void ColouredKeyButton::setBackdrop(const QColor& colour) {
  backdrop_ = colour;
  setAttribute(Qt::WA_OpaquePaintEvent, backdrop_.isValid());
  update();
}

void ColouredKeyButton::flash(int milliseconds) {
  flashTimer_.start(milliseconds);
  updateSoon();
}

void ColouredKeyButton::updateSoon() {
  if (!updatePosted_) {
    updatePosted_ = true;
    // Below the repaint requests' low priority: the repaint the current turn has asked for (the
    // typing field's, even when asked for after this) goes first; this key is painted after it.
    QCoreApplication::postEvent(this, new QEvent(kUpdateSoon), Qt::LowEventPriority - 1);
  }
}

bool ColouredKeyButton::event(QEvent* event) {
  const bool handled = QAbstractButton::event(event);
  // The style's polish clears the flag for buttons; with a backdrop the key still covers itself.
  if (event->type() == QEvent::Polish) {
    setAttribute(Qt::WA_OpaquePaintEvent, backdrop_.isValid());
  }
  return handled;
}

void ColouredKeyButton::customEvent(QEvent* event) {
  if (event->type() == kUpdateSoon) {
    updatePosted_ = false;
    update();
    return;
  }
  QAbstractButton::customEvent(event);
}

bool ColouredKeyButton::isShownPressed() const {
  return flashTimer_.isActive() || (pressedLook_ && isDown());
}

QSize ColouredKeyButton::sizeHint() const {
  return {48, 48};
}

void ColouredKeyButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const bool pressed = isShownPressed();
  const qreal ratio = devicePixelRatioF();
  const QString key = QStringLiteral("fd-key %1x%2@%3 %4 %5 %6 %7 %8 %9")
                          .arg(width())
                          .arg(height())
                          .arg(ratio)
                          .arg(face_.rgba())
                          .arg(text_.rgba())
                          .arg(backdrop_.isValid() ? backdrop_.rgba() : 0)
                          .arg(captionPixels_)
                          .arg(int(pressed))
                          .arg(text());
  QPixmap picture;
  if (!QPixmapCache::find(key, &picture)) {
    picture = QPixmap(size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(backdrop_.isValid() ? backdrop_ : QColor(Qt::transparent));
    QPainter painter(&picture);
    render(painter, pressed);
    painter.end();
    QPixmapCache::insert(key, picture);
  }
  p.drawPixmap(0, 0, picture);

  if (hasFocus()) {
    const KeyShape shape = keyShape(rect(), pressed);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(shape.top.adjusted(3, 3, -3, -3), shape.radius, shape.radius);
  }
}

void ColouredKeyButton::render(QPainter& p, bool pressed) const {
  p.setRenderHint(QPainter::Antialiasing);
  const KeyShape shape = keyShape(rect(), pressed);
  const double radius = shape.radius;
  p.setPen(QPen(face_.darker(190), 1.5));
  p.setBrush(face_.darker(135));
  p.drawRoundedRect(shape.body, radius, radius);
  const QRectF top = shape.top;
  p.setPen(Qt::NoPen);
  p.setBrush(face_);
  p.drawRoundedRect(top.adjusted(0.75, 0.75, -0.75, -0.75), radius, radius);

  const QString caption = text();
  if (caption.isEmpty()) {
    return;
  }
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  int pixels = std::max(6, captionPixels_);
  font.setPixelSize(pixels);
  const double room = top.width() * 0.9;
  // A word too wide for its key is first set narrower, and only then smaller.
  if (QFontMetricsF(font).horizontalAdvance(caption) > room) {
    font.setStretch(QFont::Condensed);
  }
  while (pixels > 6 && QFontMetricsF(font).horizontalAdvance(caption) > room) {
    font.setPixelSize(--pixels);
  }
  const QFontMetricsF metrics(font);
  const QPointF baseline(top.center().x() - metrics.horizontalAdvance(caption) / 2,
                         top.center().y() + (metrics.ascent() - metrics.descent()) / 2);
  drawOutlinedText(p, baseline, font, caption, text_, face_);
}

}  // namespace fd
