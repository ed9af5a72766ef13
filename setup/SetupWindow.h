// TForm1 of the Setup program ("Hvor skal der gemmes?"): two folder choosers, the two creation
// switches, save and quit. The rules are StorageSetup's.
#pragma once

#include <QMainWindow>

#include <optional>

#include "setup/StorageSetup.h"

class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QButtonGroup;
class QTreeView;
class QAction;

namespace fd {
class Prompter;
}

namespace fd::setup {

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // `workingFolder` is the folder the program was started in; the folder lists start there.
  TForm1(const QString& workingFolder, Prompter& prompter, QWidget* parent = nullptr);

  // The start check: without the tutor in the program folder the program ends (fd::ProgramEnd).
  void start();

  const StorageSetup& logic() const { return setup_; }
  // The window's choice as the save reads it.
  SetupChoice choice() const;
  // Set when a save or an error ended the program (the exit code).
  std::optional<int> endedWith() const { return endedWith_; }

  QGroupBox* GrBoxStatistik;
  QComboBox* DriveComboBoxStat;
  QTreeView* DirListBoxStat;
  QGroupBox* GroupBoxHighScore;
  QComboBox* DriveComboBoxHighscore;
  QTreeView* DirListBoxHighScore;
  QLineEdit* EditGemStatistik;
  QLineEdit* EditGemHighscore;
  QGroupBox* RadioGroupOpretteNavne;
  QGroupBox* RadioGroupOpretteKlasser;
  QLabel* Label1;
  QLabel* Label2;
  QPushButton* BtGem;
  QPushButton* BtAfslut;
  QLabel* LbVersion;
  QAction* Hjlp1;

  QButtonGroup* namesButtons() const { return namesGroup_; }
  QButtonGroup* classesButtons() const { return classesGroup_; }

 public Q_SLOTS:
  void BtGemClick();
  void BtAfslutClick();
  void Hjlp1Click();
  void DriveComboBoxStatClick(int index);
  void DriveComboBoxHighscoreChange(int index);

 private:
  QGroupBox* folderBox(const QString& title, const QString& name, QComboBox*& drives,
                       QTreeView*& folders, const QString& driveHint, const QString& folderHint);
  QGroupBox* yesNoBox(const QString& title, const QString& name, QButtonGroup*& group);
  void chooseDrive(QComboBox* drives, QTreeView* folders, QLineEdit* edit, int index);
  void showFolder(QTreeView* folders, const QString& folder);
  // Expands the parents of the list's folder and scrolls it into view.
  void revealCurrent(QTreeView* folders);
  void end(int exitCode);

  StorageSetup setup_;
  QString workingFolder_;
  QFileSystemModel* model_;
  DriveChoice driveChoice_;
  QButtonGroup* namesGroup_ = nullptr;
  QButtonGroup* classesGroup_ = nullptr;
  std::optional<int> endedWith_;
  bool startShown_ = false;  // the user has clicked in a list: stop following the loading
};

}  // namespace fd::setup
