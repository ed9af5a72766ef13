// The tutor's start with a configuration it cannot use: it says what is wrong and ends, instead
// of welcoming the school to a first run.
#include <gtest/gtest.h>

#include <QDir>
#include <QMessageBox>

#include "tests/support/ModalDialogs.h"
#include "tests/tutor/mainwindow/ProgramFolderTest.h"
#include "tutor/mainwindow/TForm1.h"

namespace fd {
namespace {

using ConfigStartTest = test::ProgramFolderTest;

// The sign-in dialog says it in its own message box; the welcome of a first run must not come.
TEST_F(ConfigStartTest, FolderNamedLikeTheConfigurationIsReportedNotWelcomed) {
  ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("TASTO.INI")));
  TForm1 window(folder, QStringLiteral("TASTO.INI"), prompter);
  QStringList shown;  // caption and text, or the name of another window
  test::onNextModal([&shown](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      shown << box->windowTitle() << box->text();
    } else {
      shown << modal->metaObject()->className();
    }
    modal->close();
  });
  EXPECT_THROW(window.beginSignIn(), ProgramEnd);
  EXPECT_EQ(shown, (QStringList{QStringLiteral(" Fejl i indstillingerne "),
                                QStringLiteral("Filen %1TASTO.INI kan ikke læses: det er en mappe "
                                               "og ikke en fil.\nBed din lærer om hjælp: "
                                               "programmet Setup kan skrive filen igen.")
                                    .arg(folder)}));
}

}  // namespace
}  // namespace fd
