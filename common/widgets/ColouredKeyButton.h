// ColouredKeyButton: a key of an on-screen keyboard, a face colour and a caption colour, drawn
// large and with an outline around light captions so they stay readable on a grey face.
// A key's picture is drawn once per look and kept; a change of look is painted in the event-loop
// turn after the one that made it, so what the pupil typed reaches the screen first.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <QTimer>

class QPainter;

namespace fd {

// Contrast ratio of two colours, 1 (none) to 21 (black on white).
double contrast(const QColor& a, const QColor& b);
// Draws `text` filled with `colour`; where it stands out too little from `background` it gets a
// thin dark outline.
void drawOutlinedText(QPainter& painter, const QPointF& baseline, const QFont& font,
                      const QString& text, const QColor& colour, const QColor& background);

class ColouredKeyButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit ColouredKeyButton(QWidget* parent = nullptr);

  void setFaceColour(const QColor& colour);
  QColor faceColour() const { return face_; }
  void setTextColour(const QColor& colour);
  QColor textColour() const { return text_; }
  // The caption's height in pixels; a caption wider than the key is drawn smaller.
  void setCaptionPixelSize(int pixels);
  int captionPixelSize() const { return captionPixels_; }

  // The colour around the key (its keyboard's frame): with it the key paints its whole rectangle
  // and nothing behind it is repainted when the key changes.
  void setBackdrop(const QColor& colour);

  // Whether holding the mouse button on the key shows it pressed (on by default).
  void setPressedLook(bool on) { pressedLook_ = on; }
  // Shows the key pressed for a moment: 3 pixels right and down, 6 pixels smaller.
  void flash(int milliseconds = 120);
  // The key is drawn pressed at the moment (held with the mouse or flashing).
  bool isShownPressed() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return {16, 16}; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void customEvent(QEvent* event) override;

 private:
  // Asks for a repaint in the next event-loop turn (once, however many changes come first).
  void updateSoon();
  void render(QPainter& p, bool pressed) const;

  QColor face_{0xE4, 0xE4, 0xE4};
  QColor text_{0x00, 0x00, 0x00};
  int captionPixels_ = 16;
  QColor backdrop_;
  bool pressedLook_ = true;
  bool updatePosted_ = false;
  QTimer flashTimer_;
};

}  // namespace fd
