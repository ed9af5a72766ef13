// A label that shows its text as glowing dots on a dark panel, like a dot-matrix display; the
// text can also run through the display from right to left, like a moving sign.
#pragma once

#include <QColor>
#include <QImage>
#include <QTimer>
#include <QWidget>

namespace fd {

class DotMatrixLabel : public QWidget {
  Q_OBJECT

 public:
  // `characters` is the width of the display in characters.
  explicit DotMatrixLabel(int characters, QWidget* parent = nullptr);

  void setText(const QString& text);
  QString text() const { return text_; }
  void setDotColour(const QColor& colour);

  // A moving text enters at the right edge, leaves at the left and comes round again after a
  // short gap; a standing text starts at the left edge and is cut at the display's width.
  void setMoving(bool moving);
  bool isMoving() const { return moving_; }
  // One step of the motion: the text moves one dot column to the left (the timer calls it).
  void advance();
  // How far the text has moved in the current round, in dot columns (0 when it starts again).
  int scrollOffset() const { return offset_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void renderGlyphs();

  int characters_;
  QString text_;
  QColor dotColour_{255, 176, 0};
  QImage glyphs_;  // the text in one-pixel dots
  bool moving_ = false;
  int offset_ = 0;
  QTimer motion_;
};

}  // namespace fd
