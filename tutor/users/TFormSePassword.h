// TFormSePassword: the administrator's access code, which opens the list of passwords.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace fd {

class Prompter;
class TFormPassword;

class TFormSePassword : public QDialog {
  Q_OBJECT

 public:
  // The code is checked against TastoTools.ini in `programFolder`; `passwordList` is shown
  // modally over this dialog when the code is right. `prompter` says when that file is unusable.
  TFormSePassword(const QString& programFolder, TFormPassword* passwordList, Prompter& prompter,
                  QWidget* parent = nullptr);

  // Empties the field and shows the dialog modally.
  int run();

  QLineEdit* Password;
  QPushButton* BitBtnOK;
  QPushButton* BitBtnLuk;

 public Q_SLOTS:
  void BitBtnOKClick();
  void BitBtnLukClick();

 private:
  QString programFolder_;
  TFormPassword* passwordList_;
  Prompter& prompter_;
};

}  // namespace fd
