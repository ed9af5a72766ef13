/*
 * Shared look and feel for the error windows: the window font, hints, buttons, the layout of the
 * grid windows, and ClickLabel, a link-like label that emits clicked() from the mouse or the
 * keyboard.
 */
#include "tutor/stats/ErrorStatsWindowsLook.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace fd::errorstats {

QFont windowFont(bool fallbackFont) {
  QFont font(fallbackFont ? QStringLiteral("MS Sans Serif")
                          : QStringLiteral("Microsoft Sans Serif"));
  // The same size is used with either font family.
  font.setPointSize(11);
  return font;
}

void setHint(QWidget* widget, const QString& hint) {
  widget->setToolTip(hint);
  widget->setAccessibleDescription(hint);
}

void layOutGridWindow(QDialog* window, QGroupBox* group, QWidget* graphLink, QPushButton* ok) {
  auto* below = new QHBoxLayout;
  below->addWidget(graphLink);
  below->addStretch();
  below->addWidget(ok);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(14, 12, 14, 12);
  layout->setSpacing(10);
  layout->addWidget(group);
  layout->addLayout(below);
  // The window takes the size of its contents and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Tab moves from the OK button on to the graph link.
  window->setTabOrder(ok, graphLink);
}

QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setMinimumSize(110, 34);
  return button;
}

ClickLabel::ClickLabel(const QString& text, const QString& name, QWidget* parent)
    : QLabel(text, parent) {
  setObjectName(name);
  setAccessibleName(text);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  QFont f = font();
  f.setUnderline(true);
  setFont(f);
  QPalette p = palette();
  p.setColor(QPalette::WindowText, QColor(0, 0, 160));
  setPalette(p);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A release counts as a click only inside the label, so dragging off the label before releasing
  // cancels it.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    Q_EMIT clicked();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Key_Enter is the keypad Enter. Any other key goes on to QLabel's own handling.
  if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
    Q_EMIT clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

// A dotted frame shows where the keyboard focus is.
void ClickLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (hasFocus()) {
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // The rectangle is shrunk by one pixel on the right and bottom so the 1-pixel pen stays inside
    // the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace fd::errorstats
