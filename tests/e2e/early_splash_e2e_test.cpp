// The splash the tutor shows before its toolkit starts, on a real X server: the picture where the
// splash window would stand, its caption and kind, its fade, its end, and where it stays away.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QThread>

#include <optional>
#include <vector>

#include "common/widgets/platform/EarlySplashX11.h"
#include "tests/e2e/XSession.h"

// Xlib defines macros such as None and Status: it comes after every Qt header.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace fd {
namespace {

// Installed as the Xlib error handler so that requests on a window that is already gone, such as
// the last check of the first test, fail by return value instead of through the default handler,
// which ends the process.
int ignoreError(Display*, XErrorEvent*) {
  return 0;
}

// The test's own look at the server, and the environment that lets the splash show there.
class EarlySplashTest : public ::testing::Test {
 protected:
  // One Xvfb serves every test of the suite; it is started once here and deleted in
  // TearDownTestSuite.
  static void SetUpTestSuite() {
    session_ = new XSession;
    ASSERT_TRUE(session_->start());
  }
  static void TearDownTestSuite() {
    delete session_;
    session_ = nullptr;
  }
  // Saves each variable of kVariables, or its absence, in the same order and then unsets it, so
  // every test starts with only DISPLAY set, pointing at the private server; TearDown restores by
  // index and relies on that order.
  void SetUp() override {
    for (const char* name : kVariables) {
      saved_.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                       : std::nullopt);
      qunsetenv(name);
    }
    qputenv("DISPLAY", session_->display().toLocal8Bit());
    display_ = XOpenDisplay(session_->display().toLocal8Bit().constData());
    ASSERT_NE(display_, nullptr);
    XSetErrorHandler(ignoreError);
  }
  void TearDown() override {
    if (display_ != nullptr) {
      // Removes the resource string the second test writes on the root window, so a later test's
      // splash finds no Xft.dpi.
      XDeleteProperty(display_, DefaultRootWindow(display_), XA_RESOURCE_MANAGER);
      XCloseDisplay(display_);
    }
    for (std::size_t i = 0; i < std::size(kVariables); ++i) {
      if (saved_[i]) {
        qputenv(kVariables[i], *saved_[i]);
      } else {
        qunsetenv(kVariables[i]);
      }
    }
  }

  // Reads only the first 32-bit item of the property. It gives nullopt when the request fails or
  // the property is absent, and also when the property holds anything other than exactly one
  // 32-bit value; Xlib hands format-32 data back as longs, hence the unsigned long read.
  std::optional<unsigned long> property(Window window, const char* name) const {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, window, XInternAtom(display_, name, False), 0, 1, False,
                           AnyPropertyType, &type, &format, &count, &left, &data) != Success ||
        data == nullptr) {
      return std::nullopt;
    }
    std::optional<unsigned long> value;
    if (count == 1 && format == 32) {
      value = *reinterpret_cast<unsigned long*>(data);
    }
    XFree(data);
    return value;
  }

  // The screen's pixels in `rect`, once the window there is viewable.
  QImage screen(Window window, const QRect& rect) const {
    // Polls up to 100 times, 20 ms apart (about 2 s), for the window to be viewable; after that it
    // reads the screen anyway.
    XWindowAttributes attributes{};
    for (int i = 0; i < 100; ++i) {
      XGetWindowAttributes(display_, window, &attributes);
      if (attributes.map_state == IsViewable) {
        break;
      }
      QThread::msleep(20);
    }
    XSync(display_, False);
    // The root window is read rather than the splash, so the picture is what actually stands on
    // the screen at `rect`.
    XImage* shot = XGetImage(display_, DefaultRootWindow(display_), rect.x(), rect.y(),
                             unsigned(rect.width()), unsigned(rect.height()), AllPlanes, ZPixmap);
    if (shot == nullptr) {
      return {};
    }
    QImage image(rect.size(), QImage::Format_RGB32);
    for (int y = 0; y < rect.height(); ++y) {
      for (int x = 0; x < rect.width(); ++x) {
        // The 24-bit pixel value has no alpha byte; setting it opaque makes the image comparable
        // with the picture converted to Format_RGB32.
        image.setPixel(x, y, static_cast<QRgb>(XGetPixel(shot, x, y)) | 0xff000000u);
      }
    }
    XDestroyImage(shot);
    return image;
  }

  // The variables the splash's checks read and the second test changes; all of them are restored
  // after each test.
  static constexpr const char* kVariables[] = {"DISPLAY",
                                               "QT_QPA_PLATFORM",
                                               "XDG_SESSION_TYPE",
                                               "QT_SCALE_FACTOR",
                                               "QT_FONT_DPI",
                                               "QT_SCREEN_SCALE_FACTORS",
                                               "QT_USE_PHYSICAL_DPI",
                                               "QT_SCALE_FACTOR_ROUNDING_POLICY"};
  static XSession* session_;
  std::vector<std::optional<QByteArray>> saved_;
  Display* display_ = nullptr;
};

XSession* EarlySplashTest::session_ = nullptr;

