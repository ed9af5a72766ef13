/*
 * Main administrator window: a tab widget of seven pages, each with class combo boxes and pupil
 * name lists, plus a menu and a status bar. Choosing a class in a combo box goes through
 * selectClass, which stores the class and its folder in state_ and calls refreshLists to refill
 * every combo box and list from the statistics folder. Button and tab handlers run their work
 * inside guarded, which turns a thrown ProgramEnd into closing the window and exiting the event
 * loop. The creation tab's threshold labels are read from thresholds_ by BtOpdatGraenserClick, and
 * the threshold dialog reports changes back through two signals. An event filter on the whole
 * application serves F1 help and filters typing in the move-target box.
 */
#include "admin/window/FormAdministrator.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "admin/AdminTexts.h"
#include "admin/thresholds/FormGraenseVaerdier.h"
#include "admin/thresholds/FormGraenser.h"
#include "admin/users/ClassCreation.h"
#include "admin/users/NameChecks.h"
#include "admin/users/PupilAccounts.h"
#include "admin/window/AdminDialogs.h"
#include "admin/window/FormFejlPlaceredeData.h"
#include "admin/window/WindowParts.h"
#include "common/fs/FileLookup.h"
#include "common/prompts/Prompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/widgets/DialogSupport.h"
#include "common/widgets/GradientBackground.h"
#include "common/widgets/HelpWindow.h"

namespace fd::admin {
using namespace parts;
namespace {

// Help topic of the page control itself; eventFilter also passes it as the fallback topic when
// asking for the focused widget's help context.
constexpr int kPageControlHelp = 900;
// The tabs in their order, with their captions and help topics.
struct TabInfo {
  const char* name;
  const char* caption;
  int help;
};
// Entry i describes pages[i] in the constructor, so this order must match the order of the build
// calls there and the tab index constants below. The & in a caption marks the keyboard mnemonic
// letter.
constexpr std::array<TabInfo, 7> kTabs{{
    {"TabSheetPassword", "Se &passwords", 910},
    {"TabSheetOversigt", "O&versigt ", 500},
    {"TabSheetResult", "Se &resultater", 920},
    {"TabSheetOpret", "Opret bruger&e", 930},
    {"TabSheetSlet", "&Slet brugere", 940},
    {"TabSheetFlyt", "Fl&yt brugere", 950},
    {"TabSheetOmdoeb", "Om&døb", 960},
}};
// Indexes of tabs that tabChanged reacts to; the rename page (index 6) has no constant, so
// switching to it runs no handler.
constexpr int kPasswordTab = 0;
constexpr int kOverviewTab = 1;
constexpr int kResultTab = 2;
constexpr int kCreationTab = 3;
constexpr int kDeleteTab = 4;
constexpr int kMoveTab = 5;

// Placeholder text for a threshold label that has no value; clearThresholds writes it back.
const QString kNoValue = QStringLiteral(" - ");

// Turns the null-terminated UTF-16 caption constants, such as kAdminTitle, into QString for the
// prompter.
QString u16(const char16_t* text) {
  return QString::fromUtf16(text);
}

// Threshold labels are centred, bold and coloured through a style sheet; QColor::name() gives the
// #rrggbb form, so QColor(0, 200, 0) becomes background #00c800.
QLabel* thresholdValue(QWidget* parent, const char* name, const QColor& colour) {
  auto* label = namedLabel(parent, name, kNoValue);
  label->setAutoFillBackground(true);
  label->setMinimumWidth(60);
  label->setAlignment(Qt::AlignCenter);
  label->setStyleSheet(
      QStringLiteral("QLabel { background: %1; color: black; font-weight: bold; font-size: 12pt; "
                     "border: 1px solid gray; padding: 2px; }")
          .arg(colour.name()));
  return label;
}

}  // namespace

// Builds every page, the menu, the signal connections and the dialogs; the lists are not filled
// here but on the first showEvent.
FormAdministrator::FormAdministrator(AdminStart start, Prompter& prompter, PrintService& printing,
                                     QWidget* parent)
    : QMainWindow(parent),
      start_(std::move(start)),
      prompter_(prompter),
      thresholds_(start_.programFolder),
      printing_(printing) {
  setObjectName(QStringLiteral("FormAdministrator"));
  setWindowTitle(QStringLiteral("Administrator Tools  -  Fingerdans"));
  setHint(this, QStringLiteral("Værktøjer til brug sammen med Fingerdans"));
  setMinimumSize(700, 550);
  useReadableFont(this, 11);

  // The gradient widget is the central widget and the parent of the page control, so the grid
  // below lays the tabs out over it.
  auto* background = new GradientBackground(this);
  background->setStartColour(QColor(0, 0, 255));
  background->setEndColour(QColor(0, 0, 64));
  setCentralWidget(background);

  PageControl1 = new QTabWidget(background);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setMaximumSize(990, 660);
  PageControl1->setDocumentMode(false);
  setHelpContext(PageControl1, kPageControlHelp);
  PageControl1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // Centred: the page control grows to its largest size, the margins share the rest.
  auto* centre = new QGridLayout(background);
  centre->setContentsMargins(8, 8, 8, 8);
  centre->addWidget(PageControl1, 1, 1);
  // Row and column stretches of 1, 100, 1 give the centre cell almost all extra space until the
  // page control reaches its 990 x 660 maximum; beyond that the outer cells split the rest
  // equally.
  for (int i : {0, 2}) {
    centre->setRowStretch(i, 1);
    centre->setColumnStretch(i, 1);
  }
  centre->setRowStretch(1, 100);
  centre->setColumnStretch(1, 100);

  // The build calls run in kTabs order, so pages[i] receives kTabs[i]'s object name, help topic
  // and caption, and tab index i matches the constants above.
  std::array<QWidget*, 7> pages{buildPasswordTab(), buildOverviewTab(), buildResultTab(),
                                buildCreationTab(), buildDeleteTab(),   buildMoveTab(),
                                buildRenameTab()};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    pages[i]->setObjectName(QString::fromLatin1(kTabs[i].name));
    setHelpContext(pages[i], kTabs[i].help);
    PageControl1->addTab(pages[i], QString::fromUtf8(kTabs[i].caption));
  }
  TabSheetPassword = pages[0];
  TabSheetOversigt = pages[1];
  TabSheetResult = pages[2];
  TabSheetOpret = pages[3];
  TabSheetSlet = pages[4];
  TabSheetFlyt = pages[5];
  TabSheetOmdoeb = pages[6];

