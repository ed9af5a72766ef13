// TFormOploesning: the question whether the program shall switch the screen to 1024 x 768 at
// every start, asked when a new pupil's settings are written on another screen size.
#pragma once

#include <QDialog>
#include <QSize>

class QLabel;
class QPushButton;
class QStatusBar;

namespace fd {

class Prompter;

class TFormOploesning : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kHelpTopic = 250;

  explicit TFormOploesning(Prompter& prompter, QWidget* parent = nullptr);

  // Shows `recordedScreen` as the current size, centred on the screen, and waits for the answer:
  // true for "&Ja"; "&Nej" and closing the window give false.
  bool ask(QSize recordedScreen);

  QLabel* LbNuvaerendeOploesning;
  QPushButton* BitBtnJa;
  QPushButton* BitBtnNej;
  QStatusBar* StatusBar1;

 public Q_SLOTS:
  void BitBtnJaClick();
  void BitBtnNejClick();
  void StatusBar1Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Prompter& prompter_;
};

}  // namespace fd
