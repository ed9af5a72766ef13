// TForm1, the tutor's main window: tool bar, menu, the five tabs, the status bar, and the
// working state of the run (exercise texts, the chosen exercise, the typing engine).
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "common/platform/DisplayMode.h"
#include "common/print/PrintStream.h"
#include "common/prompts/Prompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"
#include "common/widgets/PrintService.h"
#include "common/widgets/WaveSound.h"
#include "tutor/exercises/Clock.h"
#include "tutor/exercises/EngineListener.h"
#include "tutor/exercises/ExerciseTexts.h"
#include "tutor/exercises/SelectionState.h"
#include "tutor/exercises/TypingEngine.h"
#include "tutor/keyboard/DrillTabRules.h"
#include "tutor/mainwindow/ResultColumns.h"
#include "tutor/users/SignedInPupil.h"
#include "tutor/users/TutorSession.h"

namespace fd {

class DotMatrixLabel;
class DrillTab;
class ErrorStatsWindows;
class ExercisePage;
class GradientBackground;
class HelpWindow;
class KeyboardGuide;
class LockKeys;
class PanelBar;
class SettingsTab;
class ResultSave;
class TFormCheckOmBedre;
class TFormEvaluerKor;
class TFormFortsaet;
class TFormKatalog;
class TFormNavn;
class TFormVelkommen;
class TypingField;

class TForm1 : public QMainWindow, private EngineListener {
  Q_OBJECT

 public:
  // Whole builds every part of the window at once. SignInFirst builds the frame (menu, tool bar,
  // status bar) and the sign-in dialogs; the pages and the other dialogs follow when the pupil
  // has signed in, or earlier when something needs them (completeWindow). The program waits at
  // the sign-in with neither their memory nor their building time spent.
  enum class Build { Whole, SignInFirst };

  // `programFolder` ends with a separator and holds the exercise texts and help pages;
  // `configFileName` is "TASTO.INI" or the tutor's one command-line argument.
  TForm1(QString programFolder, QString configFileName, Prompter& prompter,
         QWidget* parent = nullptr, Build build = Build::Whole);
  ~TForm1() override;

  // The first missing exercise text file ends the program with its message.
  static void checkTextFiles(const QString& programFolder, Prompter& prompter);

  // After the window is shown: the first run's storage dialogs, or the start checks (which may
  // end the program by throwing ProgramEnd) and the sign-in dialog.
  void beginSignIn();
  // The exit code once the sign-in asked for the program to end.
  std::optional<int> endRequested() const { return endRequested_; }

  // Builds what SignInFirst left for later (once; nothing happens when it is built).
  void completeWindow();
  bool complete() const { return complete_; }

  // Reads the three exercise text files (at sign-in).
  void loadExerciseTexts();
  // The page control appears (a pupil has signed in).
  void showPages();

  void setOneField(bool on);
  void setFlashKeys(bool on);
  void setSoundChoice(SoundChoice choice) { sound_ = choice; }
  void setThresholds(const Thresholds& thresholds) { thresholds_ = thresholds; }

  bool largeFontScreen() const { return largeFont_; }
  bool fallbackFont() const { return fallbackFont_; }

  TutorSession& session() { return session_; }
  SelectionState& selection() { return selection_; }
  TypingEngine& engine() { return engine_; }
  PupilTables& tables() { return tables_; }
  int helpTopicShown() const { return helpTopicShown_; }
  // The printers and the print and file dialogs (tests put a stand-in here).
  void setPrintService(PrintService& printing) { printing_ = &printing; }

  // Controls, named as in the window's design.
  QToolButton* zIconColBtnStop;
  QToolButton* zIconColBtnTop20;
  QToolButton* zIconColBtnTop20Internet;
  QToolButton* zIconColBtn1;
  QToolButton* zIconColBtnTumle;
  QToolButton* zIconColBtnBane;
  QToolButton* zIconColBtnEksamen;
  QToolButton* zIconColBtnUdskriv;
  QToolButton* zIconColBtnHelp;
  QTabWidget* PgCoOevelse = nullptr;
  ExercisePage* TabSheet1 = nullptr;  // "Skriveøvelser A  "
  ExercisePage* TabSheet5 = nullptr;  // "Skriveøvelser B  "
  DrillTab* TabSheet3 = nullptr;      // "Korrektionsøvelser"
  QWidget* TabSheet2 = nullptr;       // "    Skriv        "
  SettingsTab* TabSheet4 = nullptr;   // "     Indstillinger    "
  QLabel* LbTekst = nullptr;
  TypingField* Edit1 = nullptr;
  QWidget* PanelTastaturHolder = nullptr;
  KeyboardGuide* Keyboard = nullptr;
  PanelBar* StatusBar1;
  DotMatrixLabel* zcDotLabelVersion = nullptr;
  TFormNavn* FormNavn;
  // The first run's dialogs, made only when a first run begins.
  TFormKatalog* FormKatalog = nullptr;
  TFormVelkommen* FormVelkommen = nullptr;
  TFormCheckOmBedre* FormCheckOmBedre = nullptr;
  TFormFortsaet* FormFortsaet = nullptr;
  TFormEvaluerKor* FormEvaluerKor = nullptr;
  QTimer* Timer2;

