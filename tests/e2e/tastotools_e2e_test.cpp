// The teacher's first days on a real X server: TastoTools started in the program folder, the
// access code, a new class with its thresholds, a pupil with a password, a changed password, the
// class overview with an exam grade and its PDF, a second class and the pupil moved there; then
// the pupil signs in to the tutor in the new class with the new password.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "common/config/TastoConfig.h"
#include "common/fs/FileIo.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/PupilTables.h"
#include "common/pupil/SettingsFile.h"
#include "tests/e2e/XSession.h"

namespace fd {
namespace {

using TastoTools = XServerTest;

TEST_F(TastoTools, ClassPupilAndPasswordThenTheTutorSignIn) {
  // A program folder of its own, as Setup leaves it: the programs, their data, TASTO.INI and
  // the two storage roots with the empty top-20 lists.
  QTemporaryDir dir;
  const QString program = dir.path() + QStringLiteral("/Tasto/");
  ASSERT_TRUE(QDir().mkpath(program + QStringLiteral("help")));
  const QString failed = copyProgramFolder(program, {"Tasto", "TastoTools"});
  ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();
  const QString statistics = program + QStringLiteral("Stat");
  const QString top20 = program + QStringLiteral("High");
  ASSERT_TRUE(QDir().mkpath(statistics));
  ASSERT_TRUE(QDir().mkpath(top20));
  for (const char* list : {"Bane20-0", "Bane20-1", "Bane20-2", "Bane20-3", "Tumle20", "Top20"}) {
    ASSERT_TRUE(QFile::copy(program + QString::fromLatin1(list) + QStringLiteral(".tom"),
                            top20 + u'/' + QString::fromLatin1(list) + QStringLiteral(".dat")));
  }
  ASSERT_TRUE(writeConfig(program + QStringLiteral("TASTO.INI"), statistics, top20, true, true));

  QProcess tools;
  tools.setProcessEnvironment(x.environment());
  tools.setWorkingDirectory(program);
  tools.start(program + QStringLiteral("TastoTools"), {});
  ASSERT_TRUE(tools.waitForStarted());

  QString w = x.waitForWindow(QStringLiteral("^Angiv administrator password"));
  ASSERT_FALSE(w.isEmpty()) << "no access dialog";
  x.type(w, QStringLiteral("tastebordskunst"));
  x.keys(w, {"Return"});
  w = x.waitForWindow(QStringLiteral("^Administrator Tools  -  Fingerdans$"));
  ASSERT_FALSE(w.isEmpty()) << "no main window";

  // The creation tab, a new class: the question, then the threshold dialog saved as it stands.
  x.keys(w, {"alt+e", "alt+5"});
  x.type(w, QStringLiteral("8a"));
  x.keys(w, {"Return"});
  QString q = x.waitForWindow(QStringLiteral("OK at oprette klasse 8A"));
  ASSERT_FALSE(q.isEmpty()) << "no question before the class is made";
  x.keys(q, {"Return"});
  q = x.waitForWindow(QStringLiteral("^Nye gr"));
  ASSERT_FALSE(q.isEmpty()) << "no threshold dialog after the class";
  x.keys(q, {"alt+g"});
  QThread::msleep(500);

  // A pupil: the name field has the focus after the class.
  x.type(w, QStringLiteral("Anna Bo"));
  x.keys(w, {"Return"});
  q = x.waitForWindow(QStringLiteral("^Indtast password$"));
  ASSERT_FALSE(q.isEmpty()) << "no password dialog for the new pupil";
  x.type(q, QStringLiteral("hemmelig"));
  x.keys(q, {"Return"});
  QThread::msleep(500);

  const PupilFiles files(statistics + QStringLiteral("/8A/"), QStringLiteral("Anna Bo"),
                         QStringLiteral("8A"));
  ASSERT_TRUE(files.pupilExists());
  EXPECT_EQ(readWholeFile(files.path(PupilFile::Settings)),
            formatClassDefaultSettings(QStringLiteral("hemmelig"), {}));
  EXPECT_EQ(QDir(top20 + QStringLiteral("/8A")).entryList(QDir::Files).size(), 6);
  EXPECT_TRUE(readWholeFile(program + QStringLiteral("TastoTools.ini"))
                  .value_or("")
                  .contains("[8A]\r\nHastRod=40\r\nHastGul=60\r\nFejlRod=30\r\nFejlGul=20\r\n"));

  // The passwords tab: a click on the pupil's line (the first of the list), "Skift" and the new
  // password.
  x.keys(w, {"alt+p"});
  x.xdotool({"mousemove", "--window", w, "420", "121", "click", "1"});
  x.keys(w, {"alt+k"});
  q = x.waitForWindow(QStringLiteral("^Skift password$"));
  ASSERT_FALSE(q.isEmpty()) << "no input box for the new password";
  x.type(q, QStringLiteral("ny"));
  x.keys(q, {"Return"});
  QThread::msleep(500);
  EXPECT_EQ(readWholeFile(files.path(PupilFile::Settings)),
            formatClassDefaultSettings(QStringLiteral("ny"), {}));

  // Exam text 1 written without correction, 150 keystrokes with 2 % errors: 120 points at the
  // level Øvet, grade 9. The overview shows it, and its PDF holds it.
  ResultTable exam = ResultTable::empty();
  exam[1] = {1, QStringLiteral("150"), QStringLiteral("2,00"), 2.0};
  ASSERT_TRUE(writeFileAtomically(files.path(PupilFile::Exam), encodeResultTable(exam)));
  x.keys(w, {"alt+v", "alt+a", "Down", "alt+g"});
  q = x.waitForWindow(QStringLiteral("^Gem som PDF$"));
  ASSERT_FALSE(q.isEmpty()) << "no file dialog for the PDF";
  const QString pdf = dir.path() + QStringLiteral("/oversigt.pdf");
  x.type(q, pdf);
  x.keys(q, {"Return"});
  q = x.waitForWindow(QStringLiteral("^Fingerdans$"));
  ASSERT_FALSE(q.isEmpty()) << "no word of the saved PDF";
  x.keys(q, {"Return"});
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(30000));
  const QString overview = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(overview.contains(QStringLiteral("Gennemsnitsresultater for klasse: 8A")))
      << overview.toStdString();
  EXPECT_TRUE(
      overview.contains(QRegularExpression(QStringLiteral("Anna Bo +- +9,00 +- +- +- +- +- +-"))))
      << overview.toStdString();

