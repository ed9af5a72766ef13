// TFormFejlProcent: the pupil's error percentage per key over all exercises.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

namespace fd {

class KeyClassGrid;
class GridTexts;

namespace errorstats {
class ClickLabel;
}

class TFormFejlProcent : public QDialog {
  Q_OBJECT

 public:
  explicit TFormFejlProcent(bool fallbackFont = false, QWidget* parent = nullptr);

  // The percentages. Called before every showing.
  void fill(const GridTexts& percentages);

  QGroupBox* GbStatKorrektion;
  QLabel* LbOverskrift;
  KeyClassGrid* StringGrid1;
  errorstats::ClickLabel* LbVisGraf;
  QPushButton* BitBtnOK;

 public Q_SLOTS:
  void LbVisGrafClick();

 Q_SIGNALS:
  // "Vis graf": the percentage graph is wanted.
  void graphRequested();

 protected:
  // The window opens in the middle of the screen.
  void showEvent(QShowEvent* event) override;
};

}  // namespace fd
