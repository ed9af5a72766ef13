// The desktop's display modes through XRandR on X11. Elsewhere, or without XRandR 1.2, the
// desktop lists no modes and refuses every change, and the program simply goes on.
#pragma once

#include <functional>
#include <memory>

#include "common/platform/DisplayMode.h"

namespace fd {

class X11DisplayModes : public DisplayModes {
 public:
  // Opens a connection of its own when first asked, if the program runs on X11 and the server has
  // XRandR 1.2 (so a program that never asks does not pay for it at start).
  X11DisplayModes();
  ~X11DisplayModes() override;
  X11DisplayModes(const X11DisplayModes&) = delete;
  X11DisplayModes& operator=(const X11DisplayModes&) = delete;

  bool available() const;

  // The modes of the primary monitor (or the first one switched on), all in the screen's colour
  // depth; refresh rates rounded to whole hertz.
  QList<DisplayMode> modes() const override;
  std::optional<DisplayMode> currentMode() const override;
  ModeChange setMode(const DisplayMode& mode) override;
  ModeChange setSize(int width, int height) override;

 private:
  // Switches to the first offered mode of the monitor that `wanted` accepts.
  ModeChange applyFirst(const std::function<bool(const DisplayMode&)>& wanted);

  struct Connection;
  // The connection, opened at the first call; null without X11 or XRandR 1.2.
  Connection* x() const;

  mutable std::unique_ptr<Connection> x_;
  mutable bool opened_ = false;
};

// The backend of this desktop.
std::unique_ptr<DisplayModes> createDesktopDisplayModes();

}  // namespace fd
