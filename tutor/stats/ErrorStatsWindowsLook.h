// What the error windows share in look and feel: their font, hints, the clickable labels and
// the size of their buttons.
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

class QDialog;
class QGroupBox;
class QPushButton;
class QWidget;

namespace fd::errorstats {

// "Microsoft Sans Serif", or "MS Sans Serif" when the program runs with the fallback font; the
// font system picks the nearest installed family for either name.
QFont windowFont(bool fallbackFont);

// The hint is the tool tip, and what a screen reader says about the control.
void setHint(QWidget* widget, const QString& hint);

// A push button of the error windows: named, and roomy enough to hit without aiming.
QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent);

// The layout of the key and percentage windows: the group box with the grid, and below it the
// graph link on the left and the OK button on the right, at a fixed size.
void layOutGridWindow(QDialog* window, QGroupBox* group, QWidget* graphLink, QPushButton* ok);

// A label that acts like a link: underlined, a pointing hand over it, and clicked() on a click
// or on Space or Enter when it has the keyboard focus.
class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  ClickLabel(const QString& text, const QString& name, QWidget* parent);

 Q_SIGNALS:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace fd::errorstats
