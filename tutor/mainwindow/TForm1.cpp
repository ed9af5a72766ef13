/*
 * The tutor's main window. The constructor builds only the menu, toolbar, status bar and timers;
 * the pages and result dialogs come from completeWindow, which runs once, either at construction
 * with Build::Whole or on first need. Sign-in goes through FormNavn, or through FormKatalog on a
 * first run, and ends in signedIn, which applies the pupil's settings. Each key typed is judged by
 * engine_, which calls back into this window to mark keys, sound errors and report finished
 * exercises. Tab changes pass through PgCoOevelseChange, which keeps the status panels and
 * selection_ in step. Results are saved on close, after each exercise and before the Internet
 * Top20 viewer starts; a ProgramEnd thrown while saving ends the program through endNow.
 */
#include "tutor/mainwindow/TForm1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "common/pupil/PupilLock.h"
#include "common/top20/Top20File.h"
#include "common/top20/Top20Score.h"
#include "common/widgets/Artwork.h"
#include "common/widgets/DotMatrixLabel.h"
#include "common/widgets/GradientBackground.h"
#include "common/widgets/HelpWindow.h"
#include "common/widgets/PrintCommands.h"
#include "common/widgets/platform/DisplayModeX11.h"
#include "common/widgets/platform/LockKeys.h"
#include "tutor/exercises/Catalogue.h"
#include "tutor/keyboard/DrillTab.h"
#include "tutor/keyboard/KeyboardGuide.h"
#include "tutor/keyboard/KeyboardModel.h"
#include "tutor/mainwindow/ExercisePage.h"
#include "tutor/mainwindow/Launcher.h"
#include "tutor/mainwindow/MainWindowRules.h"
#include "tutor/mainwindow/PanelBar.h"
#include "tutor/mainwindow/TAboutBox.h"
#include "tutor/mainwindow/TypingField.h"
#include "tutor/results/ResultSave.h"
#include "tutor/results/TFormCheckOmBedre.h"
#include "tutor/results/TFormEvaluerKor.h"
#include "tutor/results/TFormFortsaet.h"
#include "tutor/results/TFormTop20.h"
#include "tutor/settings/SettingsTab.h"
#include "tutor/settings/TestSound.h"
#include "tutor/stats/ErrorStatsReset.h"
#include "tutor/stats/ErrorStatsWindows.h"
#include "tutor/stats/ResultPrinting.h"
#include "tutor/stats/TFormGennemsnit.h"
#include "tutor/stats/TStatKorrektion.h"
#include "tutor/users/Passwords.h"
#include "tutor/users/TFormKatalog.h"
#include "tutor/users/TFormNavn.h"
#include "tutor/users/TFormVelkommen.h"

// The tutor's sounds are compiled into its static library; they must be registered by name.
static void initTutorResources() {
  // Without these calls, the qrc: paths such as the error sound would not resolve when the
  // resources live in a static library.
  Q_INIT_RESOURCE(mainwindow);
  Q_INIT_RESOURCE(settings);
}

namespace fd {
namespace {

constexpr int kPageWidth = 990;
constexpr int kPageHeight = 600;
constexpr int kFieldHeight = 44;
constexpr int kLabelTop = 16;
constexpr int kFieldTop = 64;
constexpr int kOneFieldTop = 40;
// Well inside the time after which other machines count an untouched pupil lock as stale.
constexpr int kPupilLockTouchSeconds = 60;
// The check guarantees at least two lock touches within the stale time.
static_assert(2 * kPupilLockTouchSeconds < kPupilLockStaleSeconds);

// These indices must match the order of the addTab calls in buildPages.
enum TabIndex { kTabA = 0, kTabB = 1, kTabCorrection = 2, kTabTyping = 3, kTabSettings = 4 };

QFont fallbackAware(QFont font, bool fallback) {
  if (fallback) {
    // setFamily replaces the font's family list with this single name.
    font.setFamily(QStringLiteral("MS Sans Serif"));
  }
  return font;
}

}  // namespace

TForm1::TForm1(QString programFolder, QString configFileName, Prompter& prompter, QWidget* parent,
               Build build)
    : QMainWindow(parent),
      programFolder_(std::move(programFolder)),
      prompter_(prompter),
      session_(programFolder_, configFileName),
      displayModes_(createDesktopDisplayModes()),
      display_(*displayModes_),
      selection_(texts_),
      drillRules_(selection_),
      engine_(selection_, clock_, tables_.keyTally, *this) {
  // Registered first, so the resources exist before completeWindow sets the error wave's qrc URL.
  initTutorResources();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Fingerdans"));
  mainwindow::setHelpTopic(this, 70);

  // The design font is "Microsoft Sans Serif"; without it the older "MS Sans Serif" is asked
  // for by name and the font system picks the nearest.
  fallbackFont_ = !QFontDatabase::families().contains(QStringLiteral("Microsoft Sans Serif"));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Any logical DPI other than 96 (for example 120) counts as large fonts, which changes the
    // text layout and the drill font size. Without a primary screen, largeFont_ keeps its initial
    // value.
    largeFont_ = qRound(screen->logicalDotsPerInch()) != 96;
  }

  buildMenu();
  buildToolBar();
  background_ = new GradientBackground(this);
  background_->setObjectName(QStringLiteral("Client"));
  background_->setStartColour(Qt::blue);
  background_->setEndColour(Qt::black);
  setCentralWidget(background_);

  StatusBar1 = new PanelBar(this);
  statusBar()->addWidget(StatusBar1, 1);
  statusBar()->setSizeGripEnabled(true);
  connect(StatusBar1, &PanelBar::panelClicked, this, &TForm1::StatusBar1Click);
  // Clicks on panel 6 open the general help; see StatusBar1Click.
  mainwindow::setHelpTopic(StatusBar1, 10);

  lockKeys_ = new LockKeys(this);
  qApp->installEventFilter(lockKeys_);
  // Qt runs the filter installed last first, so this window's F1 handling sees key presses before
  // lockKeys_ does.
  qApp->installEventFilter(this);
  Timer2 = new QTimer(this);
  Timer2->setObjectName(QStringLiteral("Timer2"));
  Timer2->setInterval(1000);
  connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
  // Every second, Timer2Timer copies the Caps Lock and Num Lock state to the keyboard picture and
  // the Caps panel.
  Timer2->start();
  pupilLockTimer_ = new QTimer(this);
  pupilLockTimer_->setInterval(kPupilLockTouchSeconds * 1000);
  // The timer is only started in signedIn, and only when the session holds the pupil lock.
  connect(pupilLockTimer_, &QTimer::timeout, this, [this] { session_.touchPupilLock(); });

