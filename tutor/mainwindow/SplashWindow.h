// The splash window shown while the tutor loads; it fades out when the main window appears.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace fd {

// The fade-out of a splash: opacity from 255 down to 5 in 51 steps of 5, one every 15 ms, then
// `finished`. `apply` gets each step's opacity (0 to 255).
class SplashFade {
 public:
  SplashFade(std::function<void(int)> apply, std::function<void()> finished);
  void start() { timer_.start(); }

 private:
  QTimer timer_;
  int opacity_ = 255;
  std::function<void(int)> apply_;
  std::function<void()> finished_;
};

class SplashWindow : public QWidget {
  Q_OBJECT

 public:
  // `emblem` is the picture above the text (the program's resource; the build tool that draws
  // the splash picture passes its own drawing).
  explicit SplashWindow(const QImage& emblem, QWidget* parent = nullptr);

  // Opacity from 255 down to 5 in 51 steps of 5, then the window is destroyed.
  void fadeOut() { fade_.start(); }

 private:
  SplashFade fade_;
};

}  // namespace fd
