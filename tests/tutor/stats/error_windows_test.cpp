// The error windows driven through their named controls, as the pupil goes from one to the next.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/widgets/BarDisplay.h"
#include "support/ModalDialogs.h"
#include "tutor/exercises/ErrorTypeFlags.h"
#include "tutor/stats/ErrorStatsWindows.h"
#include "tutor/stats/ErrorStatsWindowsLook.h"
#include "tutor/stats/KeyClassGrid.h"

namespace fd {
namespace {

using namespace Qt::StringLiterals;

// Class numbers of a, e, q and s in the key-class grid.
constexpr int kA = 1, kE = 5, kQ = 17, kS = 19;

// Reads the text of a class's value cell from a grid widget.
QString shown(const KeyClassGrid* grid, int keyClass) {
  const GridCell c = valueCell(keyClass);
  return grid->cell(c.column, c.row);
}

class ErrorWindowsTest : public ::testing::Test {
 protected:
  // a gets 12 errors in 10 keystrokes, so its percentage is 120,00 and its bar is capped at 100;
  // e's 3 in 40 gives 7,50. These values are set after windows is built, yet the windows show
  // them, so they read the tables when shown.
  ErrorWindowsTest() {
    tables.keyTally[kE] = {40, 3};
    tables.keyTally[kA] = {10, 12};
    tables.confusion.at(kA, kS) = 4;
    tables.confusion.at(kE, kQ) = 60;
    tables.confusion.at(kE, 33) = 12;
  }

  PupilTables tables;
  ScriptedPrompter prompter;
  // Declared after tables and prompter, so both are constructed before it.
  ErrorStatsWindows windows{tables, prompter, false, nullptr};
};

TEST_F(ErrorWindowsTest, TheOverviewShowsTheExerciseInItsGrid) {
  ErrorTypeFlags flags;
  flags.recordError(u'e', u'q');
  flags.recordError(u'e', u'w');
  flags.recordError(u'e', u' ');
  flags.recordError(u'k', u'K');
  bool checked = false;
  // showOverview runs modally and returns only after the window closes. The checks therefore run
  // in the handler that onNextModal calls when the window opens.
  test::onNextModal([&](QWidget* modal) {
    EXPECT_EQ(modal, windows.FormFejlOversigt);
    const TFormFejlOversigt* form = windows.FormFejlOversigt;
    EXPECT_EQ(form->windowTitle(), u"Oversigt over fejl i denne øvelse..."_s);
    EXPECT_EQ(form->StringGrid1->cell(1, 0), u"Fejl"_s);
    EXPECT_EQ(shown(form->StringGrid1, kE), u"q w *"_s);
    EXPECT_EQ(shown(form->StringGrid1, 35), u"K"_s);
    EXPECT_FALSE(form->LbSpace->isHidden());
    checked = true;
    // Escape on OK must close the window so that showOverview returns.
    QTest::keyClick(form->BitBtnOK, Qt::Key_Escape);
  });
  windows.showOverview(flags);
  EXPECT_TRUE(checked);
  EXPECT_FALSE(windows.FormFejlOversigt->isVisible());

  // Shown again for a faultless exercise: the old marks are gone.
  test::onNextModal([&](QWidget*) {
    EXPECT_TRUE(windows.FormFejlOversigt->LbSpace->isHidden());
    EXPECT_EQ(shown(windows.FormFejlOversigt->StringGrid1, kE), u""_s);
    windows.FormFejlOversigt->BitBtnOK->click();
  });
  windows.showOverview(ErrorTypeFlags{});
}

TEST_F(ErrorWindowsTest, TypingALetterInTheTotalsOpensItsDetailsAndEscCloses) {
  TFormFejlTyperSum* totals = windows.FormFejlTyperSum;
  TFormFejlDetaljer* details = windows.FormFejlDetaljer;
  bool detailsSeen = false;
  bool totalsSeen = false;
  test::onNextModal([&](QWidget* modal) {
    EXPECT_EQ(modal, totals);
    EXPECT_EQ(shown(totals->StringGrid1, kA), u"12"_s);
    EXPECT_EQ(shown(totals->StringGrid1, kE), u"3"_s);
    EXPECT_EQ(shown(totals->StringGrid1, 36), u"0"_s);

    test::onNextModal([&](QWidget* next) {
      EXPECT_EQ(next, details);
      EXPECT_EQ(details->windowTitle(), u"Detaljer for tasten A"_s);
      EXPECT_EQ(details->LbOverskrift->text(), u"I stedet for tasten A har du tastet....."_s);
      EXPECT_EQ(shown(details->StringGrid1, kA), u"-"_s);
      EXPECT_EQ(shown(details->StringGrid1, kS), u"4"_s);
      EXPECT_EQ(shown(details->StringGrid1, kE), u"0"_s);
      detailsSeen = true;
      QTest::keyClick(details->BitBtnOK, Qt::Key_Escape);
    });
    // A lowercase a typed in the grid opens the details of a, nested inside the totals; its
    // handler is registered just before.
    totals->StringGrid1->setFocus();
    QTest::keyClick(totals->StringGrid1, 'a');
    EXPECT_TRUE(detailsSeen);
    // After the details close, focus is on OK, not on the grid.
    EXPECT_EQ(totals->focusWidget(), totals->BitBtnOK);

    // A capital opens nothing; it is only remembered.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
      ADD_FAILURE() << "a window opened for A";
      details->reject();
    });
    guard.start(300);
    QTest::keyClick(totals->BitBtnOK, 'A');
    // The capital is stored as the details key without opening anything.
    EXPECT_EQ(windows.detailsKey(), u'A');
    EXPECT_FALSE(details->isVisible());

    totalsSeen = true;
    QTest::keyClick(totals->StringGrid1, Qt::Key_Escape);
  });
  windows.showTotals();
  EXPECT_TRUE(totalsSeen);
  EXPECT_FALSE(totals->isVisible());
}