  buildMenu();
  auto* help = new QLabel(QStringLiteral("F1 = Hjælp           "), this);
  help->setObjectName(QStringLiteral("StatusBarHjaelp"));
  statusBar()->addPermanentWidget(help);

  // Every class box except the move target treats a user's choice as selecting the current class;
  // activated comes only from user interaction, so the programmatic changes in refreshLists do not
  // loop back here.
  for (QComboBox* box : classLists()) {
    if (box != ComboBoxFlytHertil) {
      connect(box, &QComboBox::activated, this, [this, box] { classChosen(box); });
    }
  }
  // The move-target box only remembers its index; refreshLists uses it to restore that box's
  // selection after each refill, without changing the current class.
  connect(ComboBoxFlytHertil, &QComboBox::activated, this,
          [this](int index) { state_.moveTargetIndex = index; });
  connect(PageControl1, &QTabWidget::currentChanged, this, &FormAdministrator::tabChanged);

  // The dialogs are created once and parented to this window, so they live as long as it does and
  // are reused on each use.
  passwordDialog_ = new PasswordDlg1(prompter_, this);
  aboutBox_ = new AboutBox(this);
  thresholdDialog_ = new FormGraenser(start_.programFolder, prompter_, this);
  thresholdList_ = new FormGraenseVaerdier(start_.programFolder, prompter_, printing, this);
  // A suggestion from the threshold dialog replaces the stored thresholds and takes the class name
  // from the dialog's own class label, without reading the thresholds file again.
  connect(thresholdDialog_, &FormGraenser::suggestionApplied, this,
          [this](const ClassThresholds& values) {
            state_.currentThresholds = values;
            thresholdsClass_ = thresholdDialog_->LbKlasse->text();
          });
  // After the dialog saves, the labels are read back from the thresholds file through the same
  // path as choosing a class.
  connect(thresholdDialog_, &FormGraenser::saved, this,
          [this] { guarded([this] { BtOpdatGraenserClick(); }); });

  // The repair window exists only when the start data reports misplaced pupils; its first callback
  // lists one line per misplaced pupil from the statistics folder, the second runs the repair.
  if (start_.misplacedPupils) {
    repairWindow_ = new FormFejlPlaceredeData(
        [this] {
          QStringList lines;
          for (const MisplacedPupil& pupil : misplacedPupils(start_.roots.statisticsFolder)) {
            lines.append(pupil.line());
          }
          return lines;
        },
        [this] {
          // The repair moves pupils into class folders, which changeContext() first makes
          // writable (the window is not up yet, so that walk has not begun).
          guarded([this] { repairMisplaced(changeContext()); });
        },
        this);
  }

  // F1 anywhere in the program: the topic of the control with the focus.
  qApp->installEventFilter(this);

  // addTab already made tab 0 current before currentChanged was connected, so this call emits
  // nothing; the first fill of the lists comes from showEvent.
  resize(1024, 740);
  move(0, 0);
  PageControl1->setCurrentIndex(kPasswordTab);
}

