#include "common/widgets/platform/EarlySplashX11.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

// Xlib defines macros such as None and Status: it comes after every Qt header.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

namespace fd {
namespace {

// Until the toolkit installs its own, an error of the display server would end the program
// through Xlib's default handler; the early splash is not worth that.
int ignoreError(Display*, XErrorEvent*) {
  return 0;
}

// The scale the toolkit draws at on X11 follows the desktop's "Xft.dpi" resource; the picture is
// drawn for 96 dots per inch (no resource means that too).
bool drawsAtBaseScale(Display* display) {
  const char* resources = XResourceManagerString(display);
  if (resources == nullptr) {
    return true;
  }
  for (const QByteArray& line : QByteArray(resources).split('\n')) {
    const QByteArray entry = line.trimmed();
    if (entry.startsWith("Xft.dpi:")) {
      bool ok = false;
      const double dpi = entry.mid(8).trimmed().toDouble(&ok);
      return ok && dpi == 96.0;
    }
  }
  return true;
}

// The picture is written straight into the server's pixels: a true-colour visual of 24 bits in
// 32-bit pixels, red in the high byte, as the premultiplied ARGB of an opaque picture has it.
bool takesRgb32(Display* display, int screen) {
  const Visual* visual = DefaultVisual(display, screen);
  if (visual->c_class != TrueColor || visual->red_mask != 0xff0000 ||
      visual->green_mask != 0xff00 || visual->blue_mask != 0xff ||
      DefaultDepth(display, screen) != 24) {
    return false;
  }
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  bool found = false;
  for (int i = 0; i < count; ++i) {
    found = found || (formats[i].depth == 24 && formats[i].bits_per_pixel == 32);
  }
  XFree(formats);
  return found;
}

// The primary monitor's rectangle (else the first monitor's, else the whole screen).
XRectangle primaryMonitor(Display* display, int screen) {
  XRectangle area{0, 0, static_cast<unsigned short>(DisplayWidth(display, screen)),
                  static_cast<unsigned short>(DisplayHeight(display, screen))};
  int major = 0;
  int minor = 0;
  int eventBase = 0;
  int errorBase = 0;
  if (!XRRQueryExtension(display, &eventBase, &errorBase) ||
      !XRRQueryVersion(display, &major, &minor) || major * 100 + minor < 105) {
    return area;
  }
  int count = 0;
  XRRMonitorInfo* monitors = XRRGetMonitors(display, RootWindow(display, screen), True, &count);
  if (monitors == nullptr) {
    return area;
  }
  const XRRMonitorInfo* first = monitors;
  const XRRMonitorInfo* end = first + count;
  const XRRMonitorInfo* primary =
      std::find_if(first, end, [](const XRRMonitorInfo& m) { return m.primary != 0; });
  const XRRMonitorInfo* chosen = primary != end ? primary : (count > 0 ? first : nullptr);
  if (chosen != nullptr) {
    area = {static_cast<short>(chosen->x), static_cast<short>(chosen->y),
            static_cast<unsigned short>(chosen->width),
            static_cast<unsigned short>(chosen->height)};
  }
  XRRFreeMonitors(monitors);
  return area;
}

// False where the environment rules the early splash out: no X11 display, another window system,
// or a desktop that Qt scales (there Qt's splash would not look like the picture).
bool environmentAllows() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (qEnvironmentVariableIsEmpty("DISPLAY") ||
      (!platform.isEmpty() && !platform.startsWith("xcb")) ||
      (platform.isEmpty() && qgetenv("XDG_SESSION_TYPE") == "wayland")) {
    return false;
  }
  const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
  return (factor.isEmpty() || factor == "1") &&
         qEnvironmentVariableIsEmpty("QT_SCREEN_SCALE_FACTORS") &&
         qEnvironmentVariableIsEmpty("QT_FONT_DPI") &&
         qEnvironmentVariableIsEmpty("QT_USE_PHYSICAL_DPI");
}

}  // namespace

struct EarlySplash::Connection {
  Display* display = nullptr;
  Window window = 0;
  Pixmap picture = 0;
  Atom opacity = 0;

  ~Connection() {
    if (display == nullptr) {
      return;
    }
    if (window != 0) {
      XDestroyWindow(display, window);
    }
    if (picture != 0) {
      XFreePixmap(display, picture);
    }
    XCloseDisplay(display);
  }
};

