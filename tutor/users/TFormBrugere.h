// TFormBrugere: the pupils of a class, so that a pupil can pick himself instead of typing.
// The sign-in dialog makes a new one for every "Søg".
#pragma once

#include <QDialog>
#include <QList>

#include "tutor/users/PupilList.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace fd {

class TutorSession;

class TFormBrugere : public QDialog {
  Q_OBJECT

 public:
  // Fills the list; the session remembers the last entry taken from it.
  TFormBrugere(TutorSession& session, const QList<PupilListEntry>& pupils,
               QWidget* parent = nullptr);

  QListWidget* ListBox1;
  QPushButton* BitBtnOK;
  QPushButton* BitBtnLuk;
  QLabel* LbPassword;

 Q_SIGNALS:
  // OK, double-click, Enter or space: the marked pupil, or the one last taken from a list.
  void userChosen(const QString& name, const QString& className);
  // Esc or "Luk": the name box is emptied and the sign-in dialog shown again.
  void cancelled();
  // The window was closed by other means: the sign-in dialog is shown again.
  void closedOtherwise();
  // "?" typed in the list: the administrator dialog.
  void adminRequested();
  // A click on the "?" label: the administration tool.
  void adminToolRequested();

 public Q_SLOTS:
  void BitBtnOKClick();
  void BitBtnLukClick();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TutorSession& session_;
};

}  // namespace fd