  buildSignInDialogs();

  setMinimumSize(700, 550);
  // The window is not visible yet, so placedWithFrame_ stays false and placement is tried again
  // when the window is shown and activated.
  placeOnScreen();
  // With any other build, the pages, keyboard, typing field and result dialogs are not built until
  // completeWindow runs, so code that uses them must call completeWindow first.
  if (build == Build::Whole) {
    completeWindow();
  }
}

void TForm1::completeWindow() {
  // Guards against building the pages twice, since sign-in, the guards and several menu items all
  // call this.
  if (complete_) {
    return;
  }
  complete_ = true;
  // The screen mode at start (nothing has changed it before the sign-in), put back at the end when
  // the pupil's settings changed it.
  if (!display_.recordCurrentMode()) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QSize size = screen->size();
      display_.setRecordedMode({size.width(), size.height(), qint64(1) << screen->depth(),
                                qRound(screen->refreshRate())});
    }
  }
  zcDotLabelVersion = new DotMatrixLabel(13, centralWidget());
  zcDotLabelVersion->setObjectName(QStringLiteral("zcDotLabelVersion"));
  zcDotLabelVersion->setText(QString::fromUtf16(mainwindow::kVersionText));
  // The label stays hidden until Version is chosen; any tab change or row choice hides it again.
  zcDotLabelVersion->hide();
  buildPages();
  buildResultDialogs();
  errorWave_.setSource(QUrl(QStringLiteral("qrc:/tutor/sounds/fejl.wav")));
  // The settings tab's test sound plays the same wave file as the typing errors.
  TabSheet4->testSound().setWave(errorWave_.source());

  PgCoOevelse->setCurrentIndex(kTabA);
  PgCoOevelse->hide();
  applyTextSize(catalogue::TextSize::Large);
  zcDotLabelVersion->raise();
  // Centring runs after the pages exist; earlier calls skip the widgets that are still null.
  placeCentred();
}

TForm1::~TForm1() = default;

void TForm1::checkTextFiles(const QString& programFolder, Prompter& prompter) {
  if (const std::optional<QString> message = mainwindow::missingTextFileMessage(programFolder)) {
    prompter.message(*message, QString::fromUtf16(mainwindow::kInstallErrorCaption),
                     PromptIcon::Critical);
    // Called only when one of the three text files is missing, after the critical message has been
    // shown.
    endProgram(1);
  }
}

void TForm1::buildMenu() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&Fil"));
  QAction* exam = file->addAction(QStringLiteral("&Eksamen"));
  exam->setObjectName(QStringLiteral("Eksamen1"));
  // Menu items call the same slots as the matching toolbar buttons, so the two behave alike.
  connect(exam, &QAction::triggered, this, &TForm1::zIconColBtnEksamenClick);
  QAction* password = file->addAction(QStringLiteral("&Skift password"));
  password->setObjectName(QStringLiteral("Skiftpassword1"));
  connect(password, &QAction::triggered, this, &TForm1::Skiftpassword1Click);
  file->addSeparator();
  QAction* close = file->addAction(QStringLiteral("&Luk program"));
  close->setObjectName(QStringLiteral("Lukprogram1"));
  connect(close, &QAction::triggered, this, &TForm1::Lukprogram1Click);

  QMenu* statistics = menuBar()->addMenu(QStringLiteral("S&tatistik"));
  statistics->setObjectName(QStringLiteral("Statistik1"));
  QAction* top20 = statistics->addAction(QStringLiteral("&Top20"));
  top20->setObjectName(QStringLiteral("op201"));
  connect(top20, &QAction::triggered, this, &TForm1::zIconColBtnTop20Click);
  QAction* internet = statistics->addAction(QStringLiteral("Top20 på &Internettet"));
  internet->setObjectName(QStringLiteral("op1"));
  // The lambda clicks the toolbar button, which buildToolBar creates after this menu; it is only
  // read when the item is triggered.
  connect(internet, &QAction::triggered, this, [this] { zIconColBtnTop20Internet->click(); });
  statistics->addSeparator();
  QAction* errorTypes = statistics->addAction(QStringLiteral("&Fejltyper"));
  errorTypes->setObjectName(QStringLiteral("Fejltyper1"));
  connect(errorTypes, &QAction::triggered, this, &TForm1::zIconColBtn1Click);
  QAction* reset = statistics->addAction(QStringLiteral("&Nulstil fejltyper"));
  reset->setObjectName(QStringLiteral("Nulstilfejltyper1"));
  connect(reset, &QAction::triggered, this, &TForm1::Nulstilfejltyper1Click);
  QAction* average = statistics->addAction(QStringLiteral("&Gennemsnit"));
  average->setObjectName(QStringLiteral("Gennemsnit1"));
  connect(average, &QAction::triggered, this, &TForm1::Gennemsnit1Click);
  statistics->addSeparator();
  QAction* print = statistics->addAction(QStringLiteral("&Udskriv statistik"));
  print->setObjectName(QStringLiteral("Udskrivstatistik1"));
  connect(print, &QAction::triggered, this, &TForm1::Udskrivstatistik1Click);
  QAction* pdf = statistics->addAction(QStringLiteral("Gem som &PDF..."));
  pdf->setObjectName(QStringLiteral("GemsomPDF1"));
  connect(pdf, &QAction::triggered, this, &TForm1::GemsomPDF1Click);

  QMenu* games = menuBar()->addMenu(QStringLiteral("Sp&il"));
  QAction* tumle = games->addAction(QStringLiteral("&Bogstavregn"));
  tumle->setObjectName(QStringLiteral("Bogstavregn1"));
  connect(tumle, &QAction::triggered, this, &TForm1::zIconColBtnTumleClick);
  QAction* bane = games->addAction(QStringLiteral("&Banespil"));
  bane->setObjectName(QStringLiteral("Banespil1"));
  connect(bane, &QAction::triggered, this, &TForm1::zIconColBtnBaneClick);

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Hjælp"));
  QAction* helpAction = help->addAction(QStringLiteral("&Hjælp"));
  helpAction->setObjectName(QStringLiteral("Help1"));
  connect(helpAction, &QAction::triggered, this, &TForm1::Help1Click);
  QAction* version = help->addAction(QStringLiteral("&Version"));
  version->setObjectName(QStringLiteral("VersionsNr"));
  connect(version, &QAction::triggered, this, &TForm1::VersionsNrClick);
  QAction* about = help->addAction(QStringLiteral("&Om"));
  about->setObjectName(QStringLiteral("Om1"));
  connect(about, &QAction::triggered, this, &TForm1::Om1Click);
}