  // A second class, and Anna Bo moves there on the move tab: from class 8A (the class list
  // holds 8A and 9B), her line, the target 9B, then "Flyt" (clicked: Alt+F is the menu's too).
  x.keys(w, {"alt+e", "alt+5"});
  x.type(w, QStringLiteral("9b"));
  x.keys(w, {"Return"});
  q = x.waitForWindow(QStringLiteral("OK at oprette klasse 9B"));
  ASSERT_FALSE(q.isEmpty()) << "no question before the second class";
  x.keys(q, {"Return"});
  q = x.waitForWindow(QStringLiteral("^Nye gr"));
  ASSERT_FALSE(q.isEmpty());
  x.keys(q, {"alt+g"});
  QThread::msleep(500);
  x.keys(w, {"alt+y", "alt+k", "Up", "Tab", "Home", "alt+i", "Down"});
  x.xdotool({"mousemove", "--window", w, "360", "362", "click", "1"});
  q = x.waitForWindow(QStringLiteral("^OK at flytte"));
  ASSERT_FALSE(q.isEmpty())
      << "no question before the move; windows: "
      << x.xdotool({"search", "--onlyvisible", "--name", ".", "getwindowname", "%@"}).toStdString();
  x.keys(q, {"Return"});
  QThread::msleep(800);
  const PupilFiles moved(statistics + QStringLiteral("/9B/"), QStringLiteral("Anna Bo"),
                         QStringLiteral("9B"));
  ASSERT_TRUE(moved.pupilExists());
  EXPECT_FALSE(files.pupilExists());
  EXPECT_EQ(readWholeFile(moved.path(PupilFile::Settings)),
            formatClassDefaultSettings(QStringLiteral("ny"), {}));
  EXPECT_EQ(readWholeFile(moved.path(PupilFile::Exam)), encodeResultTable(exam));

  // Away from the move tab, whose "&Flyt" shares Alt+F with the menu, and out.
  x.keys(w, {"alt+p", "alt+f", "l"});
  ASSERT_TRUE(tools.waitForFinished(20000)) << "TastoTools did not end";
  EXPECT_EQ(tools.exitCode(), 0);

  // The pupil signs in to the tutor with the new password.
  QProcess tasto;
  tasto.setProcessEnvironment(x.environment());
  tasto.setWorkingDirectory(program);
  tasto.start(program + QStringLiteral("Tasto"), {});
  ASSERT_TRUE(tasto.waitForStarted());
  w = x.waitForWindow(QStringLiteral("^Indtast navn og klasse"));
  ASSERT_FALSE(w.isEmpty())
      << "no sign-in dialog"
      << x.xdotool({"search", "--name", ".", "getwindowname", "%@"}).toStdString()
      << QString::fromUtf8(tasto.readAllStandardError()).toStdString();
  x.type(w, QStringLiteral("9b"));
  x.keys(w, {"Return"});
  x.type(w, QStringLiteral("Anna Bo"));
  x.keys(w, {"Return", "Return"});
  q = x.waitForWindow(QStringLiteral("^Indtast korrekt password"));
  ASSERT_FALSE(q.isEmpty()) << "no password question at sign-in";
  x.type(q, QStringLiteral("ny"));
  x.keys(q, {"Return"});
  QThread::msleep(1000);
  w = x.waitForWindow(QStringLiteral("^Fingerdans$"));
  ASSERT_FALSE(w.isEmpty());
  x.keys(w, {"alt+f", "l"});
  ASSERT_TRUE(tasto.waitForFinished(20000)) << "the tutor did not end";
  EXPECT_EQ(tasto.exitCode(), 0);
  // Signed in: the tutor has had its first-run answer and saved the pupil's settings.
  const QByteArray settings = readWholeFile(moved.path(PupilFile::Settings)).value_or("");
  EXPECT_TRUE(settings.contains("\r\nSetResu=\r\n")) << settings.toStdString();
}

}  // namespace
}  // namespace fd
