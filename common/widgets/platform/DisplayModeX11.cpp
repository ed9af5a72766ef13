/*
 * Lists, reads and switches the display modes of one monitor on an X11 desktop through XRandR.
 * X11DisplayModes opens its own Xlib connection once, on first use. Each public call then finds
 * the monitor afresh with findMonitor and builds its modes with Connection::offered. setMode and
 * setSize go through applyFirst, which hands the first match to Connection::apply; apply resizes
 * the screen around the change and counts X errors with an ErrorTrap.
 */
#include "common/widgets/platform/DisplayModeX11.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

// Xlib defines macros such as None and Status: it comes after every Qt header.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace fd {
namespace {

// Shared by countError and ErrorTrap; each new trap resets it to zero, so traps must not nest.
int trappedErrors = 0;

// Returns 0 so that Xlib carries on; the error itself is dropped.
int countError(Display*, XErrorEvent*) {
  ++trappedErrors;
  return 0;
}

// Xlib's own error handler ends the program; while a change is made, errors are only counted.
class ErrorTrap {
 public:
  explicit ErrorTrap(Display* display) : display_(display) {
    // Syncing first keeps errors from earlier requests out of the count.
    XSync(display_, False);
    trappedErrors = 0;
    previous_ = XSetErrorHandler(countError);
  }
  ~ErrorTrap() {
    // Flushes pending requests so their errors still reach countError before the previous handler
    // is restored.
    XSync(display_, False);
    XSetErrorHandler(previous_);
  }
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;

  bool failed() {
    XSync(display_, False);
    return trappedErrors != 0;
  }

 private:
  Display* display_;
  XErrorHandler previous_;
};

struct FreeResources {
  void operator()(XRRScreenResources* r) const { XRRFreeScreenResources(r); }
};
struct FreeOutput {
  void operator()(XRROutputInfo* o) const { XRRFreeOutputInfo(o); }
};
struct FreeCrtc {
  void operator()(XRRCrtcInfo* c) const { XRRFreeCrtcInfo(c); }
};
using Resources = std::unique_ptr<XRRScreenResources, FreeResources>;
using OutputInfo = std::unique_ptr<XRROutputInfo, FreeOutput>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, FreeCrtc>;

// The monitor the program switches: the primary one, else the first one that is switched on.
struct Monitor {
  Resources resources;
  OutputInfo output;
  RRCrtc crtcId = 0;
  CrtcInfo crtc;
};

std::optional<Monitor> findMonitor(Display* display) {
  const Window root = DefaultRootWindow(display);
  Monitor m;
  m.resources.reset(XRRGetScreenResourcesCurrent(display, root));
  if (!m.resources) {
    return std::nullopt;
  }
  // Accepts an output that is connected and driven by a CRTC, that is, switched on; a rejected
  // info is freed at once.
  auto usable = [&](RROutput id) {
    OutputInfo info(XRRGetOutputInfo(display, m.resources.get(), id));
    if (info && info->connection == RR_Connected && info->crtc != 0) {
      m.output = std::move(info);
      return true;
    }
    return false;
  };
  bool found = usable(XRRGetOutputPrimary(display, root));
  // Falls back to the outputs in the server's order only when the primary output is not usable.
  for (int i = 0; !found && i < m.resources->noutput; ++i) {
    found = usable(m.resources->outputs[i]);
  }
  if (!found) {
    return std::nullopt;
  }
  m.crtcId = m.output->crtc;
  m.crtc.reset(XRRGetCrtcInfo(display, m.resources.get(), m.crtcId));
  if (!m.crtc) {
    return std::nullopt;
  }
  return m;
}

const XRRModeInfo* modeInfo(const XRRScreenResources* resources, RRMode id) {
  for (int i = 0; i < resources->nmode; ++i) {
    if (resources->modes[i].id == id) {
      return &resources->modes[i];
    }
  }
  return nullptr;
}

// Dot clock over pixels per frame: 148500000 / (2200 * 1125) = 60 Hz. Double scan doubles the
// lines and interlace halves them.
int refreshRate(const XRRModeInfo& mode) {
  double lines = mode.vTotal;
  if (mode.modeFlags & RR_DoubleScan) {
    lines *= 2;
  }
  if (mode.modeFlags & RR_Interlace) {
    lines /= 2;
  }
  // A mode with missing timings reports 0 rather than dividing by zero.
  if (mode.hTotal == 0 || lines <= 0) {
    return 0;
  }
  return int(std::lround(double(mode.dotClock) / (double(mode.hTotal) * lines)));
}

bool sideways(const XRRCrtcInfo& crtc) {
  return (crtc.rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0;
}

DisplayMode displayMode(const XRRModeInfo& info, const XRRCrtcInfo& crtc, qint64 colours) {
  DisplayMode mode{int(info.width), int(info.height), colours, refreshRate(info)};
  // When the monitor is rotated by 90 or 270 degrees, the desktop sees width and height swapped.
  if (sideways(crtc)) {
    std::swap(mode.width, mode.height);
  }
  return mode;
}

}  // namespace

struct X11DisplayModes::Connection {
  Display* display = nullptr;
  // 2 to the power of the default depth; 24 bits gives 16777216.
  qint64 colours = 0;
  // The screen's physical size per pixel, used to keep the reported millimetres consistent when
  // the screen is resized.
  double mmPerPixelX = 0.0;
  double mmPerPixelY = 0.0;

