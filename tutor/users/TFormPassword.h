// TFormPassword: the administrator's list of the pupils' passwords.
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace fd {

class TFormPassword : public QDialog {
  Q_OBJECT

 public:
  explicit TFormPassword(QWidget* parent = nullptr);

  // Filled once, with the passwordListLines() of the statistics folder in use as the start
  // checks read them.
  void fill(const QStringList& lines);

  QListWidget* ListBox1;
  QPushButton* BitBtnLuk;

 public Q_SLOTS:
  void BitBtnLukClick();
};

}  // namespace fd
