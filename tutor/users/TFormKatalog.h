// TFormKatalog: the storage dialog of the first run. It chooses the statistics and top-20
// roots and the two creation switches, and writes TASTO.INI into the program folder.
#pragma once

#include <QDialog>

#include <memory>

#include "common/prompts/Prompter.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace fd {

class MessageBoxPrompter;
class TFormKonfigGemt;
class TFormVelkommen;
class TutorSession;

// No exception leaves a slot of this dialog: where the program must end, programEndRequested
// is emitted instead.
class TFormKatalog : public QDialog {
  Q_OBJECT

 public:
  // The edits start with the program folder's subfolders "Stat" and "High". Without a prompter
  // the dialog makes its own message boxes, parented to itself.
  explicit TFormKatalog(TutorSession& session, Prompter* prompter = nullptr,
                        QWidget* parent = nullptr);
  ~TFormKatalog() override;

  // The first run: the welcome dialog modally (it keeps `signIn` hidden), then this dialog.
  void beginFirstRun(TFormVelkommen& welcome, QWidget* signIn);

  QGroupBox* GroupBoxStatistik;
  QLineEdit* EditGemStatistik;
  QPushButton* DirListBoxStat;  // opens a folder chooser; the chosen folder goes into the edit
  QGroupBox* GroupBoxHighscore;
  QLineEdit* EditGemHighscore;
  QPushButton* DirListBoxHighScore;
  QGroupBox* RadioGroupOpretteNavne;
  QRadioButton* OpretteNavneJa;
  QRadioButton* OpretteNavneNej;
  QGroupBox* RadioGroupOpretteKlasser;
  QRadioButton* OpretteKlasserJa;
  QRadioButton* OpretteKlasserNej;
  QPushButton* BtGem;
  QPushButton* BtAfslut;
  QStatusBar* StatusBar1;
  TFormKonfigGemt* konfigGemt() const { return konfigGemt_; }

 Q_SIGNALS:
  // The configuration was written and confirmed: show the sign-in dialog again; its next OK
  // reads the new file.
  void saved();
  // "Fortryd", the window closed, or a refused folder.
  void programEndRequested(int exitCode);
  // The "Hjælp" menu: the help's contents (topic 0).
  void helpRequested(int topic);

 public Q_SLOTS:
  void BtGemClick();
  void BtAfslutClick();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void chooseFolder(QLineEdit* edit, const QString& caption);

  TutorSession& session_;
  std::unique_ptr<MessageBoxPrompter> ownPrompter_;
  Prompter* prompter_;
  TFormKonfigGemt* konfigGemt_;
  bool finished_ = false;
};

}  // namespace fd