// The filter was installed on the application, so it must be removed before the window is gone or
// later events would reach a destroyed object.
FormAdministrator::~FormAdministrator() {
  qApp->removeEventFilter(this);
}

// Close button for a tab: index 0 is named BitBtnLuk, others get the index appended, e.g. 3 gives
// BitBtnLuk3. The index also selects the slot in lukButtons, so it must lie inside that array.
QPushButton* FormAdministrator::lukButton(QWidget* tab, int index) {
  auto* button = roomyButton(
      tab, index == 0 ? "BitBtnLuk" : qPrintable(QStringLiteral("BitBtnLuk%1").arg(index)),
      QStringLiteral("&Luk"), QStringLiteral("Luk Administrator Tools..."));
  connect(button, &QPushButton::clicked, this, &FormAdministrator::BitBtnLukClick);
  lukButtons[static_cast<std::size_t>(index)] = button;
  return button;
}

// Password page: class box and list of password lines on the left, the change-password button and
// the overall counts beside it.
QWidget* FormAdministrator::buildPasswordTab() {
  auto* tab = new QWidget;
  ComboBoxPassKlasse = classBox(tab, "ComboBoxPassKlasse");
  GroupBoxPassword = namedGroup(tab, "GroupBoxPassword", QStringLiteral(" Passwords "));
  ListBoxPass = nameList(GroupBoxPassword, "ListBoxPass");
  ListBoxPass->setAccessibleName(QStringLiteral("Brugere og passwords"));
  LbAntalBrugere = namedLabel(GroupBoxPassword, "LbAntalBrugere");
  BitBtnSkiftPassword = roomyButton(tab, "BitBtnSkiftPassword", QStringLiteral("S&kift"),
                                    QStringLiteral("Skift password for den markerede bruger"));
  connect(BitBtnSkiftPassword, &QPushButton::clicked, this,
          [this] { guarded([this] { BitBtnSkiftPasswordClick(); }); });
  LbSumAntalBrugere_1 = namedLabel(tab, "LbSumAntalBrugere_1");
  LbAntalMapper = namedLabel(tab, "LbAntalMapper");

  auto* group = new QVBoxLayout(GroupBoxPassword);
  group->addWidget(ListBoxPass, 1);
  group->addWidget(LbAntalBrugere);

  auto* side = labelledClassBox(tab, ComboBoxPassKlasse);
  side->addSpacing(24);
  side->addWidget(BitBtnSkiftPassword);
  side->addStretch();
  side->addWidget(LbSumAntalBrugere_1);
  side->addWidget(LbAntalMapper);

  auto* right = new QVBoxLayout;
  right->addWidget(GroupBoxPassword);
  layOutTab(tab, side, right, lukButton(tab, 0));
  return tab;
}