 public Q_SLOTS:
  void zIconColBtnStopClick();
  void Lukprogram1Click();
  void Skiftpassword1Click();
  void zIconColBtnTop20Click();
  // The hidden update button: the save at the end, without putting the screen mode back.
  void BtOpdaterClick();
  void zIconColBtnTumleClick();
  void zIconColBtnBaneClick();
  void zIconColBtnEksamenClick();
  void zIconColBtnTop20InternetClick();
  void zIconColBtn1Click();
  void Nulstilfejltyper1Click();
  void Gennemsnit1Click();
  void zIconColBtnUdskrivClick();
  void Udskrivstatistik1Click();
  // "Gem som PDF...": the A and B pages in a PDF file instead of on the printer.
  void GemsomPDF1Click();
  // The drill tab's statistics button: a new drill statistics window, not modal.
  void BitBtnStatistikClick();
  void Help1Click();
  void VersionsNrClick();
  void Om1Click();
  void StatusBar1Click(int panel);
  void showHelp(int topic);
  // The contents page of the help (the storage dialog's "Hjælp" menu).
  void showHelpContents();

 Q_SIGNALS:
  // The program ends after this window closes; the sign-in decides whether a save runs.
  void closing();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenu();
  void buildToolBar();
  void buildPages();
  void buildTypingTab();
  void buildSignInDialogs();
  void buildFirstRunDialogs();
  void buildResultDialogs();
  void signedIn(const SignedInPupil& pupil);
  void endNow(int exitCode);
  // The companion programs need a signed-in class and name; false after the guard's message.
  bool signInGuard(const QString& message);
  // Ends the program by throwing ProgramEnd when the files cannot be written.
  void saveAtEnd(bool restoreScreen);
  // Each evaluated exercise reaches the disk at once; a failure waits for the next save.
  void saveAfterExercise();
  void afterResult(Family family, int choice);
  void Timer2Timer();
  void startDrill(int drillKey);
  void TabSheet3Show();
  void placeCentred();
  // The window's place and size, frame included, once the frame is known.
  void placeOnScreen();
  void hideVersion();
  // The help window, made on first use; modal while a modal dialog is open.
  HelpWindow& helpWindow();
  // The statistics menu's guard: false after "Indtast først Klasse og Brugernavn...".
  bool statisticsGuard();
  QList<PrintStream> resultJobs() const;

  void PgCoOevelseChange(int index);
  void TabSheet1Show();
  void TabSheet5Show();
  void TabSheet2Show();
  void TabSheet2Exit();
  void TabSheet3Exit();
  void RgHentClick(Family family, int row);
  void RgHentUnSerieClick(Family family, int series);
  void BtHentOKClick();
  void Edit1Enter();
  void showStart(const StartView& view);
  void applyTextSize(catalogue::TextSize size);
  void refreshResults(Family family);

  // EngineListener
  void markExpected(QChar key) override;
  void markWrong(QChar key) override;
  void restoreKey(QChar key) override;
  void showShiftHint(QChar expected) override;
  void restoreShiftKeys() override;
  void flashKey(QChar key) override;
  void errorSound() override;
  void lineShown(const QString& line) override;
  void exerciseFinished(const FinishedExercise& exercise) override;
  void exerciseAbandoned(Family family) override;

  QString programFolder_;
  Prompter& prompter_;
  TutorSession session_;
  std::unique_ptr<DisplayModes> displayModes_;
  DisplayModeSwitch display_;
  std::optional<SignedInPupil> pupil_;
  std::optional<int> endRequested_;
  GradientBackground* background_;
  std::unique_ptr<ResultSave> resultSave_;
  LockKeys* lockKeys_;
  bool largeFont_ = false;
  bool fallbackFont_ = false;
  bool oneField_ = false;
  SoundChoice sound_ = SoundChoice::Normal;
  Thresholds thresholds_;
  catalogue::TextSize textSize_ = catalogue::TextSize::Large;
  int previousTab_ = 0;
  // The window has been fitted to the screen with its real frame.
  bool placedWithFrame_ = false;
  // Everything is built (see Build).
  bool complete_ = false;
  int helpTopicShown_ = 0;
  // Renews the signed-in pupil's lock while the run lasts.
  QTimer* pupilLockTimer_;

  ExerciseTexts texts_;
  SelectionState selection_;
  DrillTabRules drillRules_;
  SystemClock clock_;
  PupilTables tables_;
  TypingEngine engine_;
  WaveSound errorWave_;
  QPointer<HelpWindow> help_;
  std::unique_ptr<ErrorStatsWindows> errorStats_;
  SystemPrintService systemPrinting_;
  PrintService* printing_ = &systemPrinting_;
};

}  // namespace fd
