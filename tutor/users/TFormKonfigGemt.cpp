#include "tutor/users/TFormKonfigGemt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "tutor/users/DialogSupport.h"

namespace fd {

TFormKonfigGemt::TFormKonfigGemt(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFormKonfigGemt"));
  setWindowTitle(QStringLiteral("Konfiguration gemt ..."));
  useReadableFont(this, 12);

  LbTekst = new QLabel(QStringLiteral("Oplysningerne er gemt i filen TASTO.INI"), this);
  LbTekst->setObjectName(QStringLiteral("LbTekst"));
  BitBtnOK = new QPushButton(QStringLiteral("&OK"), this);
  BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
  BitBtnOK->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtnOK);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 24, 24, 16);
  layout->addWidget(LbTekst);
  layout->addSpacing(12);
  layout->addLayout(buttons);
  connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace fd
