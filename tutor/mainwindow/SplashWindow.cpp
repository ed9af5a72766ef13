#include "tutor/mainwindow/SplashWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "common/widgets/Artwork.h"

namespace fd {

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("FormSplash"));
  setWindowTitle(QStringLiteral("   Fingerdans"));
  setAttribute(Qt::WA_DeleteOnClose);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);
  auto* picture = new QLabel(this);
  picture->setPixmap(
      QPixmap::fromImage(builtArtwork(QString::fromLatin1(kEmblemResource), kEmblemSize)));
  auto* text = new QLabel(QStringLiteral("Indlæser programdata......"), this);
  text->setObjectName(QStringLiteral("LbIndlaeser"));
  QFont f = text->font();
  f.setPointSize(12);
  text->setFont(f);
  text->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(picture);
  layout->addWidget(text);
  adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - rect().center());
  }
  fade_.setInterval(15);
  connect(&fade_, &QTimer::timeout, this, [this] {
    opacity_ -= 5;
    setWindowOpacity(opacity_ / 255.0);
    if (opacity_ <= 5) {
      fade_.stop();
      close();
    }
  });
}

void SplashWindow::fadeOut() {
  fade_.start();
}

}  // namespace fd
