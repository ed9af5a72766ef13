#include "tutor/users/TFormVelkommen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "tutor/users/DialogSupport.h"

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

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtnOK);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 24, 24, 16);
  layout->addWidget(LbTekst);
  layout->addSpacing(16);
  layout->addLayout(buttons);
  connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormVelkommen::paintEvent(QPaintEvent* event) {
  if (signIn_ && signIn_->isVisible()) {
    signIn_->hide();
  }
  QDialog::paintEvent(event);
}

}  // namespace fd
