// The parts the two result dialogs share: the speed and error meters with their scales and
// notes, the two-panel status bar, and the dialogs' look.
#pragma once

#include <QColor>
#include <QFrame>
#include <QWidget>

#include <array>

#include "tutor/results/Evaluation.h"

class QLabel;

namespace fd {

class PeakMeter;

// Text colour of a result colour on a light background (a readable green and yellow).
QColor resultTextColour(ResultColour colour);

// "Microsoft Sans Serif", or "MS Sans Serif" when the first is missing, at a size a child reads
// easily; a soft background.
void useResultDialogLook(QWidget* dialog, bool fallbackFont);

// One meter with its caption above, its scale labels on the left and its note below.
class MeterColumn : public QWidget {
  Q_OBJECT

 public:
  // `labelNames` are the objectNames of the labels at the full scale, its half and its quarter.
  MeterColumn(const QString& caption, const QString& meterName,
              const std::array<QString, 3>& labelNames, const QString& noteName,
              QWidget* parent = nullptr);

  void showView(const MeterView& view);

  QLabel* caption;
  PeakMeter* meter;
  std::array<QLabel*, 3> scale;
  QLabel* note;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* scaleHolder_;
};

class ResultStatusBar : public QFrame {
  Q_OBJECT

 public:
  explicit ResultStatusBar(QWidget* parent = nullptr);
  void setPanels(const QString& first, const QString& second);

  QLabel* panel0;  // 215 wide: the speed
  QLabel* panel1;  // the error percent
};

// The two meters side by side.
class ResultMeters : public QWidget {
  Q_OBJECT

 public:
  explicit ResultMeters(QWidget* parent = nullptr);
  void showEvaluation(const Evaluation& evaluation);

  MeterColumn* speed;
  MeterColumn* errors;
};

}  // namespace fd