  ~Connection() {
    if (display != nullptr) {
      XCloseDisplay(display);
    }
  }

  // The offered modes of the monitor with their XRandR ids, in the desktop's order.
  QList<std::pair<RRMode, DisplayMode>> offered(const Monitor& m) const {
    QList<std::pair<RRMode, DisplayMode>> list;
    for (int i = 0; i < m.output->nmode; ++i) {
      if (const XRRModeInfo* info = modeInfo(m.resources.get(), m.output->modes[i])) {
        list.append({info->id, displayMode(*info, *m.crtc, colours)});
      }
    }
    return list;
  }

  // The screen must cover this CRTC at its new rotated size plus every other active CRTC.
  ModeChange apply(const Monitor& m, RRMode id, const DisplayMode& mode) {
    const Window root = DefaultRootWindow(display);
    // The screen must hold every monitor: grow it before the change, shrink it afterwards.
    int boxWidth = m.crtc->x + mode.width;
    int boxHeight = m.crtc->y + mode.height;
    for (int i = 0; i < m.resources->ncrtc; ++i) {
      const RRCrtc other = m.resources->crtcs[i];
      if (other == m.crtcId) {
        continue;
      }
      CrtcInfo info(XRRGetCrtcInfo(display, m.resources.get(), other));
      if (info && info->mode != 0) {
        boxWidth = std::max(boxWidth, info->x + int(info->width));
        boxHeight = std::max(boxHeight, info->y + int(info->height));
      }
    }
    int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    // The change is refused before anything happens when the size range cannot be read or the
    // needed box exceeds the maximum.
    if (!XRRGetScreenSizeRange(display, root, &minWidth, &minHeight, &maxWidth, &maxHeight) ||
        boxWidth > maxWidth || boxHeight > maxHeight) {
      return ModeChange::Refused;
    }
    boxWidth = std::max(boxWidth, minWidth);
    boxHeight = std::max(boxHeight, minHeight);

    Window rootReturn = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(display, root, &rootReturn, &x, &y, &width, &height, &border, &depth);
    const int oldWidth = int(width);
    const int oldHeight = int(height);
    auto resize = [&](int w, int h) {
      XRRSetScreenSize(display, root, w, h, std::max(1, int(std::lround(w * mmPerPixelX))),
                       std::max(1, int(std::lround(h * mmPerPixelY))));
    };

    // The trap covers the grow, the CRTC change and the shrink, and its destructor restores the
    // handler on every return.
    ErrorTrap trap(display);
    // For example, one monitor going from 1920 x 1080 to 1280 x 1024 needs no growth; after the
    // change the screen shrinks to 1280 x 1024.
    const int grownWidth = std::max(oldWidth, boxWidth);
    const int grownHeight = std::max(oldHeight, boxHeight);
    const bool grown = grownWidth != oldWidth || grownHeight != oldHeight;
    if (grown) {
      resize(grownWidth, grownHeight);
    }
    const Status status =
        XRRSetCrtcConfig(display, m.resources.get(), m.crtcId, CurrentTime, m.crtc->x, m.crtc->y,
                         id, m.crtc->rotation, m.crtc->outputs, m.crtc->noutput);
    if (status != RRSetConfigSuccess || trap.failed()) {
      // Undoes the growth so a refused change leaves the screen as it was.
      if (grown) {
        resize(oldWidth, oldHeight);
      }
      return ModeChange::Refused;
    }
    if (boxWidth != grownWidth || boxHeight != grownHeight) {
      resize(boxWidth, boxHeight);
    }
    return ModeChange::Ok;
  }
};

X11DisplayModes::X11DisplayModes() = default;

X11DisplayModes::Connection* X11DisplayModes::x() const {
  // opened_ records the attempt, so after the first call the same result, a connection or null,
  // comes back without retrying.
  if (opened_) {
    return x_.get();
  }
  opened_ = true;
  // Xlib is used only under the xcb platform; on any other platform nothing is available.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    return nullptr;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    return nullptr;
  }
  auto connection = std::make_unique<Connection>();
  connection->display = display;
  int eventBase = 0, errorBase = 0, major = 0, minor = 0;
  // Needs the RandR extension at version 1.2 or later. Returning early destroys connection, which
  // closes the display.
  if (!XRRQueryExtension(display, &eventBase, &errorBase) ||
      !XRRQueryVersion(display, &major, &minor) || major < 1 || (major == 1 && minor < 2)) {
    return nullptr;
  }
  const int screen = DefaultScreen(display);
  connection->colours = qint64(1) << DefaultDepth(display, screen);
  connection->mmPerPixelX = double(DisplayWidthMM(display, screen)) / DisplayWidth(display, screen);
  connection->mmPerPixelY =
      double(DisplayHeightMM(display, screen)) / DisplayHeight(display, screen);
  x_ = std::move(connection);
  return x_.get();
}

