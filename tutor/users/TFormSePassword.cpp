/*
 * Asks for the administrator's code before showing the password list. run clears and focuses the
 * field, then shows the dialog modally. OK checks the code against the program folder: a match
 * opens the list modally on top, a wrong code is passed over in silence, and unusable settings
 * show an error. Every OK clears the field and accepts the dialog, while Luk clears it and
 * rejects. In the field, Return clicks OK and Escape clicks Luk.
 */
#include "tutor/users/TFormSePassword.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/config/AdminCode.h"
#include "common/prompts/Prompter.h"
#include "common/widgets/DialogSupport.h"
#include "tutor/users/TFormPassword.h"

namespace fd {

TFormSePassword::TFormSePassword(const QString& programFolder, TFormPassword* passwordList,
                                 Prompter& prompter, QWidget* parent)
    : QDialog(parent),
      programFolder_(programFolder),
      passwordList_(passwordList),
      prompter_(prompter) {
  setObjectName(QStringLiteral("TFormSePassword"));
  setWindowTitle(QStringLiteral("Indtast administrator-password..."));
  setHint(this, QStringLiteral("Indtast administratorpassword for at fortsætte"));
  useReadableFont(this);

  Password = new QLineEdit(this);
  Password->setObjectName(QStringLiteral("Password"));
  makePasswordField(Password, kAdminCodeMaxLength);
  setHint(Password, QStringLiteral("Indtast administratorpassword for at fortsætte"),
          QStringLiteral("Administrator-password"));
  BitBtnOK = new QPushButton(QStringLiteral("&OK"), this);
  BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
  setHint(BitBtnOK, QStringLiteral("Tast OK for at fortsætte.."));
  BitBtnLuk = new QPushButton(QStringLiteral("&Luk"), this);
  BitBtnLuk->setObjectName(QStringLiteral("BitBtnLuk"));
  setHint(BitBtnLuk, QStringLiteral("Luk dialogboksen"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtnOK);
  buttons->addWidget(BitBtnLuk);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Password);
  layout->addLayout(buttons);

  onKey(Password, Qt::Key_Return, [this] { BitBtnOK->click(); });
  onKey(Password, Qt::Key_Escape, [this] { BitBtnLuk->click(); });
  connect(BitBtnOK, &QPushButton::clicked, this, &TFormSePassword::BitBtnOKClick);
  connect(BitBtnLuk, &QPushButton::clicked, this, &TFormSePassword::BitBtnLukClick);
}

// The field is cleared on each run, so a code typed earlier is never shown again.
int TFormSePassword::run() {
  Password->clear();
  Password->setFocus();
  return exec();
}

void TFormSePassword::BitBtnOKClick() {
  switch (checkAdminCode(Password->text(), programFolder_)) {
    case AdminCodeCheck::Accepted:
      if (passwordList_) {
        // exec blocks until the list is closed, so this dialog closes only after it.
        passwordList_->exec();
      }
      break;
    case AdminCodeCheck::Refused:
      // A wrong code closes the dialog without a word.
      break;
    case AdminCodeCheck::SettingsUnusable:
      prompter_.message(adminSettingsUnusableMessage(programFolder_), QStringLiteral(" Fejl "),
                        PromptIcon::Critical);
      break;
  }
  // Runs after every outcome, so the code never stays in the field, and exec reports Accepted
  // whatever the check said.
  Password->clear();
  accept();
}

void TFormSePassword::BitBtnLukClick() {
  Password->clear();
  reject();
}

}  // namespace fd
