/*
 * Rules of the main window that need no widget: which configuration file to use, which required
 * text file is missing, which status panel lies under a click, how panel widths fit a bar, the
 * window's client size and the help topic of a control. The functions share no state. PanelBar
 * uses statusPanelAt and fittedPanelWidths together, so clicks and drawing agree on the panels'
 * edges.
 */
#include "tutor/mainwindow/MainWindowRules.h"

#include <QVariant>

#include <algorithm>
#include <numeric>

#include "common/fs/FileLookup.h"

namespace fd::mainwindow {

QString configFileName(const QStringList& arguments) {
  // Only exactly one argument after the program name selects a file; no argument and two or more
  // arguments both fall back to "TASTO.INI".
  return arguments.size() == 2 ? arguments.at(1) : QStringLiteral("TASTO.INI");
}

std::optional<QString> missingTextFileMessage(const QString& folder) {
  for (const char* name : {"OevelseA.Txt", "OevelseB.Txt", "Korrekt.Txt"}) {
    if (!fileExistsAnyCase(folder, QString::fromLatin1(name))) {
      // The message starts with a space and names only the first missing file, so a folder lacking
      // all three reports just "OevelseA.Txt".
      return QStringLiteral(" Tekstfilen \"%1\" mangler.").arg(QString::fromLatin1(name));
    }
  }
  return std::nullopt;
}

int statusPanelAt(int x, const PanelWidths& widths) {
  int sum = 0;
  for (int i = 0; i < int(widths.size()); ++i) {
    sum += widths[i];
    // A sum that equals x counts as a hit, so a click on a boundary goes to the left panel: with
    // the design widths, x = 150 gives panel 0 and x = 151 gives panel 1. Any x of 0 or less gives
    // panel 0.
    if (sum >= x) {
      return i;
    }
  }
  return -1;
}

PanelWidths fittedPanelWidths(int barWidth, const PanelWidths& needed) {
  constexpr double kMostScale = 1.45;
  const int designTotal = std::accumulate(kPanelWidths.begin(), kPanelWidths.end(), 0);
  // The design widths add up to 700, so a 1400-pixel bar is capped at 1.45 and a 700-pixel bar
  // gets 1.0. The scaled widths are truncated to whole pixels.
  const double scale = std::min(kMostScale, double(barWidth) / designTotal);
  PanelWidths widths{};
  int spare = 0;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    widths[i] = std::max(needed[i], int(kPanelWidths[i] * scale));
    spare += widths[i] - needed[i];
  }
  const int over = std::accumulate(widths.begin(), widths.end(), 0) - barWidth;
  if (over > 0 && spare > 0) {
    // Each panel gives up its share of the excess, never more than it has to spare.
    for (std::size_t i = 0; i < widths.size(); ++i) {
      const int room = widths[i] - needed[i];
      // Each share is rounded up: with over = 10, spare = 30 and room = 15, the panel gives up
      // ceil(150 / 30) = 5. Because of the rounding up, the bar can end a few pixels narrower than
      // barWidth. The 64-bit product keeps over * room from overflowing.
      widths[i] -= std::min(room, int((qint64(over) * room + spare - 1) / spare));
    }
  }
  return widths;
}

QSize mainWindowClientSize(const QMargins& frame) {
  // For example, side margins of 8, a top of 31 and a bottom of 8 give a client size of 1008 x
  // 701.
  return {1024 - frame.left() - frame.right(), 740 - frame.top() - frame.bottom()};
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
  // The walk stops at the first object that has the property at all, even when its topic is 0, so
  // a child's topic overrides its parents'.
  for (const QObject* o = object; o; o = o->parent()) {
    const QVariant topic = o->property(kHelpTopicProperty);
    if (topic.isValid()) {
      return topic.toInt();
    }
  }
  return kGeneralHelpTopic;
}

}  // namespace fd::mainwindow