// Creation page: pick a class, create a pupil or a new class, choose the number of writing fields,
// start the companion creator and view or change the class thresholds.
QWidget* FormAdministrator::buildCreationTab() {
  auto* tab = new QWidget;
  ComboBoxOpretKlasse = classBox(tab, "ComboBoxOpretKlasse");
  ListBoxNavneOpret = nameList(tab, "ListBoxNavneOpret");

  GroupBoxOpret = namedGroup(tab, "GroupBoxOpret", QStringLiteral("Opret ny bruger"));
  auto* classCaption = new QLabel(QStringLiteral("Klasse:"), GroupBoxOpret);
  LbKlasseOpret = namedLabel(GroupBoxOpret, "LbKlasseOpret");
  QFont bold = LbKlasseOpret->font();
  bold.setBold(true);
  LbKlasseOpret->setFont(bold);
  auto* nameCaption = new QLabel(QStringLiteral("&Brugernavn:"), GroupBoxOpret);
  EditOpretNavn = new QLineEdit(GroupBoxOpret);
  EditOpretNavn->setObjectName(QStringLiteral("EditOpretNavn"));
  EditOpretNavn->setMaxLength(kPupilNameMaxLength);
  EditOpretNavn->setAccessibleName(QStringLiteral("Brugernavn"));
  setHint(EditOpretNavn, QStringLiteral("Den nye brugers navn - højst 20 tegn"));
  nameCaption->setBuddy(EditOpretNavn);
  BitBtnOpret = roomyButton(GroupBoxOpret, "BitBtnOpret", QStringLiteral("&Opret"),
                            QStringLiteral("Opret brugeren i klassen"));
  connect(BitBtnOpret, &QPushButton::clicked, this,
          [this] { guarded([this] { BitBtnOpretClick(); }); });
  // Return in the name field does the same as the Opret button, inside guarded.
  onKey(EditOpretNavn, Qt::Key_Return, [this] { guarded([this] { BitBtnOpretClick(); }); });
  auto* opret = new QGridLayout(GroupBoxOpret);
  opret->addWidget(classCaption, 0, 0);
  opret->addWidget(LbKlasseOpret, 0, 1);
  opret->addWidget(nameCaption, 1, 0);
  opret->addWidget(EditOpretNavn, 1, 1);
  opret->addWidget(BitBtnOpret, 1, 2);
  opret->setColumnStretch(1, 1);

  GroupBoxNyKlasse = namedGroup(tab, "GroupBoxNyKlasse", QStringLiteral(" Opret ny klasse "));
  auto* classNameCaption =
      new QLabel(QStringLiteral("Klassenavn (højst &5 tegn):"), GroupBoxNyKlasse);
  EditNyKlasse = new QLineEdit(GroupBoxNyKlasse);
  EditNyKlasse->setObjectName(QStringLiteral("EditNyKlasse"));
  EditNyKlasse->setMaxLength(kClassNameMaxLength);
  // The validator keeps new class names in upper case as they are typed; the length limit comes
  // from the same constant selectClass truncates with.
  EditNyKlasse->setValidator(new UpperCaseValidator(EditNyKlasse));
  EditNyKlasse->setAccessibleName(QStringLiteral("Klassenavn"));
  setHint(EditNyKlasse, QStringLiteral("Den nye klasses navn - højst 5 tegn"));
  classNameCaption->setBuddy(EditNyKlasse);
  BitBtnOpretNyKlasse = roomyButton(GroupBoxNyKlasse, "BitBtnOpretNyKlasse",
                                    QStringLiteral("&Ny klasse "), QStringLiteral("Opret klassen"));
  connect(BitBtnOpretNyKlasse, &QPushButton::clicked, this,
          [this] { guarded([this] { BitBtnOpretNyKlasseClick(); }); });
  onKey(EditNyKlasse, Qt::Key_Return, [this] { guarded([this] { BitBtnOpretNyKlasseClick(); }); });
  auto* nyKlasse = new QHBoxLayout(GroupBoxNyKlasse);
  nyKlasse->addWidget(classNameCaption);
  nyKlasse->addWidget(EditNyKlasse, 1);
  nyKlasse->addWidget(BitBtnOpretNyKlasse);

  RgOneLine = namedGroup(tab, "RgOneLine", QStringLiteral("Læse / Skrivefelt"));
  setHint(RgOneLine, QStringLiteral("Hvor mange felter nye brugere skriver i"));
  RbOneLine1 = new QRadioButton(QStringLiteral("1 stk."), RgOneLine);
  RbOneLine1->setObjectName(QStringLiteral("RbOneLine1"));
  RbOneLine2 = new QRadioButton(QStringLiteral("2 stk."), RgOneLine);
  RbOneLine2->setObjectName(QStringLiteral("RbOneLine2"));
  // Two fields is the default; classValues reads only RbOneLine1, so oneLine is false unless the
  // user picks 1 stk.
  RbOneLine2->setChecked(true);
  auto* oneLine = new QHBoxLayout(RgOneLine);
  oneLine->addWidget(RbOneLine1);
  oneLine->addWidget(RbOneLine2);

  BtOpretFil = roomyButton(tab, "BtOpretFil", QStringLiteral("Opret fra &fil"),
                           QStringLiteral("Opret mange brugere fra en fil"));
  // The file-based creator button is shown only when start_ found the companion program.
  BtOpretFil->setVisible(start_.companionCreatorPresent);
  connect(BtOpretFil, &QPushButton::clicked, this,
          [this] { guarded([this] { BtOpretFilClick(); }); });

  GbGraenseVaerdier = namedGroup(tab, "GbGraenseVaerdier", QStringLiteral("    Grænseværdier    "));
  // Green column on the left, yellow on the right; BtOpdatGraenserClick fills the green speed
  // label from hastGul and the yellow one from hastRod, and the error labels the same way.
  LbHastighedGroen = thresholdValue(GbGraenseVaerdier, "LbHastighedGroen", QColor(0, 200, 0));
  LbHastighedGul = thresholdValue(GbGraenseVaerdier, "LbHastighedGul", QColor(255, 230, 0));
  LbFejlGroen = thresholdValue(GbGraenseVaerdier, "LbFejlGroen", QColor(0, 200, 0));
  LbFejlGul = thresholdValue(GbGraenseVaerdier, "LbFejlGul", QColor(255, 230, 0));
  BitBtnSkift = roomyButton(GbGraenseVaerdier, "BitBtnSkift", QStringLiteral("S&kift"),
                            QStringLiteral("Skift grænseværdier for denne klasse"));
  connect(BitBtnSkift, &QPushButton::clicked, this,
          [this] { guarded([this] { BitBtnSkiftClick(); }); });
  BitBtnVis = roomyButton(GbGraenseVaerdier, "BitBtnVis", QStringLiteral("&Vis alle"),
                          QStringLiteral("Vis grænseværdier for alle klasserne"));
  connect(BitBtnVis, &QPushButton::clicked, this, &FormAdministrator::BitBtnVisClick);
  auto* limits = new QGridLayout(GbGraenseVaerdier);
  limits->addWidget(new QLabel(QStringLiteral("Hastighed - minimum:"), GbGraenseVaerdier), 0, 0);
  limits->addWidget(LbHastighedGroen, 0, 1);
  limits->addWidget(LbHastighedGul, 0, 2);
  limits->addWidget(new QLabel(QStringLiteral("Fejl - maximum promille:"), GbGraenseVaerdier), 1,
                    0);
  limits->addWidget(LbFejlGroen, 1, 1);
  limits->addWidget(LbFejlGul, 1, 2);
  limits->addWidget(BitBtnSkift, 2, 1);
  limits->addWidget(BitBtnVis, 2, 2);

  LbSumAntalBrugere_2 = namedLabel(tab, "LbSumAntalBrugere_2");

  auto* side = labelledClassBox(tab, ComboBoxOpretKlasse);
  side->addSpacing(8);
  side->addWidget(ListBoxNavneOpret, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(GroupBoxOpret);
  right->addWidget(GroupBoxNyKlasse);
  auto* choices = new QHBoxLayout;
  choices->addWidget(RgOneLine);
  choices->addStretch();
  choices->addWidget(BtOpretFil);
  right->addLayout(choices);
  right->addWidget(GbGraenseVaerdier);
  right->addStretch();
  // The overall pupil count label goes into the tab layout next to the close button with index 3.
  layOutTab(tab, side, right, lukButton(tab, 3), LbSumAntalBrugere_2);
  return tab;
}

// File menu holds only closing; the Help menu opens the help contents or the about box.
void FormAdministrator::buildMenu() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&Fil"));
  QAction* close =
      file->addAction(QStringLiteral("&Luk"), this, &FormAdministrator::BitBtnLukClick);
  close->setObjectName(QStringLiteral("Luk1"));
  QMenu* help = menuBar()->addMenu(QStringLiteral("&Hjælp"));
  QAction* contents =
      help->addAction(QStringLiteral("&Hjælp"), this, &FormAdministrator::Hjaelp1Click);
  contents->setObjectName(QStringLiteral("Hjaelp1"));
  QAction* about = help->addAction(QStringLiteral("&Om"), this, &FormAdministrator::Om1Click);
  about->setObjectName(QStringLiteral("Om1"));
}

