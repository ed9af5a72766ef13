// The class's list of the game ("Tumle20.dat"): shown before the game begins, from the menu
// and after the result; from here a good result can be handed on to the top-20 viewer.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include "common/top20/Top20List.h"

class QGroupBox;
class QListWidget;
class QPushButton;

namespace fd::game {

class TFormTop20 : public QDialog {
  Q_OBJECT

 public:
  TFormTop20(QString listPath, QString className, bool fallbackFont, QWidget* parent = nullptr);

  // Reads the list again and shows it (also what the hidden "&Opdater" does).
  void refreshList();
  // After a result that went into the list: "&Internet" appears and "&Ok" moves aside.
  void offerInternet();

  QGroupBox* GrBoxTop20;
  QListWidget* ListBoxTop20;
  QPushButton* BtOK;
  QPushButton* BitBtnInternet;
  QPushButton* BitBtnOpdater;

 Q_SIGNALS:
  void internetRequested();

 public Q_SLOTS:
  void BtOKClick();
  void BitBtnInternetClick();
  void BitBtnOpdaterClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QString listPath_;
  QString className_;
};

}  // namespace fd::game
