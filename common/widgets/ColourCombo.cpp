/*
 * Fills a combo box with a swatch and a display name for each of twenty fixed colours, keeping
 * each colour as quint32 item data that colour() reads back and setColour() searches. The
 * constructor sets the icon size from the font before adding any item, because addColour draws
 * each swatch at the current icon height. A colour that setColour() cannot find is appended, so
 * the list grows only by colours that are actually set.
 */
#include "common/widgets/ColourCombo.h"

#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>

#include <array>

namespace fd {
namespace {

struct StandardColour {
  const char* fileName;  // as the settings file names it
  const char16_t* text;  // as the pupil sees it
};

// The sixteen basic colours and the four extended ones, in the usual order of a colour box.
constexpr std::array<StandardColour, 20> kStandard = {{
    {"clBlack", u"Sort"},
    {"clMaroon", u"Rødbrun"},
    {"clGreen", u"Grøn"},
    {"clOlive", u"Oliven"},
    {"clNavy", u"Marineblå"},
    {"clPurple", u"Lilla"},
    {"clTeal", u"Blågrøn"},
    {"clGray", u"Grå"},
    {"clSilver", u"Sølv"},
    {"clRed", u"Rød"},
    {"clLime", u"Limegrøn"},
    {"clYellow", u"Gul"},
    {"clBlue", u"Blå"},
    {"clFuchsia", u"Fuchsia"},
    {"clAqua", u"Turkis"},
    {"clWhite", u"Hvid"},
    {"clMoneyGreen", u"Mintgrøn"},
    {"clSkyBlue", u"Himmelblå"},
    {"clCream", u"Creme"},
    {"clMedGray", u"Mellemgrå"},
}};

// The pixmap is twice as wide as it is tall, and the rectangle stops one pixel short of the far
// edges so its black outline stays inside; for example, size 14 gives a 28×14 pixmap outlined from
// (0,0) to (27,13).
QIcon swatch(ColourRef colour, int size) {
  QPixmap pixmap(size * 2, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.setBrush(qColour(colour));
  painter.drawRect(0, 0, size * 2 - 1, size - 1);
  return QIcon(pixmap);
}

}  // namespace

ColourCombo::ColourCombo(QWidget* parent) : QComboBox(parent) {
  // Two pixels under the font's line height, so a 16-pixel line gives 28×14 swatches.
  const int side = fontMetrics().height() - 2;
  setIconSize(QSize(side * 2, side));
  for (const StandardColour& c : kStandard) {
    addColour(*parseColour(QLatin1String(c.fileName)), QString::fromUtf16(c.text));
  }
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
    // An index of -1 comes when the box is emptied or nothing is selected, and no colour is sent
    // then.
    if (index >= 0) {
      Q_EMIT colourChanged(colour());
    }
  });
}

void ColourCombo::addColour(ColourRef colour, const QString& text) {
  addItem(swatch(colour, iconSize().height()), text, QVariant::fromValue<quint32>(colour));
}

ColourRef ColourCombo::colour() const {
  return currentData().value<quint32>();
}

void ColourCombo::setColour(ColourRef colour) {
  // The blocker covers the appended item too, so neither the insertion nor the selection emits
  // colourChanged.
  const QSignalBlocker blocker(this);
  int index = findData(QVariant::fromValue<quint32>(colour));
  if (index < 0) {
    addColour(colour, colourText(colour));
    index = count() - 1;
  }
  setCurrentIndex(index);
}

}  // namespace fd
