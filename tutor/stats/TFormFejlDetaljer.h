// TFormFejlDetaljer: for one key, how often each other key was typed in its place over all the
// pupil's exercises.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

namespace fd {

class KeyClassGrid;
class GridTexts;
struct KeyDetailsTexts;

namespace errorstats {
class ClickLabel;
}

class TFormFejlDetaljer : public QDialog {
  Q_OBJECT

 public:
  explicit TFormFejlDetaljer(bool fallbackFont = false, QWidget* parent = nullptr);

  // The caption and heading for the key, and the counts. Called before every showing.
  void fill(const KeyDetailsTexts& texts, const GridTexts& counts);

  QGroupBox* GbStatKorrektion;
  QLabel* LbOverskrift;
  KeyClassGrid* StringGrid1;
  errorstats::ClickLabel* LbVisGraf;
  QPushButton* BitBtnOK;

 public Q_SLOTS:
  void LbVisGrafClick();

 Q_SIGNALS:
  // "Vis graf...": the graph of this key's confusions is wanted.
  void graphRequested();
};

}  // namespace fd
