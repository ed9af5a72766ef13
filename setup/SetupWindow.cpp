/*
 * Lets the user pick where statistics and top-20 lists are stored and whether users may create
 * names and classes, then saves the choices through setup_. Both folder panes share one
 * QFileSystemModel that lists directories only; a drive combo box sets a pane's root, and clicking
 * or moving to a folder copies its path into that pane's edit. At start both panes show the
 * working folder and the edits get default subfolders. "Gem" hands choice() to setup_.save and
 * ends the event loop through end(), with 0 or with the code of a ProgramEnd thrown by the save.
 */
#include "setup/SetupWindow.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "common/prompts/Prompter.h"

namespace fd::setup {
namespace {

// The "drives" of this desktop: the file system root first, then the mounted volumes a user
// would store data on (system mounts such as /proc and /run are left out).
QStringList driveRoots() {
  QStringList roots;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    const QString root = QDir::toNativeSeparators(volume.rootPath());
    // A prefix counts for the path itself and for paths below it, so "/run/user" is hidden while
    // "/runner" is kept.
    static const QStringList system = {QStringLiteral("/proc"), QStringLiteral("/sys"),
                                       QStringLiteral("/dev"),  QStringLiteral("/run"),
                                       QStringLiteral("/boot"), QStringLiteral("/snap")};
    bool hidden = false;
    for (const QString& prefix : system) {
      hidden = hidden || root == prefix || root.startsWith(prefix + u'/');
    }
    // Volumes under "/run/media/" are let back in although "/run" is hidden.
    if (root.startsWith(QStringLiteral("/run/media/"))) {
      hidden = false;
    }
    if (!hidden && volume.isValid() && !roots.contains(root)) {
      roots.append(root);
    }
  }
  const QString top = QDir::toNativeSeparators(QDir::rootPath());
  // The key (not the top root, path) puts the top root first and the rest in alphabetical order:
  // {"/home", "/", "/data"} becomes {"/", "/data", "/home"}.
  std::sort(roots.begin(), roots.end(), [&top](const QString& a, const QString& b) {
    return std::make_pair(a != top, a) < std::make_pair(b != top, b);
  });
  // The list is never empty, so index 0 and the first item of each combo box always exist.
  if (roots.isEmpty()) {
    roots.append(QDir::toNativeSeparators(QDir::rootPath()));
  }
  return roots;
}

// The drive that holds `folder`: the longest root it lies in.
int driveOf(const QStringList& roots, const QString& folder) {
  // Index 0 is the fallback for a folder in no root. For "/home/x" with roots {"/", "/home"}, both
  // contain it and the longer "/home" wins, giving 1.
  int best = 0;
  for (int i = 0; i < roots.size(); ++i) {
    const QString root = roots.at(i);
    const bool inside =
        folder == root ||
        folder.startsWith(root.endsWith(QDir::separator()) ? root : root + QDir::separator());
    if (inside && root.size() > roots.at(best).size()) {
      best = i;
    }
  }
  return best;
}

// A drive counts as readable only when its volume is valid and ready and the root folder itself
// can be read.
bool readable(const QString& root) {
  const QStorageInfo volume(root);
  return volume.isValid() && volume.isReady() && QFileInfo(root).isReadable();
}

}  // namespace