void TForm1::buildToolBar() {
  QToolBar* bar = addToolBar(QStringLiteral("Værktøjslinje"));
  bar->setObjectName(QStringLiteral("ToolBar1"));
  bar->setMovable(false);
  bar->setIconSize(QSize(40, 40));
  mainwindow::setHelpTopic(bar, 10);
  // Each button gets its icon at kToolIconSize, a fixed 48 x 48 size and a separator after it.
  const auto button = [bar](const char* name, const QString& hint, ToolIcon icon) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    // The accessible name is trimmed, because hints such as " Luk programmet " are padded with
    // spaces.
    b->setAccessibleName(hint.trimmed());
    b->setIcon(QIcon(
        QPixmap::fromImage(builtArtwork(toolIconResource(icon), {kToolIconSize, kToolIconSize}))));
    b->setFixedSize(48, 48);
    bar->addWidget(b);
    bar->addSeparator();
    return b;
  };
  zIconColBtnStop = button("zIconColBtnStop", QStringLiteral(" Luk programmet "), ToolIcon::Stop);
  connect(zIconColBtnStop, &QToolButton::clicked, this, &TForm1::zIconColBtnStopClick);
  zIconColBtnTop20 =
      button("zIconColBtnTop20", QStringLiteral("Se din klasses Top20-liste"), ToolIcon::Top20);
  connect(zIconColBtnTop20, &QToolButton::clicked, this, &TForm1::zIconColBtnTop20Click);
  zIconColBtnTop20Internet = button("zIconColBtnTop20Internet",
                                    QStringLiteral("Se Top20 på Internettet"), ToolIcon::Internet);
  connect(zIconColBtnTop20Internet, &QToolButton::clicked, this,
          &TForm1::zIconColBtnTop20InternetClick);
  zIconColBtn1 =
      button("zIconColBtn1", QStringLiteral("Se dine fejltyper..."), ToolIcon::ErrorTypes);
  connect(zIconColBtn1, &QToolButton::clicked, this, &TForm1::zIconColBtn1Click);
  zIconColBtnTumle =
      button("zIconColBtnTumle", QStringLiteral("Spillet Bogstavregn"), ToolIcon::Game);
  connect(zIconColBtnTumle, &QToolButton::clicked, this, &TForm1::zIconColBtnTumleClick);
  zIconColBtnBane = button("zIconColBtnBane", QStringLiteral("Spillet Banespil"), ToolIcon::Lane);
  connect(zIconColBtnBane, &QToolButton::clicked, this, &TForm1::zIconColBtnBaneClick);
  zIconColBtnEksamen =
      button("zIconColBtnEksamen", QStringLiteral("Start Eksamen"), ToolIcon::Exam);
  connect(zIconColBtnEksamen, &QToolButton::clicked, this, &TForm1::zIconColBtnEksamenClick);
  zIconColBtnUdskriv =
      button("zIconColBtnUdskriv", QStringLiteral("Udskriv statistik på printer"), ToolIcon::Print);
  connect(zIconColBtnUdskriv, &QToolButton::clicked, this, &TForm1::zIconColBtnUdskrivClick);
  // Beside printing: the same pages as a PDF file, from the button's menu.
  auto* printMenu = new QMenu(zIconColBtnUdskriv);
  printMenu->addAction(QStringLiteral("&Udskriv..."), this, &TForm1::zIconColBtnUdskrivClick);
  printMenu->addAction(QStringLiteral("&Gem som PDF..."), this, &TForm1::GemsomPDF1Click);
  zIconColBtnUdskriv->setMenu(printMenu);
  // With MenuButtonPopup, the main part of the button prints directly and only the arrow opens the
  // print/PDF menu.
  zIconColBtnUdskriv->setPopupMode(QToolButton::MenuButtonPopup);
  zIconColBtnHelp = button("zIconColBtnHelp", QStringLiteral("Hjælp"), ToolIcon::Help);
  connect(zIconColBtnHelp, &QToolButton::clicked, this, &TForm1::Help1Click);
}