// All eight class boxes; refreshLists refills each of them with the same class names, and the move
// target is the one box treated differently everywhere.
QList<QComboBox*> FormAdministrator::classLists() const {
  return {ComboBoxPassKlasse,    ComboBoxSeKlasse,   ComboBoxOpretKlasse, ComboBoxSletKlasse,
          ComboBoxFlytKlasseFra, ComboBoxFlytHertil, ComboBoxOmdoeb,      ComboBoxOversigt};
}

// ListBoxPass holds password lines, the other five plain names; row i of each refers to
// pupils_[i].
QList<QListWidget*> FormAdministrator::nameLists() const {
  return {ListBoxPass,      ListBoxNavne,     ListBoxNavneOpret,
          ListBoxNavneSlet, ListBoxNavneFlyt, ListBoxNavneOmdoeb};
}

// Runs a command unless an end was already requested. A ProgramEnd thrown anywhere inside records
// its exit code, closes the window and ends the event loop with that code; other exceptions pass
// through untouched.
void FormAdministrator::guarded(const std::function<void()>& command) {
  if (endRequested_) {
    return;
  }
  try {
    command();
  } catch (const ProgramEnd& end) {
    endRequested_ = end.exitCode;
    close();
    QCoreApplication::exit(end.exitCode);
  }
}

// Keeps at most kClassNameMaxLength characters of the name. An empty name clears the folder, so
// refreshLists shows no pupils; otherwise the folder is the resolved entry under the statistics
// folder with a trailing slash, e.g. "7A" gives the resolved path of 7A plus "/".
void FormAdministrator::selectClass(const QString& className) {
  state_.currentClass = className.left(kClassNameMaxLength);
  state_.currentClassFolder =
      state_.currentClass.isEmpty()
          ? QString()
          : resolveEntry(start_.roots.statisticsFolder, state_.currentClass) + u'/';
  refreshLists();
}

// Selecting a class refreshes all pages first; the creation box then also reloads thresholds, the
// results box runs its own change handler, and the overview box rebuilds the overview.
void FormAdministrator::classChosen(QComboBox* box) {
  guarded([this, box] {
    selectClass(box->currentText());
    if (box == ComboBoxOpretKlasse) {
      ComboBoxOpretKlasseChange();
    } else if (box == ComboBoxSeKlasse) {
      ComboBoxSeKlasseChange();
    } else if (box == ComboBoxOversigt) {
      buildOverview();
    }
  });
}

