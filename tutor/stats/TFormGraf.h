// TFormGraf: the error graph, 36 bars (one per key class) of the totals, the percentages or
// the confusions of one key, with the scale written beside them.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace fd {

class BarDisplay;
struct ErrorGraphPicture;

class TFormGraf : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 700;
  static constexpr int kHeight = 420;

  explicit TFormGraf(QWidget* parent = nullptr);

  // Caption, axis title, scale and bars. Called before every showing.
  void fill(const ErrorGraphPicture& picture);

  BarDisplay* BarDisplay1;  // channel k - 1 shows KeyClass k
  QLabel* LbAntalFejl;      // the axis title
  QLabel* Lb100;            // at the full value of the scale
  QLabel* Lb50;             // at half of it
  QLabel* Lb25;             // at a quarter of it
  QPushButton* BitBtnOK;

 protected:
  // Any key on OK closes the window.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void placeTickLabels();
};

}  // namespace fd
