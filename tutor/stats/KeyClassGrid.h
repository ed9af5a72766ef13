// KeyClassGrid: the 4 x 19 grid of the error windows, one value per key class beside the key's
// name, drawn by the grid itself (headings white on grey, names bold, values red).
#pragma once

#include <QTableWidget>

#include "tutor/stats/ErrorGrids.h"

namespace fd {

class KeyClassGrid : public QTableWidget {
  Q_OBJECT

 public:
  // The light colour behind names and values: the tool-tip colour in the windows about counts
  // of errors, cream in the ones about a single key and percentages.
  enum class Background { ToolTip, Cream };

  // Rows are 17 pixels high and the columns 65, 64, 64, 64 pixels wide, each plus the line
  // between cells; the grid's size is fixed to hold them all without scrolling.
  static constexpr int kRowHeight = 17;
  static constexpr int kColumnWidths[kGridColumns] = {65, 64, 64, 64};

  explicit KeyClassGrid(Background background, QWidget* parent = nullptr);

  Background background() const { return background_; }
  QColor lightColour() const;
  // Behind the headings: the desktop's button shadow, dark enough for white letters.
  QColor headingColour() const;

  QString cell(int column, int row) const;
  void setCell(int column, int row, const QString& text);
  void setTexts(const GridTexts& texts);

  // The font the cells are drawn in: the grid's font family at the largest size whose bold
  // letters fit a row. A text too wide for its cell is drawn smaller.
  QFont cellFont(bool bold) const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void fitFont();

  Background background_;
  int cellPixelSize_ = 12;
};

}  // namespace fd