void TForm1::buildPages() {
  QWidget* client = background_;

  PgCoOevelse = new QTabWidget(client);
  PgCoOevelse->setObjectName(QStringLiteral("PgCoOevelse"));
  // A fixed size, so that placeCentred can centre the tabs in any client area.
  PgCoOevelse->setFixedSize(kPageWidth, kPageHeight);
  mainwindow::setHelpTopic(PgCoOevelse, 10);
  QFont tabFont = fallbackAware(PgCoOevelse->font(), fallbackFont_);
  tabFont.setPointSize(11);
  PgCoOevelse->setFont(tabFont);

  TabSheet1 = new ExercisePage(Family::A, PgCoOevelse);
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  TabSheet5 = new ExercisePage(Family::B, PgCoOevelse);
  TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
  if (fallbackFont_) {
    TabSheet1->setRowFont(fallbackAware(TabSheet1->font(), true));
  }
  TabSheet3 = new DrillTab(PgCoOevelse);
  connect(TabSheet3, &DrillTab::drillChosen, this, &TForm1::startDrill);
  connect(TabSheet3, &DrillTab::statisticsRequested, this, &TForm1::BitBtnStatistikClick);
  TabSheet2 = new QWidget(PgCoOevelse);
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  mainwindow::setHelpTopic(TabSheet2, 70);
  TabSheet4 = new SettingsTab(prompter_, display_, PgCoOevelse);
  connect(TabSheet4, &SettingsTab::backgroundChanged, this,
          [this](const QColor& top, const QColor& bottom, bool plain) {
            background_->setStartColour(top);
            background_->setEndColour(bottom);
            background_->setPlain(plain);
          });
  connect(TabSheet4, &SettingsTab::keyboardShownChanged, this,
          [this](bool shown) { Keyboard->setKeyboardShown(shown); });
  connect(TabSheet4, &SettingsTab::flashKeysChanged, this, &TForm1::setFlashKeys);
  connect(TabSheet4, &SettingsTab::oneFieldChanged, this, &TForm1::setOneField);
  connect(TabSheet4, &SettingsTab::soundChoiceChanged, this, &TForm1::setSoundChoice);
  connect(TabSheet4, &SettingsTab::thresholdsChanged, this, [this](const ThresholdSet& t) {
    // ThresholdSet stores the error limits in its own form; this converts them to percentages for
    // Thresholds. signedIn does the same conversion.
    thresholds_ = {t.hastRod, t.hastGul, t.fejlRodPercent(), t.fejlGulPercent()};
  });
  connect(TabSheet4, &SettingsTab::firstPageRequested, this,
          [this] { PgCoOevelse->setCurrentIndex(kTabA); });

  // The order of the tabs is the order of TabIndex: A, B, correction, typing, settings.
  PgCoOevelse->addTab(TabSheet1, QStringLiteral("Skriveøvelser A  "));
  PgCoOevelse->addTab(TabSheet5, QStringLiteral("Skriveøvelser B  "));
  PgCoOevelse->addTab(TabSheet3, QStringLiteral("Korrektionsøvelser"));
  PgCoOevelse->addTab(TabSheet2, QStringLiteral("    Skriv        "));
  PgCoOevelse->addTab(TabSheet4, QStringLiteral("     Indstillinger    "));
  // Runs after TabSheet2 exists, because the label, field and keyboard are its children.
  buildTypingTab();

  for (ExercisePage* page : {TabSheet1, TabSheet5}) {
    const Family family = page->family();
    // Each page's family is captured by value, so both pages can share one handler and still
    // report which of them was used.
    connect(page, &ExercisePage::rowChosen, this,
            [this, family](int row) { RgHentClick(family, row); });
    connect(page, &ExercisePage::seriesChosen, this,
            [this, family](int series) { RgHentUnSerieClick(family, series); });
    connect(page, &ExercisePage::startRequested, this, &TForm1::BtHentOKClick);
  }
  // Connected after the tabs are added: QTabWidget announces the first tab as current when it is
  // inserted, and PgCoOevelseChange must not run before the typing tab's widgets exist.
  connect(PgCoOevelse, &QTabWidget::currentChanged, this, &TForm1::PgCoOevelseChange);
}

void TForm1::buildTypingTab() {
  LbTekst = new QLabel(TabSheet2);
  LbTekst->setObjectName(QStringLiteral("LbTekst"));
  LbTekst->setAccessibleName(QStringLiteral("Tekst der skal skrives"));
  LbTekst->setTextFormat(Qt::PlainText);
  Edit1 = new TypingField(TabSheet2);
  // Every key in the typing field is judged by engine_, which answers through this window's mark
  // and sound callbacks.
  Edit1->judge = [this](QChar key) { return engine_.keyPress(key); };
  connect(Edit1, &TypingField::entered, this, &TForm1::Edit1Enter);

  PanelTastaturHolder = new QWidget(TabSheet2);
  PanelTastaturHolder->setObjectName(QStringLiteral("PanelTastaturHolder"));
  // The keyboard area sits below the label and field, 124 pixels from the top of the tab and
  // filling most of what is left.
  PanelTastaturHolder->setGeometry(10, 124, kPageWidth - 24, kPageHeight - 160);
  Keyboard = new KeyboardGuide(PanelTastaturHolder);
  Keyboard->setGeometry(PanelTastaturHolder->rect());
  connect(Keyboard, &KeyboardGuide::keyboardToggled, this,
          [this] { Edit1->setFocus(Qt::OtherFocusReason); });
}

void TForm1::buildSignInDialogs() {
  // The callback that ResultSave runs to put back the screen mode recorded at start. It does
  // nothing when the pupil's settings never changed the mode.
  resultSave_ = std::make_unique<ResultSave>(prompter_, [this] {
    if (display_.changed()) {
      display_.restoreRecordedMode();
    }
  });
  FormNavn = new TFormNavn(session_, nullptr, this);
  FormNavn->setScreenAnswerProvider([this] {
    // The provider uses TabSheet4, so the window must be complete before the new pupil's settings
    // are loaded into it.
    completeWindow();
    TabSheet4->newPupilSettings(session_.currentPassword());
    return TabSheet4->screenAnswer();
  });
  connect(FormNavn, &TFormNavn::signedIn, this, &TForm1::signedIn);
  connect(FormNavn, &TFormNavn::exerciseTextsDue, this, &TForm1::loadExerciseTexts);
  connect(FormNavn, &TFormNavn::programEndRequested, this, &TForm1::endNow);
}

void TForm1::buildFirstRunDialogs() {
  // Built only once, and only on a first run without a configuration file.
  if (FormKatalog != nullptr) {
    return;
  }
  FormVelkommen = new TFormVelkommen(this);
  FormKatalog = new TFormKatalog(session_, nullptr, this);
  connect(FormKatalog, &TFormKatalog::programEndRequested, this, &TForm1::endNow);
  connect(FormKatalog, &TFormKatalog::saved, this, [this] {
    FormNavn->show();
    // After the folder settings are saved, sign-in continues in FormNavn, centred over the window.
    placeCentred();
  });
  connect(FormKatalog, &TFormKatalog::helpRequested, this, &TForm1::showHelpContents);
}

void TForm1::buildResultDialogs() {
  // Both result dialogs share the same improvement checker, FormCheckOmBedre.
  FormCheckOmBedre = new TFormCheckOmBedre(fallbackFont_, this);
  FormFortsaet = new TFormFortsaet(*FormCheckOmBedre, fallbackFont_, this);
  FormEvaluerKor = new TFormEvaluerKor(*FormCheckOmBedre, fallbackFont_, this);
  errorStats_ = std::make_unique<ErrorStatsWindows>(tables_, prompter_, fallbackFont_, this);
  for (ResultDialog* dialog :
       {static_cast<ResultDialog*>(FormFortsaet), static_cast<ResultDialog*>(FormEvaluerKor)}) {
    connect(dialog, &ResultDialog::detailsRequested, this,
            [this] { errorStats_->showOverview(engine_.errorTypeFlags()); });
    // Saving happens after the pupil has evaluated the result.
    connect(dialog, &ResultDialog::evaluated, this, &TForm1::saveAfterExercise);
  }
}

void TForm1::beginSignIn() {
  if (!session_.configFileExists()) {
    // With no configuration file, the first-run dialogs lead to sign-in; the ordinary sign-in
    // start checks are not run on this path.
    buildFirstRunDialogs();
    FormKatalog->beginFirstRun(*FormVelkommen, FormNavn);
    return;
  }
  FormNavn->runStartChecks();
  placeCentred();
  FormNavn->show();
  FormNavn->raise();
  FormNavn->activateWindow();
}