// model_ is created in the initializer list with the window as parent, so it exists before
// folderBox hands it to both tree views and is deleted with the window.
TForm1::TForm1(const QString& workingFolder, Prompter& prompter, QWidget* parent)
    : QMainWindow(parent),
      setup_(workingFolder, prompter),
      workingFolder_(QDir::toNativeSeparators(QDir(workingFolder).absolutePath())),
      model_(new QFileSystemModel(this)) {
  setObjectName(QStringLiteral("TForm1"));
  setWindowTitle(QStringLiteral("Hvor skal der gemmes?"));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  // Rooting the model at the file-system root lets it load any folder; each view later sets its
  // own root index inside it.
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  model_->setRootPath(QDir::rootPath());

  Hjlp1 = menuBar()->addAction(QStringLiteral("Hjælp"));
  Hjlp1->setObjectName(QStringLiteral("Hjlp1"));
  connect(Hjlp1, &QAction::triggered, this, &TForm1::Hjlp1Click);

  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* grid = new QGridLayout(central);
  grid->setContentsMargins(14, 12, 14, 12);
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(10);

  // folderBox fills the two pointer references, so the combo box and tree view can be named only
  // after it returns.
  GrBoxStatistik =
      folderBox(QStringLiteral(" Statistik "), QStringLiteral("GrBoxStatistik"), DriveComboBoxStat,
                DirListBoxStat, QStringLiteral("Vælg drev for Statistik"),
                QStringLiteral("Hvor skal elevresultaterne gemmes?"));
  DriveComboBoxStat->setObjectName(QStringLiteral("DriveComboBoxStat"));
  DirListBoxStat->setObjectName(QStringLiteral("DirListBoxStat"));
  GroupBoxHighScore = folderBox(QStringLiteral(" Highscore "), QStringLiteral("GroupBoxHighScore"),
                                DriveComboBoxHighscore, DirListBoxHighScore,
                                QStringLiteral("Vælg drev for HighscoreListe"),
                                QStringLiteral("Hvor skal HighScoreListerne gemmes?"));
  DriveComboBoxHighscore->setObjectName(QStringLiteral("DriveComboBoxHighscore"));
  DirListBoxHighScore->setObjectName(QStringLiteral("DirListBoxHighScore"));
  grid->addWidget(GrBoxStatistik, 0, 0);
  grid->addWidget(GroupBoxHighScore, 0, 1);

  auto makeEdit = [&](const QString& name, const QString& hint) {
    auto* edit = new QLineEdit(central);
    edit->setObjectName(name);
    edit->setToolTip(hint);
    edit->setAccessibleName(hint);
    return edit;
  };
  EditGemStatistik =
      makeEdit(QStringLiteral("EditGemStatistik"), QStringLiteral("Stien til Statistikkerne ...."));
  EditGemHighscore = makeEdit(QStringLiteral("EditGemHighscore"),
                              QStringLiteral("Stien til Highscorelisterne..."));
  grid->addWidget(EditGemStatistik, 1, 0);
  grid->addWidget(EditGemHighscore, 1, 1);

  // The groups are filled through the references; "Ja" has id 0 and starts checked.
  RadioGroupOpretteNavne = yesNoBox(QStringLiteral("Skal brugerne kunne oprette nye vavne?"),
                                    QStringLiteral("RadioGroupOpretteNavne"), namesGroup_);
  RadioGroupOpretteKlasser = yesNoBox(QStringLiteral(" Skal brugerne kunne oprette nye klasser? "),
                                      QStringLiteral("RadioGroupOpretteKlasser"), classesGroup_);
  RadioGroupOpretteKlasser->setToolTip(QStringLiteral("Skal brugeren kunne oprette nye klasser?"));
  grid->addWidget(RadioGroupOpretteNavne, 2, 0);
  grid->addWidget(RadioGroupOpretteKlasser, 2, 1);

  Label1 = new QLabel(QStringLiteral("Vælges der NEJ til et af disse valg, SKAL oprettelser "
                                     "foretages med programmet TastoTools"),
                      central);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  Label1->setStyleSheet(QStringLiteral("color: #C00000;"));
  Label2 = new QLabel(QStringLiteral("Valg foretaget i denne dialogboks skrives i filen TASTO.INI"),
                      central);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setStyleSheet(QStringLiteral("color: #000080;"));
  grid->addWidget(Label1, 3, 0, 1, 2);
  grid->addWidget(Label2, 4, 0, 1, 2);

  auto* bottom = new QHBoxLayout;
  LbVersion = new QLabel(QString::fromUtf16(kVersionText), central);
  LbVersion->setObjectName(QStringLiteral("LbVersion"));
  LbVersion->setStyleSheet(QStringLiteral("color: #707070;"));
  bottom->addWidget(LbVersion, 0, Qt::AlignBottom);
  bottom->addStretch(1);
  BtGem = new QPushButton(QStringLiteral("&Gem"), central);
  BtGem->setObjectName(QStringLiteral("BtGem"));
  BtGem->setToolTip(QStringLiteral("Gem indstillingen i TASTO.INI"));
  BtAfslut = new QPushButton(QStringLiteral("&Afslut"), central);
  BtAfslut->setObjectName(QStringLiteral("BtAfslut"));
  BtAfslut->setToolTip(QStringLiteral("Afslut uden at gemme"));
  for (QPushButton* b : {BtGem, BtAfslut}) {
    b->setMinimumSize(110, 34);
    bottom->addWidget(b);
  }
  grid->addLayout(bottom, 5, 0, 1, 2);

  connect(BtGem, &QPushButton::clicked, this, &TForm1::BtGemClick);
  connect(BtAfslut, &QPushButton::clicked, this, &TForm1::BtAfslutClick);
  // activated is emitted only for the user's picks, so filling the boxes and setting their index
  // in code below never runs chooseDrive.
  connect(DriveComboBoxStat, &QComboBox::activated, this, &TForm1::DriveComboBoxStatClick);
  connect(DriveComboBoxHighscore, &QComboBox::activated, this,
          &TForm1::DriveComboBoxHighscoreChange);
  // Both a click and a keyboard move of the current folder copy its path into the edit; an invalid
  // index leaves the edit as it is.
  auto copyFolder = [this](QTreeView* folders, QLineEdit* edit) {
    auto copy = [this, edit](const QModelIndex& index) {
      if (index.isValid()) {
        edit->setText(QDir::toNativeSeparators(model_->filePath(index)));
      }
    };
    connect(folders, &QTreeView::clicked, this, copy);
    connect(folders->selectionModel(), &QItemSelectionModel::currentChanged, this, copy);
  };
  copyFolder(DirListBoxStat, EditGemStatistik);
  copyFolder(DirListBoxHighScore, EditGemHighscore);
  // The folders are read in the background: the start folder is shown once its parents are in.
  connect(model_, &QFileSystemModel::directoryLoaded, this, [this] {
    // The model sorts the new rows a moment later; scroll after that.
    QTimer::singleShot(100, this, [this] {
      // Parent folders load one at a time, so until the first click in either pane, each finished
      // load reveals the start folder again; after that the user's scrolling is left alone.
      if (!startShown_) {
        revealCurrent(DirListBoxStat);
        revealCurrent(DirListBoxHighScore);
      }
    });
  });
  connect(DirListBoxStat, &QTreeView::clicked, this, [this] { startShown_ = true; });
  connect(DirListBoxHighScore, &QTreeView::clicked, this, [this] { startShown_ = true; });

  // Both lists start in the working folder; the edits get its subfolders Stat and High.
  const QStringList roots = driveRoots();
  // Both combo boxes start on the working folder's drive, and driveChoice_ starts from the same
  // index.
  const int drive = driveOf(roots, workingFolder_);
  driveChoice_ = DriveChoice(drive);
  for (QComboBox* box : {DriveComboBoxStat, DriveComboBoxHighscore}) {
    box->addItems(roots);
    box->setCurrentIndex(drive);
  }
  showFolder(DirListBoxStat, workingFolder_);
  showFolder(DirListBoxHighScore, workingFolder_);
  EditGemStatistik->setText(defaultPath(workingFolder_, QStringLiteral("Stat")));
  EditGemHighscore->setText(defaultPath(workingFolder_, QStringLiteral("High")));

  resize(640, 560);
  // The window is fixed at its size hint, but never below 640 by 560; a hint of 600 by 600 gives
  // 640 by 600.
  setFixedSize(sizeHint().expandedTo(QSize(640, 560)));
  // With no primary screen the position is left to the window system.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = rect();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

QGroupBox* TForm1::folderBox(const QString& title, const QString& name, QComboBox*& drives,
                             QTreeView*& folders, const QString& driveHint,
                             const QString& folderHint) {
  auto* box = new QGroupBox(title, centralWidget());
  box->setObjectName(name);
  auto* layout = new QVBoxLayout(box);
  drives = new QComboBox(box);
  drives->setToolTip(driveHint);
  drives->setAccessibleName(driveHint);
  folders = new QTreeView(box);
  folders->setToolTip(folderHint);
  folders->setAccessibleName(folderHint);
  folders->setModel(model_);
  folders->setHeaderHidden(true);
  // Every column after the name is hidden, so the panes show only folder names.
  for (int column = 1; column < model_->columnCount(); ++column) {
    folders->hideColumn(column);
  }
  folders->setMinimumHeight(230);
  layout->addWidget(drives);
  layout->addWidget(folders, 1);
  return box;
}

QGroupBox* TForm1::yesNoBox(const QString& title, const QString& name, QButtonGroup*& group) {
  auto* box = new QGroupBox(title, centralWidget());
  box->setObjectName(name);
  auto* layout = new QHBoxLayout(box);
  group = new QButtonGroup(box);
  const QStringList items = {QStringLiteral("Ja"), QStringLiteral("Nej")};
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items.at(i), box);
    button->setObjectName(name + QStringLiteral("_%1").arg(i));
    group->addButton(button, i);
    layout->addWidget(button);
  }
  layout->addStretch(1);
  // With "Ja" checked from the start and the group exclusive, checkedId is always 0 or 1.
  group->button(0)->setChecked(true);
  return box;
}

