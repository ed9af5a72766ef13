// The correction drills through the real main window, with the installed exercise texts: a drill
// key on the drill tab puts the drill's lines from "Korrekt.Txt" in front of the pupil, the engine
// judges the keys against those same lines, the drill result dialog stores the result under
// record 80 + drill key, and every way out of a drill leads back to the drill tab.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>

#include "common/fs/FileIo.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/text/TextLines.h"
#include "tests/support/ModalDialogs.h"
#include "tutor/exercises/Catalogue.h"
#include "tutor/keyboard/DrillTab.h"
#include "tutor/keyboard/DrillTabRules.h"
#include "tutor/keyboard/KeyboardGuide.h"
#include "tutor/mainwindow/ExercisePage.h"
#include "tutor/mainwindow/PanelBar.h"
#include "tutor/mainwindow/TForm1.h"
#include "tutor/mainwindow/TypingField.h"
#include "tutor/results/TFormEvaluerKor.h"

namespace fd {
namespace {

QStringList installedLines(const char* name) {
  const std::optional<QByteArray> bytes =
      readWholeFile(QStringLiteral(FINGERDANS_SOURCE_DIR "/data/") + QString::fromLatin1(name));
  return bytes ? decodeLines(splitLines(*bytes)) : QStringList();
}

class DrillWindowTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString folder = dir.path() + u'/';
  ScriptedPrompter prompter;
  QStringList drills = installedLines("Korrekt.Txt");
  std::unique_ptr<TForm1> window;

  void SetUp() override {
    for (const char* name : {"OevelseA.Txt", "OevelseB.Txt", "Korrekt.Txt"}) {
      ASSERT_TRUE(QFile::copy(QStringLiteral(FINGERDANS_SOURCE_DIR "/data/") + QLatin1String(name),
                              folder + QLatin1String(name)))
          << name;
    }
    ASSERT_EQ(drills.size(), 204);
    openWindow();
  }

  // A fresh main window, as just after a sign-in.
  void openWindow() {
    window = std::make_unique<TForm1>(folder, QStringLiteral("TASTO.INI"), prompter);
    window->loadExerciseTexts();
    window->showPages();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  // Line `number` (from 1) of the installed "Korrekt.Txt".
  QString drillLine(int number) const { return drills.at(number - 1); }

  // The drill tab, active as after a click on it; a result dialog may just have closed.
  void toDrillTab() {
    window->PgCoOevelse->setCurrentWidget(window->TabSheet3);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->TabSheet3->BitBtnStatistik->hasFocus(); }));
  }

  // Types the line shown, `count` times, each ended with Enter; returns the lines typed, one a
  // line. The last Enter of a drill opens the drill result dialog, which `onResult` must close.
  std::string typeShownLines(int count) {
    QStringList typed;
    for (int i = 0; i < count; ++i) {
      const QString line = window->LbTekst->text();
      typed << line;
      QTest::keyClicks(window->Edit1, line);
      QTest::keyClick(window->Edit1, Qt::Key_Return);
    }
    return typed.join(u'\n').toStdString();
  }

  // Lines `from` .. `to` (1..5) of the drill's five lines in "Korrekt.Txt", one a line.
  std::string expectedDrill(int drillKey, int from = 1, int to = 5) const {
    const int first = catalogue::firstLineOfDrill(drillKey);
    return drills.mid(first - 2 + from, to - from + 1).join(u'\n').toStdString();
  }

  // What the pupil saw while the drill result dialog was open.
  struct Result {
    QString caption;
    QString line;  // the text label behind the dialog
  };

  // Closes the next drill result dialog with `choice`, and the comparison before it if any.
  void onResult(std::function<void(TFormEvaluerKor&)> choice, Result* seen = nullptr) {
    test::onNextModal([this, choice, seen](QWidget* modal) {
      if (seen) {
        *seen = {modal->windowTitle(), window->LbTekst->text()};
      }
      if (modal == window->FormEvaluerKor) {
        choice(*window->FormEvaluerKor);
      } else {
        // The comparison with an earlier result comes first; the result dialog follows it.
        modal->close();
        onResult(choice, seen);
      }
    });
  }

  static void stop(TFormEvaluerKor& dialog) { dialog.BtAfbryd->click(); }
};