void TForm1::signedIn(const SignedInPupil& pupil) {
  // Completed first, because the settings tab, keyboard and pages are all used below.
  completeWindow();
  pupil_ = pupil;
  tables_ = pupil.tables;
  StatusBar1->setPanelText(2, pupil.userPanelText());
  StatusBar1->setPanelText(3, pupil.classPanelText());
  TabSheet4->setPupil(pupil.files);
  TabSheet4->setCurrentPassword(pupil.password);
  if (pupil.settings) {
    TabSheet4->applySignIn(*pupil.settings);
  }
  // These setters read TabSheet4 after applySignIn, so the engine, field, keyboard and thresholds
  // follow the pupil's saved settings, or the tab's current ones when the pupil has none.
  setOneField(TabSheet4->oneField());
  setFlashKeys(TabSheet4->flashKeys());
  setSoundChoice(TabSheet4->soundChoice());
  Keyboard->setKeyboardShown(TabSheet4->showKeyboard());
  const ThresholdSet& t = TabSheet4->thresholds();
  thresholds_ = {t.hastRod, t.hastGul, t.fejlRodPercent(), t.fejlGulPercent()};
  background_->setStartColour(TabSheet4->topColour());
  background_->setEndColour(TabSheet4->bottomColour());
  background_->setPlain(TabSheet4->backgroundTypePlain());
  if (pupil.switchScreen) {
    // The screen is switched only when the pupil's sign-in asked for it; the mode recorded in
    // completeWindow is put back when saving.
    display_.switchTo1024x768();
  }
  // The lock is refreshed every 60 seconds only when it is actually held.
  if (session_.pupilLockHeld()) {
    pupilLockTimer_->start();
  }
  showPages();
}

void TForm1::endNow(int exitCode) {
  // Setting endRequested_ before close() makes closeEvent skip the final save and the second exit.
  endRequested_ = exitCode;
  session_.setSignedIn(false);
  close();
  QCoreApplication::exit(exitCode);
}

void TForm1::saveAtEnd(bool restoreScreen) {
  // Before sign-in there is nothing to save.
  if (!session_.signedIn() || !pupil_) {
    return;
  }
  resultSave_->save(pupil_->files, tables_, pupil_->top20Folder,
                    restoreScreen ? ScreenModeOnSave::Restore : ScreenModeOnSave::Keep);
}

void TForm1::saveAfterExercise() {
  if (session_.signedIn() && pupil_) {
    resultSave_->saveAfterExercise(pupil_->files, tables_, pupil_->top20Folder);
  }
}

void TForm1::BtOpdaterClick() {
  saveAtEnd(false);
}

void TForm1::zIconColBtnTop20Click() {
  // Without a signed-in pupil the class is empty. The callback saves, so the list can include the
  // current scores.
  TFormTop20 window(
      session_.top20Folder(), pupil_ ? FormNavn->ComboBoxKlasse->currentText() : "",
      [this] { BtOpdaterClick(); }, fallbackFont_, this);
  try {
    window.run();
  } catch (const ProgramEnd& end) {
    // A ProgramEnd thrown by the Top20 window ends the program with its exit code.
    endNow(end.exitCode);
  }
}

void TForm1::Timer2Timer() {
  const LockKeyState state = lockKeys_->read();
  // The timer can fire before completeWindow builds the keyboard, so the null check is needed.
  if (Keyboard) {
    Keyboard->setCapsLock(state.capsLock);
    Keyboard->setNumLock(state.numLock);
  }
  // Panel 5 is the Caps panel.
  StatusBar1->setPanelText(5, capsLockPanelText(state.capsLock));
}

