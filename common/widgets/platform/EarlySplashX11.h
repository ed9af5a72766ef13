// A splash picture put on the screen through a display connection of its own, before the
// toolkit is started: it shows while the libraries, the fonts and the windows are still being set
// up. The picture lies in the window's background, so the display server draws it by itself
// whenever the window is uncovered, and the program needs no event handling for it.
//
// Only on X11 and only where the toolkit draws at the scale the picture was drawn for; elsewhere
// show() gives nothing and the program shows its ordinary splash window.
#pragma once

#include <QImage>

#include <memory>

namespace fd {

class EarlySplash {
 public:
  // Shows `picture` (opaque, 32-bit premultiplied ARGB) centred on the primary monitor, on top of
  // the other windows, with `title` as its caption; null when it cannot be shown here: no X11
  // display, another window system, or a desktop that Qt scales (QT_SCALE_FACTOR,
  // QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI, QT_USE_PHYSICAL_DPI, an Xft.dpi other than 96).
  static std::unique_ptr<EarlySplash> show(const QImage& picture, const QString& title);

  ~EarlySplash();
  EarlySplash(const EarlySplash&) = delete;
  EarlySplash& operator=(const EarlySplash&) = delete;

  // 0 (invisible) to 1 (opaque); a compositing desktop blends the window accordingly.
  void setOpacity(double opacity);
  // The X window id.
  unsigned long window() const;

 private:
  struct Connection;
  explicit EarlySplash(std::unique_ptr<Connection> x);
  std::unique_ptr<Connection> x_;
};

}  // namespace fd
