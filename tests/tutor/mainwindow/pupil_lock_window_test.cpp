// The tutor's run holds the pupil's lock: from the OK of the sign-in dialog to the save when the
// main window closes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include "common/pupil/PupilFiles.h"
#include "common/pupil/PupilLock.h"
#include "common/pupil/SettingsFile.h"
#include "common/top20/Top20Templates.h"
#include "tests/support/ModalDialogs.h"
#include "tests/tutor/mainwindow/ProgramFolderTest.h"
#include "tests/tutor/users/users_test_support.h"
#include "tutor/mainwindow/TForm1.h"
#include "tutor/users/TFormNavn.h"
#include "tutor/users/TPasswordDlg.h"

namespace fd {
namespace {

using PupilLockWindowTest = test::ProgramFolderTest;

// Signs Anna in through the real sign-in dialog and password dialog, then checks the lock three
// ways: through the session, through isPupilLocked, and after close through the lock file itself.
TEST_F(PupilLockWindowTest, SigningInTakesTheLockAndTheEndReleasesIt) {
  test::School school;
  QDir().mkpath(school.stat + QStringLiteral("7A"));
  QDir().mkpath(school.high + QStringLiteral("7A"));
  copyListTemplates(test::programDir(), school.high + QStringLiteral("7A"));
  const PupilFiles files(school.stat + QStringLiteral("7A/"), QStringLiteral("Anna"),
                         QStringLiteral("7A"));
  // The pupil's settings are written with "Hemmelig" as the first argument, which is the password
  // the dialog handler types below.
  ASSERT_TRUE(createPupilFiles(files, formatDefaultSettings("Hemmelig", "No")));

  TForm1 window(folder, school.configPath, prompter);
  window.FormNavn->runStartChecks();
  window.FormNavn->ComboBoxKlasse->setEditText(QStringLiteral("7A"));
  window.FormNavn->EditNavn->setText(QStringLiteral("Anna"));
  // The handler has to be registered before BitBtnOKClick, because that click opens the password
  // dialog modally and only returns once it closes; the handler types the password and closes the
  // dialog with Return.
  test::onNextModal([](QWidget* modal) {
    auto* dialog = qobject_cast<TPasswordDlg*>(modal);
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(dialog->Password, QStringLiteral("Hemmelig"));
    QTest::keyClick(dialog->Password, Qt::Key_Return);
  });
  window.FormNavn->BitBtnOKClick();

  // If sign-in fails, the message shows every prompt the sign-in produced, one per line.
  ASSERT_TRUE(window.session().signedIn()) << prompter.texts().join(u'\n').toStdString();
  EXPECT_TRUE(window.session().pupilLockHeld());
  EXPECT_TRUE(isPupilLocked(files.classFolder(), files.name(), files.className()));

  // Closing the window releases the lock without counting as a requested end.
  window.close();
  EXPECT_FALSE(window.endRequested());
  EXPECT_FALSE(isPupilLocked(files.classFolder(), files.name(), files.className()));
  // The lock file must be removed, and not just reported as unlocked.
  EXPECT_FALSE(
      QFileInfo::exists(pupilLockPath(files.classFolder(), files.name(), files.className())));
}

}  // namespace
}  // namespace fd
