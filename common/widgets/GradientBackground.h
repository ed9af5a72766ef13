// A window background that runs from a start colour at the top to an end colour at the bottom,
// or the plain window colour; also the small preview of the settings tab.
#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

namespace fd {

class GradientBackground : public QWidget {
  Q_OBJECT

 public:
  explicit GradientBackground(QWidget* parent = nullptr);

  void setStartColour(const QColor& colour);
  void setEndColour(const QColor& colour);
  // Plain: the window colour of the palette instead of the gradient.
  void setPlain(bool plain);
  // A sunken frame around the fill, for a preview that stands among other controls.
  void setFramed(bool framed);

  QColor startColour() const { return start_; }
  QColor endColour() const { return end_; }
  bool plain() const { return plain_; }

  // The top-to-bottom fill of `rect`, for windows that draw their own background.
  static void paintGradient(QPainter& painter, const QRect& rect, const QColor& top,
                            const QColor& bottom);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor start_ = Qt::blue;
  QColor end_ = Qt::black;
  bool plain_ = false;
  bool framed_ = false;
};

}  // namespace fd