TEST_F(ErrorWindowsTest, EveryRoomOfTheTotalsLeadsOnAndBack) {
  TFormFejlTyperSum* totals = windows.FormFejlTyperSum;
  TFormGraf* graph = windows.FormGraf;
  QStringList seen;
  // Each step registers the handler for the next modal before the click or key that opens it.
  // Every handler closes its window, so control returns here for the next step.
  test::onNextModal([&](QWidget*) {
    // Space label -> details of the space bar -> its graph.
    test::onNextModal([&](QWidget*) {
      seen << windows.FormFejlDetaljer->windowTitle();
      EXPECT_EQ(shown(windows.FormFejlDetaljer->StringGrid1, 1), u"0"_s);
      test::onNextModal([&](QWidget* modal) {
        EXPECT_EQ(modal, graph);
        seen << graph->windowTitle();
        // A graph opened from the details is in the Detalje mode.
        EXPECT_EQ(windows.graphMode(), GraphMode::Detalje);
        graph->BitBtnOK->click();
      });
      QTest::mouseClick(windows.FormFejlDetaljer->LbVisGraf, Qt::LeftButton);
      windows.FormFejlDetaljer->BitBtnOK->click();
    });
    // The space label opens the details of the space bar; its cell for class 1 reads 0 with the
    // fixture's counts.
    QTest::mouseClick(totals->LbSpace, Qt::LeftButton);

    // "e" -> details -> its graph, on the 0..100 scale with the counts of the row of e.
    test::onNextModal([&](QWidget*) {
      seen << windows.FormFejlDetaljer->windowTitle();
      test::onNextModal([&](QWidget*) {
        seen << graph->windowTitle();
        // BarDisplay values are indexed from 0, one below the class number.
        EXPECT_EQ(graph->BarDisplay1->value(kQ - 1), 60);
        EXPECT_EQ(graph->BarDisplay1->value(33 - 1), 12);
        EXPECT_EQ(graph->BarDisplay1->scaleMaximum(), 100);
        EXPECT_EQ(graph->Lb100->text(), u"  100--"_s);
        EXPECT_EQ(graph->LbAntalFejl->text(), u"Antal fejl"_s);
        // The tick labels stand at the heights of their values.
        const int top = graph->BarDisplay1->y() + graph->BarDisplay1->valueY(100);
        const int half = graph->BarDisplay1->y() + graph->BarDisplay1->valueY(50);
        EXPECT_NEAR(graph->Lb100->geometry().center().y(), top, 1);
        EXPECT_NEAR(graph->Lb50->geometry().center().y(), half, 1);
        QTest::keyClick(graph->BitBtnOK, Qt::Key_X);  // any key on OK closes
      });
      QTest::mouseClick(windows.FormFejlDetaljer->LbVisGraf, Qt::LeftButton);
      windows.FormFejlDetaljer->BitBtnOK->click();
    });
    QTest::keyClick(totals->StringGrid1, 'e');

    // "Vis fejlprocent" -> percentages -> their graph.
    test::onNextModal([&](QWidget* modal) {
      EXPECT_EQ(modal, windows.FormFejlProcent);
      seen << modal->windowTitle();
      const KeyClassGrid* grid = windows.FormFejlProcent->StringGrid1;
      EXPECT_EQ(grid->cell(1, 0), u"Fejl-%"_s);
      EXPECT_EQ(shown(grid, kE), u"7,50"_s);
      // 12 errors over 10 keystrokes exceed 100 %. The grid shows the value unclipped, while its
      // bar below is capped at 100. q has no keystrokes, so its cell is blank.
      EXPECT_EQ(shown(grid, kA), u"120,00"_s);
      EXPECT_EQ(shown(grid, kQ), u""_s);
      test::onNextModal([&](QWidget*) {
        seen << graph->windowTitle();
        // 7.5 % rounds to 8 and is drawn as 80.
        EXPECT_EQ(graph->BarDisplay1->value(kE - 1), 80);
        EXPECT_EQ(graph->BarDisplay1->value(kA - 1), 100);
        EXPECT_EQ(graph->Lb25->text(), u"   2,5--"_s);
        graph->BitBtnOK->click();
      });
      QTest::mouseClick(windows.FormFejlProcent->LbVisGraf, Qt::LeftButton);
      windows.FormFejlProcent->BitBtnOK->click();
    });
    totals->BitBtnFejlProcent->click();

    // "Vis graf..." -> the totals as a graph.
    test::onNextModal([&](QWidget*) {
      seen << graph->windowTitle();
      EXPECT_EQ(graph->BarDisplay1->value(kA - 1), 12);
      graph->BitBtnOK->click();
    });
    QTest::mouseClick(totals->LbVisGraf, Qt::LeftButton);
    // Closing the graph puts focus back on the totals' OK.
    EXPECT_EQ(totals->focusWidget(), totals->BitBtnOK);
    totals->BitBtnOK->click();
  });
  windows.showTotals();
  // The windows must be visited in exactly this order, and none of them may raise a prompt.
  EXPECT_EQ(seen, (QStringList{u"Detaljer for mellemrumstasten "_s,
                               u"Antal fejl ved mellemrumstasten"_s, u"Detaljer for tasten E"_s,
                               u"Antal fejl ved tasten E"_s, u"Oversigt over fejlprocenter"_s,
                               u"Fejl-procent for de forskellige taster..."_s,
                               u"Antal fejl ved de enkelte taster..."_s}));
  EXPECT_TRUE(prompter.prompts.isEmpty());
}

