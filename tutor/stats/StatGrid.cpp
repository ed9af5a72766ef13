/*
 * Builds and fills the fixed grids of the statistics windows. statGridFont picks the font, and
 * makeStatGrid sizes a grid exactly to the column widths and row height it is given. setStatCell
 * then writes one read-only coloured cell at a time in the grid's font. boldTextWidth lets a
 * caller widen a column before the grid is made, because the grid's size is fixed once it is
 * built.
 */
#include "tutor/stats/StatGrid.h"

#include <QFontMetrics>
#include <QHeaderView>

namespace fd::stats {

QColor textColour(FigureColour colour) {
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

// A default QFont carries the application's font. Only the family changes, and the size changes
// only for a positive pixelSize, so 0 or a negative size keeps the application's size.
QFont statGridFont(bool fallbackFont, int pixelSize) {
  QFont font;
  if (fallbackFont) {
    font.setFamily(QStringLiteral("MS Sans Serif"));
  }
  if (pixelSize > 0) {
    font.setPixelSize(pixelSize);
  }
  return font;
}

QTableWidget* makeStatGrid(const QList<int>& columnWidths, int rows, int rowHeight,
                           const QFont& font, QWidget* parent) {
  auto* grid = new QTableWidget(rows, static_cast<int>(columnWidths.size()), parent);
  grid->setObjectName(QStringLiteral("StringGrid1"));
  grid->setFont(font);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setFocusPolicy(Qt::NoFocus);
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->setMinimumSectionSize(rowHeight);
  grid->verticalHeader()->setDefaultSectionSize(rowHeight);
  // The fixed size is the sum of the columns and rows plus the frame on both sides, so with
  // headers hidden and scroll bars off every cell shows. Widths {115, 90, 90} with 4 rows of 30
  // give 295 by 120, plus twice the frame width.
  int width = 0;
  for (int column = 0; column < columnWidths.size(); ++column) {
    grid->setColumnWidth(column, columnWidths.at(column));
    width += columnWidths.at(column);
  }
  for (int row = 0; row < rows; ++row) {
    grid->setRowHeight(row, rowHeight);
  }
  const int frame = 2 * grid->frameWidth();
  grid->setFixedSize(width + frame, rows * rowHeight + frame);
  return grid;
}

void setStatCell(QTableWidget* grid, int row, int column, const QString& text, bool bold,
                 Qt::Alignment alignment, const QColor& background, const QColor& foreground) {
  auto* item = new QTableWidgetItem(text);
  // Each cell gets its own copy of the grid's current font, so a later change of the grid's font
  // does not reach cells already written.
  QFont font = grid->font();
  font.setBold(bold);
  item->setFont(font);
  item->setTextAlignment(alignment);
  item->setBackground(background);
  item->setForeground(foreground);
  // With only the enabled flag, the cell cannot be selected or edited.
  item->setFlags(Qt::ItemIsEnabled);
  // The grid takes ownership of the item.
  grid->setItem(row, column, item);
}

int boldTextWidth(const QFont& font, const QString& text) {
  QFont bold = font;
  bold.setBold(true);
  // The result is the bold advance plus 8 pixels; TFormGennemsnit adds a further 4 of its own.
  return QFontMetrics(bold).horizontalAdvance(text) + 8;
}

}  // namespace fd::stats
