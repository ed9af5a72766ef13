// The colours of the statistics grids: figure colours on light cells, as on the desktop's
// standard palette.
#pragma once

#include <QColor>

#include "tutor/stats/StoredResults.h"

namespace fd::stats {

inline const QColor kCream{0xFF, 0xFB, 0xF0};
inline const QColor kLight3D{0xE3, 0xE3, 0xE3};
inline const QColor kTooltipYellow{0xFF, 0xFF, 0xE1};
inline const QColor kYellow{0xFF, 0xFF, 0x00};
inline const QColor kButtonFace{0xF0, 0xF0, 0xF0};

inline QColor textColour(FigureColour colour) {
  switch (colour) {
    case FigureColour::Red:
      return {0xD0, 0x00, 0x00};
    case FigureColour::Green:
      return {0x00, 0x80, 0x00};
    case FigureColour::Black:
      break;
  }
  return Qt::black;
}

}  // namespace fd::stats
