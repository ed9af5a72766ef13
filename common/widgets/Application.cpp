#include "common/widgets/Application.h"

#include <QApplication>
#include <QImageReader>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QTranslator>

namespace fd {
namespace {

// The menu bar and the tool bar ask the style for their extension buttons' icons when they are
// made. The style loads them through the image reader, which first loads every image format
// plugin on the machine to ask whether it reads the file. The icons are Qt's own PNG files, which
// the reader's built-in handler reads: naming the format and turning off the guessing keeps the
// plugins (and the libraries they bring) out of the program's start.
class ExtensionIconStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override {
    const char* stem = nullptr;
    QList<int> sizes;
    switch (icon) {
      case SP_ToolBarHorizontalExtensionButton:
        stem = QGuiApplication::layoutDirection() == Qt::RightToLeft ? "toolbar-ext-h-rtl-"
                                                                     : "toolbar-ext-h-";
        sizes = {8, 16, 32};
        break;
      case SP_ToolBarVerticalExtensionButton:
        stem = "toolbar-ext-v-";
        sizes = {5, 10, 20};
        break;
      default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    QIcon result;
    for (const int size : sizes) {
      QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1%2.png")
                              .arg(QLatin1String(stem))
                              .arg(size),
                          "png");
      reader.setAutoDetectImageFormat(false);
      const QImage image = reader.read();
      if (!image.isNull()) {
        result.addPixmap(QPixmap::fromImage(image));
      }
    }
    return result.isNull() ? QProxyStyle::standardIcon(icon, option, widget) : result;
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
