// TFormGennemsnit: the pupil's average speed and error percentage of the A exercises, the B
// exercises and the drills, coloured against the pupil's thresholds.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>

#include "common/pupil/PupilFiles.h"
#include "tutor/mainwindow/ResultColumns.h"

namespace fd {

class TFormGennemsnit : public QDialog {
  Q_OBJECT

 public:
  // Filled once from `tables`; the menu command makes a new window for every showing.
  TFormGennemsnit(const PupilTables& tables, const Thresholds& thresholds, bool fallbackFont,
                  QWidget* parent = nullptr);

  QTableWidget* StringGrid1;
  QPushButton* BtGlad;
};

}  // namespace fd
