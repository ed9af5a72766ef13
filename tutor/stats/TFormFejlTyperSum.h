// TFormFejlTyperSum: the pupil's error types per key over all exercises; from here the pupil
// opens the key details (by typing the key), the percentages and the graph.
#pragma once

#include <QChar>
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

class TFormFejlTyperSum : public QDialog {
  Q_OBJECT

 public:
  explicit TFormFejlTyperSum(bool fallbackFont = false, QWidget* parent = nullptr);

  // The totals. Called before every showing.
  void fill(const GridTexts& totals);

  QGroupBox* GbStatKorrektion;
  QLabel* LbOverskrift;
  KeyClassGrid* StringGrid1;
  QLabel* LbFlereDetaljer;
  errorstats::ClickLabel* LbSpace;
  errorstats::ClickLabel* LbEnter;
  errorstats::ClickLabel* LbVisGraf;
  QPushButton* BitBtnFejlProcent;
  QPushButton* BitBtnOK;

 public Q_SLOTS:
  // A key typed while the grid, OK or "Vis fejlprocent" has the focus. Esc closes; any other
  // character is announced as keyTyped(), and a key with details (typedKeyOpensDetails) asks
  // for them. Returns whether the key was used up, so the control does not act on it too.
  bool StringGrid1KeyPress(QChar key);
  void LbSpaceClick();
  void LbEnterClick();
  void LbVisGrafClick();
  void BitBtnFejlProcentClick();
  void BitBtnOKClick();

 Q_SIGNALS:
  // Every key typed here becomes the details key.
  void keyTyped(QChar key);
  // The details of a key: a typed letter or sign, space (the "Space" label) or Enter (the
  // "Enter" label, kEnterKey).
  void detailsRequested(QChar key);
  void graphRequested();
  void percentagesRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A click on the window's free area acts as OK.
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace fd
