// The splash window shown while the tutor loads; it fades out when the main window appears.
#pragma once

#include <QTimer>
#include <QWidget>

namespace fd {

class SplashWindow : public QWidget {
  Q_OBJECT

 public:
  explicit SplashWindow(QWidget* parent = nullptr);

  // Opacity from 255 down to 5 in 51 steps of 5, then the window is destroyed.
  void fadeOut();
  int opacityStep() const { return opacity_; }

 private:
  QTimer fade_;
  int opacity_ = 255;
};

}  // namespace fd