// The pupil who works with the keyboard alone: the graph is opened with Enter on its link and
// closed with Enter on its OK. The keyboard is then on an OK button, not on the link, so a letter
// opens its details and Enter does not bring the graph back.
TEST_F(ErrorWindowsTest, AfterTheGraphTheKeyboardIsOnOKAgain) {
  TFormFejlTyperSum* totals = windows.FormFejlTyperSum;
  TFormFejlDetaljer* details = windows.FormFejlDetaljer;
  TFormFejlProcent* percentages = windows.FormFejlProcent;
  TFormGraf* graph = windows.FormGraf;
  int graphs = 0;
  // Registers a handler that counts the graph and closes it with Return on its OK, then presses
  // Return on the focused link to open it.
  const auto graphByKeyboard = [&](QWidget* link) {
    test::onNextModal([&](QWidget* modal) {
      // Adds 1 only when the modal that opened is the graph.
      graphs += modal == graph;
      QTest::keyClick(graph->BitBtnOK, Qt::Key_Return);
    });
    link->setFocus();
    QTest::keyClick(link, Qt::Key_Return);
  };
  // Enter where the window's keyboard focus is, which must be its OK (anywhere else it could
  // open a window nobody closes).
  const auto enterOnOK = [](QDialog* window, QPushButton* ok) {
    if (window->focusWidget() != ok) {
      ADD_FAILURE() << "the focus of " << window->objectName().toStdString() << " is not on OK";
      ok->click();
      return;
    }
    QTest::keyClick(ok, Qt::Key_Return);
  };

  QStringList opened;
  test::onNextModal([&](QWidget*) {
    graphByKeyboard(totals->LbVisGraf);
    EXPECT_EQ(totals->focusWidget(), totals->BitBtnOK);

    test::onNextModal([&](QWidget* modal) {
      opened << modal->windowTitle();
      // Any other window is only recorded here.
      if (modal != details) {
        return;
      }
      graphByKeyboard(details->LbVisGraf);
      // While the details are open over the totals, the totals' focus must still be on their OK.
      EXPECT_EQ(totals->focusWidget(), totals->BitBtnOK);
      enterOnOK(details, details->BitBtnOK);
    });
    // The letter goes to whatever has focus, which must be OK for e to reach the details.
    QTest::keyClick(totals->focusWidget(), 'e');
    EXPECT_FALSE(details->isVisible());

    test::onNextModal([&](QWidget* modal) {
      opened << modal->windowTitle();
      if (modal != percentages) {
        return;
      }
      graphByKeyboard(percentages->LbVisGraf);
      enterOnOK(percentages, percentages->BitBtnOK);
    });
    totals->BitBtnFejlProcent->setFocus();
    // Space presses the focused button, which opens the percentages.
    QTest::keyClick(totals->BitBtnFejlProcent, Qt::Key_Space);
    EXPECT_FALSE(percentages->isVisible());

    // Enter on the totals' OK closes them and ends showTotals.
    enterOnOK(totals, totals->BitBtnOK);
  });
  windows.showTotals();
  EXPECT_FALSE(totals->isVisible());
  EXPECT_EQ(opened.join(u" | "_s).toStdString(),
            "Detaljer for tasten E | Oversigt over fejlprocenter");
  // One graph each, from the totals, the details and the percentages.
  EXPECT_EQ(graphs, 3);
}