// Rebuilds every class box and name list from disk. Signal blockers keep the clear, fill and
// selection changes from emitting signals to any connection while the boxes are rebuilt.
void FormAdministrator::refreshLists() {
  for (QComboBox* box : classLists()) {
    const QSignalBlocker block(box);
    box->clear();
  }
  for (QListWidget* list : nameLists()) {
    list->clear();
  }
  pupils_.clear();
  EditOpretNavn->clear();

  const QString statistics = start_.roots.statisticsFolder;
  const QStringList classes = classNames(statistics);
  for (QComboBox* box : classLists()) {
    const QSignalBlocker block(box);
    box->addItems(classes);
    // Each box starts with no selection; the current class is selected again further down, except
    // on the first refresh.
    box->setCurrentIndex(-1);
  }

  // A class folder whose pupil data cannot be read leads to the auto-repair offer and an early
  // return, leaving the lists empty and the count labels unchanged.
  if (!state_.currentClassFolder.isEmpty()) {
    const std::optional<QList<PupilEntry>> pupils = readPupils(state_.currentClassFolder);
    if (!pupils) {
      offerAutoRepair(state_.currentClassFolder, prompter_);
      return;
    }
    pupils_ = *pupils;
  }
  // Filling every list from the same pupils_ sequence keeps row numbers aligned across pages,
  // which BitBtnSkiftPasswordClick relies on to find the pupil behind a selected row.
  for (const PupilEntry& pupil : pupils_) {
    ListBoxPass->addItem(pupil.passwordLine());
    for (QListWidget* list : nameLists()) {
      if (list != ListBoxPass) {
        list->addItem(pupil.name);
      }
    }
  }
  // The class part shown in the count comes from the last pupil read.
  LbAntalBrugere->setText(pupils_.isEmpty()
                              ? QStringLiteral("   Ingen brugere i denne klasse ")
                              : pupilsInClassText(ListBoxPass->count(), pupils_.last().classPart));

  // On the very first refresh no class has been chosen yet, so only the creation label is cleared;
  // later refreshes restore selections and titles.
  if (state_.firstRefresh) {
    LbKlasseOpret->clear();
  } else {
    // A class missing from the list gives -1 here, leaving the boxes unselected.
    const int index = classes.indexOf(state_.currentClass);
    for (QComboBox* box : classLists()) {
      const QSignalBlocker block(box);
      if (box == ComboBoxFlytHertil) {
        // The remembered move target is clamped to the current list, e.g. index 7 with five
        // classes becomes 4; with no classes the box stays unselected.
        box->setCurrentIndex(classes.isEmpty()
                                 ? -1
                                 : std::clamp(state_.moveTargetIndex, 0, int(classes.size()) - 1));
      } else {
        box->setCurrentIndex(index);
      }
    }
    LbKlasseOpret->setText(state_.currentClass);
    // Titles change only when a class is set; with an empty class they keep their previous text.
    if (!state_.currentClass.isEmpty()) {
      GroupBoxPassword->setTitle(QStringLiteral(" Passwords for klassen ") + state_.currentClass +
                                 u' ');
      GroupBoxKlasse->setTitle(QStringLiteral("Omdøb klassen ") + state_.currentClass);
      GroupBoxOpret->setTitle(QStringLiteral("Opret ny bruger i klasse: ") + state_.currentClass);
    }
  }
  state_.firstRefresh = false;

  // Both total labels show the count over all classes, not just the current one.
  const QString allPupils = allPupilsText(countAllPupils(statistics));
  LbSumAntalBrugere_1->setText(allPupils);
  LbSumAntalBrugere_2->setText(allPupils);
  LbAntalMapper->setText(classCountText(int(classes.size())));
}

// Refresh for callers outside a guarded command, so a ProgramEnd during the refresh still ends the
// program.
void FormAdministrator::refreshNow() {
  guarded([this] { refreshLists(); });
}

// Only tabs with work to do on showing react; handlers that guard themselves are called directly,
// the others are wrapped here.
void FormAdministrator::tabChanged(int index) {
  if (index == kPasswordTab) {
    TabSheetPasswordShow();
  } else if (index == kOverviewTab) {
    guarded([this] { TabSheetOversigtShow(); });
  } else if (index == kResultTab) {
    guarded([this] { TabSheetResultShow(); });
  } else if (index == kCreationTab) {
    TabSheetOpretShow();
  } else if (index == kDeleteTab) {
    TabSheetSletShow();
  } else if (index == kMoveTab) {
    guarded([this] { TabSheetFlytShow(); });
  }
}

void FormAdministrator::TabSheetPasswordShow() {
  refreshNow();
}

