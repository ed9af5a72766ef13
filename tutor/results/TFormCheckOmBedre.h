// TFormCheckOmBedre: the old best result beside the new one, with a smiling face when the new
// one is better and a sad face when it is not.
#pragma once

#include <QDialog>
#include <QPixmap>

#include "tutor/results/Evaluation.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace fd {

// The two pictures of the dialog, drawn here: a smiling and a sad face, `size` pixels.
QPixmap resultFace(bool happy, int size);

class TFormCheckOmBedre : public QDialog {
  Q_OBJECT

 public:
  explicit TFormCheckOmBedre(bool fallbackFont = false, QWidget* parent = nullptr);

  // Fills the grid, the caption and the look (BtGlad when improved, else BtSur).
  void fill(const ComparisonView& view);
  // fill() and exec(): OK or Esc closes it.
  void showComparison(const ComparisonView& view);

  QTableWidget* StringGrid1;  // 4 columns, 3 rows
  QPushButton* BtGlad;
  QPushButton* BtSur;
  QLabel* LbOverskrift;  // the caption once more, large, for young readers
  QLabel* ImgAnsigt;     // the face, large

 public Q_SLOTS:
  void BtGladClick();
  void BtSurClick();
};

}  // namespace fd
