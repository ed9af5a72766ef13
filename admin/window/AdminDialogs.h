// The small windows of TastoTools: the splash window, the access dialog, the new pupil's
// password dialog and the about box.
#pragma once

#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace fd {
class Prompter;
}

namespace fd::admin {

inline constexpr char16_t kVersionText[] = u"Version 7.1.1.4  ";

// Shown at once while the program loads; fades out once the dialogs exist.
class FormSplash : public QWidget {
  Q_OBJECT

 public:
  explicit FormSplash(QWidget* parent = nullptr);

  // Opacity 162, 160, 158 ... down to 2 (out of 255), then the window is destroyed.
  void fadeOut();
  int opacity() const { return opacity_; }

 private:
  QTimer fade_;
  int opacity_ = 164;
};

// The administrator code. Escape in the field closes the dialog and asks the program to end;
// the entry is checked all the same.
class FormAdmPassword : public QDialog {
  Q_OBJECT

 public:
  explicit FormAdmPassword(QWidget* parent = nullptr);

  // Shows the dialog modally; the entry in upper case.
  QString ask();
  bool endRequested() const { return endRequested_; }

  QLineEdit* Edit1;
  QPushButton* BitBtnOK;

 public Q_SLOTS:
  void BitBtnOKClick();

 private:
  bool endRequested_ = false;
};

// The password of a pupil the teacher creates: at most 10 characters, never empty.
class PasswordDlg1 : public QDialog {
  Q_OBJECT

 public:
  explicit PasswordDlg1(Prompter& prompter, QWidget* parent = nullptr);

  // Shows the dialog modally with an empty field: the accepted password, or std::nullopt when
  // the dialog was closed without one.
  std::optional<QString> ask();

  QLabel* Label1;
  QLineEdit* Password1;
  QPushButton* OKBtn;

 public Q_SLOTS:
  void OKBtnClick();

 private:
  Prompter& prompter_;
};

class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr);

  QLabel* LbVersion;
  QPushButton* OKButton;
};

}  // namespace fd::admin
