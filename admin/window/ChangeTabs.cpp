// The three tabs that change pupils and classes: deleting (with a backup), moving and renaming.
// The file work is in the change rules; these tabs gather the choices and refresh the lists.
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/AdminTexts.h"
#include "admin/window/FormAdministrator.h"
#include "admin/window/WindowParts.h"
#include "common/fs/FileLookup.h"
#include "common/prompts/Prompter.h"
#include "common/widgets/DialogSupport.h"

namespace fd::admin {
using namespace parts;
namespace {

// The caption of the messages these tabs show themselves.
const QString kTitle = QString::fromUtf16(kAdminTitle);

// A list whose names can be dragged onto the buttons of these tabs.
void makeDragSource(QListWidget* list) {
  // Drag only: the lists never take drops. The buttons never read what is dragged; their actions
  // use the list's selection instead.
  list->setDragEnabled(true);
  list->setDragDropMode(QAbstractItemView::DragOnly);
}

QLabel* redLabel(QWidget* parent, const char* name, const QString& text) {
  QLabel* label = namedLabel(parent, name, text);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::red);
  label->setPalette(palette);
  label->setWordWrap(true);
  return label;
}

// Takes the drops of names on a button and acts as a click on it.
class DropTarget : public QObject {
 public:
  // Parented to the button, so it is deleted with the button; the filter holds the action.
  DropTarget(QPushButton* button, std::function<void()> action)
      : QObject(button), action_(std::move(action)) {
    button->setAcceptDrops(true);
    button->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Every drag is accepted whatever its source or data, and a drop runs the action without
    // reading what was dropped. Returning true keeps the button from handling these events itself.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
      static_cast<QDropEvent*>(event)->acceptProposedAction();
      return true;
    }
    if (event->type() == QEvent::Drop) {
      static_cast<QDropEvent*>(event)->acceptProposedAction();
      action_();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> action_;
};

QString selectedName(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  // The current item counts only when it is also selected, so a list whose selection was cleared
  // gives an empty name.
  return item && item->isSelected() ? item->text() : QString();
}

}  // namespace

ChangeContext FormAdministrator::changeContext() {
  // A change moves and removes files: the walk that makes the trees writable, which runs in the
  // background from the start, is done first (on a share it takes a second or two).
  if (start_.ownerWrite) {
    // The wait cursor covers only the finish. Each click builds a fresh ChangeContext from the
    // start-up roots, the program folder, the prompter, the real file operations and the
    // thresholds.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    start_.ownerWrite->finish();
    QApplication::restoreOverrideCursor();
  }
  return ChangeContext{start_.roots, start_.programFolder, prompter_, realFileOps(), thresholds_};
}

void FormAdministrator::acceptDrops(QPushButton* target, const std::function<void()>& action) {
  // Drops go through guarded just as clicks do; the DropTarget belongs to the button and lives as
  // long as it does.
  new DropTarget(target, [this, action] { guarded(action); });
}

QWidget* FormAdministrator::buildDeleteTab() {
  auto* tab = new QWidget;
  ComboBoxSletKlasse = classBox(tab, "ComboBoxSletKlasse");
  ListBoxNavneSlet = nameList(tab, "ListBoxNavneSlet");
  makeDragSource(ListBoxNavneSlet);

  RgSikkerhed = namedGroup(tab, "RgSikkerhed", QStringLiteral("Tag sikkerhedskopi?"));
  // Button ids follow the order of the texts: 0 is Backup, Nej or the warning choice, and 1 is the
  // other. Each group starts on 0, and the click handlers read these ids.
  sikkerhedButtons_ =
      radioChoice(RgSikkerhed, {QStringLiteral("&Backup"), QStringLiteral("&Ingen backup")}, 0,
                  new QVBoxLayout(RgSikkerhed));
  RgHeleKlasse = namedGroup(tab, "RgHeleKlasse", QStringLiteral("Slet hele klassen?"));
  heleKlasseButtons_ = radioChoice(RgHeleKlasse, {QStringLiteral("&Nej"), QStringLiteral("&Ja")}, 0,
                                   new QVBoxLayout(RgHeleKlasse));
  RgAdvarsel = namedGroup(tab, "RgAdvarsel", QStringLiteral("Advarsel?"));
  advarselButtons_ = radioChoice(
      RgAdvarsel, {QStringLiteral("&Advar inden sletning"), QStringLiteral("Slet &uden advarsel")},
      0, new QVBoxLayout(RgAdvarsel));
  BitBtnSlet = roomyButton(tab, "BitBtnSlet", QStringLiteral("Sle&t"),
                           QStringLiteral("Slet den markerede bruger - eller hele klassen"));
  connect(BitBtnSlet, &QPushButton::clicked, this,
          [this] { guarded([this] { BitBtnSletClick(); }); });
  acceptDrops(BitBtnSlet, [this] { BitBtnSletClick(); });
  LbBackupKatalog = namedLabel(tab, "LbBackupKatalog");
  LbBackupKatalog->setWordWrap(true);

  // Without a shortcut on the class label: Alt+A is "Advar inden sletning" here.
  auto* side = labelledClassBox(tab, ComboBoxSletKlasse, QStringLiteral("Klasse:"));
  side->addSpacing(8);
  side->addWidget(ListBoxNavneSlet, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(RgSikkerhed);
  right->addWidget(RgHeleKlasse);
  right->addWidget(RgAdvarsel);
  right->addWidget(BitBtnSlet, 0, Qt::AlignLeft);
  right->addWidget(LbBackupKatalog);
  right->addStretch();
  layOutTab(tab, side, right, lukButton(tab, 4));
  return tab;
}

QWidget* FormAdministrator::buildMoveTab() {
  auto* tab = new QWidget;
  ComboBoxFlytKlasseFra = classBox(tab, "ComboBoxFlytKlasseFra");
  ListBoxNavneFlyt = nameList(tab, "ListBoxNavneFlyt");
  makeDragSource(ListBoxNavneFlyt);
  ComboBoxFlytHertil = classBox(tab, "ComboBoxFlytHertil");
  ComboBoxFlytHertil->setAccessibleName(QStringLiteral("Flyt hertil"));
  // New classes are made on the creation tab: a key typed here says so instead.
  ComboBoxFlytHertil->installEventFilter(this);
  auto* targetLabel = new QLabel(QStringLiteral("Flyt hert&il:"), tab);
  targetLabel->setBuddy(ComboBoxFlytHertil);
  LbLavNyKlasse = redLabel(tab, "LbLavNyKlasse", QStringLiteral("Lav ny klasse i 'Opret brugere'"));
  LbLavNyKlasse->hide();

  RgFlytHeleKlassen = namedGroup(tab, "RgFlytHeleKlassen", QStringLiteral("Flyt hele klassen?"));
  flytHeleKlassenButtons_ =
      radioChoice(RgFlytHeleKlassen, {QStringLiteral("&Nej"), QStringLiteral("&Ja")}, 0,
                  new QVBoxLayout(RgFlytHeleKlassen));
  RgAdvarFlyt = namedGroup(tab, "RgAdvarFlyt", QStringLiteral("Advarsel?"));
  advarFlytButtons_ = radioChoice(
      RgAdvarFlyt, {QStringLiteral("&Advar inden flytning"), QStringLiteral("Flyt &uden advarsel")},
      0, new QVBoxLayout(RgAdvarFlyt));
  BitBtnFlytBruger = roomyButton(tab, "BitBtnFlytBruger", QStringLiteral("&Flyt"),
                                 QStringLiteral("Flyt den markerede bruger - eller hele klassen"));
  connect(BitBtnFlytBruger, &QPushButton::clicked, this,
          [this] { guarded([this] { BitBtnFlytBrugerClick(); }); });
  acceptDrops(BitBtnFlytBruger, [this] {
    // A drop does not start a whole-class move: the teacher is told to click Flyt, and the choice
    // is set back to Nej, so the next drop moves one pupil.
    if (flytHeleKlassenButtons_->checkedId() == 1) {
      prompter_.message(QStringLiteral("Klik <Ja> for at flytte HELE klassen  -  og klik dernæst "
                                       "på knappen <Flyt>"),
                        kTitle, PromptIcon::Information);
      flytHeleKlassenButtons_->button(0)->setChecked(true);
      return;
    }
    BitBtnFlytBrugerClick();
  });

  GroupBoxEns = namedGroup(tab, "GroupBoxEns", QStringLiteral("Enslydende navne"));
  LbEns = namedLabel(GroupBoxEns, "LbEns");
  MemoDubletter = new QPlainTextEdit(GroupBoxEns);
  MemoDubletter->setObjectName(QStringLiteral("MemoDubletter"));
  MemoDubletter->setReadOnly(true);
  auto* ens = new QVBoxLayout(GroupBoxEns);
  ens->addWidget(LbEns);
  ens->addWidget(MemoDubletter);
  // Hidden until a whole-class move returns names in sameNames.
  GroupBoxEns->hide();

  auto* side = labelledClassBox(tab, ComboBoxFlytKlasseFra, QStringLiteral("Fra &klasse:"));
  side->addSpacing(8);
  side->addWidget(ListBoxNavneFlyt, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(targetLabel);
  right->addWidget(ComboBoxFlytHertil, 0, Qt::AlignLeft);
  right->addWidget(LbLavNyKlasse);
  right->addWidget(RgFlytHeleKlassen);
  right->addWidget(RgAdvarFlyt);
  right->addWidget(BitBtnFlytBruger, 0, Qt::AlignLeft);
  right->addWidget(GroupBoxEns, 1);
  right->addStretch();
  layOutTab(tab, side, right, lukButton(tab, 5));
  return tab;
}

QWidget* FormAdministrator::buildRenameTab() {
  auto* tab = new QWidget;
  ComboBoxOmdoeb = classBox(tab, "ComboBoxOmdoeb");
  ListBoxNavneOmdoeb = nameList(tab, "ListBoxNavneOmdoeb");
  makeDragSource(ListBoxNavneOmdoeb);
  BitBtnOmdoeb = roomyButton(tab, "BitBtnOmdoeb", QStringLiteral("Giv &brugeren nyt navn"),
                             QStringLiteral("Giv den markerede bruger et nyt navn"));
  connect(BitBtnOmdoeb, &QPushButton::clicked, this,
          [this] { guarded([this] { BitBtnOmdoebClick(); }); });
  acceptDrops(BitBtnOmdoeb, [this] { BitBtnOmdoebClick(); });
  GroupBoxKlasse = namedGroup(tab, "GroupBoxKlasse", QStringLiteral("Omdøb klassen"));
  BitBtnOmdoebHeleKlassen = roomyButton(GroupBoxKlasse, "BitBtnOmdoebHeleKlassen",
                                        QStringLiteral("Giv &klassen nyt navn"),
                                        QStringLiteral("Giv hele klassen et nyt navn"));
  connect(BitBtnOmdoebHeleKlassen, &QPushButton::clicked, this,
          [this] { guarded([this] { BitBtnOmdoebHeleKlassenClick(); }); });
  auto* inside = new QVBoxLayout(GroupBoxKlasse);
  inside->addWidget(BitBtnOmdoebHeleKlassen, 0, Qt::AlignLeft);

  auto* side = labelledClassBox(tab, ComboBoxOmdoeb);
  side->addSpacing(8);
  side->addWidget(ListBoxNavneOmdoeb, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(BitBtnOmdoeb, 0, Qt::AlignLeft);
  right->addWidget(GroupBoxKlasse);
  right->addStretch();
  layOutTab(tab, side, right, lukButton(tab, 6));
  return tab;
}

void FormAdministrator::resetDeleteChoices() {
  // Only the whole-class and warning choices go back to their first buttons; the backup choice is
  // left as the teacher set it.
  heleKlasseButtons_->button(0)->setChecked(true);
  advarselButtons_->button(0)->setChecked(true);
}

void FormAdministrator::changeEvent(QEvent* event) {
  // Coming back to the window, the delete tab asks again before deleting a whole class.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    resetDeleteChoices();
  }
  QMainWindow::changeEvent(event);
}

void FormAdministrator::TabSheetSletShow() {
  // Showing the tab also sets the backup choice back to Backup and clears the last backup folder
  // text.
  sikkerhedButtons_->button(0)->setChecked(true);
  resetDeleteChoices();
  LbBackupKatalog->clear();
}

void FormAdministrator::BitBtnSletClick() {
  // An index of −1 means no class is chosen, so an empty name is passed instead of the box's text.
  const QString cls =
      ComboBoxSletKlasse->currentIndex() >= 0 ? ComboBoxSletKlasse->currentText() : QString();
  const bool backup = sikkerhedButtons_->checkedId() == 0;
  QString backupText;
  if (heleKlasseButtons_->checkedId() == 1) {
    // A whole-class delete needs a class here; the pupil branch below passes an empty class on to
    // deletePupil instead of stopping.
    if (cls.isEmpty()) {
      prompter_.message(QStringLiteral("Du skal først markere en klasse......"), kTitle,
                        PromptIcon::Information);
      return;
    }
    deleteClass(changeContext(), cls, backup, &backupText);
    LbBackupKatalog->setText(backupText);
    // Whether the class folder is still found tells whether the delete happened: if it remains,
    // the lists are refreshed; otherwise the selection is cleared.
    if (folderExistsAnyCase(start_.roots.statisticsFolder, cls)) {
      refreshLists();
    } else {
      selectClass(QString());  // the class in hand is gone
    }
    return;
  }
  // Without a class no pupil name is read, so an old selection in the list is not used.
  const QString name = cls.isEmpty() ? QString() : selectedName(ListBoxNavneSlet);
  // Warning choice id 0 means warn first. The backup text is shown whatever the result.
  deletePupil(changeContext(), cls, name, backup, advarselButtons_->checkedId() == 0, &backupText);
  LbBackupKatalog->setText(backupText);
  refreshLists();
}

void FormAdministrator::TabSheetFlytShow() {
  // Hides the same-names box and the new-class hint left from earlier. The lists are refreshed
  // only when a source class is chosen, so an empty box stays empty.
  GroupBoxEns->hide();
  LbLavNyKlasse->hide();
  if (ComboBoxFlytKlasseFra->currentIndex() >= 0) {
    refreshLists();
  }
}

void FormAdministrator::BitBtnFlytBrugerClick() {
  const QString from =
      ComboBoxFlytKlasseFra->currentIndex() >= 0 ? ComboBoxFlytKlasseFra->currentText() : QString();
  const QString to =
      ComboBoxFlytHertil->currentIndex() >= 0 ? ComboBoxFlytHertil->currentText() : QString();
  if (flytHeleKlassenButtons_->checkedId() == 1) {
    // The same-names box is emptied and labelled only for a real target, so a try without one
    // leaves the last report as it was.
    if (!to.isEmpty()) {
      MemoDubletter->clear();
      LbEns->setText(QStringLiteral("i ") + from + QStringLiteral(" og ") + to);
    }
    const ClassMove moved = moveClass(changeContext(), from, to);
    // Without a target nothing else happens: the choice stays for the next try.
    if (to.isEmpty()) {
      return;
    }
    // Names found in both classes are listed one per line, and the box is shown.
    if (!moved.sameNames.isEmpty()) {
      MemoDubletter->setPlainText(moved.sameNames.join(u'\n'));
      GroupBoxEns->show();
    }
  } else {
    // A single-pupil move passes the list's selected name, which is empty when none is selected,
    // and warns first when the warning choice is id 0.
    movePupil(changeContext(), from, selectedName(ListBoxNavneFlyt), to,
              advarFlytButtons_->checkedId() == 0);
  }
  // After a whole-class move with a target, or any single move, the choice goes back to Nej before
  // the lists are refreshed.
  flytHeleKlassenButtons_->button(0)->setChecked(true);
  refreshLists();
}

void FormAdministrator::BitBtnOmdoebClick() {
  const QString cls =
      ComboBoxOmdoeb->currentIndex() >= 0 ? ComboBoxOmdoeb->currentText() : QString();
  // The chosen class and selected pupil are passed as they are, empty when not chosen; the lists
  // are refreshed whatever the result.
  renamePupil(changeContext(), cls, selectedName(ListBoxNavneOmdoeb));
  refreshLists();
}

void FormAdministrator::BitBtnOmdoebHeleKlassenClick() {
  QString renamed;
  const QString cls =
      ComboBoxOmdoeb->currentIndex() >= 0 ? ComboBoxOmdoeb->currentText() : QString();
  // On success the renamed class is selected under its upper-cased name, the form in which
  // classNames gives names. Otherwise the lists are refreshed only when a class was chosen. The
  // focus returns to the button either way.
  if (renameClass(changeContext(), cls, &renamed) == ChangeResult::Done) {
    selectClass(renamed.toUpper());
  } else if (!cls.isEmpty()) {
    refreshLists();
  }
  BitBtnOmdoebHeleKlassen->setFocus();
}

}  // namespace fd::admin
