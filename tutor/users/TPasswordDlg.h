// TPasswordDlg: the password dialog of a pupil who signs in again.
#pragma once

#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;

namespace fd {

class TPasswordDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TPasswordDlg(QWidget* parent = nullptr);

  // Shows the dialog modally with this caption and an empty field. The entry (also when the
  // window was closed), or std::nullopt when "Luk" was pressed, which ends the program.
  std::optional<QString> ask(const QString& caption);

  QLineEdit* Password;
  QPushButton* BitBtnOK;
  QPushButton* BitBtnLuk;

 public Q_SLOTS:
  void BitBtnOKClick();
  void BitBtnLukClick();

 protected:
  void reject() override;

 private:
  bool lukPressed_ = false;
};

}  // namespace fd
