// The grids of the averages and drill statistics windows: fixed cells without headers, scroll
// bars or selection, and the colours of figures on light cells as on the desktop's palette.
#pragma once

#include <QColor>
#include <QList>
#include <QTableWidget>

#include "tutor/stats/StoredResults.h"

namespace fd::stats {

inline const QColor kCream{0xFF, 0xFB, 0xF0};
inline const QColor kLight3D{0xE3, 0xE3, 0xE3};
inline const QColor kTooltipYellow{0xFF, 0xFF, 0xE1};
inline const QColor kYellow{0xFF, 0xFF, 0x00};
inline const QColor kButtonFace{0xF0, 0xF0, 0xF0};

QColor textColour(FigureColour colour);

// The grid font: the desktop's, in "MS Sans Serif" with the fallback font; `pixelSize` 0 keeps
// the desktop's size.
QFont statGridFont(bool fallbackFont, int pixelSize = 0);

// A grid named "StringGrid1" of fixed rows and columns that shows every cell without scrolling.
QTableWidget* makeStatGrid(const QList<int>& columnWidths, int rows, int rowHeight,
                           const QFont& font, QWidget* parent);

// Puts a read-only cell: text in the grid's font, bold or not, aligned, on its colours.
void setStatCell(QTableWidget* grid, int row, int column, const QString& text, bool bold,
                 Qt::Alignment alignment, const QColor& background, const QColor& foreground);

// The width a column needs so that `text` in the bold `font` is not cut.
int boldTextWidth(const QFont& font, const QString& text);

}  // namespace fd::stats
