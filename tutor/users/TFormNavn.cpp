/*
 * Builds and runs the sign-in dialog. runStartChecks fills the class box, and OK hands the class
 * and name to flow_, a SignInFlow. The flow calls back through this dialog's SignInInteraction
 * overrides for password and screen questions, and the outcome it returns decides between
 * refocusing, clearing the name, or emitting signedIn. "Søg" hides this dialog and shows a
 * TFormBrugere list of the class; the list's signals fill the fields and show the dialog again. An
 * event filter on the class box makes Enter move to the name and, when class creation is off,
 * refuses typed characters. A ProgramEnd thrown by the checks or the flow becomes
 * programEndRequested.
 */
#include "tutor/users/TFormNavn.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/prompts/Prompter.h"
#include "common/widgets/DialogSupport.h"
#include "common/widgets/MessageBoxPrompter.h"
#include "tutor/users/PupilList.h"
#include "tutor/users/SignInChecks.h"
#include "tutor/users/StartChecks.h"
#include "tutor/users/TFormBrugere.h"
#include "tutor/users/TFormPassword.h"
#include "tutor/users/TFormSePassword.h"
#include "tutor/users/TPasswordDlg.h"
#include "tutor/users/TPasswordDlg1.h"
#include "tutor/users/TutorSession.h"

namespace fd {
namespace {

// prompter_ is a reference, so it must be bound in the initializer list, and this helper makes the
// fallback right there. It works because ownPrompter_ is declared before prompter_, so it is
// already constructed and is assigned here. Declared after prompter_, its own initialisation would
// run later and empty it again.
Prompter& chosenPrompter(Prompter* given, std::unique_ptr<MessageBoxPrompter>& own,
                         QWidget* owner) {
  if (given) {
    return *given;
  }
  own = std::make_unique<MessageBoxPrompter>(owner);
  return *own;
}

}  // namespace

// flow_ is declared after prompter_, so it receives a prompter that is already bound, along with
// this dialog as its SignInInteraction.
TFormNavn::TFormNavn(TutorSession& session, Prompter* prompter, QWidget* parent)
    : QDialog(parent),
      session_(session),
      prompter_(chosenPrompter(prompter, ownPrompter_, this)),
      flow_(session, prompter_, *this) {
  setObjectName(QStringLiteral("TFormNavn"));
  setWindowTitle(QStringLiteral("Indtast navn og klasse"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setHint(this, QStringLiteral(" Indtast dit brugernavn og klasse "));
  setHelpContext(this, 180);
  useReadableFont(this, 13);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::StyledPanel);
  setHint(Panel1, QStringLiteral("Statstikker og Top20-lister gemmes klassevis...."),
          QStringLiteral("Klasse og brugernavn"));

  LbKlasse = new QLabel(QStringLiteral("Klasse"), Panel1);
  LbKlasse->setObjectName(QStringLiteral("LbKlasse"));
  ComboBoxKlasse = new QComboBox(Panel1);
  ComboBoxKlasse->setObjectName(QStringLiteral("ComboBoxKlasse"));
  ComboBoxKlasse->setEditable(true);
  ComboBoxKlasse->setInsertPolicy(QComboBox::NoInsert);
  ComboBoxKlasse->lineEdit()->setMaxLength(kClassNameMaxLength);
  ComboBoxKlasse->lineEdit()->setValidator(new UpperCaseValidator(ComboBoxKlasse));
  // The combo box may have no completer, hence the null check before changing its mode.
  if (QCompleter* completer = ComboBoxKlasse->completer()) {
    // Completed in the box while typing; the list itself opens with the arrow.
    completer->setCompletionMode(QCompleter::InlineCompletion);
  }
  setHint(ComboBoxKlasse, QStringLiteral("Brug pilen og find din klasse..."), LbKlasse->text());
  LbKlasse->setBuddy(ComboBoxKlasse);

  LbNavn = new QLabel(QStringLiteral("Brugernavn"), Panel1);
  LbNavn->setObjectName(QStringLiteral("LbNavn"));
  EditNavn = new QLineEdit(Panel1);
  EditNavn->setObjectName(QStringLiteral("EditNavn"));
  EditNavn->setMaxLength(kPupilNameMaxLength);
  setHint(EditNavn, QStringLiteral(" Indtast dit navn "), LbNavn->text());
  LbNavn->setBuddy(EditNavn);

  useFieldFont(ComboBoxKlasse);
  useFieldFont(EditNavn);
  // Room for the longest class and name without scrolling.
  ComboBoxKlasse->setMinimumWidth(
      ComboBoxKlasse->fontMetrics().horizontalAdvance(u'W') * kClassNameMaxLength + 48);
  EditNavn->setMinimumWidth(EditNavn->fontMetrics().averageCharWidth() * (kPupilNameMaxLength + 8));

  auto* fields = new QGridLayout(Panel1);
  fields->setContentsMargins(16, 16, 16, 16);
  fields->setHorizontalSpacing(14);
  fields->setVerticalSpacing(12);
  fields->addWidget(LbKlasse, 0, 0);
  fields->addWidget(ComboBoxKlasse, 0, 1, Qt::AlignLeft);
  fields->addWidget(LbNavn, 1, 0);
  fields->addWidget(EditNavn, 1, 1);

  BitBtnOK = roomyButton(this, "BitBtnOK", QStringLiteral("&OK"),
                         QStringLiteral("Tast OK for at fortsætte ..."));
  BitBtnSoegNavne = roomyButton(this, "BitBtnSoegNavne", QStringLiteral("&Søg"),
                                QStringLiteral("Hvem går i denne klasse?"));
  BitBtnLuk = roomyButton(this, "BitBtnLuk", QStringLiteral("&Luk"),
                          QStringLiteral("Programmet afsluttes ..."));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BitBtnOK);
  buttons->addWidget(BitBtnSoegNavne);
  buttons->addStretch();
  buttons->addWidget(BitBtnLuk);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 14);
  layout->setSpacing(12);
  layout->addWidget(Panel1);
  layout->addLayout(buttons);

