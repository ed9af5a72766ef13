/*
 * Builds the first-run welcome dialog: a word-wrapped message above a default OK button, laid out
 * by layOutMessage. Each paint hides the sign-in dialog given through setSignInDialog, so the two
 * never show together.
 */
#include "tutor/users/TFormVelkommen.h"

#include <QLabel>
#include <QPushButton>

#include "common/widgets/DialogSupport.h"

namespace fd {

TFormVelkommen::TFormVelkommen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFormVelkommen"));
  setWindowTitle(QStringLiteral("Velkommen ........"));
  useReadableFont(this, 13);

  LbTekst = new QLabel(
      QStringLiteral(
          "Der skal nu bestemmes, hvor Statistikker og Top20-listerne skal gemmes ......"),
      this);
  LbTekst->setObjectName(QStringLiteral("LbTekst"));
  LbTekst->setWordWrap(true);
  LbTekst->setMinimumWidth(420);
  BitBtnOK = new QPushButton(QStringLiteral("&OK"), this);
  BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
  BitBtnOK->setDefault(true);

  layOutMessage(this, LbTekst, BitBtnOK, 16);
}

void TFormVelkommen::paintEvent(QPaintEvent* event) {
  // signIn_ is a QPointer, so once that dialog is deleted it reads null and the check skips it.
  if (signIn_ && signIn_->isVisible()) {
    signIn_->hide();
  }
  QDialog::paintEvent(event);
}

}  // namespace fd