// The pane's root becomes the drive holding the folder; the current index is set with selection
// signals blocked, so the copy to the edit does not fire and the edit keeps the text the
// constructor gives it.
void TForm1::showFolder(QTreeView* folders, const QString& folder) {
  const QStringList roots = driveRoots();
  const QString root = roots.value(driveOf(roots, folder));
  folders->setRootIndex(model_->index(QDir::fromNativeSeparators(root)));
  const QModelIndex index = model_->index(QDir::fromNativeSeparators(folder));
  const QSignalBlocker blocker(folders->selectionModel());
  folders->setCurrentIndex(index);
  revealCurrent(folders);
}

// Each ancestor below the root index is expanded so the current folder is visible, then it is
// centred.
void TForm1::revealCurrent(QTreeView* folders) {
  const QModelIndex current = folders->currentIndex();
  for (QModelIndex up = current; up.isValid() && up != folders->rootIndex(); up = up.parent()) {
    folders->expand(up);
  }
  folders->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

void TForm1::start() {
  setup_.checkTutorPresent();
}

// The paths are taken as typed; a "Ja" (id 0) gives true, so "Nej" for classes gives classCreation
// false.
SetupChoice TForm1::choice() const {
  SetupChoice c;
  c.statisticsPath = EditGemStatistik->text();
  c.top20Path = EditGemHighscore->text();
  c.classCreation = classesGroup_->checkedId() == 0;
  c.pupilCreation = namesGroup_->checkedId() == 0;
  return c;
}

// endedWith_ keeps the code for the caller; exit makes the running event loop return it.
void TForm1::end(int exitCode) {
  endedWith_ = exitCode;
  hide();
  QCoreApplication::exit(exitCode);
}

void TForm1::BtGemClick() {
  try {
    // On success the window ends with 0; a ProgramEnd from the save ends it with that exit code
    // instead.
    setup_.save(choice());
    end(0);
  } catch (const ProgramEnd& ended) {
    end(ended.exitCode);
  }
}

void TForm1::BtAfslutClick() {
  // Unlike end(), closing stores nothing in endedWith_.
  close();
}

void TForm1::Hjlp1Click() {
  setup_.showHelp();
}

void TForm1::chooseDrive(QComboBox* drives, QTreeView* folders, QLineEdit* edit, int index) {
  // driveChoice_ decides which index stays shown from the pick and from whether the first drive is
  // readable; when it differs, the box is set back with its signals blocked, so the correction
  // sets off no further handling.
  const int shown = driveChoice_.choose(index, readable(drives->itemText(0)));
  if (shown != index) {
    const QSignalBlocker blocker(drives);
    drives->setCurrentIndex(shown);
  }
  const QString root = drives->itemText(shown);
  folders->setRootIndex(model_->index(QDir::fromNativeSeparators(root)));
  // The edit takes the drive root itself; picking "/data" puts "/data" in the edit until a folder
  // is clicked.
  edit->setText(root);
}

void TForm1::DriveComboBoxStatClick(int index) {
  chooseDrive(DriveComboBoxStat, DirListBoxStat, EditGemStatistik, index);
}

void TForm1::DriveComboBoxHighscoreChange(int index) {
  chooseDrive(DriveComboBoxHighscore, DirListBoxHighScore, EditGemHighscore, index);
}

}  // namespace fd::setup