  // The tab chain follows the visual order: class, name, OK, Søg, Luk.
  setTabOrder(ComboBoxKlasse, EditNavn);
  setTabOrder(EditNavn, BitBtnOK);
  setTabOrder(BitBtnOK, BitBtnSoegNavne);
  setTabOrder(BitBtnSoegNavne, BitBtnLuk);

  // Enter moves on through the fields and is not passed to the dialog's buttons.
  ComboBoxKlasse->lineEdit()->installEventFilter(this);
  // Keys can reach either the combo box or its line edit, depending on which has focus, so
  // eventFilter watches both.
  ComboBoxKlasse->installEventFilter(this);
  // Return in the name box only moves the focus to OK, so the sign-in starts from the OK button
  // and not from the edit itself.
  onKey(EditNavn, Qt::Key_Return, [this] { BitBtnOK->setFocus(); });

  connect(BitBtnOK, &QPushButton::clicked, this, &TFormNavn::BitBtnOKClick);
  connect(BitBtnLuk, &QPushButton::clicked, this, &TFormNavn::BitBtnLukClick);
  connect(BitBtnSoegNavne, &QPushButton::clicked, this, &TFormNavn::BitBtnSoegNavneClick);

  // The flow decides when the exercise texts are due, and the dialog passes that on as a signal.
  flow_.loadExerciseTexts = [this] { Q_EMIT exerciseTextsDue(); };
  ComboBoxKlasse->setFocus();
}

TFormNavn::~TFormNavn() = default;

