// The main window saves a signed-in pupil's results as soon as each exercise is evaluated,
// before its result dialog waits for the pupil, and goes on quietly when the share is away.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/fs/FileIo.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"
#include "common/top20/Top20List.h"
#include "common/top20/Top20Score.h"
#include "common/top20/Top20Templates.h"
#include "tests/support/ModalDialogs.h"
#include "tests/tutor/mainwindow/ProgramFolderTest.h"
#include "tests/tutor/users/users_test_support.h"
#include "tutor/mainwindow/ExercisePage.h"
#include "tutor/mainwindow/TForm1.h"
#include "tutor/mainwindow/TypingField.h"
#include "tutor/users/TFormNavn.h"
#include "tutor/users/TPasswordDlg.h"

namespace fd {
namespace {

using namespace Qt::StringLiterals;

// Adds a school to the program folder: a class folder under the school's stat folder holding
// Anna's pupil files, and a "7A" folder under its high folder holding the Top20.dat list checked
// by listedPoints.
class ExerciseSaveTest : public test::ProgramFolderTest {
 protected:
  test::School school;
  QString classFolder = school.stat + u"7A/"_s;
  PupilFiles anna{classFolder, u"Anna"_s, u"7A"_s};
  QString listPath = school.high + u"7A/Top20.dat"_s;

  // The base SetUp writes the exercise texts first. Both class folders must exist before the list
  // templates are copied into the high one. Anna's files get the password that signIn types.
  void SetUp() override {
    test::ProgramFolderTest::SetUp();
    ASSERT_TRUE(QDir().mkpath(classFolder));
    ASSERT_TRUE(QDir().mkpath(school.high + u"7A"_s));
    copyListTemplates(test::programDir(), school.high + u"7A"_s);
    ASSERT_TRUE(createPupilFiles(anna, formatDefaultSettings(u"Hemmelig"_s, "No")));
  }

  // Signs Anna in through the real sign-in dialog. The OK click opens the password dialog as a
  // modal, so its handler is registered before the click. If the sign-in fails, the prompter's
  // texts are printed to show why.
  void signIn(TForm1& window) {
    window.FormNavn->runStartChecks();
    window.FormNavn->ComboBoxKlasse->setEditText(u"7A"_s);
    window.FormNavn->EditNavn->setText(u"Anna"_s);
    test::onNextModal([](QWidget* modal) {
      auto* dialog = qobject_cast<TPasswordDlg*>(modal);
      ASSERT_NE(dialog, nullptr);
      QTest::keyClicks(dialog->Password, u"Hemmelig"_s);
      QTest::keyClick(dialog->Password, Qt::Key_Return);
    });
    window.FormNavn->BitBtnOKClick();
    ASSERT_TRUE(window.session().signedIn()) << prompter.texts().join(u'\n').toStdString();
  }

  // Types the five lines of the exercise shown; `inDialog` acts on its result dialog.
  void typeExercise(TForm1& window, std::function<void(QWidget*)> inDialog) {
    window.Edit1->setFocus();
    for (int line = 1; line <= 5; ++line) {
      // The handler is registered just before the fifth line, so it is waiting for the result
      // dialog that the fifth Enter opens.
      if (line == 5) {
        test::onNextModal(inDialog);
      }
      QTest::keyClicks(window.Edit1, u"fj dk %1"_s.arg(line));
      QTest::keyClick(window.Edit1, Qt::Key_Return);
    }
  }

  // Reads the A results back from disk rather than from the window's tables, so a result counts
  // only once it has been written. A missing file is passed on as an empty array.
  std::optional<ResultTable> resultsAOnDisk() const {
    return decodeResultTable(readWholeFile(anna.path(PupilFile::ResultsA)).value_or(""));
  }
  // Returns the points of the single entry in the class list, or -1 when the list cannot be read
  // or does not hold exactly one entry. This keeps "nothing listed" apart from a real score.
  qint32 listedPoints() const {
    const std::optional<Top20List> list = decodeTop20List(readWholeFile(listPath).value_or(""));
    return list && list->entries.size() == 1 ? list->entries[0].points : -1;
  }
};

// Three exercises in a row; the share is away while the third is typed and evaluated, and back
// before the program ends.
TEST_F(ExerciseSaveTest, EachResultIsOnTheDiskWhileItsDialogIsOpen) {
  TForm1 window(folder, school.configPath, prompter);
  signIn(window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Fetches the first A exercise. "BtNaeste" in each result dialog moves on to the next one, so
  // the three typings are exercises 1, 2 and 3.
  window.TabSheet1->BtHentOK->click();

  struct Seen {
    bool hasResult = false;
    qint32 points = -1;
    qint32 score = 0;
  };
  // Takes its snapshot while the dialog is still open. It records whether the file on disk holds
  // this exercise, the points in the Top 20 list, and the score computed from the window's
  // in-memory tables for comparison.
  const auto look = [&](int exercise) {
    Seen seen;
    const std::optional<ResultTable> a = resultsAOnDisk();
    seen.hasResult = a && (*a)[exercise].hasResult();
    seen.points = listedPoints();
    seen.score = Top20Score(window.tables().resultsA, window.tables().resultsB);
    return seen;
  };
  const auto next = [](QWidget* dialog) {
    dialog->findChild<QPushButton*>(u"BtNaeste"_s)->click();
  };

  Seen first;
  typeExercise(window, [&](QWidget* dialog) {
    first = look(1);
    next(dialog);
  });
  EXPECT_TRUE(first.hasResult);
  EXPECT_GT(first.score, 0);
  EXPECT_EQ(first.points, first.score);

  Seen second;
  const QString tallyPath = anna.path(PupilFile::KeyTally);
  typeExercise(window, [&](QWidget* dialog) {
    second = look(2);
    // The share goes away: the key tally can be neither found nor written.
    QFile::remove(tallyPath);
    QDir().mkdir(tallyPath);
    next(dialog);
  });
  EXPECT_TRUE(second.hasResult);
  EXPECT_EQ(second.points, second.score);

  Seen third;
  bool dialogShown = false;
  typeExercise(window, [&](QWidget* dialog) {
    dialogShown = true;
    third = look(3);
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  EXPECT_TRUE(dialogShown);
  // No prompt appears although the tally could not be written.
  EXPECT_TRUE(prompter.prompts.isEmpty()) << prompter.texts().join(u'\n').toStdString();
  EXPECT_TRUE(third.hasResult) << "the files that could be written were";
  EXPECT_EQ(third.points, second.points) << "no score is listed whose results are not saved";
  EXPECT_EQ(window.PgCoOevelse->currentWidget(), window.TabSheet1);

  // The tally path becomes a file again before the window closes, so the save on close can write
  // it. The file must then match the in-memory tally, and the list must show the final score.
  QDir(tallyPath).removeRecursively();
  ASSERT_TRUE(writeFileAtomically(tallyPath, encodeKeyTally(KeyTally{})));
  window.close();
  EXPECT_FALSE(window.endRequested());
  EXPECT_TRUE(prompter.prompts.isEmpty()) << prompter.texts().join(u'\n').toStdString();
  EXPECT_EQ(readWholeFile(tallyPath).value(), encodeKeyTally(window.tables().keyTally));
  EXPECT_EQ(listedPoints(), Top20Score(window.tables().resultsA, window.tables().resultsB));
}

}  // namespace
}  // namespace fd
