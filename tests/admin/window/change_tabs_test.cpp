// Deleting, moving and renaming through the main window's tabs, the drops on their buttons, and
// the repair window for pupils outside their class folders.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "admin/window/FormFejlPlaceredeData.h"
#include "common/widgets/MessageBoxPrompter.h"
#include "tests/admin/window/AdminSchool.h"
#include "tests/support/ModalDialogs.h"

namespace fd::admin {
namespace {

using test::choose;
using test::itemsOf;
using test::School;

// Requires exactly one item with this exact text, so a duplicate name fails instead of an
// arbitrary pick. A failed ASSERT here returns only from this helper, so the calling test goes on
// with the selection unchanged.
void select(QListWidget* list, const QString& name) {
  const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << name.toStdString();
  list->setCurrentItem(found.first());
}

// A name dragged from one of the lists and dropped on a button.
void drop(QPushButton* on) {
  // Only the MIME format that Qt item views use for dragged items is set, and its payload stays
  // empty, so nothing but the format marks the data as a dragged list entry.
  QMimeData data;
  data.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray());
  // Sends the drag-enter event and then the drop, the order a real drag delivers them. Both land
  // at point (5,5), inside the button.
  QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(on, &enter);
  QDropEvent event(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(on, &event);
}

// Checks for the pupil's files under the statistics folder of the class. The class is passed both
// as the folder and as the class name that PupilFiles is built with.
bool pupilIn(const School& school, const QString& cls, const QString& name) {
  return PupilFiles(school.classFolder(cls), name, cls).pupilExists();
}

// Checks three things. Showing the delete tab resets its three choice groups to id 0. Deleting
// with no pupil marked gives only a warning. A confirmed drop moves Ole to Backup/6A under the
// program folder and keeps the empty class.
TEST(DeleteTab, APupilGoesToTheBackupAndTheChoicesStartOver) {
  School school;
  const auto w = school.window();
  // Button 1 is checked before the tab changes, so the three checks below prove that showing the
  // tab resets the choice and do not pass just because 0 was never changed.
  w->heleKlasseButtons()->button(1)->setChecked(true);
  w->PageControl1->setCurrentWidget(w->TabSheetSlet);
  EXPECT_EQ(w->heleKlasseButtons()->checkedId(), 0);
  EXPECT_EQ(w->advarselButtons()->checkedId(), 0);
  EXPECT_EQ(w->sikkerhedButtons()->checkedId(), 0);

  // With no class or pupil chosen yet, the only prompt the click should give is the warning, not
  // the confirmation question.
  w->BitBtnSlet->click();
  EXPECT_EQ(school.prompter.texts(),
            QStringList{"Du skal først markere den bruger, som skal slettes"});

  choose(w->ComboBoxSletKlasse, QStringLiteral("6A"));
  select(w->ListBoxNavneSlet, QStringLiteral("Ole"));
  // Queued before the drop, so the confirmation question the delete asks is answered Yes.
  school.prompter.answers.enqueue(PromptButton::Yes);
  // Dropped on "Slet", the name acts as a click.
  drop(w->BitBtnSlet);
  // If Ole is still there, the streamed texts show every prompt the window gave, which tells what
  // stopped the delete.
  EXPECT_FALSE(pupilIn(school, QStringLiteral("6A"), QStringLiteral("Ole")))
      << school.prompter.texts().join(u'|').toStdString();
  // The list is refreshed after the delete, so only Bo is left.
  EXPECT_EQ(itemsOf(w->ListBoxNavneSlet), QStringList{"Bo"});
  // The backup keeps the class as a subfolder under Backup in the program folder: the path ends in
  // Backup/6A/.
  const QString backup = school.start.programFolder + QStringLiteral("Backup/6A/");
  // Only the label's prefix is compared, so the path it shows after the prefix is not pinned down.
  EXPECT_TRUE(w->LbBackupKatalog->text().startsWith(QStringLiteral("Backup-katalog = ")))
      << w->LbBackupKatalog->text().toStdString();
  EXPECT_TRUE(PupilFiles(backup, QStringLiteral("Ole"), QStringLiteral("6A")).pupilExists());
  // The last pupil gone, the class stays.
  EXPECT_TRUE(QFileInfo(school.classFolder(QStringLiteral("6A"))).isDir());
}

// Checks three things. The move target only accepts a choice from its list. A whole-class drop is
// refused and resets the choice. A single confirmed move takes Ole from 6A to 7B and keeps 7B as
// the target.
TEST(MoveTab, APupilMovesAndAWholeClassDropIsRefused) {
  School school;
  const auto w = school.window();
  w->PageControl1->setCurrentWidget(w->TabSheetFlyt);
  choose(w->ComboBoxFlytKlasseFra, QStringLiteral("6A"));
  choose(w->ComboBoxFlytHertil, QStringLiteral("7B"));

  // The move target is chosen, not typed.
  QTest::keyClick(w->ComboBoxFlytHertil, Qt::Key_X);
  // isVisibleTo checks that the label would show with the window, whether or not the window is on
  // screen yet. The key press leaves the combo on 7B and shows this label.
  EXPECT_TRUE(w->LbLavNyKlasse->isVisibleTo(w.get()));
  EXPECT_EQ(w->ComboBoxFlytHertil->currentText(), QStringLiteral("7B"));

  // With "whole class" (id 1) chosen, a drop is expected to give one instruction message, set the
  // choice back to id 0 and move nobody.
  w->flytHeleKlassenButtons()->button(1)->setChecked(true);
  drop(w->BitBtnFlytBruger);
  EXPECT_EQ(school.prompter.texts(),
            QStringList{"Klik <Ja> for at flytte HELE klassen  -  og klik dernæst på knappen "
                        "<Flyt>"});
  EXPECT_EQ(w->flytHeleKlassenButtons()->checkedId(), 0);
  EXPECT_TRUE(pupilIn(school, QStringLiteral("6A"), QStringLiteral("Ole")));

  // The whole-class choice is back at 0 after the refused drop, so this click moves only the
  // selected pupil, after a Yes.
  select(w->ListBoxNavneFlyt, QStringLiteral("Ole"));
  school.prompter.answers.enqueue(PromptButton::Yes);
  w->BitBtnFlytBruger->click();
  EXPECT_FALSE(pupilIn(school, QStringLiteral("6A"), QStringLiteral("Ole")));
  EXPECT_TRUE(pupilIn(school, QStringLiteral("7B"), QStringLiteral("Ole")));
  EXPECT_EQ(w->ComboBoxFlytHertil->currentText(), QStringLiteral("7B"));
}

// A whole-class move into a class that already holds one of the names. Bo moves. Ole stays in 6A
// and is listed as a clash. The whole-class choice is reset afterwards.
TEST(MoveTab, AWholeClassListsTheNamesTheTargetHolds) {
  School school;
  // 7B has an Ole of its own.
  const PupilFiles other(school.classFolder(QStringLiteral("7B")), QStringLiteral("Ole"),
                         QStringLiteral("7B"));
  // Created before the window exists, so the window's first refresh already sees the Ole in 7B.
  ASSERT_TRUE(createPupilFiles(other, formatClassDefaultSettings(QStringLiteral("x"), {})));
  const auto w = school.window();
  w->PageControl1->setCurrentWidget(w->TabSheetFlyt);
  choose(w->ComboBoxFlytKlasseFra, QStringLiteral("6A"));
  choose(w->ComboBoxFlytHertil, QStringLiteral("7B"));
  w->flytHeleKlassenButtons()->button(1)->setChecked(true);
  school.prompter.answers.enqueue(PromptButton::Yes);
  w->BitBtnFlytBruger->click();
  // Bo had no clash, so he moved. Ole clashed, so he stayed behind in 6A.
  EXPECT_TRUE(pupilIn(school, QStringLiteral("7B"), QStringLiteral("Bo")));
  EXPECT_TRUE(pupilIn(school, QStringLiteral("6A"), QStringLiteral("Ole")));
  EXPECT_TRUE(w->GroupBoxEns->isVisibleTo(w.get()));
  // The clash box names both classes as "i 6A og 7B", and the memo holds one clashing name per
  // line: here only Ole.
  EXPECT_EQ(w->LbEns->text(), QStringLiteral("i 6A og 7B"));
  EXPECT_EQ(w->MemoDubletter->toPlainText(), QStringLiteral("Ole"));
  EXPECT_EQ(w->flytHeleKlassenButtons()->checkedId(), 0);
}

// Renames a pupil and then the whole class. Each new name comes from the scripted prompter's input
// queue, so it is queued before the click that asks for it.
TEST(RenameTab, APupilAndThenTheClass) {
  School school;
  const auto w = school.window();
  w->PageControl1->setCurrentWidget(w->TabSheetOmdoeb);
  choose(w->ComboBoxOmdoeb, QStringLiteral("6A"));
  select(w->ListBoxNavneOmdoeb, QStringLiteral("Ole"));
  school.prompter.inputs.enqueue(QStringLiteral("Oline"));
  w->BitBtnOmdoeb->click();
  EXPECT_TRUE(pupilIn(school, QStringLiteral("6A"), QStringLiteral("Oline")));
  EXPECT_FALSE(pupilIn(school, QStringLiteral("6A"), QStringLiteral("Ole")));
  // The refreshed list is sorted: Bo comes before Oline.
  EXPECT_EQ(itemsOf(w->ListBoxNavneOmdoeb), (QStringList{"Bo", "Oline"}));

  // The class rename takes two prompts: an input for the new name, then a question. Both are
  // queued before the click.
  school.prompter.inputs.enqueue(QStringLiteral("6C"));
  school.prompter.answers.enqueue(PromptButton::Yes);
  w->BitBtnOmdoebHeleKlassen->click();
  // The old 6A folder must be gone afterwards (checked below), so the pupil lives only under 6C.
  // The combo and the group title follow the new name.
  EXPECT_TRUE(pupilIn(school, QStringLiteral("6C"), QStringLiteral("Oline")))
      << school.prompter.texts().join(u'|').toStdString();
  EXPECT_EQ(w->ComboBoxOmdoeb->currentText(), QStringLiteral("6C"));
  EXPECT_EQ(w->GroupBoxKlasse->title(), QStringLiteral("Omdøb klassen 6C"));
  EXPECT_FALSE(QFileInfo::exists(school.classFolder(QStringLiteral("6A"))));
}

// A pupil lying directly in the statistics folder is listed by the repair window and moved into a
// new class folder. The move also creates that class's six high-score lists and accepts the
// dialog.
TEST(RepairWindow, MovesThePupilsIntoTheirClassFolders) {
  School school;
  // Ane of 8C lies directly in the statistics folder, and 8C exists nowhere.
  const PupilFiles misplaced(school.start.roots.statisticsFolder, QStringLiteral("Ane"),
                             QStringLiteral("8C"));
  ASSERT_TRUE(createPupilFiles(misplaced, formatClassDefaultSettings(QStringLiteral("x"), {})));
  // Set before the window is built, so the window makes its repair window. The window is made
  // directly, not through School::window, so it is never shown.
  school.start.misplacedPupils = true;
  const auto w =
      std::make_unique<FormAdministrator>(school.start, school.prompter, school.printing);
  FormFejlPlaceredeData* repair = w->repairWindow();
  ASSERT_TRUE(repair);
  // Each entry has the form "name ---> class".
  EXPECT_EQ(itemsOf(repair->ListBoxFlytDisseFejl), QStringList{"Ane ---> 8C"});
  repair->BitBtnFlytKlasser->click();
  EXPECT_TRUE(pupilIn(school, QStringLiteral("8C"), QStringLiteral("Ane")));
  // 8C did not exist before, so the move must have created its high-score lists: six files, as
  // many as School makes for each of its classes.
  EXPECT_EQ(
      QDir(school.start.roots.top20Folder + QStringLiteral("8C")).entryList(QDir::Files).size(), 6);
  // Finishing the move closes the dialog with Accepted.
  EXPECT_EQ(repair->result(), QDialog::Accepted);
  // The exam file stays where it was.
  EXPECT_TRUE(QFileInfo::exists(misplaced.path(PupilFile::Exam)));
}

}  // namespace
}  // namespace fd::admin

