/*
 * Shows the administrator a list of password lines with a Luk button. fill clears the list before
 * adding, so a second fill replaces the lines instead of appending. Escape in the list clicks Luk,
 * and Luk accepts, so both close the dialog the same way.
 */
#include "tutor/users/TFormPassword.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/widgets/DialogSupport.h"

namespace fd {

TFormPassword::TFormPassword(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFormPassword"));
  setWindowTitle(QStringLiteral("Oversigt over passwords"));
  useReadableFont(this, 11);

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  setHint(ListBox1, QStringLiteral("Password står efter -->"),
          QStringLiteral("Oversigt over passwords"));
  ListBox1->setMinimumSize(360, 260);
  BitBtnLuk = new QPushButton(QStringLiteral("&Luk"), this);
  BitBtnLuk->setObjectName(QStringLiteral("BitBtnLuk"));
  setHint(BitBtnLuk, QStringLiteral("Luk denne dialogboks ..."));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtnLuk);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ListBox1);
  layout->addLayout(buttons);

  // Escape is routed through the button, so it closes the dialog through the same slot as a click.
  onKey(ListBox1, Qt::Key_Escape, [this] { BitBtnLuk->click(); });
  connect(BitBtnLuk, &QPushButton::clicked, this, &TFormPassword::BitBtnLukClick);
}

void TFormPassword::fill(const QStringList& lines) {
  ListBox1->clear();
  ListBox1->addItems(lines);
}

// Accepts instead of rejecting, so exec reports Accepted however the list is closed.
void TFormPassword::BitBtnLukClick() {
  accept();
}

}  // namespace fd
