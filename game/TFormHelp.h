// The game's rules window, opened from the menu and by a click on the game picture.
#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

namespace fd::game {

// The rules as the window shows them, line by line.
QStringList rulesLines();

class TFormHelp : public QDialog {
  Q_OBJECT

 public:
  explicit TFormHelp(bool fallbackFont, QWidget* parent = nullptr);

  QPlainTextEdit* Memo1;
  QPushButton* BitBtnLuk;

 public Q_SLOTS:
  void BitBtnLukClick();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace fd::game