void TForm1::startDrill(int drillKey) {
  const DrillStart start = drillRules_.start(drillKey);
  showStart(start.view);
  Keyboard->setGerman(false);
  Keyboard->showNumericPad(start.numericPad);
  // Switching to the typing tab runs TabSheet2Show through PgCoOevelseChange, which sets the
  // keyboard picture and layout for the drill.
  PgCoOevelse->setCurrentIndex(kTabTyping);
  Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::TabSheet3Show() {
  const DrillTabView view = drillRules_.shown();
  StatusBar1->setPanelText(0, view.panel0);
  StatusBar1->setPanelText(1, view.panel1);
  LbTekst->setText(view.lineText);
  Keyboard->showNumericPad(view.numericPad);
  // Showing the drill tab brings back its panels, line and numeric pad from drillRules_, then puts
  // the focus on its statistics control.
  TabSheet3->focusStatistics();
}

bool TForm1::signInGuard(const QString& message) {
  // The check is on the sign-in dialog's OK, not on pupil_. It completes the window, because the
  // callers read FormNavn and TabSheet4.
  if (session_.okPressed()) {
    completeWindow();
    return true;
  }
  prompter_.message(message, QString::fromLatin1(kProgramTitle), PromptIcon::Information);
  // When not signed in, the message is shown and the focus goes to the name field.
  FormNavn->focusName();
  return false;
}

bool TForm1::statisticsGuard() {
  // Unlike signInGuard, this requires a signed-in pupil.
  if (pupil_) {
    return true;
  }
  prompter_.message(QStringLiteral("Indtast først Klasse og Brugernavn..."),
                    QString::fromLatin1(kProgramTitle));
  return false;
}

QList<PrintStream> TForm1::resultJobs() const {
  // Dereferences pupil_, so every caller checks pupil_ first.
  return stats::resultJobs(pupil_->name, pupil_->className, tables_, QDateTime::currentDateTime());
}

void TForm1::zIconColBtn1Click() {
  if (statisticsGuard()) {
    errorStats_->showTotals();
  }
}

void TForm1::Nulstilfejltyper1Click() {
  if (statisticsGuard()) {
    // Resetting works on the tables held in this window, which are saved with the rest of the
    // results.
    resetErrorStatistics(tables_.keyTally, tables_.confusion, prompter_);
  }
}

void TForm1::Gennemsnit1Click() {
  if (!statisticsGuard()) {
    return;
  }
  TFormGennemsnit window(tables_, thresholds_, fallbackFont_, this);
  // Modal; the averages are computed from the tables as they are now.
  window.exec();
}

void TForm1::zIconColBtnUdskrivClick() {
  if (!pupil_) {
    // Uses its own error message, because the toolbar calls it directly without statisticsGuard.
    prompter_.message(QStringLiteral("Ingen brugernavn indtastet"), QStringLiteral(" Fejl "),
                      PromptIcon::Critical);
    return;
  }
  printJobs(resultJobs(), *printing_, prompter_, this);
}

void TForm1::Udskrivstatistik1Click() {
  if (statisticsGuard()) {
    zIconColBtnUdskrivClick();
  }
}

void TForm1::GemsomPDF1Click() {
  if (statisticsGuard()) {
    // The suggested PDF name is the pupil's name and class separated by a space.
    saveJobsAsPdf(resultJobs(), pupil_->name + u' ' + pupil_->className, *printing_, prompter_,
                  this);
  }
}

void TForm1::BitBtnStatistikClick() {
  if (!pupil_) {
    return;
  }
  // Non-modal and owned by this window. Leaving it returns to the correction tab.
  auto* window = new TStatKorrektion(tables_, thresholds_, pupil_->name, prompter_, *printing_,
                                     fallbackFont_, this);
  connect(window, &TStatKorrektion::leftToDrillTab, this,
          [this] { PgCoOevelse->setCurrentWidget(TabSheet3); });
  window->show();
}

void TForm1::zIconColBtnTumleClick() {
  if (signInGuard(QStringLiteral("Indtast først Klasse og Brugernavn"))) {
    // The games get the configuration file's name, so they read the same settings as the tutor. A
    // failed start goes unreported.
    launcher::start(
        programFolder_, QStringLiteral("Bogstavregn.exe"),
        launcher::gameLine(QString::fromUtf16(launcher::kCaptionText), TabSheet4->soundChoice(),
                           FormNavn->EditNavn->text(), FormNavn->ComboBoxKlasse->currentText(),
                           session_.configFileName()));
  }
}

void TForm1::zIconColBtnBaneClick() {
  if (signInGuard(QStringLiteral("Indtast først Klasse og Brugernavn"))) {
    launcher::start(
        programFolder_, QStringLiteral("Bane.exe"),
        launcher::gameLine(QString::fromUtf16(launcher::kCaptionText), TabSheet4->soundChoice(),
                           FormNavn->EditNavn->text(), FormNavn->ComboBoxKlasse->currentText(),
                           session_.configFileName()));
  }
}

void TForm1::zIconColBtnEksamenClick() {
  if (signInGuard(QStringLiteral("Indtast først Klasse og Brugernavn"))) {
    // The exam program gets the statistics folder, where it writes its results.
    launcher::start(
        programFolder_, QStringLiteral("Proeve.exe"),
        launcher::examLine(FormNavn->EditNavn->text(), FormNavn->ComboBoxKlasse->currentText(),
                           QString::fromUtf16(launcher::kExamCaller), session_.statisticsFolder()));
  }
}

void TForm1::zIconColBtnTop20InternetClick() {
  if (!signInGuard(QStringLiteral("Indtast først Klasse og Brugernavn..."))) {
    return;
  }
  // The viewer reads the class list: the score of this run must be in it first.
  try {
    // A ProgramEnd while saving ends the program at once and the viewer is not started.
    saveAtEnd(false);
  } catch (const ProgramEnd& end) {
    endNow(end.exitCode);
    return;
  }
  // The score passed on is the Top20 score computed from both the A and B result tables.
  launcher::start(programFolder_, QStringLiteral("Rangliste.exe"),
                  launcher::viewerLine(FormNavn->EditNavn->text(),
                                       Top20Score(tables_.resultsA, tables_.resultsB),
                                       QString::fromUtf16(launcher::kCaptionText)));
}

void TForm1::Skiftpassword1Click() {
  switch (changePassword(session_, prompter_)) {
    case PasswordChange::NotSignedIn:
      FormNavn->focusName();
      break;
    case PasswordChange::Changed:
      // The settings tab may not exist yet when the password is changed before the window is
      // complete.
      completeWindow();
      TabSheet4->setCurrentPassword(session_.currentPassword());
      TabSheet4->KnGemClick();
      break;
    case PasswordChange::Unchanged:
      break;
  }
}

void TForm1::applyTextSize(catalogue::TextSize size) {
  textSize_ = size;
  // The font size and the label and field geometry depend on both the chosen size and largeFont_.
  const catalogue::TextLayout layout = catalogue::textLayout(size, largeFont_);
  const QFont font = mainwindow::typingFont(layout.fontSize);
  LbTekst->setFont(font);
  Edit1->setFont(font);
  LbTekst->setGeometry(layout.left, kLabelTop, layout.width, kFieldHeight);
  // In one-field mode the field moves up from 64 to 40 pixels; the label stays at 16 and is hidden
  // on the typing tab.
  Edit1->setGeometry(layout.left, oneField_ ? kOneFieldTop : kFieldTop, layout.width, kFieldHeight);
}

void TForm1::loadExerciseTexts() {
  texts_.load(programFolder_, prompter_);
}

void TForm1::showPages() {
  PgCoOevelse->show();
  placeCentred();
  PgCoOevelse->setCurrentIndex(kTabA);
  // Called directly, because setCurrentIndex emits no change signal when tab A is already current.
  TabSheet1Show();
  TabSheet1->BtHentOK->setFocus();
}

void TForm1::setOneField(bool on) {
  oneField_ = on;
  engine_.setOneField(on);
  Edit1->setOneField(on);
  // The layout is applied again, so the field's top matches the new mode.
  applyTextSize(textSize_);
}

void TForm1::setFlashKeys(bool on) {
  engine_.setFlashKey(on);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  placeCentred();
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  placeOnScreen();
}

void TForm1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // A window manager adds the title bar after the window is shown; it is known once the window
  // becomes active.
  if (event->type() == QEvent::ActivationChange) {
    placeOnScreen();
  }
}

