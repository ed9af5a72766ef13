#include "common/widgets/Application.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QTranslator>

#include <utility>

namespace fd {
namespace {

// The menu bar and the tool bar ask the style for their extension buttons' icons when they are
// made. The style loads them through the image reader, which first loads every image format
// plugin on the machine to ask whether it reads the file. The icons are Qt's own PNG files, which
// the reader's built-in handler reads: naming the format and turning off the guessing keeps the
// plugins (and the libraries they bring) out of the program's start. They are read the first time
// they are drawn: the extension buttons show only when a bar is too narrow for its entries, which
// at the windows' sizes is seldom.
class ExtensionIconEngine : public QIconEngine {
 public:
  ExtensionIconEngine(QString stem, QList<int> sizes, QStyle::StandardPixmap which,
                      QPointer<QStyle> fallback)
      : stem_(std::move(stem)), sizes_(std::move(sizes)), which_(which), fallback_(fallback) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  QIconEngine* clone() const override { return new ExtensionIconEngine(*this); }

 private:
  const QIcon& icon() {
    if (!loaded_) {
      loaded_ = true;
      for (const int size : sizes_) {
        QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1%2.png")
                                .arg(stem_)
                                .arg(size),
                            "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull()) {
          icon_.addPixmap(QPixmap::fromImage(image));
        }
      }
      if (icon_.isNull() && fallback_) {
        icon_ = fallback_->standardIcon(which_);
      }
    }
    return icon_;
  }

  QString stem_;
  QList<int> sizes_;
  QStyle::StandardPixmap which_;
  QPointer<QStyle> fallback_;
  bool loaded_ = false;
  QIcon icon_;
};

class ExtensionIconStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override {
    switch (icon) {
      case SP_ToolBarHorizontalExtensionButton:
        return QIcon(new ExtensionIconEngine(QGuiApplication::layoutDirection() == Qt::RightToLeft
                                                 ? QStringLiteral("toolbar-ext-h-rtl-")
                                                 : QStringLiteral("toolbar-ext-h-"),
                                             {8, 16, 32}, icon, baseStyle()));
      case SP_ToolBarVerticalExtensionButton:
        return QIcon(new ExtensionIconEngine(QStringLiteral("toolbar-ext-v-"), {5, 10, 20}, icon,
                                             baseStyle()));
      default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
  }
};

}  // namespace

void setUpApplication(QApplication& app, const char* applicationName) {
  QApplication::setApplicationName(QString::fromLatin1(applicationName));
  QApplication::setStyle(new ExtensionIconStyle);
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_da"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
}

}  // namespace fd