// Showing the creation tab reloads the thresholds of the class chosen in its box.
void FormAdministrator::TabSheetOpretShow() {
  guarded([this] { BtOpdatGraenserClick(); });
}

// The first show fills the lists through the password tab's handler; the owner-write walk is
// started only afterwards, as the comment below says.
void FormAdministrator::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shownOnce_) {
    // The first display of the window shows the passwords tab, which fills the lists.
    shownOnce_ = true;
    TabSheetPasswordShow();
    // Only then the write access of the trees, on its own thread: the lists are read first.
    if (start_.ownerWrite) {
      start_.ownerWrite->begin();
    }
  }
}

// The help window and the threshold list are closed or hidden with the main window; the close is
// always accepted.
void FormAdministrator::closeEvent(QCloseEvent* event) {
  if (help_) {
    help_->close();
  }
  thresholdList_->hide();
  event->accept();
}

void FormAdministrator::BitBtnLukClick() {
  close();
}

// Pupil settings for a class: the four thresholds from the thresholds file and the field count
// from the creation tab's radio buttons.
PupilSettings FormAdministrator::classValues(const QString& className) const {
  const ClassThresholds limits = thresholds_.read(className).values;
  PupilSettings values;
  values.hastRod = limits.hastRod;
  values.hastGul = limits.hastGul;
  values.fejlRod = limits.fejlRod;
  values.fejlGul = limits.fejlGul;
  values.oneLine = RbOneLine1->isChecked();
  return values;
}

// Changes the password of the selected pupil; the selected row indexes pupils_, which refreshLists
// kept aligned with ListBoxPass.
void FormAdministrator::BitBtnSkiftPasswordClick() {
  QListWidgetItem* item = ListBoxPass->currentItem();
  if (!item || !item->isSelected()) {
    prompter_.message(QStringLiteral("Der skal først markeres en bruger"), u16(kAdminTitle),
                      PromptIcon::Information);
    return;
  }
  const QString line = item->text();
  const std::optional<QString> password = askChangedPassword(line, prompter_);
  if (!password) {
    return;
  }
  // The row is taken before writing, because refreshLists below rebuilds pupils_ and the list.
  const int row = ListBoxPass->row(item);
  const PupilEntry& pupil = pupils_.at(row);
  const PupilFiles files(state_.currentClassFolder, pupil.name, pupil.classPart);
  writeNewPassword(files, *password, classValues(state_.currentClass), prompter_);
  refreshLists();
  // After the refresh the list can be shorter, so the old row is selected again only if it still
  // exists.
  if (row < ListBoxPass->count()) {
    ListBoxPass->setCurrentRow(row);
  }
}

// Creates a pupil in the class shown on the creation label, which refreshLists sets from the
// current class; an empty label means no class was chosen.
void FormAdministrator::BitBtnOpretClick() {
  const QString className = LbKlasseOpret->text();
  if (className.isEmpty()) {
    prompter_.message(QStringLiteral("Der skal først vælges en klasse"), u16(kAdminTitle),
                      PromptIcon::Information);
    ComboBoxOpretKlasse->setFocus();
    return;
  }
  const QString name = EditOpretNavn->text();
  if (!checkNames(name, className, prompter_)) {
    EditOpretNavn->setFocus();
    return;
  }
  const PupilFiles files(state_.currentClassFolder, name, className);
  const PupilCreation result = createPupil(
      files, classValues(className), [this] { return passwordDialog_->ask(); }, prompter_);
  // On failure nothing is refreshed, so the typed name stays in the field.
  if (result == PupilCreation::Failed) {
    return;
  }
  // refreshLists clears the name field, so the typed name is saved first and put back when the
  // user cancelled the password dialog.
  const QString typed = EditOpretNavn->text();
  refreshLists();
  if (result == PupilCreation::Cancelled) {
    EditOpretNavn->setText(typed);
  }
  EditOpretNavn->setFocus();
}

// Creates a class from the typed name; the field is cleared whatever the result. Refused returns
// focus to the field, any other non-Created result just returns.
void FormAdministrator::BitBtnOpretNyKlasseClick() {
  const QString className = EditNyKlasse->text();
  const ClassCreation result =
      createClass(className, start_.roots, start_.programFolder, prompter_);
  EditNyKlasse->clear();
  if (result == ClassCreation::Refused) {
    EditNyKlasse->setFocus();
    return;
  }
  if (result != ClassCreation::Created) {
    return;
  }
  // A new class becomes the current one, is selected in the creation box and is opened at once in
  // the threshold dialog with its second argument set to true.
  selectClass(className);
  ComboBoxOpretKlasse->setCurrentIndex(ComboBoxOpretKlasse->findText(className));
  EditOpretNavn->setFocus();
  thresholdDialog_->editClass(className, true);
}