void TForm1::placeOnScreen() {
  // Once the window has been placed with its frame known, it is not moved or resized again, so the
  // user's later moves are kept.
  if (placedWithFrame_) {
    return;
  }
  // The frame margins are the distances between the inner geometry and the frame geometry on each
  // side.
  const QMargins frame(
      geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
      frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
  resize(mainwindow::mainWindowClientSize(frame));
  move(0, 0);
  // Without a window manager there is no frame; the first activation settles that too.
  placedWithFrame_ = isVisible() && (!frame.isNull() || isActiveWindow());
}

void TForm1::placeCentred() {
  const QSize client = centralWidget()->size();
  if (PgCoOevelse) {
    PgCoOevelse->move(mainwindow::centredOffset(client.width(), PgCoOevelse->width()),
                      mainwindow::centredOffset(client.height(), PgCoOevelse->height()));
  }
  if (zcDotLabelVersion) {
    zcDotLabelVersion->move(mainwindow::centredOffset(client.width(), zcDotLabelVersion->width()),
                            client.height() - 65);
  }
  if (FormNavn && FormNavn->isVisible()) {
    // FormNavn is a separate window, so the client area's origin is mapped to screen coordinates
    // before centring it over the client area.
    const QPoint origin = centralWidget()->mapToGlobal(QPoint(0, 0));
    FormNavn->move(origin + QPoint(mainwindow::centredOffset(client.width(), FormNavn->width()),
                                   mainwindow::centredOffset(client.height(), FormNavn->height())));
  }
}

void TForm1::hideVersion() {
  zcDotLabelVersion->hide();
}

void TForm1::closeEvent(QCloseEvent* event) {
  Q_EMIT closing();
  // When the close does not come from endNow, the results are saved with the screen mode restored,
  // and the session is marked signed out.
  if (!endRequested_) {
    try {
      saveAtEnd(true);
    } catch (const ProgramEnd& end) {
      // A ProgramEnd while saving still lets the close finish, and then exits with that code.
      endRequested_ = end.exitCode;
    }
    session_.setSignedIn(false);
    if (endRequested_) {
      QCoreApplication::exit(*endRequested_);
    }
  }
  if (help_) {
    help_->close();
  }
  // The close is always accepted, even when saving failed.
  event->accept();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // F1 in any window of the program: the topic of the control that receives the key, which is the
  // control with the focus (the first widget the filter sees the key press at).
  if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
    showHelp(mainwindow::helpTopicOf(watched));
    // The F1 press is consumed here, so no control handles it.
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::zIconColBtnStopClick() {
  close();
}

void TForm1::Lukprogram1Click() {
  close();
}

void TForm1::Help1Click() {
  showHelp(mainwindow::kGeneralHelpTopic);
}

void TForm1::showHelp(int topic) {
  helpTopicShown_ = topic;
  helpWindow().showTopic(topic);
}

void TForm1::showHelpContents() {
  helpWindow().showContents();
}

HelpWindow& TForm1::helpWindow() {
  if (!help_) {
    // The help folder is appended directly, so programFolder_ must end with a separator.
    help_ = new HelpWindow(programFolder_ + QStringLiteral("help/tasto/"), this);
  }
  // Over a modal dialog the help window must be modal too, or the dialog keeps it from input.
  QWidget* modal = QApplication::activeModalWidget();
  const Qt::WindowModality modality = modal && modal != help_ ? Qt::ApplicationModal : Qt::NonModal;
  if (help_->windowModality() != modality) {
    // Qt ignores a modality change on a visible window, so the help window is hidden first and
    // comes back modal or non-modal when it is shown again.
    help_->hide();
    help_->setWindowModality(modality);
  }
  return *help_;
}

void TForm1::VersionsNrClick() {
  completeWindow();
  placeCentred();
  zcDotLabelVersion->show();
  zcDotLabelVersion->raise();
}

void TForm1::Om1Click() {
  // The about box covers the sign-in dialog while it is open.
  const bool signInShown = FormNavn->isVisible();
  // The sign-in dialog is hidden for the about box and shown again afterwards only while no pupil
  // is signed in.
  FormNavn->hide();
  TAboutBox box(this);
  box.exec();
  if (signInShown || !session_.okPressed()) {
    if (!pupil_) {
      FormNavn->show();
      FormNavn->focusName();
    }
  }
}

void TForm1::StatusBar1Click(int panel) {
  if (panel == mainwindow::kHelpPanel) {
    showHelp(mainwindow::kGeneralHelpTopic);
  }
}

void TForm1::PgCoOevelseChange(int index) {
  // The exit handlers depend on previousTab_, which is updated only here.
  if (previousTab_ == kTabTyping && index != kTabTyping) {
    TabSheet2Exit();
  }
  if (previousTab_ == kTabCorrection && index != kTabCorrection) {
    TabSheet3Exit();
  }
  previousTab_ = index;
  hideVersion();
  switch (index) {
    case kTabA:
      TabSheet1Show();
      break;
    case kTabB:
      TabSheet5Show();
      break;
    case kTabCorrection:
      TabSheet3Show();
      break;
    case kTabTyping:
      TabSheet2Show();
      break;
    default:
      break;
  }
}

void TForm1::TabSheet1Show() {
  selection_.setFamily(Family::A);
  selection_.setModeText(QStringLiteral("Skrive"));
  selection_.setNumberDrill(false);
  if (selection_.leftWithEsc()) {
    // After leaving with Esc, a page showing series 1 keeps it; otherwise the page takes the
    // series from the selection.
    TabSheet1->setSeries(TabSheet1->series() == 1 ? 1 : selection_.series());
  }
  // Re-choosing the page's row sets the panel text, the text size and the results columns for this
  // family.
  RgHentClick(Family::A, TabSheet1->row());
  StatusBar1->setPanelText(
      1, QString::fromUtf16(catalogue::kSeriesPrefix) + QString::number(TabSheet1->series()));
}

void TForm1::TabSheet5Show() {
  selection_.setFamily(Family::B);
  selection_.setModeText(QStringLiteral("Skrive"));
  selection_.setNumberDrill(false);
  if (selection_.leftWithEsc()) {
    TabSheet5->setSeries(TabSheet5->series() == 1 ? 1 : selection_.series());
  }
  RgHentClick(Family::B, TabSheet5->row());
  StatusBar1->setPanelText(
      1, QString::fromUtf16(catalogue::kSeriesPrefix) + QString::number(TabSheet5->series()));
}

void TForm1::TabSheet2Show() {
  StatusBar1->setPanelText(
      4, selection_.germanKeyboard() ? QString::fromUtf16(catalogue::kGermanPanel) : QString());
  Keyboard->setKeyboardShown(TabSheet4->showKeyboard());
  LbTekst->setVisible(!oneField_);
  applyTextSize(textSize_);
  Edit1->setFocus(Qt::TabFocusReason);
}

void TForm1::TabSheet2Exit() {
  // Leaving the typing tab puts back the keys that the engine marked on the keyboard picture.
  engine_.restoreMarks();
}

void TForm1::TabSheet3Exit() {
  QFont font = LbTekst->font();
  // Only the font size changes; the label and field geometry keep whatever the last applyTextSize
  // set.
  font.setPointSize(DrillTabRules::fontSizeAfterLeaving(largeFont_));
  LbTekst->setFont(font);
  Edit1->setFont(font);
  // The drills stay chosen: a drill key has just started one for the typing tab, and the A and B
  // tabs choose their own family when they are shown.
}

void TForm1::RgHentClick(Family family, int row) {
  hideVersion();
  const RowChoice choice = selection_.chooseRow(family, row);
  StatusBar1->setPanelText(0, choice.panel0);
  applyTextSize(choice.textSize);
  // Some row choices also reset family A's series to 1, both on the page and in the selection.
  if (choice.resetSeriesListA) {
    TabSheet1->setSeries(1);
    selection_.chooseSeries(Family::A, 1);
  }
  refreshResults(family);
}

void TForm1::RgHentUnSerieClick(Family family, int series) {
  // chooseSeries returns the text for the series panel.
  StatusBar1->setPanelText(1, selection_.chooseSeries(family, series));
}

void TForm1::refreshResults(Family family) {
  ExercisePage* page = family == Family::B ? TabSheet5 : TabSheet1;
  // The results columns start at the selection's first exercise of the row.
  page->showResults(family == Family::B ? tables_.resultsB : tables_.resultsA,
                    selection_.firstOfRow().value, thresholds_);
}

void TForm1::BtHentOKClick() {
  // The selection supplies the start view; switching to the typing tab then runs TabSheet2Show.
  showStart(selection_.start());
  PgCoOevelse->setCurrentIndex(kTabTyping);
  Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::Edit1Enter() {
  hideVersion();
  showStart(engine_.enterTypingField());
}

void TForm1::showStart(const StartView& view) {
  StatusBar1->setPanelText(0, view.panel0);
  StatusBar1->setPanelText(1, view.panel1);
  StatusBar1->setPanelText(4, view.panel4);
  LbTekst->setText(view.lineText);
  Keyboard->setGerman(view.germanCaptions);
  // The field's text is replaced only when the view carries one, and the cursor is then put at the
  // start.
  if (view.fieldText) {
    Edit1->setText(*view.fieldText);
    Edit1->setCursorPosition(0);
  }
}

// These keyboard callbacks are called by engine_ while the pupil types.
void TForm1::markExpected(QChar key) {
  Keyboard->markExpected(key);
}
void TForm1::markWrong(QChar key) {
  Keyboard->markWrong(key);
}
void TForm1::restoreKey(QChar key) {
  Keyboard->restoreKey(key);
}
void TForm1::showShiftHint(QChar expected) {
  Keyboard->showShiftHint(expected);
}
void TForm1::restoreShiftKeys() {
  Keyboard->restoreShiftKeys();
}
void TForm1::flashKey(QChar key) {
  Keyboard->flashKey(key);
}

void TForm1::errorSound() {
  // Normal plays the built-in wave file, Windows uses the system beep, and None is silent.
  switch (sound_) {
    case SoundChoice::Normal:
      errorWave_.play();
      break;
    case SoundChoice::Windows:
      QApplication::beep();
      break;
    case SoundChoice::None:
      break;
  }
}

void TForm1::lineShown(const QString& line) {
  LbTekst->setText(line);
}

void TForm1::exerciseFinished(const FinishedExercise& exercise) {
  // The family is read before the dialogs run, because the next steps depend on it.
  const Family family = selection_.family();
  engine_.resetCounters();
  ResultChoice choice;
  if (exercise.isWritingExercise()) {
    // Writing exercises are judged by FormFortsaet and drills by FormEvaluerKor; the drill path
    // also ends number-drill mode.
    choice = FormFortsaet->run(exercise, family, selection_.exerciseId(), tables_, thresholds_);
  } else {
    choice = FormEvaluerKor->run(exercise, selection_.drillKey(), tables_, thresholds_);
    selection_.setNumberDrill(false);
  }
  // The error-type flags are cleared only after the dialog, whose details view reads them.
  engine_.clearErrorTypeFlags();
  afterResult(family, int(choice));
}

void TForm1::afterResult(Family family, int choiceValue) {
  const auto choice = ResultChoice(choiceValue);
  // Family B returns to tab B, correction drills to their tab, and every other family to tab A.
  const int selectionTab = family == Family::B            ? kTabB
                           : family == Family::Correction ? kTabCorrection
                                                          : kTabA;
  switch (choice) {
    case ResultChoice::Next: {
      const NextSeries next = selection_.nextSeries();
      if (next.noMore) {
        prompter_.message(QString::fromUtf16(catalogue::kNoMoreSeriesText),
                          QString::fromUtf16(catalogue::kNoMoreSeriesCaption),
                          PromptIcon::Information);
        // When there are no more series, the selection tab is shown after the message and the
        // typing field does not get the focus.
        PgCoOevelse->setCurrentIndex(selectionTab);
      }
      StatusBar1->setPanelText(1, next.panel1);
      if (!next.noMore) {
        Edit1->setFocus(Qt::ActiveWindowFocusReason);
      }
      break;
    }
    case ResultChoice::Same: {
      // The engine restarts the same exercise and returns the text for the field, which is shown
      // with the cursor at the start.
      const QString field = engine_.repeatExercise();
      Edit1->setText(field);
      Edit1->setCursorPosition(0);
      Edit1->setFocus(Qt::ActiveWindowFocusReason);
      break;
    }
    case ResultChoice::Stop:
      if (family == Family::Correction) {
        // Stopping a correction drill hides the numeric pad before returning to the drill tab.
        Keyboard->showNumericPad(false);
      }
      PgCoOevelse->setCurrentIndex(selectionTab);
      break;
  }
}

void TForm1::exerciseAbandoned(Family family) {
  Keyboard->setGerman(false);
  Keyboard->showNumericPad(false);
  // Abandoning an exercise resets the keyboard picture and returns to the tab the exercise came
  // from.
  PgCoOevelse->setCurrentIndex(family == Family::B            ? kTabB
                               : family == Family::Correction ? kTabCorrection
                                                              : kTabA);
  // Only the A and B pages have a start button to receive the focus.
  if (family != Family::Correction) {
    (family == Family::B ? TabSheet5 : TabSheet1)->BtHentOK->setFocus();
  }
}

}  // namespace fd
