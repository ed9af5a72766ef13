/*
 * Asks a returning pupil for a password in a modal dialog. ask sets the caption, empties the
 * field, clears lukPressed_, runs exec and then reads the flag. Only the Luk button sets it, so
 * OK, Return in the field and closing the window all give back the typed text, and only Luk gives
 * std::nullopt.
 */
#include "tutor/users/TPasswordDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/pupil/Password.h"
#include "common/widgets/DialogSupport.h"
#include "tutor/users/Passwords.h"

namespace fd {

TPasswordDlg::TPasswordDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TPasswordDlg"));
  setWindowTitle(QString::fromUtf8(kPasswordDialogCaption));
  setHint(this, QStringLiteral("Skriv dit password"));
  setHelpContext(this, 120);
  useReadableFont(this, 13);

  Password = new QLineEdit(this);
  Password->setObjectName(QStringLiteral("Password"));
  makePasswordField(Password, kPasswordMaxLength);
  setHint(Password, QStringLiteral("Skriv dit password"), QStringLiteral("Password"));

  BitBtnOK = roomyButton(this, "BitBtnOK", QStringLiteral("&OK"),
                         QStringLiteral("Tast OK for at fortsætte.."));
  BitBtnLuk = roomyButton(this, "BitBtnLuk", QStringLiteral("&Luk"),
                          QStringLiteral("Tast for at lukke programmet ..."));

  auto* label = new QLabel(QStringLiteral("Password"), this);
  label->setBuddy(Password);
  auto* field = new QHBoxLayout;
  field->addWidget(label);
  field->addWidget(Password);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtnOK);
  buttons->addWidget(BitBtnLuk);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 20, 20, 14);
  layout->addLayout(field);
  layout->addSpacing(8);
  layout->addLayout(buttons);

  // Return in the field clicks OK, so it goes through the same slot as a mouse press.
  onKey(Password, Qt::Key_Return, [this] { BitBtnOK->click(); });
  connect(BitBtnOK, &QPushButton::clicked, this, &TPasswordDlg::BitBtnOKClick);
  connect(BitBtnLuk, &QPushButton::clicked, this, &TPasswordDlg::BitBtnLukClick);
}

std::optional<QString> TPasswordDlg::ask(const QString& caption) {
  setWindowTitle(caption);
  Password->clear();
  Password->setFocus();
  // Cleared on every call, so a Luk from an earlier call of ask does not carry over into this one.
  lukPressed_ = false;
  exec();
  if (lukPressed_) {
    return std::nullopt;
  }
  return Password->text();
}

void TPasswordDlg::BitBtnOKClick() {
  accept();
}

void TPasswordDlg::BitBtnLukClick() {
  lukPressed_ = true;
  // done is called directly instead of reject, because the overridden reject accepts and would
  // hand in the entry.
  done(QDialog::Rejected);
}

void TPasswordDlg::reject() {
  // Closing the window hands in the entry as OK does; only "Luk" ends the program.
  accept();
}

}  // namespace fd