void TFormNavn::runStartChecks() {
  // Called through fd:: to reach the free function, not this member of the same name. If it throws
  // ProgramEnd, the class box stays as it was.
  fd::runStartChecks(session_, prompter_);
  ComboBoxKlasse->clear();
  ComboBoxKlasse->addItems(session_.classes());
  // No index and empty text, so no class is preselected even when the list is not empty.
  ComboBoxKlasse->setCurrentIndex(-1);
  ComboBoxKlasse->setEditText(QString());
  if (!session_.classCreationAllowed()) {
    // Only the list may be used: no pasting or dropping a new class name either.
    ComboBoxKlasse->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    ComboBoxKlasse->lineEdit()->setAcceptDrops(false);
  }
  // Read once here; the administrator's list is filled from this copy when adminDialog first makes
  // it.
  passwordListLines_ = passwordListLines(session_.statisticsFolder());
}

void TFormNavn::setScreenAnswerProvider(std::function<QString()> provider) {
  screenAnswerProvider_ = std::move(provider);
}

void TFormNavn::focusName() {
  activateWindow();
  EditNavn->setFocus();
}

void TFormNavn::BitBtnOKClick() {
  try {
    const SignInResult result = flow_.ok(ComboBoxKlasse->currentText(), EditNavn->text());
    // The class text is replaced by its normalised form whatever the outcome, so the box shows
    // what the flow was given in normalised form.
    ComboBoxKlasse->setEditText(normaliseClassName(ComboBoxKlasse->currentText()));
    switch (result.outcome) {
      case SignInResult::Outcome::Refused:
        if (result.clearName) {
          EditNavn->clear();
        }
        EditNavn->setFocus();
        break;
      case SignInResult::Outcome::NotOpened:
        EditNavn->setFocus();
        break;
      case SignInResult::Outcome::SignedIn:
        // pupil_ is stored before the signal, so a handler can read pupil() and the emitted
        // reference stays valid.
        pupil_ = result.pupil;
        hide();
        Q_EMIT signedIn(*pupil_);
        break;
    }
  } catch (const ProgramEnd& ending) {
    Q_EMIT programEndRequested(ending.exitCode);
  }
}

void TFormNavn::BitBtnLukClick() {
  Q_EMIT programEndRequested(0);
}

void TFormNavn::BitBtnSoegNavneClick() {
  const QString className = normaliseClassName(ComboBoxKlasse->currentText());
  // Normalising comes first, so a class of spaces only is also refused; nothing else happens until
  // a class is given.
  if (className.trimmed().isEmpty()) {
    prompter_.message(QStringLiteral("Der skal angives en klasse"), QStringLiteral("Vælg klasse "),
                      PromptIcon::Information);
    return;
  }
  // The class folders are set before the list is built, because the list is read from
  // session_.statisticsFolder().
  session_.readPendingConfig();
  session_.setClassFolders(className);
  showPupilList();
}

void TFormNavn::showPupilList() {
  // Any earlier list is only scheduled for deletion. The new one replaces it in pupilList_, a
  // QPointer that goes null once a list deleted on close is gone.
  if (pupilList_) {
    pupilList_->deleteLater();
  }
  pupilList_ = new TFormBrugere(session_, pupilList(session_.statisticsFolder()), this);
  pupilList_->setAttribute(Qt::WA_DeleteOnClose);
  // Each way the list ends shows this dialog again. A chosen pupil fills both fields and puts the
  // focus on OK; a cancel clears the name; any other close just reshows.
  connect(pupilList_, &TFormBrugere::userChosen, this,
          [this](const QString& name, const QString& className) {
            EditNavn->setText(name);
            ComboBoxKlasse->setEditText(className);
            show();
            activateWindow();
            BitBtnOK->setFocus();
          });
  connect(pupilList_, &TFormBrugere::cancelled, this, [this] {
    EditNavn->clear();
    show();
    activateWindow();
  });
  connect(pupilList_, &TFormBrugere::closedOtherwise, this, [this] {
    show();
    activateWindow();
  });
  connect(pupilList_, &TFormBrugere::adminRequested, this, [this] { adminDialog()->run(); });
  connect(pupilList_, &TFormBrugere::adminToolRequested, this, &TFormNavn::startAdminTool);
  hide();
  pupilList_->show();
  pupilList_->activateWindow();
}