X11DisplayModes::~X11DisplayModes() = default;

bool X11DisplayModes::available() const {
  return x() != nullptr;
}

QList<DisplayMode> X11DisplayModes::modes() const {
  QList<DisplayMode> list;
  Connection* x = this->x();
  if (!x) {
    return list;
  }
  if (const std::optional<Monitor> m = findMonitor(x->display)) {
    for (const auto& [id, mode] : x->offered(*m)) {
      // Modes that differ only in their XRandR id look identical to callers, so each is listed
      // once, in the order first seen.
      if (!list.contains(mode)) {
        list.append(mode);
      }
    }
  }
  return list;
}

std::optional<DisplayMode> X11DisplayModes::currentMode() const {
  Connection* x = this->x();
  if (!x) {
    return std::nullopt;
  }
  const std::optional<Monitor> m = findMonitor(x->display);
  if (!m) {
    return std::nullopt;
  }
  const XRRModeInfo* info = modeInfo(m->resources.get(), m->crtc->mode);
  if (info == nullptr) {
    return std::nullopt;
  }
  return displayMode(*info, *m->crtc, x->colours);
}

ModeChange X11DisplayModes::setMode(const DisplayMode& mode) {
  return applyFirst([&mode](const DisplayMode& offered) { return offered == mode; });
}

ModeChange X11DisplayModes::setSize(int width, int height) {
  // Any refresh rate will do; the first offered mode of that size is used.
  return applyFirst([width, height](const DisplayMode& offered) {
    return offered.width == width && offered.height == height;
  });
}

// The monitor is looked up afresh on every call, so the current configuration is used; when
// nothing matches, the result is Refused.
ModeChange X11DisplayModes::applyFirst(const std::function<bool(const DisplayMode&)>& wanted) {
  Connection* x = this->x();
  if (!x) {
    return ModeChange::Refused;
  }
  const std::optional<Monitor> m = findMonitor(x->display);
  if (!m) {
    return ModeChange::Refused;
  }
  for (const auto& [id, offered] : x->offered(*m)) {
    if (wanted(offered)) {
      return x->apply(*m, id, offered);
    }
  }
  return ModeChange::Refused;
}

std::unique_ptr<DisplayModes> createDesktopDisplayModes() {
  return std::make_unique<X11DisplayModes>();
}

}  // namespace fd
