// TFormFejlOversigt: the errors of the exercise just written, key by key, opened from the
// result dialogs' "&Detaljer".
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

namespace fd {

class KeyClassGrid;
struct ErrorOverview;

class TFormFejlOversigt : public QDialog {
  Q_OBJECT

 public:
  explicit TFormFejlOversigt(bool fallbackFont = false, QWidget* parent = nullptr);

  // Writes the overview into the grid and shows LbSpace when a space was typed in place of a
  // key. Called before every showing.
  void fill(const ErrorOverview& overview);

  QGroupBox* GbStatKorrektion;
  QLabel* LbOverskrift;
  QLabel* LbSpace;  // "* angiver space-fejl", shown only when a cell holds "*"
  KeyClassGrid* StringGrid1;
  QPushButton* BitBtnOK;
};

}  // namespace fd