void TFormNavn::startAdminTool() {
  // The folder is joined without a separator, so programFolder() has to end in one. For example
  // "C:/Tasto/" gives "C:/Tasto/TastoTools", plus ".exe" on Windows. The tool runs with the
  // program folder as its working directory.
  QString program = session_.programFolder() + QStringLiteral("TastoTools");
#ifdef Q_OS_WIN
  program += QStringLiteral(".exe");
#endif
  QProcess::startDetached(program, {}, session_.programFolder());
}

// Every showing resets the signed-in state, so closing the dialog after it reappears ends the
// program unless a new sign-in completes.
void TFormNavn::showEvent(QShowEvent* event) {
  session_.setSignedIn(false);
  QDialog::showEvent(event);
}

// The close is always accepted; it ends the program only while the session does not report a
// signed-in pupil.
void TFormNavn::closeEvent(QCloseEvent* event) {
  hide();
  event->accept();
  if (!session_.signedIn()) {
    Q_EMIT programEndRequested(0);
  }
}

void TFormNavn::reject() {
  // Esc does not close the sign-in.
}

// The box's hint is replaced first, then the refusal is explained in a message.
void TFormNavn::classKeyRefused() {
  setHint(ComboBoxKlasse, QStringLiteral("Du kan ikke selv skrive klassenavnet - Vælg med pilen"));
  prompter_.message(
      QStringLiteral(
          "Administratoren har bestemt, at du ikke selv kan skrive i dette felt - Vælg med pilen"),
      QString::fromLatin1(kProgramTitle), PromptIcon::Information);
}

bool TFormNavn::eventFilter(QObject* watched, QEvent* event) {
  const bool classBox = watched == ComboBoxKlasse || watched == ComboBoxKlasse->lineEdit();
  // Only key presses and shortcut overrides aimed at the class box are handled here; everything
  // else takes the default path.
  if (!classBox ||
      (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)) {
    return QDialog::eventFilter(watched, event);
  }
  auto* key = static_cast<QKeyEvent*>(event);
  // The ShortcutOverride for Return or Enter is accepted but not filtered, so no shortcut or
  // default button takes it and it arrives again as a KeyPress. That KeyPress is consumed and
  // moves the focus to the name.
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    if (event->type() == QEvent::KeyPress) {
      // From here on the box keeps what was typed: no more completing.
      ComboBoxKlasse->setCompleter(nullptr);
      EditNavn->setFocus();
    }
    event->accept();
    return event->type() == QEvent::KeyPress;
  }
  const bool navigation =
      key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Escape;
  // Only keys that produce text count as typing. Arrows and function keys still pass, so the list
  // can be used when creation is off, and Tab, Backtab and Esc keep working too.
  if (event->type() == QEvent::KeyPress && !session_.classCreationAllowed() &&
      !key->text().isEmpty() && !navigation) {
    classKeyRefused();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Made on first use. The password list gets the lines from the last runStartChecks before that
// first call and is not refilled afterwards.
TFormSePassword* TFormNavn::adminDialog() {
  if (adminDialog_ == nullptr) {
    auto* list = new TFormPassword(this);
    list->fill(passwordListLines_);
    adminDialog_ = new TFormSePassword(session_.programFolder(), list, prompter_, this);
  }
  return adminDialog_;
}

// Made on first use and reused by every later question; the dialog's parent owns it.
QString TFormNavn::newPassword(const QString& name, const QString& className) {
  if (newPasswordDialog_ == nullptr) {
    newPasswordDialog_ = new TPasswordDlg1(prompter_, this);
  }
  return newPasswordDialog_->ask(name, className);
}

std::optional<QString> TFormNavn::askPassword(const QString& caption) {
  if (passwordDialog_ == nullptr) {
    passwordDialog_ = new TPasswordDlg(this);
  }
  return passwordDialog_->ask(caption);
}

// Without a provider no question is asked and the answer is empty.
QString TFormNavn::screenAnswer() {
  return screenAnswerProvider_ ? screenAnswerProvider_() : QString();
}

}  // namespace fd