QImage picture() {
  // The width of 61 is odd, so centring has to round: the left edge is (1024 - 61) / 2 = 963 / 2 =
  // 481, and the top is (768 - 40) / 2 = 364.
  QImage image(61, 40, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter p(&image);
  p.fillRect(0, 0, 30, 40, QColor(200, 30, 40));
  p.fillRect(30, 20, 31, 20, QColor(10, 90, 220));
  p.end();
  return image;
}

TEST_F(EarlySplashTest, ShowsThePictureCentredOnTopFadesAndGoesAway) {
  std::unique_ptr<EarlySplash> splash =
      EarlySplash::show(picture(), QStringLiteral("   Fingerdans"));
  ASSERT_NE(splash, nullptr);
  const auto window = static_cast<Window>(splash->window());

  // Centred on the 1024 x 768 screen, as the splash window centres itself.
  const QRect where((1024 - 61) / 2, (768 - 40) / 2, 61, 40);
  EXPECT_EQ(screen(window, where), picture().convertToFormat(QImage::Format_RGB32));
  char* name = nullptr;
  ASSERT_TRUE(XFetchName(display_, window, &name));
  EXPECT_STREQ(name, "   Fingerdans");
  XFree(name);
  EXPECT_EQ(property(window, "_NET_WM_WINDOW_TYPE"),
            XInternAtom(display_, "_NET_WM_WINDOW_TYPE_SPLASH", False));
  EXPECT_EQ(property(window, "_NET_WM_STATE"), XInternAtom(display_, "_NET_WM_STATE_ABOVE", False));

  // The splash's own connection only sends its changes: the server takes them a moment later.
  const auto opacityBecomes = [&](unsigned long value) {
    return QTest::qWaitFor([&] { return property(window, "_NET_WM_WINDOW_OPACITY") == value; },
                           2000);
  };
  splash->setOpacity(0.5);
  // The opacity is a 32-bit value in which 0xffffffff is opaque; for 0.5 the test expects half of
  // that, rounded down.
  EXPECT_TRUE(opacityBecomes(0x7fffffffu));
  splash->setOpacity(0);
  EXPECT_TRUE(opacityBecomes(0u));

  // Destroying the splash must destroy its window. XGetWindowAttributes returns 0 once the id no
  // longer exists, and ignoreError swallows the error that comes with it.
  splash.reset();
  XWindowAttributes attributes{};
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return XGetWindowAttributes(display_, window, &attributes) == 0; }, 2000))
      << "the window is still there";
}

// Each case sets one variable, checks whether show gives a splash, and puts the earlier value
// back. The returned pointer is a temporary, so a splash that was shown closes again at the end of
// the statement.
TEST_F(EarlySplashTest, StaysAwayWhereTheToolkitWouldNotDrawLikeThePicture) {
  struct Case {
    const char* name;
    const char* value;
    bool shows;
  };
  for (const Case& c :
       {Case{"QT_QPA_PLATFORM", "offscreen", false}, Case{"QT_QPA_PLATFORM", "wayland", false},
        Case{"QT_QPA_PLATFORM", "xcb", true}, Case{"XDG_SESSION_TYPE", "wayland", false},
        Case{"XDG_SESSION_TYPE", "x11", true}, Case{"QT_SCALE_FACTOR", "2", false},
        Case{"QT_SCALE_FACTOR", "1", true}, Case{"QT_FONT_DPI", "120", false},
        Case{"QT_SCREEN_SCALE_FACTORS", "1.5", false}, Case{"DISPLAY", "", false}}) {
    const QByteArray before = qgetenv(c.name);
    qputenv(c.name, c.value);
    EXPECT_EQ(EarlySplash::show(picture(), QStringLiteral("t")) != nullptr, c.shows)
        << c.name << "=" << c.value;
    qputenv(c.name, before);
  }
  // A wayland desktop whose program asks for X11 all the same.
  qputenv("XDG_SESSION_TYPE", "wayland");
  qputenv("QT_QPA_PLATFORM", "xcb");
  EXPECT_NE(EarlySplash::show(picture(), QStringLiteral("t")), nullptr);
  qunsetenv("XDG_SESSION_TYPE");
  qunsetenv("QT_QPA_PLATFORM");

  // The desktop's resolution resource: only 96 dots per inch (or none) is drawn at the picture's
  // scale.
  for (const auto& [resources, shows] :
       {std::pair{"Xft.dpi:\t96\nXft.antialias:\t1\n", true}, std::pair{"Xft.dpi:\t120\n", false},
        std::pair{"Xft.antialias:\t1\n", true}}) {
    // Replaces the root window's RESOURCE_MANAGER string; XSync makes sure the server holds it
    // before show reads it.
    XChangeProperty(display_, DefaultRootWindow(display_), XA_RESOURCE_MANAGER, XA_STRING, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(resources),
                    int(qstrlen(resources)));
    XSync(display_, False);
    EXPECT_EQ(EarlySplash::show(picture(), QStringLiteral("t")) != nullptr, shows) << resources;
  }
}

}  // namespace
}  // namespace fd
