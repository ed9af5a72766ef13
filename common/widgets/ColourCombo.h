// A combo box of the standard colours, each with a swatch and its Danish name; a colour from a
// settings file that has no name is added with its "$00BBGGRR" text.
#pragma once

#include <QColor>
#include <QComboBox>

#include "common/platform/Colours.h"

namespace fd {

constexpr QRgb rgbOf(ColourRef c) {
  return qRgb(colourRed(c), colourGreen(c), colourBlue(c));
}
inline QColor qColour(ColourRef c) {
  return QColor(rgbOf(c));
}
inline ColourRef colourRefOf(const QColor& c) {
  return colourRef(c.red(), c.green(), c.blue());
}

class ColourCombo : public QComboBox {
  Q_OBJECT

 public:
  explicit ColourCombo(QWidget* parent = nullptr);

  ColourRef colour() const;
  // Selects the colour without sending colourChanged.
  void setColour(ColourRef colour);

 Q_SIGNALS:
  // The user chose another colour.
  void colourChanged(fd::ColourRef colour);

 private:
  void addColour(ColourRef colour, const QString& text);
};

}  // namespace fd
