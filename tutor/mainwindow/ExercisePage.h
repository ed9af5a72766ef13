// The page of one exercise family (TabSheet1 for A, TabSheet5 for B): the exercise rows, the
// series, the best results beside the series and the OK button.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QWidget>

#include "tutor/exercises/Family.h"
#include "tutor/mainwindow/ResultColumns.h"

namespace fd {

class ExercisePage : public QWidget {
  Q_OBJECT

 public:
  ExercisePage(Family family, QWidget* parent = nullptr);

  Family family() const { return family_; }
  int row() const;     // 0..7
  int series() const;  // 1..10
  void setSeries(int series);
  void setRowFont(const QFont& font);

  // Fills the two columns from records firstOfRow .. firstOfRow + 9.
  void showResults(const ResultTable& table, int firstOfRow, const Thresholds& thresholds);

  QGroupBox* RgHent;         // RgHentB on the B page
  QGroupBox* RgHentUnSerie;  // RgHentUnSerieB
  QGroupBox* GbHast;         // GbHastB
  QGroupBox* GbFejl;         // GbFejlB
  QPushButton* BtHentOK;     // BtHentOKB
  QButtonGroup* rows;
  QButtonGroup* seriesButtons;
  QList<QLabel*> speedLabels;  // LbH1..LbH10 (LbBH1..)
  QList<QLabel*> errorLabels;  // LbF1..LbF10 (LbBF1..)

 Q_SIGNALS:
  void rowChosen(int row);
  void seriesChosen(int series);
  void startRequested();

 private:
  Family family_;
};

}  // namespace fd
