/*
 * Asks twice for a new pupil's password and hands the check to acceptNewPassword. ask stores the
 * pupil's name and class for that check, clears the earlier state and runs exec. The OK slot then
 * does one of three things: it keeps the accepted password and accepts, it clears the fields for
 * another try, or it catches a ProgramEnd into ending_. ask rethrows that ending after exec
 * returns, so the exception never crosses the dialog's event loop. Luk stores a ProgramEnd{0} the
 * same way, and the close box and Esc do nothing.
 */
#include "tutor/users/TPasswordDlg1.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/pupil/Password.h"
#include "common/widgets/DialogSupport.h"
#include "tutor/users/Passwords.h"

namespace fd {
namespace {

// Builds one field set up by makePasswordField with kPasswordMaxLength. It carries an object name,
// a hint and the given label text.
QLineEdit* passwordEdit(QWidget* parent, const char* name, const QString& hint,
                        const QString& label) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  makePasswordField(edit, kPasswordMaxLength);
  setHint(edit, hint, label);
  return edit;
}

}  // namespace

TPasswordDlg1::TPasswordDlg1(Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter) {
  setObjectName(QStringLiteral("TPasswordDlg1"));
  setWindowTitle(QStringLiteral("Indtast password"));
  setHint(this, QStringLiteral("Password hindrer andre i at få adgang til dine statistikker"));
  setHelpContext(this, 140);
  useReadableFont(this, 13);

  Label1 = new QLabel(QStringLiteral("Indtast password"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Password1 =
      passwordEdit(this, "Password1", QStringLiteral("Indtast password her ..."), Label1->text());
  Label1->setBuddy(Password1);
  Label2 = new QLabel(QStringLiteral("Bekræft"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Password2 = passwordEdit(this, "Password2",
                           QStringLiteral("Det sikres, at du ikke har skrevet forkert ..."),
                           Label2->text());
  Label2->setBuddy(Password2);

  BitBtnOK = roomyButton(this, "BitBtnOK", QStringLiteral("&OK"),
                         QStringLiteral("Tast her for at fortsætte ..."));
  BitBtnLuk = roomyButton(this, "BitBtnLuk", QStringLiteral("&Luk"),
                          QStringLiteral("Tast her for at afbryde programmet ..."));

  auto* fields = new QGridLayout;
  fields->setVerticalSpacing(10);
  fields->addWidget(Label1, 0, 0);
  fields->addWidget(Password1, 0, 1);
  fields->addWidget(Label2, 1, 0);
  fields->addWidget(Password2, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtnOK);
  buttons->addWidget(BitBtnLuk);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 20, 20, 14);
  layout->addLayout(fields);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  setTabOrder(Password1, Password2);
  setTabOrder(Password2, BitBtnOK);
  setTabOrder(BitBtnOK, BitBtnLuk);

  // Return in the first field moves on to the confirmation field, and Return in the second clicks
  // OK.
  onKey(Password1, Qt::Key_Return, [this] { Password2->setFocus(); });
  onKey(Password2, Qt::Key_Return, [this] { BitBtnOK->click(); });
  connect(BitBtnOK, &QPushButton::clicked, this, &TPasswordDlg1::BitBtnOKClick);
  connect(BitBtnLuk, &QPushButton::clicked, this, &TPasswordDlg1::BitBtnLukClick);
}

QString TPasswordDlg1::ask(const QString& name, const QString& className) {
  name_ = name;
  className_ = className;
  accepted_.clear();
  // Cleared so that an ending left from an earlier call cannot end this one.
  ending_.reset();
  Password1->clear();
  Password2->clear();
  Password1->setFocus();
  exec();
  if (ending_) {
    // Copied and reset before the throw, so the member is empty again if the dialog is shown
    // later.
    const ProgramEnd ending = *ending_;
    ending_.reset();
    throw ending;
  }
  return accepted_;
}

void TPasswordDlg1::BitBtnOKClick() {
  try {
    const NewPasswordOutcome outcome = acceptNewPassword(
        Password1->text(), Password2->text(), name_, className_, prompter_, [this] { hide(); });
    // A refused entry clears both fields and keeps the dialog open for another try.
    if (!outcome.accepted) {
      Password1->clear();
      Password2->clear();
      Password1->setFocus();
      return;
    }
    accepted_ = outcome.password;
    accept();
  } catch (const ProgramEnd& ending) {
    ending_ = ending;
    // done rather than reject, since the overridden reject does nothing and would leave the dialog
    // open.
    done(QDialog::Rejected);
  }
}

void TPasswordDlg1::BitBtnLukClick() {
  ending_ = ProgramEnd{0};
  done(QDialog::Rejected);
}

void TPasswordDlg1::closeEvent(QCloseEvent* event) {
  // The close box does nothing: the dialog ends with an accepted password or with the program,
  // so a pupil is never made without one.
  event->ignore();
}

void TPasswordDlg1::reject() {
  // Esc is the close box's twin here.
}

}  // namespace fd
