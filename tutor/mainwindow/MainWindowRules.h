// The main window's rules that need no window: start-up arguments and checks, the status bar's
// panels, placement and help topics.
#pragma once

#include <QFont>
#include <QMargins>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace fd::mainwindow {

inline constexpr char16_t kVersionText[] = u"Vers. 7.1.1.6";
inline constexpr char16_t kInstallErrorCaption[] = u" Installationsfejl ";

// The font of the text to copy and of the typing field: the sans-serif with Arial's widths, so
// that every exercise line fits its label.
QFont typingFont(int pointSize);

// The configuration file: the single command-line argument when there is exactly one, else
// "TASTO.INI". `arguments` includes the program name.
QString configFileName(const QStringList& arguments);

// The message for the first of "OevelseA.Txt", "OevelseB.Txt" and "Korrekt.Txt" missing from
// `folder` (which ends with a separator), looked for in that order.
std::optional<QString> missingTextFileMessage(const QString& folder);

// The status bar's seven panels, from the left, in the units of the design.
using PanelWidths = std::array<int, 7>;
inline constexpr PanelWidths kPanelWidths = {150, 50, 200, 100, 100, 50, 50};
inline constexpr int kHelpPanel = 6;
// The panel under x: widths are added from the left until the sum reaches x; -1 to the right of
// all panels.
int statusPanelAt(int x, const PanelWidths& widths = kPanelWidths);
// The panels' widths in pixels on a bar `barWidth` wide: the design widths scaled to the bar (at
// most 1.45 times, as today's fonts are wider than the design's), each panel widened to what its
// text needs; a bar too narrow for that takes the room from panels that have some to spare.
PanelWidths fittedPanelWidths(int barWidth, const PanelWidths& needed);

// The main window stands at the top left of the screen and is 1024 x 740 pixels with its frame
// and title bar, so that it fits a 1024 x 768 screen whole. Given the frame's margins, the size of
// the window inside its frame.
QSize mainWindowClientSize(const QMargins& frame);

// Centring inside a client area, halves truncated towards zero.
constexpr int centredOffset(int outer, int inner) {
  return (outer - inner) / 2;
}

// Help topics are kept as the dynamic property "helpTopic" on widgets.
inline constexpr char kHelpTopicProperty[] = "helpTopic";
inline constexpr int kGeneralHelpTopic = 10;
void setHelpTopic(QObject* object, int topic);
// The topic of `object` or of its nearest parent that has one; the general topic otherwise.
int helpTopicOf(const QObject* object);

}  // namespace fd::mainwindow
