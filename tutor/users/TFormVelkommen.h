// TFormVelkommen: the welcome of the very first run, before the storage folders are chosen.
#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

namespace fd {

class TFormVelkommen : public QDialog {
  Q_OBJECT

 public:
  explicit TFormVelkommen(QWidget* parent = nullptr);

  // The sign-in dialog, kept hidden while the welcome is on the screen.
  void setSignInDialog(QWidget* signIn) { signIn_ = signIn; }

  QLabel* LbTekst;
  QPushButton* BitBtnOK;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPointer<QWidget> signIn_;
};

}  // namespace fd
