// FormFejlPlaceredeData: shown before the main window when pupils' files lie directly in the
// statistics folder instead of in their class folders; offers to move them there.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace fd::admin {

class FormFejlPlaceredeData : public QDialog {
  Q_OBJECT

 public:
  // `lines` gives the list's lines as they stand; `repair` runs the move and returns when done.
  FormFejlPlaceredeData(std::function<QStringList()> lines, std::function<void()> repair,
                        QWidget* parent = nullptr);

  QLabel* LbFlytDataOpdater;
  QLabel* Label1;
  QLabel* Label2;
  QListWidget* ListBoxFlytDisseFejl;
  QLabel* LbStatusFlyt;
  QPushButton* BitBtnFlytKlasser;
  QPushButton* BitBtnLukFormFejl;

 public Q_SLOTS:
  void BitBtnFlytKlasserClick();

 private:
  void fill();

  std::function<QStringList()> lines_;
  std::function<void()> repair_;
};

}  // namespace fd::admin