std::unique_ptr<EarlySplash> EarlySplash::show(const QImage& picture, const QString& title) {
  if (picture.isNull() || picture.format() != QImage::Format_ARGB32_Premultiplied ||
      picture.width() > std::numeric_limits<short>::max() ||
      picture.height() > std::numeric_limits<short>::max() || !environmentAllows()) {
    return nullptr;
  }
  auto x = std::make_unique<Connection>();
  x->display = XOpenDisplay(nullptr);
  if (x->display == nullptr) {
    return nullptr;
  }
  Display* display = x->display;
  XSetErrorHandler(ignoreError);
  const int screen = DefaultScreen(display);
  if (!drawsAtBaseScale(display) || !takesRgb32(display, screen)) {
    return nullptr;
  }
  const Window root = RootWindow(display, screen);
  const unsigned width = static_cast<unsigned>(picture.width());
  const unsigned height = static_cast<unsigned>(picture.height());

  // The picture goes into a pixmap on the server; Xlib splits a large picture into several
  // requests. The image only borrows the picture's pixels.
  x->picture = XCreatePixmap(display, root, width, height, 24);
  XImage* image =
      XCreateImage(display, DefaultVisual(display, screen), 24, ZPixmap, 0,
                   const_cast<char*>(reinterpret_cast<const char*>(picture.constBits())), width,
                   height, 32, static_cast<int>(picture.bytesPerLine()));
  if (image == nullptr) {
    return nullptr;
  }
  GC gc = XCreateGC(display, x->picture, 0, nullptr);
  XPutImage(display, x->picture, gc, image, 0, 0, 0, 0, width, height);
  XFreeGC(display, gc);
  image->data = nullptr;
  XDestroyImage(image);

  const XRectangle area = primaryMonitor(display, screen);
  const int left = area.x + (area.width - static_cast<int>(width)) / 2;
  const int top = area.y + (area.height - static_cast<int>(height)) / 2;
  XSetWindowAttributes attributes{};
  attributes.background_pixmap = x->picture;
  x->window = XCreateWindow(display, root, left, top, width, height, 0, 24, InputOutput,
                            DefaultVisual(display, screen), CWBackPixmap, &attributes);

  // Caption, class, place and size, no keyboard focus (the sign-in dialog takes it), the
  // splash window type and the state above the other windows.
  std::array<char*, 7> atomNames{
      const_cast<char*>("UTF8_STRING"),           const_cast<char*>("_NET_WM_NAME"),
      const_cast<char*>("_NET_WM_WINDOW_TYPE"),   const_cast<char*>("_NET_WM_WINDOW_TYPE_SPLASH"),
      const_cast<char*>("_NET_WM_STATE"),         const_cast<char*>("_NET_WM_STATE_ABOVE"),
      const_cast<char*>("_NET_WM_WINDOW_OPACITY")};
  std::array<Atom, atomNames.size()> atoms{};
  XInternAtoms(display, atomNames.data(), static_cast<int>(atomNames.size()), False, atoms.data());
  const auto [utf8, netName, windowType, splashType, state, above, opacity] = atoms;
  // The old caption property in Latin-1 where the title allows it (as every window manager
  // reads it), the newer one in UTF-8.
  const bool latin1 =
      std::all_of(title.cbegin(), title.cend(), [](QChar c) { return c.unicode() < 0x100; });
  const QByteArray caption = latin1 ? title.toLatin1() : title.toUtf8();
  const QByteArray utf8Caption = title.toUtf8();
  XTextProperty name{};
  name.value = reinterpret_cast<unsigned char*>(const_cast<char*>(caption.constData()));
  name.encoding = latin1 ? XA_STRING : utf8;
  name.format = 8;
  name.nitems = static_cast<unsigned long>(caption.size());
  XSizeHints* size = XAllocSizeHints();
  size->flags = USPosition | PPosition | PMinSize | PMaxSize;
  size->x = left;
  size->y = top;
  size->min_width = size->max_width = static_cast<int>(width);
  size->min_height = size->max_height = static_cast<int>(height);
  XWMHints* hints = XAllocWMHints();
  hints->flags = InputHint | StateHint;
  hints->input = False;
  hints->initial_state = NormalState;
  XClassHint* names = XAllocClassHint();
  QByteArray program = QByteArray("Tasto");
  names->res_name = program.data();
  names->res_class = program.data();
  XSetWMProperties(display, x->window, &name, &name, nullptr, 0, size, hints, names);
  XFree(size);
  XFree(hints);
  XFree(names);
  XChangeProperty(display, x->window, netName, utf8, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(utf8Caption.constData()),
                  static_cast<int>(utf8Caption.size()));
  XChangeProperty(display, x->window, windowType, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&splashType), 1);
  XChangeProperty(display, x->window, state, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&above), 1);
  x->opacity = opacity;
  XMapRaised(display, x->window);
  XFlush(display);
  return std::unique_ptr<EarlySplash>(new EarlySplash(std::move(x)));
}

EarlySplash::EarlySplash(std::unique_ptr<Connection> x) : x_(std::move(x)) {}

EarlySplash::~EarlySplash() = default;

void EarlySplash::setOpacity(double opacity) {
  // The property is a 32-bit cardinal in a long, as Xlib passes 32-bit items.
  const unsigned long value = static_cast<std::uint32_t>(std::clamp(opacity, 0.0, 1.0) *
                                                         std::numeric_limits<std::uint32_t>::max());
  XChangeProperty(x_->display, x_->window, x_->opacity, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&value), 1);
  XFlush(x_->display);
}

unsigned long EarlySplash::window() const {
  return x_->window;
}

}  // namespace fd
