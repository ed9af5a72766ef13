/*
 * A fixed-size QTableWidget showing GridTexts. Every cell is drawn by CellPainter instead of the
 * default item painting. fitFont picks the largest pixel size whose bold letters fit a row and
 * stores it in cellPixelSize_. cellFont hands that size to the painter, and a font change runs
 * fitFont again. Colours come from the Background chosen at construction and from the desktop
 * palette.
 */
#include "tutor/stats/KeyClassGrid.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace fd {
namespace {

// Each row and column section is one pixel larger than its cell, to hold the grid line.
constexpr int kGridLine = 1;
// The range of pixel sizes tried, both when fitting the row height and when shrinking a wide text.
constexpr int kLargestPixelSize = 14;
constexpr int kSmallestPixelSize = 9;

class CellPainter : public QStyledItemDelegate {
 public:
  explicit CellPainter(KeyClassGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QRect r = option.rect;
    const bool heading = index.row() == 0;
    // Columns 0 and 2 hold the key names, columns 1 and 3 the values.
    const bool keyColumn = index.column() % 2 == 0;
    painter->save();
    // The clip keeps a text that is still too wide at the smallest size from spilling into
    // neighbouring cells.
    painter->setClipRect(r);
    painter->fillRect(r, heading ? grid_->headingColour() : grid_->lightColour());
    painter->setPen(heading ? Qt::white : keyColumn ? Qt::black : QColor(208, 0, 0));
    // Centred across the cell (half the free width, rounded towards zero), at its top. A text
    // too wide for the cell is drawn smaller first.
    const QString text = index.data().toString();
    QFont font = grid_->cellFont(heading || keyColumn);
    // Shrinking stops at 9 pixels even if the text still does not fit. The clip then cuts off its
    // sides.
    while (font.pixelSize() > kSmallestPixelSize &&
           QFontMetrics(font).horizontalAdvance(text) > r.width() - 2) {
      font.setPixelSize(font.pixelSize() - 1);
    }
    painter->setFont(font);
    const QFontMetrics metrics(font);
    const int left = r.left() + (r.width() - metrics.horizontalAdvance(text)) / 2;
    // Drawing at top plus ascent puts the text's baseline just below the top edge of the cell.
    painter->drawText(QPoint(left, r.top() + metrics.ascent()), text);
    painter->restore();
  }

 private:
  KeyClassGrid* grid_;
};

}  // namespace

KeyClassGrid::KeyClassGrid(Background background, QWidget* parent)
    : QTableWidget(kGridRows, kGridColumns, parent), background_(background) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  // Tab leaves the grid instead of moving between its cells.
  setTabKeyNavigation(false);
  setShowGrid(true);
  setItemDelegate(new CellPainter(this));

  // A section holds the cell and the line after it.
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setMinimumSectionSize(1);
  int width = 0;
  for (int column = 0; column < kGridColumns; ++column) {
    // Column 0 becomes 66 pixels and the others 65, so the width is 261 plus the frame.
    setColumnWidth(column, kColumnWidths[column] + kGridLine);
    width += kColumnWidths[column] + kGridLine;
  }
  for (int row = 0; row < kGridRows; ++row) {
    setRowHeight(row, kRowHeight + kGridLine);
    for (int column = 0; column < kGridColumns; ++column) {
      // Every cell gets an item, so item() in cell() and setCell() never comes back empty. Enabled
      // alone makes it neither selectable nor editable.
      auto* item = new QTableWidgetItem;
      item->setFlags(Qt::ItemIsEnabled);
      setItem(row, column, item);
    }
  }
  const int frame = 2 * frameWidth();
  // The height is 19 × 18 = 342 pixels plus the frame on both sides.
  setFixedSize(width + frame, kGridRows * (kRowHeight + kGridLine) + frame);
  fitFont();
}

QColor KeyClassGrid::lightColour() const {
  if (background_ == Background::Cream) {
    return {255, 251, 240};
  }
  return QToolTip::palette().color(QPalette::ToolTipBase);
}

// The desktop's button shadow, darkened until white letters on it read easily.
QColor KeyClassGrid::headingColour() const {
  QColor colour = palette().color(QPalette::Dark);
  // darker(110) divides the brightness by 1.1 on each pass until the lightness is 0.45 or less. A
  // shadow that is already that dark is kept as it is.
  while (colour.lightnessF() > 0.45) {
    colour = colour.darker(110);
  }
  return colour;
}

QString KeyClassGrid::cell(int column, int row) const {
  // item() takes row first, while cell() takes column first.
  return item(row, column)->text();
}

void KeyClassGrid::setCell(int column, int row, const QString& text) {
  item(row, column)->setText(text);
}

// All 76 cells are copied, headings and names included.
void KeyClassGrid::setTexts(const GridTexts& texts) {
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      setCell(column, row, texts.cell(column, row));
    }
  }
}

QFont KeyClassGrid::cellFont(bool bold) const {
  QFont f = font();
  f.setPixelSize(cellPixelSize_);
  f.setBold(bold);
  return f;
}

// Rows stay 17 pixels high; the letters are made to fit them rather than the other way round.
void KeyClassGrid::fitFont() {
  QFont f = font();
  f.setBold(true);
  int size = kLargestPixelSize;
  // Sizes 14 down to 10 are tested, and the first whose height fits 17 pixels is kept. If none
  // fits, the loop ends at 9 without a test.
  for (; size > kSmallestPixelSize; --size) {
    f.setPixelSize(size);
    if (QFontMetrics(f).height() <= kRowHeight) {
      break;
    }
  }
  cellPixelSize_ = size;
  // The painter reads cellPixelSize_, so the cells must be repainted.
  viewport()->update();
}

void KeyClassGrid::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    // A new grid font changes the cells' family and metrics, so the size is fitted again.
    fitFont();
  }
  QTableWidget::changeEvent(event);
}

}  // namespace fd
