// The about box: the emblem, the version and an OK button.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace fd {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  QLabel* LbVersion;
  QPushButton* OKButton;
};

}  // namespace fd
