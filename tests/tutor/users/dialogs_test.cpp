/*
 * Drives the pupil sign-in dialog, its pupil list, the administrator's password list, the
 * new-password dialog and the storage-folder dialog the way a user would, with keys and clicks.
 * Modal dialogs block in their own event loop, so each test first registers a polling action with
 * whenModal and only then triggers the dialog. School supplies the statistics and top-list folders
 * and the configuration file. ScriptedPrompter records each message's text and caption instead of
 * showing it. The picture test at the end writes images only when an output folder is given in the
 * environment.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "common/config/AdminCode.h"
#include "common/fs/FileIo.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"
#include "support/ModalDialogs.h"
#include "tutor/users/TFormBrugere.h"
#include "tutor/users/TFormKatalog.h"
#include "tutor/users/TFormKonfigGemt.h"
#include "tutor/users/TFormNavn.h"
#include "tutor/users/TFormPassword.h"
#include "tutor/users/TFormSePassword.h"
#include "tutor/users/TPasswordDlg.h"
#include "tutor/users/TPasswordDlg1.h"
#include "tutor/users/TutorSession.h"
#include "users_test_support.h"

namespace fd {
namespace {

using test::School;

// Acts on the next modal dialog of type T (a modal one under it is passed over).
template <typename T>
void whenModal(std::function<void(T*)> action) {
  // Polls every 10 ms for a modal widget of type T. It has to poll, because the call that opens
  // the dialog does not return until the dialog closes. A modal of another type is skipped, and
  // polling goes on.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      // The timer is stopped and scheduled for deletion before the action runs. The action may
      // open a further modal loop, and a timer still running would fire the action again inside
      // it.
      timer->stop();
      timer->deleteLater();
      action(dialog);
    }
  });
  timer->start(10);
}

void typeInto(QWidget* widget, const QString& text) {
  QTest::keyClicks(widget, text);
}

void pressEnter(QWidget* widget) {
  QTest::keyClick(widget, Qt::Key_Return);
}

class SignInDialogTest : public ::testing::Test {
 protected:
  // The flag goes to School. The subclass that passes false is the case where typing a class name
  // is refused.
  explicit SignInDialogTest(bool makeClass = true) : school(makeClass) {}

  School school;
  // Members are built in declaration order, so `school` already has its configuration path when
  // the session reads it.
  TutorSession session{test::programDir(), school.configPath};
  ScriptedPrompter prompter;

  // A pupil needs a class folder under both the statistics and the top-list roots. The list
  // templates go into the top-list folder, and the pupil files are written with default settings
  // carrying the password.
  void addPupil(const QString& className, const QString& name, const QString& password) {
    QDir().mkpath(school.stat + className);
    QDir().mkpath(school.high + className);
    copyListTemplates(test::programDir(), school.high + className);
    ASSERT_TRUE(createPupilFiles(PupilFiles(school.stat + className + u'/', name, className),
                                 formatDefaultSettings(password, QStringLiteral("No"))));
  }

  void showActive(QWidget* w) {
    w->show();
    w->activateWindow();
    // Waiting for activation makes QApplication::focusWidget report this dialog. The key presses
    // below go to whatever has focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
};

// Class, Enter, name, Enter, Enter, password, Enter: the way a pupil (and the session test's
// typing robot) signs in without the mouse.
TEST_F(SignInDialogTest, UsableByKeyboardAlone) {
  addPupil(QStringLiteral("7A"), QStringLiteral("Anna"), QStringLiteral("Hemmelig"));
  addPupil(QStringLiteral("5B"), QStringLiteral("Bo"), QStringLiteral("x"));
  TFormNavn navn(session, &prompter);
  navn.runStartChecks();
  EXPECT_EQ(navn.ComboBoxKlasse->count(), 2);
  QSignalSpy signedIn(&navn, &TFormNavn::signedIn);
  showActive(&navn);

  ASSERT_EQ(QApplication::focusWidget(), navn.ComboBoxKlasse);
  // Lower-case "7a" still selects "7A", so the class box matches regardless of case.
  typeInto(QApplication::focusWidget(), QStringLiteral("7a"));
  EXPECT_EQ(navn.ComboBoxKlasse->currentText(), QStringLiteral("7A"));
  pressEnter(QApplication::focusWidget());
  ASSERT_EQ(QApplication::focusWidget(), navn.EditNavn);
  typeInto(navn.EditNavn, QStringLiteral("Anna"));
  pressEnter(navn.EditNavn);
  ASSERT_EQ(QApplication::focusWidget(), navn.BitBtnOK);
  EXPECT_EQ(signedIn.count(), 0);  // Enter only moved the focus so far

  // Registered before Enter on OK, because that Enter opens the password dialog modally and blocks
  // until it closes.
  whenModal<TPasswordDlg>([](TPasswordDlg* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Indtast korrekt password"));
    typeInto(dialog->Password, QStringLiteral("Hemmelig"));
    pressEnter(dialog->Password);
  });
  pressEnter(navn.BitBtnOK);

  ASSERT_EQ(signedIn.count(), 1);
  EXPECT_TRUE(prompter.prompts.isEmpty());
  EXPECT_FALSE(navn.isVisible());
  ASSERT_TRUE(navn.pupil());
  EXPECT_EQ(navn.pupil()->name, QStringLiteral("Anna"));
  EXPECT_EQ(navn.pupil()->className, QStringLiteral("7A"));
  EXPECT_TRUE(session.signedIn());
}

// Two spaces in a row are refused. The name box is emptied and gets the focus back, and the dialog
// stays open without ending the program.
TEST_F(SignInDialogTest, RefusedEntryKeepsTheDialogAndEmptiesANameWithTooManySpaces) {
  TFormNavn navn(session, &prompter);
  navn.runStartChecks();
  QSignalSpy ending(&navn, &TFormNavn::programEndRequested);
  showActive(&navn);
  navn.ComboBoxKlasse->setEditText(QStringLiteral("7A"));
  navn.EditNavn->setText(QStringLiteral("Anna  Bo"));
  navn.BitBtnOK->click();
  EXPECT_EQ(prompter.texts(),
            QStringList{QStringLiteral("     Brugernavnet indeholder for mange mellemrum     ")});
  EXPECT_TRUE(navn.EditNavn->text().isEmpty());
  EXPECT_TRUE(navn.isVisible());
  EXPECT_EQ(QApplication::focusWidget(), navn.EditNavn);
  EXPECT_EQ(ending.count(), 0);

  // "Luk" ends the program; so does closing the window before anybody signed in.
  navn.BitBtnLuk->click();
  // The close must count as a second end request, so `ending` reaches 2 after both Luk and close.
  navn.close();
  EXPECT_EQ(ending.count(), 2);
}

class SignInDialogWithoutClassCreation : public SignInDialogTest {
 protected:
  SignInDialogWithoutClassCreation() : SignInDialogTest(false) {}
};

// Typing a character is refused with a message and leaves the box empty. The Down arrow picks the
// only listed class, and Enter moves on to the name, so neither adds a second prompt.
TEST_F(SignInDialogWithoutClassCreation, ClassCanOnlyBePickedFromTheList) {
  QDir().mkpath(school.stat + QStringLiteral("7A"));
  TFormNavn navn(session, &prompter);
  navn.runStartChecks();
  showActive(&navn);
  ASSERT_EQ(QApplication::focusWidget(), navn.ComboBoxKlasse);
  typeInto(navn.ComboBoxKlasse, QStringLiteral("9"));
  EXPECT_TRUE(navn.ComboBoxKlasse->currentText().isEmpty());
  EXPECT_EQ(prompter.texts(),
            QStringList{QStringLiteral("Administratoren har bestemt, at du ikke selv kan skrive i "
                                       "dette felt - Vælg med pilen")});
  EXPECT_EQ(navn.ComboBoxKlasse->toolTip(),
            QStringLiteral("Du kan ikke selv skrive klassenavnet - Vælg med pilen"));
  QTest::keyClick(navn.ComboBoxKlasse, Qt::Key_Down);
  EXPECT_EQ(navn.ComboBoxKlasse->currentText(), QStringLiteral("7A"));
  pressEnter(navn.ComboBoxKlasse);
  EXPECT_EQ(QApplication::focusWidget(), navn.EditNavn);
  EXPECT_EQ(prompter.prompts.size(), 1);  // Enter and the arrow are no typing
}

// Searching with no class gives a message. Lower-case "7a" finds class 7A. The sign-in dialog is
// hidden while the list is shown. Space takes the marked row and fills both boxes. List entries
// read "name  ---->  class".
TEST_F(SignInDialogTest, PupilListFillsTheBoxesOrIsLeftWithEsc) {
  addPupil(QStringLiteral("7A"), QStringLiteral("Anna"), QStringLiteral("x"));
  addPupil(QStringLiteral("7A"), QStringLiteral("Bo"), QStringLiteral("x"));
  TFormNavn navn(session, &prompter);
  navn.runStartChecks();
  showActive(&navn);

  navn.BitBtnSoegNavne->click();
  EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Der skal angives en klasse")});
  EXPECT_EQ(prompter.captions(), QStringList{QStringLiteral("Vælg klasse ")});

  navn.ComboBoxKlasse->setEditText(QStringLiteral("7a"));
  navn.BitBtnSoegNavne->click();
  TFormBrugere* list = navn.pupilListDialog();
  ASSERT_TRUE(list);
  EXPECT_FALSE(navn.isVisible());
  EXPECT_TRUE(list->isVisible());
  ASSERT_EQ(list->ListBox1->count(), 2);
  EXPECT_EQ(list->ListBox1->item(0)->text(), QStringLiteral("Anna  ---->  7A"));

  list->ListBox1->setCurrentRow(0);
  QTest::keyClick(list->ListBox1, Qt::Key_Space);
  EXPECT_TRUE(navn.isVisible());
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(navn.EditNavn->text(), QStringLiteral("Anna"));
  EXPECT_EQ(navn.ComboBoxKlasse->currentText(), QStringLiteral("7A"));

  // Nothing marked: the pupil last taken from a list, here the last one filled in.
  navn.BitBtnSoegNavne->click();
  list = navn.pupilListDialog();
  // With no row marked, OK still fills in a name, as the comment above describes.
  list->ListBox1->clearSelection();
  list->BitBtnOK->click();
  EXPECT_EQ(navn.EditNavn->text(), QStringLiteral("Bo"));

  navn.BitBtnSoegNavne->click();
  // Esc in the list returns to sign-in with the name box left empty.
  QTest::keyClick(navn.pupilListDialog()->ListBox1, Qt::Key_Escape);
  EXPECT_TRUE(navn.isVisible());
  EXPECT_TRUE(navn.EditNavn->text().isEmpty());
}

// The nested whenModal is registered inside the first action so that it waits for the list that
// opens only after the administrator code is accepted. The pupil files written directly in the
// statistics root, without a class folder, still show up, as "name class --> password".
TEST_F(SignInDialogTest, QuestionMarkInThePupilListOpensTheAdministratorsPasswordList) {
  // A pupil file of an older version in the root: the password list shows it.
  ASSERT_TRUE(createPupilFiles(PupilFiles(school.stat, QStringLiteral("Ole"), QStringLiteral("6C")),
                               formatDefaultSettings(QStringLiteral("hemmelig"), "No")));
  addPupil(QStringLiteral("7A"), QStringLiteral("Anna"), QStringLiteral("x"));
  TFormNavn navn(session, &prompter);
  navn.runStartChecks();
  showActive(&navn);
  navn.ComboBoxKlasse->setEditText(QStringLiteral("7A"));
  navn.BitBtnSoegNavne->click();

  QStringList shown;
  whenModal<TFormSePassword>([&shown](TFormSePassword* admin) {
    whenModal<TFormPassword>([&shown](TFormPassword* list) {
      for (int i = 0; i < list->ListBox1->count(); ++i) {
        shown << list->ListBox1->item(i)->text();
      }
      QTest::keyClick(list->ListBox1, Qt::Key_Escape);
    });
    typeInto(admin->Password, QStringLiteral("tastebordskunst"));
    pressEnter(admin->Password);
  });
  // Typing "?" in the pupil list opens the administrator dialog.
  QTest::keyClicks(navn.pupilListDialog()->ListBox1, QStringLiteral("?"));
  EXPECT_EQ(shown, QStringList{QStringLiteral("Ole 6C --> hemmelig")});
  EXPECT_FALSE(navn.adminDialog()->isVisible());
}

// The code is checked against the program folder's TastoTools.ini: a wrong code closes the
// dialog without a word, a settings file without a usable code is named in a message.
TEST(AdministratorDialog, WrongCodeIsSilentAndAnUnusableSettingsFileIsNamed) {
  // With no TastoTools.ini the code built into the program is accepted. Row order matters, because
  // the file is written only in the third row and is still there for any row added after it.
  QTemporaryDir program;
  const QString folder = program.path() + u'/';
  const QString settings = folder + QStringLiteral("TastoTools.ini");
  const struct {
    QByteArray settings;  // empty: no file
    const char* code;
    bool listShown;
    bool message;
  } rows[] = {
      {{}, "tastebordskunst", true, false},
      {{}, "forkert", false, false},
      {"[Adgang]\r\nKode=", "tastebordskunst", false, true},
  };
  ScriptedPrompter prompter;
  TFormPassword list;
  TFormSePassword dialog(folder, &list, prompter);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.code);
    prompter.prompts.clear();
    if (!row.settings.isEmpty()) {
      ASSERT_TRUE(writeFileAtomically(settings, row.settings));
    }
    bool listShown = false;
    // Registered before run(), because run() blocks in the dialog's modal loop.
    whenModal<TFormSePassword>([&](TFormSePassword* admin) {
      if (row.listShown) {
        // The list watcher is registered only when the list is expected, because a wrong code
        // shows nothing for it to act on.
        whenModal<TFormPassword>([&listShown](TFormPassword* shown) {
          listShown = true;
          shown->BitBtnLuk->click();
        });
      }
      typeInto(admin->Password, QString::fromLatin1(row.code));
      pressEnter(admin->Password);
    });
    dialog.run();
    EXPECT_EQ(listShown, row.listShown);
    EXPECT_FALSE(dialog.isVisible());
    if (row.message) {
      EXPECT_EQ(prompter.texts(), QStringList{adminSettingsUnusableMessage(folder)});
      EXPECT_EQ(prompter.captions(), QStringList{QStringLiteral(" Fejl ")});
      EXPECT_TRUE(prompter.texts().value(0).contains(QDir::toNativeSeparators(settings)));
    } else {
      EXPECT_TRUE(prompter.prompts.isEmpty());
    }
  }
}

// One dialog is reused for three asks. A matching confirmation returns the password. A mismatch
// shows its message and then throws ProgramEnd. Luk throws ProgramEnd without a message.
TEST(NewPasswordDialog, EnterMovesOnAndAWrongConfirmationEndsTheProgramAfterClosing) {
  ScriptedPrompter prompter;
  TPasswordDlg1 dialog(prompter);
  whenModal<TPasswordDlg1>([](TPasswordDlg1* d) {
    typeInto(d->Password1, QStringLiteral("abc"));
    pressEnter(d->Password1);
    // Enter in the first field moves the focus on; it does not accept the dialog.
    EXPECT_EQ(d->focusWidget(), d->Password2);
    d->close();  // the close box does nothing here
    EXPECT_TRUE(d->isVisible());
    typeInto(d->Password2, QStringLiteral("abc"));
    pressEnter(d->Password2);
  });
  EXPECT_EQ(dialog.ask(QStringLiteral("Anna"), QStringLiteral("7A")), QStringLiteral("abc"));

  whenModal<TPasswordDlg1>([](TPasswordDlg1* d) {
    typeInto(d->Password1, QStringLiteral("abc"));
    typeInto(d->Password2, QStringLiteral("abd"));
    d->BitBtnOK->click();
  });
  EXPECT_THROW(dialog.ask(QStringLiteral("Anna"), QStringLiteral("7A")), ProgramEnd);
  EXPECT_EQ(prompter.captions(), QStringList{QStringLiteral("Password er forkert bekræftet")});
  EXPECT_FALSE(dialog.isVisible());

  whenModal<TPasswordDlg1>([](TPasswordDlg1* d) { d->BitBtnLuk->click(); });
  EXPECT_THROW(dialog.ask(QStringLiteral("Anna"), QStringLiteral("7A")), ProgramEnd);
}

// Members are initialised in declaration order, so `base` reads the temporary folder and `program`
// reads `base`. Reordering them would build the paths from empty strings.
class StorageDialogTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString base = dir.path() + u'/';
  QString program = base + QStringLiteral("prog/");
  ScriptedPrompter prompter;
  void SetUp() override { ASSERT_TRUE(QDir().mkpath(program)); }
};

// The defaults are Stat/ and High/ under the program folder. Saving adds a missing trailing slash,
// turning "Stat" into "Stat/". The session reads the new file only on readPendingConfig, not when
// Gem is clicked.
TEST_F(StorageDialogTest, GemWritesTheFileAndTheSignInReadsItNext) {
  TutorSession session(program);
  TFormKatalog katalog(session, &prompter);
  EXPECT_EQ(katalog.EditGemStatistik->text(), program + QStringLiteral("Stat/"));
  EXPECT_EQ(katalog.EditGemHighscore->text(), program + QStringLiteral("High/"));
  QSignalSpy saved(&katalog, &TFormKatalog::saved);
  katalog.EditGemStatistik->setText(base + QStringLiteral("Stat"));
  katalog.EditGemHighscore->setText(base + QStringLiteral("High"));
  katalog.OpretteNavneNej->setChecked(true);
  katalog.show();

  QString confirmation;
  whenModal<TFormKonfigGemt>([&confirmation](TFormKonfigGemt* d) {
    confirmation = d->windowTitle() + u'|' + d->LbTekst->text();
    d->BitBtnOK->click();
  });
  katalog.BtGem->click();

  EXPECT_EQ(confirmation,
            QStringLiteral("Konfiguration gemt ...|Oplysningerne er gemt i filen TASTO.INI"));
  EXPECT_EQ(saved.count(), 1);
  EXPECT_FALSE(katalog.isVisible());
  EXPECT_TRUE(session.configReadPending());
  session.readPendingConfig();
  EXPECT_EQ(session.statisticsRoot(), base + QStringLiteral("Stat/"));
  EXPECT_FALSE(session.pupilCreationAllowed());
  // Choosing "no" for creating names turns off pupil creation but leaves class creation on.
  EXPECT_TRUE(session.classCreationAllowed());
}

TEST_F(StorageDialogTest, RefusalAndFortrydEndTheProgram) {
  TutorSession session(program);
  TFormKatalog katalog(session, &prompter);
  QSignalSpy ending(&katalog, &TFormKatalog::programEndRequested);
  // Using the program folder itself as the statistics folder is refused. This ends the program and
  // writes nothing into that folder.
  katalog.EditGemStatistik->setText(program);
  katalog.BtGem->click();
  EXPECT_EQ(ending.count(), 1);
  EXPECT_TRUE(QDir(program).isEmpty());

  TFormKatalog again(session, &prompter);
  QSignalSpy endingAgain(&again, &TFormKatalog::programEndRequested);
  // The Fortryd button, BtAfslut, also asks for the program to end.
  again.BtAfslut->click();
  EXPECT_EQ(endingAgain.count(), 1);
}

// Pictures of the dialogs for a person to look at; written only when asked for.
TEST(DialogPictures, WrittenWhenAFolderIsGiven) {
  const QString folder = qEnvironmentVariable("FINGERDANS_SCREENSHOT_DIR");
  // Without the environment variable nothing is written and the test is skipped, not failed.
  if (folder.isEmpty()) {
    GTEST_SKIP() << "set FINGERDANS_SCREENSHOT_DIR to write the pictures";
  }
  School school;
  // Four class folders give the class box in the picture a list to show.
  for (const char* name : {"4A", "5B", "7A", "7B"}) {
    QDir().mkpath(school.stat + QString::fromLatin1(name));
  }
  TutorSession session(test::programDir(), school.configPath);
  ScriptedPrompter prompter;
  TFormNavn navn(session, &prompter);
  navn.runStartChecks();
  navn.ComboBoxKlasse->setEditText(QStringLiteral("7A"));
  navn.EditNavn->setText(QStringLiteral("Anna Sørensen"));
  navn.show();
  EXPECT_TRUE(navn.grab().save(folder + QStringLiteral("/sign-in.png")));

  TFormKatalog katalog(session, &prompter);
  katalog.show();
  EXPECT_TRUE(katalog.grab().save(folder + QStringLiteral("/storage.png")));

  TPasswordDlg1 password(prompter);
  password.Password1->setText(QStringLiteral("abc"));
  password.show();
  EXPECT_TRUE(password.grab().save(folder + QStringLiteral("/new-password.png")));

  TPasswordDlg check;
  check.setWindowTitle(QStringLiteral("Indtast korrekt password"));
  check.show();
  EXPECT_TRUE(check.grab().save(folder + QStringLiteral("/password.png")));

  // The pupil files are created only now, after the sign-in picture, so that the pupil list opened
  // below shows two pupils.
  ASSERT_TRUE(createPupilFiles(
      PupilFiles(school.stat + QStringLiteral("7A/"), QStringLiteral("Anna"), QStringLiteral("7A")),
      formatDefaultSettings(QStringLiteral("x"), "No")));
  ASSERT_TRUE(createPupilFiles(
      PupilFiles(school.stat + QStringLiteral("7A/"), QStringLiteral("Bo"), QStringLiteral("7A")),
      formatDefaultSettings(QStringLiteral("x"), "No")));
  navn.BitBtnSoegNavne->click();
  EXPECT_TRUE(navn.pupilListDialog()->grab().save(folder + QStringLiteral("/pupil-list.png")));
}

}  // namespace
}  // namespace fd