TEST_F(ErrorWindowsTest, AKeyWithoutDetailsGivesTheMessageAndNoWindow) {
  // '1' has no details, so it produces one prompt with the message and opens no window.
  windows.showDetails(u'1');
  ASSERT_EQ(prompter.prompts.size(), 1);
  EXPECT_EQ(prompter.prompts[0].text, u"Ingen Detaljer til dette bogstav."_s);
  EXPECT_EQ(prompter.prompts[0].caption, u" Hov "_s);
  EXPECT_FALSE(windows.FormFejlDetaljer->isVisible());
}

TEST(ErrorWindowsFont, TheFallbackFontReachesTheGridsButNotTheGraph) {
  PupilTables tables;
  ScriptedPrompter prompter;
  for (bool fallback : {false, true}) {
    ErrorStatsWindows windows(tables, prompter, fallback, nullptr);
    // The fallback flag switches the family used by grids, labels, group boxes and buttons. The
    // graph's OK keeps the same family in both cases.
    const QString family = fallback ? u"MS Sans Serif"_s : u"Microsoft Sans Serif"_s;
    EXPECT_EQ(windows.FormFejlOversigt->StringGrid1->font().family(), family);
    EXPECT_EQ(windows.FormFejlDetaljer->BitBtnOK->font().family(), family);
    EXPECT_EQ(windows.FormFejlTyperSum->GbStatKorrektion->font().family(), family);
    EXPECT_EQ(windows.FormFejlProcent->LbOverskrift->font().family(), family);
    EXPECT_EQ(windows.FormGraf->BitBtnOK->font().family(), u"Microsoft Sans Serif"_s);
  }
}

}  // namespace
}  // namespace fd