// Starts the companion creator detached, with the program folder as working directory; the lists
// are refreshed after the message is dismissed, while the started program may still be running.
void FormAdministrator::BtOpretFilClick() {
  const QString program = companionCreatorPath(start_.programFolder);
  if (!QProcess::startDetached(program, {}, start_.programFolder)) {
    prompter_.message(QStringLiteral("Programmet %1 kunne ikke startes").arg(program),
                      u16(kErrorCaption), PromptIcon::Warning);
    return;
  }
  prompter_.message(QStringLiteral("Opdater skærmbillede"), u16(kAdminTitle),
                    PromptIcon::Information);
  refreshLists();
}

void FormAdministrator::ComboBoxOpretKlasseChange() {
  BtOpdatGraenserClick();
}

void FormAdministrator::clearThresholds() {
  for (QLabel* label : {LbHastighedGroen, LbHastighedGul, LbFejlGroen, LbFejlGul}) {
    label->setText(kNoValue);
  }
}

// With no class chosen in the creation box the labels show placeholders. Otherwise the class
// becomes current, its thresholds are stored even without a section in the file, and they are
// shown only when a section exists, e.g. hastGul 30 appears as " 30 " on the green speed label.
void FormAdministrator::BtOpdatGraenserClick() {
  if (ComboBoxOpretKlasse->currentIndex() < 0) {
    clearThresholds();
    return;
  }
  const QString className = ComboBoxOpretKlasse->currentText();
  selectClass(className);
  const ClassThresholdsRead read = thresholds_.read(className);
  state_.currentThresholds = read.values;
  thresholdsClass_ = className;
  GbGraenseVaerdier->setTitle(QStringLiteral("Grænseværdier ") + className);
  if (read.hasSection) {
    const auto shown = [](int value) { return u' ' + QString::number(value) + u' '; };
    LbHastighedGroen->setText(shown(read.values.hastGul));
    LbHastighedGul->setText(shown(read.values.hastRod));
    LbFejlGroen->setText(shown(read.values.fejlGul));
    LbFejlGul->setText(shown(read.values.fejlRod));
  } else {
    clearThresholds();
  }
  EditOpretNavn->setFocus();
}

// Threshold editing needs a class chosen in the creation box; the dialog then edits that class
// with its second argument set to false.
void FormAdministrator::BitBtnSkiftClick() {
  if (ComboBoxOpretKlasse->currentIndex() < 0) {
    prompter_.message(QStringLiteral("Der skal først vælges en klasse"), u16(kAdminTitle),
                      PromptIcon::Information);
    return;
  }
  thresholdDialog_->editClass(ComboBoxOpretKlasse->currentText(), false);
}

void FormAdministrator::BitBtnVisClick() {
  thresholdList_->showValues();
}

void FormAdministrator::Hjaelp1Click() {
  helpWindow().showContents();
}

void FormAdministrator::Om1Click() {
  aboutBox_->exec();
}

// Remembers the topic last asked for before showing it.
void FormAdministrator::showHelp(int topic) {
  helpTopicShown_ = topic;
  helpWindow().showTopic(topic);
}

// The help window is created on first use with its folder under the program folder.
HelpWindow& FormAdministrator::helpWindow() {
  if (!help_) {
    help_ = new HelpWindow(start_.programFolder + QStringLiteral("help/tastotools/"), this);
  }
  // Over a modal dialog the help window must be modal too, or the dialog keeps it from input.
  QWidget* modal = QApplication::activeModalWidget();
  // Qt ignores a modality change on a visible window, so the window is hidden before the change
  // and shown again by the caller's next show call.
  const Qt::WindowModality modality = modal && modal != help_ ? Qt::ApplicationModal : Qt::NonModal;
  if (help_->windowModality() != modality) {
    help_->hide();
    help_->setWindowModality(modality);
  }
  return *help_;
}

// Filter for every object in the application: first the move-target typing rule, then F1 for any
// widget.
bool FormAdministrator::eventFilter(QObject* watched, QEvent* event) {
  // The move target is chosen, not typed: a typed character points to the creation tab.
  if (watched == ComboBoxFlytHertil && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // A printable character other than space is swallowed and reveals the hint label; space and
    // non-printing keys such as arrows reach the box as usual.
    if (!key->text().isEmpty() && key->text().at(0).isPrint() && key->key() != Qt::Key_Space) {
      LbLavNyKlasse->show();
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
    QWidget* focus = QApplication::focusWidget();
    // On the tab captions the topic is the tab's own.
    if (focus == PageControl1->tabBar()) {
      focus = PageControl1->currentWidget();
    }
    // The topic comes from the focused widget, or the watched widget when nothing has focus, with
    // kPageControlHelp as fallback; returning true keeps F1 from going any further.
    showHelp(helpContextOf(focus ? focus : watched, kPageControlHelp));
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace fd::admin
