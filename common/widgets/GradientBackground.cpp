/*
 * Paints a widget's whole area either as a vertical two-colour gradient or as the palette's window
 * colour, optionally inside a two-pixel sunken frame. Each setter stores its value and schedules a
 * repaint, and paintGradient is static so other windows can draw the same fill.
 */
#include "common/widgets/GradientBackground.h"

#include <qdrawutil.h>
#include <QLinearGradient>
#include <QPainter>

namespace fd {

GradientBackground::GradientBackground(QWidget* parent) : QWidget(parent) {
  // Every paint covers the full rectangle with the frame plus the fill, so Qt need not erase it
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientBackground::setStartColour(const QColor& colour) {
  start_ = colour;
  update();
}

void GradientBackground::setEndColour(const QColor& colour) {
  end_ = colour;
  update();
}

void GradientBackground::setPlain(bool plain) {
  plain_ = plain;
  update();
}

void GradientBackground::setFramed(bool framed) {
  framed_ = framed;
  update();
}

void GradientBackground::paintGradient(QPainter& painter, const QRect& rect, const QColor& top,
                                       const QColor& bottom) {
  // Running from the top-left to the bottom-left corner makes the colour change only from top to
  // bottom.
  QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
  gradient.setColorAt(0.0, top);
  gradient.setColorAt(1.0, bottom);
  painter.fillRect(rect, gradient);
}

void GradientBackground::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect fill = rect();
  if (framed_) {
    qDrawShadePanel(&painter, rect(), palette(), true, 2);
    // Shrinking the fill by the frame's two-pixel width keeps it from painting over the shading.
    fill = rect().adjusted(2, 2, -2, -2);
  }
  if (plain_) {
    painter.fillRect(fill, palette().window());
  } else {
    paintGradient(painter, fill, start_, end_);
  }
}

}  // namespace fd
