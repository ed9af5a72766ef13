// The game's own small widgets: the turned product labels, the falling word and error boxes,
// and the drawn game picture.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QWidget>

namespace fd::game {

// The design font of the game's texts is "Microsoft Sans Serif"; where it is not installed the
// older "MS Sans Serif" is asked for by name and the font system picks the nearest.
bool fallbackFontNeeded();
QFont designFont(bool fallback, int pixelSize, bool bold = false);

// A text turned a quarter to the right (it reads from top to bottom), with an optional drop
// shadow and a light edge that gives it a raised look. Drawn once into a pixmap.
class AngleLabel : public QWidget {
  Q_OBJECT

 public:
  explicit AngleLabel(const QString& text, QWidget* parent = nullptr);

  void setTextFont(const QFont& font);
  void setTextColour(const QColor& colour);
  void setShadow(bool shadow) {
    shadow_ = shadow;
    render();
  }
  void setRaised(bool raised) {
    raised_ = raised;
    render();
  }
  QString text() const { return text_; }
  QFont textFont() const { return font_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void render();

  QString text_;
  QFont font_;
  QColor colour_{Qt::white};
  bool shadow_ = false;
  bool raised_ = false;
  QPixmap pixmap_;
};

// A word on a coloured plate: the falling words and the error boxes. Never takes the focus, so
// the typing box keeps it.
class WordPlate : public QAbstractButton {
  Q_OBJECT

 public:
  explicit WordPlate(QWidget* parent = nullptr);

  void setFaceColour(const QColor& face, const QColor& text);
  void setTextPixelSize(int pixels);
  void setTextFamily(const QString& family);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor face_{0xF4, 0xF4, 0xF4};
  QColor text_{0x10, 0x20, 0x60};
  QFont font_;
};

// Letters raining from a cloud into a keyboard key: the game's picture, `size` pixels.
QPixmap gamePicture(const QSize& size);

// The game picture as a clickable control.
class PictureLabel : public QWidget {
  Q_OBJECT

 public:
  explicit PictureLabel(QWidget* parent = nullptr);

 Q_SIGNALS:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QPixmap pixmap_;
};

}  // namespace fd::game