namespace fd::admin {
namespace {

// Pictures of the three tabs after their work, the repair window and the question boxes as the
// real program shows them; written only when asked for.
TEST(ChangePictures, WrittenWhenAFolderIsGiven) {
  // Without the environment variable the test is skipped, so normal runs write no files.
  const QString folder = qEnvironmentVariable("FINGERDANS_SCREENSHOT_DIR");
  if (folder.isEmpty()) {
    GTEST_SKIP() << "set FINGERDANS_SCREENSHOT_DIR to write the pictures";
  }
  School school;
  const PupilFiles other(school.classFolder(QStringLiteral("7B")), QStringLiteral("Ole"),
                         QStringLiteral("7B"));
  // A second Ole in 7B makes the whole-class move below show its clash box in the picture. Three
  // misplaced 9C pupils fill the repair window's list.
  createPupilFiles(other, formatClassDefaultSettings(QStringLiteral("x"), {}));
  for (const char* name : {"Ane", "Karl Emil", "Sofie"}) {
    createPupilFiles(PupilFiles(school.start.roots.statisticsFolder, QString::fromUtf8(name),
                                QStringLiteral("9C")),
                     formatClassDefaultSettings(QStringLiteral("x"), {}));
  }
  school.start.misplacedPupils = true;
  const auto w = school.window();
  // Shown and then given a processEvents pass so that layout and painting are done before grab
  // captures the widget.
  w->repairWindow()->show();
  QApplication::processEvents();
  w->repairWindow()->grab().save(folder + QStringLiteral("/FormFejlPlaceredeData.png"));
  w->repairWindow()->hide();

  // Each tab is pictured after its action: Bo deleted, a whole-class move with a clash, then the
  // rename tab on 7B.
  w->PageControl1->setCurrentWidget(w->TabSheetSlet);
  choose(w->ComboBoxSletKlasse, QStringLiteral("6A"));
  select(w->ListBoxNavneSlet, QStringLiteral("Bo"));
  school.prompter.answers.enqueue(PromptButton::Yes);
  w->BitBtnSlet->click();
  QApplication::processEvents();
  w->grab().save(folder + QStringLiteral("/slet.png"));

  w->PageControl1->setCurrentWidget(w->TabSheetFlyt);
  choose(w->ComboBoxFlytKlasseFra, QStringLiteral("6A"));
  choose(w->ComboBoxFlytHertil, QStringLiteral("7B"));
  w->flytHeleKlassenButtons()->button(1)->setChecked(true);
  school.prompter.answers.enqueue(PromptButton::Yes);
  w->BitBtnFlytBruger->click();
  // The typed key shows the label that the move tab displays when text is typed into the target
  // box, so that label is in the picture too.
  QTest::keyClick(w->ComboBoxFlytHertil, Qt::Key_X);
  QApplication::processEvents();
  w->grab().save(folder + QStringLiteral("/flyt.png"));

  w->PageControl1->setCurrentWidget(w->TabSheetOmdoeb);
  choose(w->ComboBoxOmdoeb, QStringLiteral("7B"));
  QApplication::processEvents();
  w->grab().save(folder + QStringLiteral("/omdoeb.png"));

  // The question boxes of these tabs as the real program shows them.
  MessageBoxPrompter real(w.get());
  // Arms a handler for the next modal box. The handler saves the box's picture and then closes it,
  // which ends the box's modal loop so the blocking question() or input() call returns.
  const auto picture = [&](const QString& name) {
    fd::test::onNextModal([folder, name](QWidget* box) {
      box->grab().save(folder + u'/' + name + QStringLiteral(".png"));
      box->close();
    });
  };
  // Each picture is armed right before the call that opens its box, because the handler applies
  // only to the next modal.
  picture(QStringLiteral("spoerg-slet"));
  real.question(QStringLiteral("Er du sikker på, at du vil slette? \n\rNavn: Bo\n\rKlasse: 6A"),
                QStringLiteral("Slet alle data?"), {PromptButton::Yes, PromptButton::No},
                PromptButton::No, PromptIcon::Critical);
  picture(QStringLiteral("spoerg-flyt"));
  real.question(QStringLiteral("Ole findes allerede i klasse: 7B. Giv et nyt navn?"),
                QStringLiteral(" Skal statistikkerne omdøbes - og flyttes? "),
                {PromptButton::Yes, PromptButton::No}, PromptButton::Yes);
  picture(QStringLiteral("spoerg-omdoeb"));
  real.input(QStringLiteral("Giv nyt brugernavn"),
             QStringLiteral("Angiv nyt navn for: Ole\r\nKlasse: 7B"), QString());
}

}  // namespace
}  // namespace fd::admin
