/*
 * Builds the confirmation that the storage choice was written to TASTO.INI: a label and an OK
 * button placed by layOutMessage.
 */
#include "tutor/users/TFormKonfigGemt.h"

#include <QLabel>
#include <QPushButton>

#include "common/widgets/DialogSupport.h"

namespace fd {

TFormKonfigGemt::TFormKonfigGemt(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFormKonfigGemt"));
  setWindowTitle(QStringLiteral("Konfiguration gemt ..."));
  useReadableFont(this, 12);

  LbTekst = new QLabel(QStringLiteral("Oplysningerne er gemt i filen TASTO.INI"), this);
  LbTekst->setObjectName(QStringLiteral("LbTekst"));
  BitBtnOK = new QPushButton(QStringLiteral("&OK"), this);
  BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
  // As the default button, OK is pressed by Enter without first moving the focus to it.
  BitBtnOK->setDefault(true);

  layOutMessage(this, LbTekst, BitBtnOK, 12);
}

}  // namespace fd
