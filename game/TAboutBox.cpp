/*
 * Builds a fixed-size about dialog by hand: a sunken, dark-teal panel holds the game picture, two
 * fixed texts and the version text passed in, and a close button below the panel ends the dialog
 * with accept(). Each child gets an object name equal to its member's name, and every font comes
 * from designFont with the caller's fallbackFont flag.
 */
#include "game/TAboutBox.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "game/GameWidgets.h"

namespace fd::game {

TAboutBox::TAboutBox(const QString& versionText, bool fallbackFont, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("TAboutBox"));
  setWindowTitle(QStringLiteral("Om Bogstavregn"));
  setFixedSize(340, 250);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setGeometry(10, 10, 320, 180);
  Panel1->setAutoFillBackground(true);
  // The palette is copied, changed and set back so that only the panel's background and text
  // colours change; the background colour paints only because auto-fill was switched on just
  // before.
  QPalette panelColours = Panel1->palette();
  panelColours.setColor(QPalette::Window, QColor(0, 96, 128));
  panelColours.setColor(QPalette::WindowText, Qt::white);
  Panel1->setPalette(panelColours);

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setPixmap(gamePicture(QSize(96, 84)));
  ProgramIcon->setGeometry(14, 14, 96, 84);
  ProgramIcon->setAccessibleName(QStringLiteral("Bogstavregn"));

  Comments = new QLabel(QStringLiteral("Programmet er en del af"), Panel1);
  Comments->setObjectName(QStringLiteral("Comments"));
  Comments->setFont(designFont(fallbackFont, 13));
  Comments->setGeometry(122, 30, 190, 20);

  ProductName = new QLabel(QStringLiteral("Fingerdans"), Panel1);
  ProductName->setObjectName(QStringLiteral("ProductName"));
  ProductName->setFont(designFont(fallbackFont, 22, true));
  ProductName->setGeometry(122, 52, 190, 32);

  // The label holds the text it was given at construction, so a later change to the main window's
  // label does not reach an open box.
  Version = new QLabel(versionText, Panel1);
  Version->setObjectName(QStringLiteral("Version"));
  Version->setFont(designFont(fallbackFont, 12));
  Version->setGeometry(14, 140, 250, 20);

  OKButton = new QPushButton(QStringLiteral("&Luk"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setFont(designFont(fallbackFont, 13));
  OKButton->setGeometry(130, 204, 80, 30);
  // As the default button it is pressed by Enter anywhere in the dialog, so Enter closes the box.
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace fd::game