// Whatever the pupil did before, "k" on the drill tab runs drill 11 of "Korrekt.Txt" (lines 62 to
// 66) and its result lands in record 91 of the A table.
TEST_F(DrillWindowTest, DrillIsTypedAgainstItsOwnLinesFromEveryStart) {
  const std::vector<std::pair<const char*, std::function<void(TForm1&)>>> starts = {
      {"straight after sign-in", [](TForm1&) {}},
      {"from the A tab", [](TForm1& w) { w.PgCoOevelse->setCurrentWidget(w.TabSheet1); }},
      {"from the B tab", [](TForm1& w) { w.PgCoOevelse->setCurrentWidget(w.TabSheet5); }},
      {"after an A exercise left with Esc",
       [](TForm1& w) {
         w.TabSheet1->BtHentOK->click();
         QTest::keyClick(w.Edit1, Qt::Key_Escape);
       }},
      {"after the typing tab was clicked from the drill tab",
       [](TForm1& w) {
         w.PgCoOevelse->setCurrentWidget(w.TabSheet3);
         w.PgCoOevelse->setCurrentWidget(w.TabSheet2);
       }},
  };
  for (const auto& [name, before] : starts) {
    SCOPED_TRACE(name);
    openWindow();
    before(*window);
    toDrillTab();
    QTest::keyClick(window->TabSheet3->BitBtnStatistik, Qt::Key_K, Qt::NoModifier);
    ASSERT_EQ(window->PgCoOevelse->currentWidget(), window->TabSheet2);
    EXPECT_EQ(window->LbTekst->text().toStdString(), drillLine(62).toStdString());
    EXPECT_EQ(window->StatusBar1->panelText(0), "Korrektionsøvelser");
    EXPECT_EQ(window->StatusBar1->panelText(1), "K");

    Result seen;
    onResult(stop, &seen);
    // Every key of the drill's own lines is right; the first line of the next drill follows.
    EXPECT_EQ(typeShownLines(4), expectedDrill(11, 1, 4));
    EXPECT_EQ(window->engine().errorCount(), 0);
    EXPECT_EQ(typeShownLines(1), expectedDrill(11, 5, 5));
    EXPECT_EQ(seen.caption, "Resultat af korrektionsøvelser");
    EXPECT_EQ(seen.line.toStdString(), drillLine(68).toStdString());
    const ResultRecord& record = window->tables().resultsA[91];
    EXPECT_TRUE(record.hasResult());
    EXPECT_EQ(record.number, 91);
    EXPECT_EQ(record.errorPercent, 0.0);
    EXPECT_EQ(window->PgCoOevelse->currentWidget(), window->TabSheet3);
  }
}

TEST_F(DrillWindowTest, DigitsOfTheMainKeyboardRunTheNumberDrillWithTheNumericPad) {
  toDrillTab();
  QTest::keyClick(window->TabSheet3->BitBtnStatistik, Qt::Key_7, Qt::NoModifier);
  EXPECT_EQ(window->LbTekst->text().toStdString(), drillLine(200).toStdString());
  EXPECT_EQ(window->StatusBar1->panelText(1), "Tal");
  EXPECT_TRUE(window->Keyboard->numericPadMode());
  EXPECT_TRUE(window->Keyboard->PanelNumerisk->isVisible());
  EXPECT_FALSE(window->Keyboard->PanelTastatur->isVisible());

  onResult(stop);
  EXPECT_EQ(typeShownLines(5), expectedDrill(catalogue::kNumberDrill));
  EXPECT_TRUE(window->tables().resultsA[114].hasResult());
  EXPECT_EQ(window->tables().resultsA[114].errorPercent, 0.0);
  EXPECT_EQ(window->PgCoOevelse->currentWidget(), window->TabSheet3);
  EXPECT_FALSE(window->Keyboard->numericPadMode());
}

