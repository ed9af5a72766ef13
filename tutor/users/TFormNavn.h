// TFormNavn: the sign-in dialog. It runs the start checks, asks for class and name, and hands
// a signed-in pupil to the main window. It owns the password dialogs, the pupil list and the
// administrator's password list.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include "tutor/users/SignIn.h"
#include "tutor/users/TFormBrugere.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fd {

class MessageBoxPrompter;
class TFormBrugere;
class TFormPassword;
class TFormSePassword;
class TPasswordDlg;
class TPasswordDlg1;
class TutorSession;

// No exception leaves a slot of this dialog: where the program must end, programEndRequested
// is emitted instead (the main window ends the run; no pupil data is saved then).
class TFormNavn : public QDialog, private SignInInteraction {
  Q_OBJECT

 public:
  // Without a prompter the dialog makes its own message boxes, parented to itself so that they
  // stay above this stay-on-top window. A given prompter should do the same.
  explicit TFormNavn(TutorSession& session, Prompter* prompter = nullptr,
                     QWidget* parent = nullptr);
  ~TFormNavn() override;

  // The checks of every start. Call once, before the event loop runs: it may end the program
  // by throwing ProgramEnd. Fills the class box and the administrator's password list.
  void runStartChecks();

  // The screen-resolution question, asked whenever a settings file gets the defaults of a new
  // pupil; returns "Yes", "No" or empty. Unset: no question, the answer is empty.
  void setScreenAnswerProvider(std::function<QString()> provider);

  // The pupil of the completed sign-in.
  const std::optional<SignedInPupil>& pupil() const { return pupil_; }

  // Puts the focus into the name box (the password change does this before any OK).
  void focusName();

  // The administrator's code dialog, made the first time it is asked for.
  TFormSePassword* adminDialog();
  // The pupil list of the last "Søg", while it exists.
  TFormBrugere* pupilListDialog() const { return pupilList_; }

  QLabel* LbKlasse;
  QComboBox* ComboBoxKlasse;
  QLabel* LbNavn;
  QLineEdit* EditNavn;
  QPushButton* BitBtnOK;
  QPushButton* BitBtnLuk;
  QPushButton* BitBtnSoegNavne;
  QFrame* Panel1;

 Q_SIGNALS:
  // A pupil is open: the dialog has hidden itself; show the main window, the status bar texts
  // and apply the pupil's settings.
  void signedIn(const fd::SignedInPupil& pupil);
  // The exercise texts are to be loaded (after a pupil was opened or creation was refused).
  void exerciseTextsDue();
  // The program must end now: "Luk", the window closed before a sign-in, a "Nej" to a creation
  // question, a wrong password, files that cannot be read.
  void programEndRequested(int exitCode);

 public Q_SLOTS:
  void BitBtnOKClick();
  void BitBtnLukClick();
  void BitBtnSoegNavneClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString newPassword(const QString& name, const QString& className) override;
  std::optional<QString> askPassword(const QString& caption) override;
  QString screenAnswer() override;

  void classKeyRefused();
  void showPupilList();
  void startAdminTool();

  TutorSession& session_;
  std::unique_ptr<MessageBoxPrompter> ownPrompter_;
  Prompter& prompter_;
  SignInFlow flow_;
  std::function<QString()> screenAnswerProvider_;
  std::optional<SignedInPupil> pupil_;

  // The password dialogs are made when first needed; the administrator's list keeps the lines
  // read by the start checks.
  QStringList passwordListLines_;
  TPasswordDlg1* newPasswordDialog_ = nullptr;
  TPasswordDlg* passwordDialog_ = nullptr;
  TFormSePassword* adminDialog_ = nullptr;
  QPointer<TFormBrugere> pupilList_;
};

}  // namespace fd
