#include "tutor/mainwindow/MainWindowRules.h"

#include <QVariant>

#include "common/fs/FileLookup.h"

namespace fd::mainwindow {

QString configFileName(const QStringList& arguments) {
  return arguments.size() == 2 ? arguments.at(1) : QStringLiteral("TASTO.INI");
}

std::optional<QString> missingTextFileMessage(const QString& folder) {
  for (const char* name : {"OevelseA.Txt", "OevelseB.Txt", "Korrekt.Txt"}) {
    if (!fileExistsAnyCase(folder, QString::fromLatin1(name))) {
      return QStringLiteral(" Tekstfilen \"%1\" mangler.").arg(QString::fromLatin1(name));
    }
  }
  return std::nullopt;
}

int statusPanelAt(int x) {
  int sum = 0;
  for (int i = 0; i < int(kPanelWidths.size()); ++i) {
    sum += kPanelWidths[i];
    if (sum >= x) {
      return i;
    }
  }
  return -1;
}

void setHelpTopic(QObject* object, int topic) {
  object->setProperty(kHelpTopicProperty, topic);
}

QFont typingFont(int pointSize) {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  font.setPointSize(pointSize);
  return font;
}

int helpTopicOf(const QObject* object) {
  for (const QObject* o = object; o; o = o->parent()) {
    const QVariant topic = o->property(kHelpTopicProperty);
    if (topic.isValid()) {
      return topic.toInt();
    }
  }
  return kGeneralHelpTopic;
}

}  // namespace fd::mainwindow
