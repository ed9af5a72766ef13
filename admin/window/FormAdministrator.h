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

#include "admin/changes/ClassChanges.h"
#include "admin/results/ClassOverview.h"
#include "admin/startup/StartupChecks.h"
#include "admin/thresholds/ClassThresholds.h"
#include "admin/users/ClassLists.h"
#include "common/pupil/SettingsFile.h"

class QButtonGroup;
class QPlainTextEdit;
class QComboBox;
class QStackedWidget;
class QTableWidget;
class QToolButton;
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
class FormFejlPlaceredeData;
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

  // Overview tab.
  QComboBox* ComboBoxOversigt;
  QGroupBox* RadioGroupNiveau;
  QGroupBox* RgSkala;
  QToolButton* zIconColBtn3;
  QPushButton* BtGemPdf;
  QPushButton* BtEksporter;
  QLabel* LbAntalEleverKlassen;
  QTableWidget* StringGridResultater;

  // Results tab.
  QComboBox* ComboBoxSeKlasse;
  QListWidget* ListBoxNavne;
  QGroupBox* RgOevelse;
  QStackedWidget* resultPanels;
  QWidget* PanelOevA;
  QWidget* PanelOevB;
  QWidget* PanelEksamen;
  QGroupBox* RgHent;
  QGroupBox* RgHentB;
  std::array<QLabel*, 10> LbH{};
  std::array<QLabel*, 10> LbF{};
  std::array<QLabel*, 10> LbBH{};
  std::array<QLabel*, 10> LbBF{};
  QTableWidget* StringGridEksamen;
  // One pupil and the whole class, from each of the three panels.
  QToolButton* zIconColBtnUdskriv;
  QToolButton* zIconColBtn1;
  QToolButton* BitBtnUdskrivEksamen;
  QToolButton* BtnUdskrivHele;
  QToolButton* BtnUdskrivHele1;
  QToolButton* zIconColBtnUdskrivHeleKlassen;

  // The items of the choices, numbered from 0 in their order.
  QButtonGroup* oevelseButtons() const { return oevelseButtons_; }
  QButtonGroup* hentButtons() const { return hentButtons_; }
  QButtonGroup* hentBButtons() const { return hentBButtons_; }
  QButtonGroup* levelButtons() const { return levelButtons_; }
  QButtonGroup* scaleButtons() const { return scaleButtons_; }
  const ClassOverview& overview() const { return overview_; }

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

  // Delete tab.
  QComboBox* ComboBoxSletKlasse;
  QListWidget* ListBoxNavneSlet;
  QGroupBox* RgSikkerhed;
  QGroupBox* RgHeleKlasse;
  QGroupBox* RgAdvarsel;
  QPushButton* BitBtnSlet;
  QLabel* LbBackupKatalog;

  // Move tab.
  QComboBox* ComboBoxFlytKlasseFra;
  QListWidget* ListBoxNavneFlyt;
  QComboBox* ComboBoxFlytHertil;
  QGroupBox* RgFlytHeleKlassen;
  QGroupBox* RgAdvarFlyt;
  QPushButton* BitBtnFlytBruger;
  QLabel* LbLavNyKlasse;
  QGroupBox* GroupBoxEns;
  QLabel* LbEns;
  QPlainTextEdit* MemoDubletter;

  // Rename tab.
  QComboBox* ComboBoxOmdoeb;
  QListWidget* ListBoxNavneOmdoeb;
  QGroupBox* GroupBoxKlasse;
  QPushButton* BitBtnOmdoeb;
  QPushButton* BitBtnOmdoebHeleKlassen;

  // The two-item choices of these tabs: item 0 and item 1.
  QButtonGroup* sikkerhedButtons() const { return sikkerhedButtons_; }
  QButtonGroup* heleKlasseButtons() const { return heleKlasseButtons_; }
  QButtonGroup* advarselButtons() const { return advarselButtons_; }
  QButtonGroup* flytHeleKlassenButtons() const { return flytHeleKlassenButtons_; }
  QButtonGroup* advarFlytButtons() const { return advarFlytButtons_; }

  // The repair window, made at start when pupils lie outside their class folders.
  FormFejlPlaceredeData* repairWindow() const { return repairWindow_; }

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

  void TabSheetResultShow();
  void ComboBoxSeKlasseChange();
  void KnHentStatistikClick();
  void BtBeregnNrClick();
  void printPupilClick();
  void savePupilAsPdfClick();
  void printClassClick();
  void saveClassAsPdfClick();

  void TabSheetOversigtShow();
  void ComboBoxOversigtChange();
  void RgSkalaClick();
  void zIconColBtn3Click();
  void saveOverviewAsPdfClick();
  void BtEksporterClick();

  void TabSheetSletShow();
  void BitBtnSletClick();
  void TabSheetFlytShow();
  void BitBtnFlytBrugerClick();
  void BitBtnOmdoebClick();
  void BitBtnOmdoebHeleKlassenClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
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
  QPushButton* lukButton(QWidget* tab, int index);
  QWidget* buildSeriesPanel(bool familyB);
  QWidget* buildExamPanel();
  QToolButton* printButton(QWidget* parent, const char* name, const QString& caption,
                           const QString& hint, void (FormAdministrator::*print)(),
                           void (FormAdministrator::*pdf)());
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

  // Results tab: the pupils of the class chosen there, the pupil's files, the shown panel.
  void fillResultPupils();
  // The class's values become the ones in hand (the results tab's colours).
  void useThresholdsOf(const QString& className);
  void showSeries(bool familyB);
  void showExamGrid();
  QList<PrintStream> pupilJobs(const QString& name, const QString& className) const;
  QList<PrintStream> classJobs(const QString& className) const;
  // Delete, move and rename tabs.
  ChangeContext changeContext();
  void acceptDrops(QPushButton* target, const std::function<void()>& action);
  void resetDeleteChoices();

  // Overview tab.
  void buildOverview();
  void showOverview();
  OverviewLevel level() const;
  GradingScale scale() const;

  AdminStart start_;
  Prompter& prompter_;
  AdminState state_;
  ThresholdsFile thresholds_;
  QList<PupilEntry> pupils_;  // the rows of ListBoxPass
  PrintService& printing_;

  QButtonGroup* oevelseButtons_ = nullptr;
  QButtonGroup* hentButtons_ = nullptr;
  QButtonGroup* hentBButtons_ = nullptr;
  QButtonGroup* levelButtons_ = nullptr;
  QButtonGroup* scaleButtons_ = nullptr;
  QButtonGroup* sikkerhedButtons_ = nullptr;
  QButtonGroup* heleKlasseButtons_ = nullptr;
  QButtonGroup* advarselButtons_ = nullptr;
  QButtonGroup* flytHeleKlassenButtons_ = nullptr;
  QButtonGroup* advarFlytButtons_ = nullptr;
  FormFejlPlaceredeData* repairWindow_ = nullptr;
  // The pupil shown on the results tab; its row in ListBoxNavne is the one printed.
  struct ShownPupil {
    QString name;
    ResultTable resultsA = ResultTable::empty();
    ResultTable resultsB = ResultTable::empty();
    ResultTable exam = ResultTable::empty();
  };
  std::optional<ShownPupil> shownPupil_;
  QString thresholdsClass_;  // whose values state_.currentThresholds holds
  ClassOverview overview_;
  ClassThresholds overviewThresholds_;
  int sortColumn_ = -1;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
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
