/*
 * A splash window showing the emblem over a loading text, centred on the primary screen, with the
 * fade that closes it. SplashFade only counts the opacity down and reports each step through its
 * callbacks. SplashWindow applies each step to its window opacity and closes itself when the fade
 * finishes, which destroys it.
 */
#include "tutor/mainwindow/SplashWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <utility>

namespace fd {

SplashFade::SplashFade(std::function<void(int)> apply, std::function<void()> finished)
    : apply_(std::move(apply)), finished_(std::move(finished)) {
  timer_.setInterval(15);
  // The timer is the connection's context, so the handler lives only as long as the timer. The
  // first opacity applied is 250 and the last is 5, which makes 50 ticks, or about 750 ms at 15 ms
  // each.
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
    opacity_ -= 5;
    apply_(opacity_);
    if (opacity_ <= 5) {
      // The timer is stopped before finished_ runs, so finished_ is called only once.
      timer_.stop();
      finished_();
    }
  });
}

SplashWindow::SplashWindow(const QImage& emblem, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::WindowStaysOnTopHint),
      fade_([this](int opacity) { setWindowOpacity(opacity / 255.0); }, [this] { close(); }) {
  setObjectName(QStringLiteral("FormSplash"));
  setWindowTitle(QStringLiteral("   Fingerdans"));
  // Because of this attribute, the close() at the end of the fade deletes the window, so no
  // pointer to it may be used after fadeOut.
  setAttribute(Qt::WA_DeleteOnClose);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);
  auto* picture = new QLabel(this);
  picture->setPixmap(QPixmap::fromImage(emblem));
  auto* text = new QLabel(QStringLiteral("Indlæser programdata......"), this);
  text->setObjectName(QStringLiteral("LbIndlaeser"));
  QFont f = text->font();
  f.setPointSize(12);
  text->setFont(f);
  text->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(picture);
  layout->addWidget(text);
  // The window is sized to its layout first, so rect() is final when the window is centred on the
  // primary screen. Without a primary screen the window keeps its default position.
  adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - rect().center());
  }
}

}  // namespace fd
