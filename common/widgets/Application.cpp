#include "common/widgets/Application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace fd {

void setUpApplication(QApplication& app, const char* applicationName) {
  QApplication::setApplicationName(QString::fromLatin1(applicationName));
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_da"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
}

}  // namespace fd
