// FormAdministrator: the teacher's main window with its seven tabs. It owns the program-wide
// state (the class in hand, the threshold values in hand, the exam settings) and the refresh
// that fills every tab's class list and name list.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <optional>

#include "admin/startup/StartupChecks.h"
#include "admin/thresholds/ClassThresholds.h"
#include "admin/users/ClassLists.h"
#include "common/pupil/SettingsFile.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace fd {
class HelpWindow;
class PrintService;
class Prompter;
}  // namespace fd

namespace fd::admin {

class AboutBox;
class FormGraenseVaerdier;
class FormGraenser;
class PasswordDlg1;

// The state every tab shares.
struct AdminState {
  QString currentClass;        // at most 5 characters, as the class lists show it
  QString currentClassFolder;  // with a trailing separator; empty without a class
  bool firstRefresh = true;
  QString administratorEntry;
  QString gradingScale = QStringLiteral("Ka-13");
  ClassThresholds currentThresholds;
  int moveTargetIndex = 0;
  int maxNameLength = 20;
};

class FormAdministrator : public QMainWindow {
  Q_OBJECT

 public:
  FormAdministrator(AdminStart start, Prompter& prompter, PrintService& printing,
                    QWidget* parent = nullptr);
  ~FormAdministrator() override;

  const AdminState& state() const { return state_; }
  void setAdministratorEntry(const QString& entry) { state_.administratorEntry = entry; }
  const AdminStart& start() const { return start_; }
  // The help topic F1 opened last (0: none yet), for the tests.
  int helpTopicShown() const { return helpTopicShown_; }
  // Set when a check inside a command ended the program: the exit code.
  std::optional<int> endRequested() const { return endRequested_; }

  // The refresh of every class list, name list and count.
  void refreshLists();
  // Makes `className` the class in hand and refreshes.
  void selectClass(const QString& className);

  // The dialogs the window opens; created with it and reused.
  PasswordDlg1* passwordDialog() const { return passwordDialog_; }
  FormGraenser* thresholdDialog() const { return thresholdDialog_; }
  FormGraenseVaerdier* thresholdList() const { return thresholdList_; }
  AboutBox* aboutBox() const { return aboutBox_; }

  QTabWidget* PageControl1;
  QWidget* TabSheetPassword;
  QWidget* TabSheetOversigt;
  QWidget* TabSheetResult;
  QWidget* TabSheetOpret;
  QWidget* TabSheetSlet;
  QWidget* TabSheetFlyt;
  QWidget* TabSheetOmdoeb;

  // Passwords tab.
  QComboBox* ComboBoxPassKlasse;
  QGroupBox* GroupBoxPassword;
  QListWidget* ListBoxPass;
  QLabel* LbAntalBrugere;
  QPushButton* BitBtnSkiftPassword;
  QLabel* LbSumAntalBrugere_1;
  QLabel* LbAntalMapper;

  // Overview and results tabs.
  QComboBox* ComboBoxOversigt;
  QComboBox* ComboBoxSeKlasse;
  QListWidget* ListBoxNavne;

  // Creation tab.
  QComboBox* ComboBoxOpretKlasse;
  QListWidget* ListBoxNavneOpret;
  QGroupBox* GroupBoxOpret;
  QLineEdit* EditOpretNavn;
  QPushButton* BitBtnOpret;
  QLabel* LbKlasseOpret;
  QGroupBox* GroupBoxNyKlasse;
  QLineEdit* EditNyKlasse;
  QPushButton* BitBtnOpretNyKlasse;
  QGroupBox* RgOneLine;
  QRadioButton* RbOneLine1;
  QRadioButton* RbOneLine2;
  QPushButton* BtOpretFil;
  QGroupBox* GbGraenseVaerdier;
  QLabel* LbHastighedGroen;
  QLabel* LbHastighedGul;
  QLabel* LbFejlGroen;
  QLabel* LbFejlGul;
  QPushButton* BitBtnSkift;
  QPushButton* BitBtnVis;
  QLabel* LbSumAntalBrugere_2;

  // Delete, move and rename tabs.
  QComboBox* ComboBoxSletKlasse;
  QListWidget* ListBoxNavneSlet;
  QComboBox* ComboBoxFlytKlasseFra;
  QListWidget* ListBoxNavneFlyt;
  QComboBox* ComboBoxFlytHertil;
  QComboBox* ComboBoxOmdoeb;
  QListWidget* ListBoxNavneOmdoeb;
  QGroupBox* GroupBoxKlasse;

  // One "&Luk" per tab, in tab order.
  std::array<QPushButton*, 7> lukButtons{};

 public Q_SLOTS:
  void BitBtnLukClick();
  void TabSheetPasswordShow();
  void TabSheetOpretShow();
  void BitBtnSkiftPasswordClick();
  void BitBtnOpretClick();
  void BitBtnOpretNyKlasseClick();
  void BtOpretFilClick();
  void BtOpdatGraenserClick();
  void BitBtnSkiftClick();
  void BitBtnVisClick();
  void ComboBoxOpretKlasseChange();
  void Hjaelp1Click();
  void Om1Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* buildPasswordTab();
  QWidget* buildOverviewTab();
  QWidget* buildResultTab();
  QWidget* buildCreationTab();
  QWidget* buildDeleteTab();
  QWidget* buildMoveTab();
  QWidget* buildRenameTab();
  // A tab of a class list and its name list, with a note on the work a later version brings and
  // the controls `extra` below it.
  QWidget* buildNamesTab(int index, QComboBox*& box, const char* boxName, QListWidget*& names,
                         const char* namesName, const QString& laterWork, QWidget* extra = nullptr);
  QPushButton* lukButton(QWidget* tab, int index);
  void buildMenu();
  void tabChanged(int index);

  QList<QComboBox*> classLists() const;
  QList<QListWidget*> nameLists() const;
  // The values a new settings file gets: the class's thresholds and the one-field choice.
  PupilSettings classValues(const QString& className) const;
  void clearThresholds();
  void showHelp(int topic);
  HelpWindow& helpWindow();
  // Runs a command; a check in it that ends the program closes the window and ends the loop.
  void guarded(const std::function<void()>& command);
  void classChosen(QComboBox* box);
  void refreshNow();

  AdminStart start_;
  Prompter& prompter_;
  AdminState state_;
  ThresholdsFile thresholds_;
  QList<PupilEntry> pupils_;  // the rows of ListBoxPass
  int helpTopicShown_ = 0;
  std::optional<int> endRequested_;
  bool shownOnce_ = false;

  PasswordDlg1* passwordDialog_ = nullptr;
  FormGraenser* thresholdDialog_ = nullptr;
  FormGraenseVaerdier* thresholdList_ = nullptr;
  AboutBox* aboutBox_ = nullptr;
  QPointer<HelpWindow> help_;
};

}  // namespace fd::admin
