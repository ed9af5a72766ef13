// F1 in the statistics windows and in the top-20 window, opened from the main window as the pupil
// opens them: the help shows the page on the statistics (on the top-20 list for its window), not
// the page of the main window behind them.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "common/widgets/HelpWindow.h"
#include "tests/support/FakePrintService.h"
#include "tests/support/ModalDialogs.h"
#include "tests/tutor/mainwindow/ProgramFolderTest.h"
#include "tutor/keyboard/DrillTab.h"
#include "tutor/mainwindow/TForm1.h"
#include "tutor/results/TFormTop20.h"
#include "tutor/stats/TFormFejlOversigt.h"
#include "tutor/stats/TFormFejlTyperSum.h"
#include "tutor/stats/TFormGennemsnit.h"
#include "tutor/stats/TFormGraf.h"
#include "tutor/stats/TStatKorrektion.h"
#include "tutor/users/TFormNavn.h"

namespace fd {
namespace {

using namespace Qt::StringLiterals;

constexpr int kStatisticsTopic = 300;
constexpr int kTop20Topic = 310;
const QString kHelpPages = QStringLiteral(FINGERDANS_SOURCE_DIR "/data/help/tasto/");

class StatisticsHelpTest : public test::ProgramFolderTest {
 protected:
  test::FakePrintService printing;
  std::unique_ptr<TForm1> window;
  // What F1 opened, window by window.
  QStringList asked;
  QMap<QString, int> topics;
  QMap<QString, QString> pages;

  void SetUp() override {
    test::ProgramFolderTest::SetUp();
    window = std::make_unique<TForm1>(folder, u"TASTO.INI"_s, prompter);
    window->setPrintService(printing);
    window->loadExerciseTexts();
  }

  void signIn() {
    PupilTables tables;
    tables.keyTally[5] = {40, 3};
    const SignedInPupil pupil{
        .name = u"Anna Bo"_s,
        .className = u"7A"_s,
        .statisticsFolder = folder,
        .top20Folder = folder,
        .files = PupilFiles(folder, u"Anna Bo"_s, u"7A"_s),
        .tables = tables,
        .settings = std::nullopt,
        .password = u"hemmelig"_s,
        .screenAnswer = {},
    };
    Q_EMIT window->FormNavn->signedIn(pupil);
    prompter.prompts.clear();
  }

  // Presses F1 on `control` of `name`'s window and notes the topic and page; the help is closed
  // again so the window takes input.
  void f1(const QString& name, QWidget* control) {
    QTest::keyClick(control, Qt::Key_F1);
    asked << name;
    topics[name] = window->helpTopicShown();
    auto* help = window->findChild<HelpWindow*>();
    pages[name] = help && help->isVisible() ? help->currentPage() : QString();
    if (help) {
      help->close();
    }
  }
};

TEST_F(StatisticsHelpTest, F1InTheStatisticsWindowsOpensTheirPages) {
  // The top-20 list, before anyone has signed in (so nothing is saved first).
  test::onNextModal([&](QWidget* modal) {
    if (auto* top20 = qobject_cast<TFormTop20*>(modal)) {
      f1(u"top-20"_s, top20->BtOK);
      top20->BtOK->click();
    }
  });
  window->zIconColBtnTop20->click();

  signIn();
  // The totals, and from them the details of "e", its graph and the percentages.
  test::onNextModal([&](QWidget* modal) {
    auto* totals = qobject_cast<TFormFejlTyperSum*>(modal);
    if (!totals) {
      return;
    }
    f1(u"error types"_s, totals->BitBtnOK);
    test::onNextModal([&](QWidget* details) {
      f1(u"key details"_s, details);
      test::onNextModal([&](QWidget* graph) {
        f1(u"graph"_s, graph);
        graph->close();
      });
      details->findChild<QWidget*>(u"LbVisGraf"_s)->setFocus();
      QTest::keyClick(details->findChild<QWidget*>(u"LbVisGraf"_s), Qt::Key_Return);
      details->close();
    });
    QTest::keyClick(totals->BitBtnOK, 'e');
    test::onNextModal([&](QWidget* percentages) {
      f1(u"percentages"_s, percentages->findChild<QPushButton*>(u"BitBtnOK"_s));
      percentages->close();
    });
    totals->BitBtnFejlProcent->click();
    totals->BitBtnOK->click();
  });
  window->zIconColBtn1->click();

  test::onNextModal([&](QWidget* modal) {
    if (auto* averages = qobject_cast<TFormGennemsnit*>(modal)) {
      f1(u"averages"_s, averages->BtGlad);
      averages->BtGlad->click();
    }
  });
  window->findChild<QAction*>(u"Gennemsnit1"_s)->trigger();

  window->PgCoOevelse->setCurrentWidget(window->TabSheet3);
  window->TabSheet3->BitBtnStatistik->click();
  auto* drills = window->findChild<TStatKorrektion*>();
  ASSERT_NE(drills, nullptr);
  f1(u"drill statistics"_s, drills->BitBtnAfbryd);
  drills->BitBtnAfbryd->click();

  // The overview of the exercise just written, which a result dialog opens.
  auto* overview = window->findChild<TFormFejlOversigt*>();
  ASSERT_NE(overview, nullptr);
  test::onNextModal([&](QWidget*) {
    f1(u"error overview"_s, overview->BitBtnOK);
    overview->BitBtnOK->click();
  });
  overview->exec();

  EXPECT_EQ(asked.join(u", "_s).toStdString(),
            "top-20, error types, key details, graph, percentages, averages, drill statistics, "
            "error overview");
  for (const QString& name : asked) {
    const int topic = name == u"top-20" ? kTop20Topic : kStatisticsTopic;
    EXPECT_EQ(topics[name], topic) << name.toStdString();
    EXPECT_EQ(pages[name].toStdString(), HelpWindow::pageName(topic).toStdString())
        << name.toStdString();
  }
  EXPECT_EQ(HelpWindow::pageName(kStatisticsTopic).toStdString(), "statistik.html");
  EXPECT_TRUE(QFileInfo::exists(kHelpPages + HelpWindow::pageName(kTop20Topic)));
}

}  // namespace
}  // namespace fd
