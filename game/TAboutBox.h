// The game's about box: the picture, the product and the version.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace fd::game {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  // `versionText` is the main window's version label as it stands when the box is made.
  TAboutBox(const QString& versionText, bool fallbackFont, QWidget* parent = nullptr);

  QFrame* Panel1;
  QLabel* ProgramIcon;
  QLabel* Comments;
  QLabel* ProductName;
  QLabel* Version;
  QPushButton* OKButton;
};

}  // namespace fd::game
