/*
 * Builds the small windows of the administrator program, with their layouts made in code. The
 * splash window fades itself out on a timer and then deletes itself. The access dialog returns its
 * entry upper-cased and reports Escape through a flag. The pupil password dialog accepts only an
 * entry that passwordProblem allows. The dialogs run modally through their ask methods, which
 * clear and focus the field before each showing.
 */
#include "admin/window/AdminDialogs.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "admin/users/PupilAccounts.h"
#include "common/prompts/Prompter.h"
#include "common/pupil/Password.h"
#include "common/widgets/Artwork.h"
#include "common/widgets/DialogSupport.h"

namespace fd::admin {
namespace {

void centreOnScreen(QWidget* window) {
  // Sizes the window to its layout first, so its rect is final when the window's centre is put on
  // the primary screen's centre. With no primary screen the window stays where it is.
  window->adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    window->move(screen->geometry().center() - window->rect().center());
  }
}

}  // namespace

FormSplash::FormSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("FormSplash"));
  setWindowTitle(QStringLiteral("  Data indlæses.........."));
  // Delete on close: the close() at the end of the fade destroys the splash, so nothing may use it
  // after the fade has finished.
  setAttribute(Qt::WA_DeleteOnClose);
  setStyleSheet(QStringLiteral("background:white;"));
  auto* picture = new QLabel(this);
  picture->setPixmap(emblem(QSize(400, 250)));
  auto* text = new QLabel(QStringLiteral("  Data indlæses.........."), this);
  QFont f = text->font();
  f.setPointSize(12);
  text->setFont(f);
  text->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(picture);
  layout->addWidget(text);
  centreOnScreen(this);
  fade_.setInterval(10);
  connect(&fade_, &QTimer::timeout, this, [this] {
    // Each 10 ms tick lowers the opacity by 2 before applying it, so 164 gives 162, 160 … 2. That
    // takes 81 ticks, about 0.8 s, on a 0–255 scale divided down to Qt's 0–1.
    opacity_ -= 2;
    setWindowOpacity(opacity_ / 255.0);
    if (opacity_ <= 2) {
      fade_.stop();
      close();
    }
  });
}

void FormSplash::fadeOut() {
  fade_.start();
}

FormAdmPassword::FormAdmPassword(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormAdmPassword"));
  setWindowTitle(QStringLiteral("Angiv administrator password..."));
  setHint(this, QStringLiteral("Indtast password til Fingerdans"));
  useReadableFont(this);

  auto* label = new QLabel(QStringLiteral("Administrator&password:"), this);
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setEchoMode(QLineEdit::Password);
  Edit1->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
  Edit1->setMinimumWidth(260);
  Edit1->setAccessibleName(QStringLiteral("Administratorpassword"));
  setHint(Edit1, QStringLiteral("Indtast password til Fingerdans"));
  label->setBuddy(Edit1);
  BitBtnOK = roomyButton(this, "BitBtnOK", QStringLiteral("&OK"),
                         QStringLiteral("Tast OK for at fortsætte ..."));
  BitBtnOK->setAutoDefault(false);

  onKey(Edit1, Qt::Key_Return, [this] { BitBtnOKClick(); });
  // Escape accepts rather than rejects and sets endRequested_, so ask still returns the entry and
  // the caller must check endRequested().
  onKey(Edit1, Qt::Key_Escape, [this] {
    endRequested_ = true;
    accept();
  });
  // Escape on the button confirms, like OK, unlike Escape in the field.
  onKey(BitBtnOK, Qt::Key_Escape, [this] { BitBtnOKClick(); });
  connect(BitBtnOK, &QPushButton::clicked, this, &FormAdmPassword::BitBtnOKClick);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtnOK);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 24, 24, 16);
  layout->addWidget(label);
  layout->addWidget(Edit1);
  layout->addSpacing(12);
  layout->addLayout(buttons);
  centreOnScreen(this);
}

QString FormAdmPassword::ask() {
  Edit1->clear();
  Edit1->setFocus();
  // The result of exec() is ignored: whatever closes the dialog, the field's text is returned.
  exec();
  return Edit1->text().toUpper();
}

void FormAdmPassword::BitBtnOKClick() {
  accept();
}

PasswordDlg1::PasswordDlg1(Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter) {
  setObjectName(QStringLiteral("PasswordDlg1"));
  setWindowTitle(QStringLiteral("Indtast password"));
  setHint(this, QStringLiteral("Password hindrer andre i at få adgang til dine statistikker"));
  useReadableFont(this);

  Label1 = new QLabel(QStringLiteral("Indtast password"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Password1 = new QLineEdit(this);
  Password1->setObjectName(QStringLiteral("Password1"));
  makePasswordField(Password1, kPasswordMaxLength);
  Password1->setAccessibleName(QStringLiteral("Indtast password"));
  Label1->setBuddy(Password1);
  OKBtn = roomyButton(this, "OKBtn", QStringLiteral("&OK"),
                      QStringLiteral("Gem password og opret brugeren"));
  OKBtn->setAutoDefault(false);
  onKey(Password1, Qt::Key_Return, [this] { OKBtnClick(); });
  connect(OKBtn, &QPushButton::clicked, this, &PasswordDlg1::OKBtnClick);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 24, 24, 16);
  layout->addWidget(Label1);
  layout->addWidget(Password1);
  layout->addSpacing(12);
  layout->addLayout(buttons);
}

std::optional<QString> PasswordDlg1::ask() {
  Password1->clear();
  Password1->setFocus();
  // Only OKBtnClick calls accept(), so a returned password has passed passwordProblem; any other
  // close gives std::nullopt.
  if (exec() != QDialog::Accepted) {
    return std::nullopt;
  }
  return Password1->text();
}

void PasswordDlg1::OKBtnClick() {
  // A refused entry keeps the dialog open with the focus back in the field, so the teacher can
  // type again without reopening it.
  if (const std::optional<PasswordProblem> problem = passwordProblem(Password1->text())) {
    prompter_.message(problem->text, problem->caption, PromptIcon::Warning);
    Password1->setFocus();
    return;
  }
  accept();
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("Fingerdans"));
  setHint(this, QStringLiteral("Oplysninger om Administrator Tools"));
  auto* picture = new QLabel(this);
  picture->setPixmap(emblem(QSize(320, 200)));
  auto* about = new QLabel(QStringLiteral("Administrator Tools til Fingerdans.\n"
                                          "Lærerens program til klasser, elever og passwords."),
                           this);
  about->setAlignment(Qt::AlignCenter);
  LbVersion = new QLabel(QString::fromUtf16(kVersionText), this);
  LbVersion->setObjectName(QStringLiteral("LbVersion"));
  LbVersion->setAlignment(Qt::AlignCenter);
  OKButton = roomyButton(this, "OKButton", QStringLiteral("&OK"), QStringLiteral("Luk vinduet"));
  // The default button, so Return closes the about box.
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(picture, 0, Qt::AlignCenter);
  layout->addWidget(about);
  layout->addWidget(LbVersion);
  layout->addWidget(OKButton, 0, Qt::AlignCenter);
}

}  // namespace fd::admin