// Each of the 34 drill keys of the picture starts its own drill; typed as shown it has no error
// and is stored in its own record, and no ordinary exercise gets a result.
TEST_F(DrillWindowTest, EveryDrillKeyOfThePictureIsTypedEvaluatedAndStored) {
  std::map<int, ColouredKeyButton*> keys;
  for (const KeyDef& key : window->TabSheet3->Panel1->keys()) {
    if (const std::optional<int> drill = DrillTabRules::drillKeyOfButton(key.drillName)) {
      keys.emplace(*drill, window->TabSheet3->Panel1->button(key.name));
    }
  }
  ASSERT_EQ(keys.size(), std::size_t(catalogue::kDrillKeys));
  for (const auto& [drillKey, button] : keys) {
    SCOPED_TRACE(drillKey);
    toDrillTab();
    button->click();
    EXPECT_EQ(window->StatusBar1->panelText(1), catalogue::drillShortName(drillKey));
    Result seen;
    onResult(stop, &seen);
    EXPECT_EQ(typeShownLines(5), expectedDrill(drillKey));
    EXPECT_EQ(seen.caption, "Resultat af korrektionsøvelser");
    const ResultRecord& record = window->tables().resultsA[80 + drillKey];
    EXPECT_TRUE(record.hasResult());
    EXPECT_EQ(record.errorPercent, 0.0);
  }
  for (int id = 1; id <= 80; ++id) {
    EXPECT_FALSE(window->tables().resultsA[id].hasResult()) << id;
  }
}

// Esc while typing a drill, "&Afbryd", Esc in the dialog and its close box all lead back to the
// drill tab, ready for the next drill key; "&Samme" keeps the typing tab at the drill's first line.
TEST_F(DrillWindowTest, LeavingADrillReturnsToTheDrillTab) {
  toDrillTab();
  QTest::keyClick(window->TabSheet3->BitBtnStatistik, Qt::Key_K, Qt::NoModifier);
  QTest::keyClicks(window->Edit1, drillLine(62).left(3));
  QTest::keyClick(window->Edit1, Qt::Key_Escape);
  EXPECT_EQ(window->PgCoOevelse->currentWidget(), window->TabSheet3);
  EXPECT_TRUE(window->TabSheet3->BitBtnStatistik->hasFocus());

  const std::vector<std::pair<const char*, std::function<void(TFormEvaluerKor&)>>> ways = {
      {"&Afbryd", stop},
      {"Esc", [](TFormEvaluerKor& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
      {"close box", [](TFormEvaluerKor& d) { d.close(); }},
  };
  for (const auto& [name, way] : ways) {
    SCOPED_TRACE(name);
    QTest::keyClick(window->TabSheet3->BitBtnStatistik, Qt::Key_E, Qt::NoModifier);
    onResult(way);
    EXPECT_EQ(typeShownLines(5), expectedDrill(5));
    EXPECT_EQ(window->PgCoOevelse->currentWidget(), window->TabSheet3);
    EXPECT_EQ(window->focusWidget(), window->TabSheet3->BitBtnStatistik);
  }
  EXPECT_TRUE(window->tables().resultsA[85].hasResult());

  QTest::keyClick(window->TabSheet3->BitBtnStatistik, Qt::Key_K, Qt::NoModifier);
  onResult([](TFormEvaluerKor& d) { d.BtSamme->click(); });
  typeShownLines(5);
  EXPECT_EQ(window->PgCoOevelse->currentWidget(), window->TabSheet2);
  EXPECT_EQ(window->LbTekst->text().toStdString(), drillLine(62).toStdString());
  onResult(stop);
  EXPECT_EQ(typeShownLines(5), expectedDrill(11));
  EXPECT_EQ(window->PgCoOevelse->currentWidget(), window->TabSheet3);
}

}  // namespace
}  // namespace fd
