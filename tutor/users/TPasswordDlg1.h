// TPasswordDlg1: the new-password dialog shown when a pupil is made at sign-in.
#pragma once

#include <QDialog>

#include <optional>

#include "common/prompts/Prompter.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace fd {

class TPasswordDlg1 : public QDialog {
  Q_OBJECT

 public:
  explicit TPasswordDlg1(Prompter& prompter, QWidget* parent = nullptr);

  // Shows the dialog modally for the pupil about to be made and returns the accepted password.
  // A wrong entry and "Luk" end the program: ProgramEnd is thrown once the dialog has closed,
  // never from inside its event loop.
  QString ask(const QString& name, const QString& className);

  QLabel* Label1;
  QLineEdit* Password1;
  QLabel* Label2;
  QLineEdit* Password2;
  QPushButton* BitBtnOK;
  QPushButton* BitBtnLuk;

 public Q_SLOTS:
  void BitBtnOKClick();
  void BitBtnLukClick();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  Prompter& prompter_;
  QString name_;
  QString className_;
  QString accepted_;
  std::optional<ProgramEnd> ending_;
};

}  // namespace fd
