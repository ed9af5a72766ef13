// TFormKonfigGemt: confirms that the storage choice was written to TASTO.INI.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace fd {

class TFormKonfigGemt : public QDialog {
  Q_OBJECT

 public:
  explicit TFormKonfigGemt(QWidget* parent = nullptr);

  QLabel* LbTekst;
  QPushButton* BitBtnOK;
};

}  // namespace fd
