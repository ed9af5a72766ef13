/*
 * Builds and runs the storage dialog of the first run: two folder rows, each an edit with a "..."
 * chooser, two yes/no switches, and the Gem and Fortryd buttons. The edits start from folders
 * derived from the session's program folder, and a chooser opens a directory picker seeded from
 * its edit. Gem packs the trimmed paths and the two "Ja" states into a StorageChoice and writes it
 * with saveStorageChoice. It then points the session at the written file, shows the confirmation
 * modally and emits saved. Fortryd, Esc, closing the window and a ProgramEnd thrown while saving
 * all set finished_, hide the dialog and emit programEndRequested.
 */
#include "tutor/users/TFormKatalog.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "common/widgets/DialogSupport.h"
#include "common/widgets/MessageBoxPrompter.h"
#include "tutor/users/StorageSave.h"
#include "tutor/users/TFormKonfigGemt.h"
#include "tutor/users/TFormVelkommen.h"
#include "tutor/users/TutorSession.h"

namespace fd {
namespace {

// The edit and the button are handed back through the reference parameters, so the caller's member
// pointers are set as the group is built. The edit gets stretch factor 1, so extra width goes to
// the path and the button stays narrow.
QGroupBox* folderGroup(QWidget* parent, const char* name, const QString& title, QLineEdit*& edit,
                       const char* editName, QPushButton*& chooser, const char* chooserName,
                       const QString& what) {
  auto* group = new QGroupBox(title, parent);
  group->setObjectName(QString::fromLatin1(name));
  edit = new QLineEdit(group);
  edit->setObjectName(QString::fromLatin1(editName));
  edit->setMinimumWidth(420);
  setHint(edit,
          QStringLiteral("Mappen til %1 - vælg den med knappen, eller skriv stien (også en "
                         "netværkssti)")
              .arg(what),
          QStringLiteral("Mappe til %1").arg(what));
  chooser = new QPushButton(QStringLiteral("..."), group);
  chooser->setObjectName(QString::fromLatin1(chooserName));
  setHint(chooser, QStringLiteral("Vælg mappen til %1").arg(what),
          QStringLiteral("Vælg mappe til %1").arg(what));
  auto* row = new QHBoxLayout(group);
  row->addWidget(edit, 1);
  row->addWidget(chooser);
  return group;
}

// Each radio button's object name is the group's name plus "Ja" or "Nej", for example
// "RadioGroupOpretteNavneJa". Both buttons share the group as parent, so Qt's auto-exclusive radio
// buttons keep exactly one checked. "Ja" is checked first, so a switch left alone means yes.
QGroupBox* yesNoGroup(QWidget* parent, const char* name, const QString& title, QRadioButton*& yes,
                      QRadioButton*& no) {
  auto* group = new QGroupBox(title, parent);
  group->setObjectName(QString::fromLatin1(name));
  yes = new QRadioButton(QStringLiteral("Ja"), group);
  yes->setObjectName(QString::fromLatin1(name) + QStringLiteral("Ja"));
  no = new QRadioButton(QStringLiteral("Nej"), group);
  no->setObjectName(QString::fromLatin1(name) + QStringLiteral("Nej"));
  yes->setChecked(true);
  auto* row = new QHBoxLayout(group);
  row->addWidget(yes);
  row->addWidget(no);
  row->addStretch();
  return group;
}

// Word wrap lets the long explanatory sentences break inside the dialog's width instead of
// widening it.
QLabel* note(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

}  // namespace

TFormKatalog::TFormKatalog(TutorSession& session, Prompter* prompter, QWidget* parent)
    : QDialog(parent), session_(session), prompter_(prompter) {
  // With no prompter given, ownPrompter_ owns a message-box prompter and prompter_ points into it,
  // so the two live and die together with the dialog.
  if (!prompter_) {
    ownPrompter_ = std::make_unique<MessageBoxPrompter>(this);
    prompter_ = ownPrompter_.get();
  }
  setObjectName(QStringLiteral("TFormKatalog"));
  setWindowTitle(QStringLiteral("Hvor skal der gemmes?"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setHelpContext(this, 210);
  useReadableFont(this, 11);

  // The groups must be built before the edits are filled below, because folderGroup is what sets
  // EditGemStatistik and EditGemHighscore.
  GroupBoxStatistik = folderGroup(this, "GroupBoxStatistik", QStringLiteral(" Statistik "),
                                  EditGemStatistik, "EditGemStatistik", DirListBoxStat,
                                  "DirListBoxStat", QStringLiteral("statistikkerne"));
  GroupBoxHighscore = folderGroup(this, "GroupBoxHighscore", QStringLiteral(" Top20-listerne "),
                                  EditGemHighscore, "EditGemHighscore", DirListBoxHighScore,
                                  "DirListBoxHighScore", QStringLiteral("Top20-listerne"));
  EditGemStatistik->setText(
      QDir::toNativeSeparators(defaultStatisticsPath(session_.programFolder())));
  EditGemHighscore->setText(QDir::toNativeSeparators(defaultTop20Path(session_.programFolder())));

  RadioGroupOpretteNavne = yesNoGroup(this, "RadioGroupOpretteNavne",
                                      QStringLiteral("Skal brugerne kunne oprette nye navne?"),
                                      OpretteNavneJa, OpretteNavneNej);
  RadioGroupOpretteKlasser =
      yesNoGroup(this, "RadioGroupOpretteKlasser",
                 QStringLiteral(" Skal brugerne kunne oprette nye klasser? "), OpretteKlasserJa,
                 OpretteKlasserNej);

  BtGem = new QPushButton(QStringLiteral("&Gem"), this);
  BtGem->setObjectName(QStringLiteral("BtGem"));
  BtAfslut = new QPushButton(QStringLiteral("&Fortryd"), this);
  BtAfslut->setObjectName(QStringLiteral("BtAfslut"));
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->addWidget(new QLabel(QStringLiteral("F1 = Hjælp"), StatusBar1));

  auto* menu = new QMenuBar(this);
  QAction* help = menu->addAction(QStringLiteral("Hjælp"));
  // The menu's only action asks for help topic 0 through a signal; the dialog opens no help
  // itself.
  connect(help, &QAction::triggered, this, [this] { Q_EMIT helpRequested(0); });

  auto* switches = new QHBoxLayout;
  switches->addWidget(RadioGroupOpretteNavne);
  switches->addWidget(RadioGroupOpretteKlasser);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BtGem);
  buttons->addWidget(BtAfslut);

  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menu);
  layout->addWidget(GroupBoxStatistik);
  layout->addWidget(GroupBoxHighscore);
  layout->addLayout(switches);
  layout->addWidget(note(
      this, QStringLiteral(
                "Vælges der NEJ til et af disse valg, SKAL oprettelser foretages med programmet "
                "TastoTools")));
  layout->addWidget(
      note(this, QStringLiteral("Valg foretaget i denne dialogboks skrives i filen TASTO.INI.")));
  layout->addWidget(
      note(this, QStringLiteral("Programmet Setup.exe kan lave efterfølgende ændringer")));
  layout->addLayout(buttons);
  layout->addWidget(StatusBar1);

  // Parented to this dialog, so Qt deletes the confirmation together with it; it is made once and
  // reused by every Gem.
  konfigGemt_ = new TFormKonfigGemt(this);

  connect(DirListBoxStat, &QPushButton::clicked, this, [this] {
    chooseFolder(EditGemStatistik, QStringLiteral("Vælg mappen til statistikkerne"));
  });
  connect(DirListBoxHighScore, &QPushButton::clicked, this, [this] {
    chooseFolder(EditGemHighscore, QStringLiteral("Vælg mappen til Top20-listerne"));
  });
  connect(BtGem, &QPushButton::clicked, this, &TFormKatalog::BtGemClick);
  connect(BtAfslut, &QPushButton::clicked, this, &TFormKatalog::BtAfslutClick);
}

TFormKatalog::~TFormKatalog() = default;

// The steps run in order: this dialog is hidden, the welcome dialog runs modally and blocks until
// it closes, the sign-in widget is hidden again, and only then is this dialog shown and raised. A
// null signIn skips only the second hide.
void TFormKatalog::beginFirstRun(TFormVelkommen& welcome, QWidget* signIn) {
  hide();
  welcome.setSignInDialog(signIn);
  welcome.exec();
  if (signIn) {
    signIn->hide();
  }
  show();
  activateWindow();
}

// The picker starts at the edit's path converted back to '/' separators, for example
// "C:\Tasto\Stat" becomes "C:/Tasto/Stat". An empty edit starts it at the program folder instead.
// A cancelled picker returns an empty string, which leaves the edit unchanged.
void TFormKatalog::chooseFolder(QLineEdit* edit, const QString& caption) {
  const QString start =
      edit->text().isEmpty() ? session_.programFolder() : QDir::fromNativeSeparators(edit->text());
  const QString chosen = QFileDialog::getExistingDirectory(this, caption, start);
  if (!chosen.isEmpty()) {
    edit->setText(QDir::toNativeSeparators(chosen));
  }
}

// The write comes first and the session switches to the written file only after it succeeds. If
// either step throws ProgramEnd, the confirmation and saved are skipped and the exit code is
// passed on instead.
void TFormKatalog::BtGemClick() {
  try {
    const StorageChoice choice{EditGemStatistik->text().trimmed(),
                               EditGemHighscore->text().trimmed(), OpretteKlasserJa->isChecked(),
                               OpretteNavneJa->isChecked()};
    const QString written = saveStorageChoice(choice, session_.programFolder(), *prompter_);
    session_.useSavedConfig(written);
    // finished_ is set before hiding, so a later close of this window does not emit
    // programEndRequested on top of saved.
    finished_ = true;
    hide();
    konfigGemt_->exec();
    Q_EMIT saved();
  } catch (const ProgramEnd& ending) {
    finished_ = true;
    hide();
    Q_EMIT programEndRequested(ending.exitCode);
  }
}

void TFormKatalog::BtAfslutClick() {
  finished_ = true;
  hide();
  Q_EMIT programEndRequested(0);
}

// The close is always accepted; only a close that comes before any button has finished the dialog
// counts as Fortryd.
void TFormKatalog::closeEvent(QCloseEvent* event) {
  event->accept();
  if (!finished_) {
    BtAfslutClick();
  }
}

// Esc and any other rejection end the program the same way Fortryd does, rather than just closing
// the dialog.
void TFormKatalog::reject() {
  BtAfslutClick();
}

}  // namespace fd
