// The result dialogs and the top-20 window, driven through their named controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "common/fs/FileIo.h"
#include "common/top20/Top20Lines.h"
#include "common/top20/Top20Score.h"
#include "common/widgets/DotMatrixLabel.h"
#include "common/widgets/PeakMeter.h"
#include "support/ModalDialogs.h"
#include "tutor/results/ResultMeters.h"
#include "tutor/results/TFormCheckOmBedre.h"
#include "tutor/results/TFormEvaluerKor.h"
#include "tutor/results/TFormFortsaet.h"
#include "tutor/results/TFormTop20.h"

namespace fd {
namespace {

using namespace Qt::StringLiterals;

FinishedExercise finished(int characters, int errors, int seconds, const QString& mode) {
  FinishedExercise f;
  f.characterCount = characters;
  f.errorCount = errors;
  f.elapsedSeconds = seconds;
  f.modeText = mode;
  return f;
}

// Finds a child by object name and records a test failure when there is none; the caller still
// gets the null pointer.
template <typename T>
T* child(QWidget* parent, const char* name) {
  T* found = parent->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// Both result dialogs are built on the same comparison dialog, so a test can tell by address
// whether the comparison was the modal that opened.
class ResultDialogsTest : public ::testing::Test {
 protected:
  TFormCheckOmBedre comparison;
  TFormFortsaet fortsaet{comparison};
  TFormEvaluerKor evaluerKor{comparison};
  PupilTables tables;
  Thresholds limits;  // HastRod 40, HastGul 60, FejlGul 2.0 %, FejlRod 3.0 %
};

TEST_F(ResultDialogsTest, AFirstFaultlessResultShowsBravoOnTheWideScale) {
  int comparisons = 0;
  // Closes whichever modal opens next with Esc, counting it only when it is the comparison dialog.
  test::onNextModal(
      [&](QWidget* w) {
        comparisons += w == &comparison;
        QTest::keyClick(w, Qt::Key_Escape);
      },
      300);
  fortsaet.prepare(finished(240, 0, 59, u"Skrive"_s), Family::A, ExerciseId::of(0, 3), tables,
                   limits);
  fortsaet.KnUdregn->click();
  // The wait outlasts the handler's time, so a comparison dialog opening late would still have
  // been counted.
  QTest::qWait(400);
  EXPECT_EQ(comparisons, 0) << "no old result, no comparison";

  EXPECT_FALSE(fortsaet.RunDot->isHidden());
  EXPECT_TRUE(fortsaet.RunDot->isMoving());
  EXPECT_EQ(fortsaet.RunDot->text(), u"BRAVO - ingen fejl ....."_s);
  // Speed 240 is above 200, so the meter switches to the 400 scale with labels 400, 200 and 100,
  // and the speed note shows.
  EXPECT_EQ(fortsaet.PkHast->value(), 240);
  EXPECT_EQ(fortsaet.PkHast->maximum(), 400);
  EXPECT_EQ(fortsaet.PkHast->litZone(), PeakMeter::Zone::Green);
  EXPECT_EQ(fortsaet.Lb200->text(), u"400"_s);
  EXPECT_EQ(fortsaet.Lb100->text(), u"200"_s);
  EXPECT_EQ(fortsaet.Lb50->text(), u"100"_s);
  EXPECT_FALSE(fortsaet.LbMindstHast->isHidden());
  EXPECT_EQ(fortsaet.PkFejl->value(), 0);
  EXPECT_TRUE(fortsaet.LbMindstFejl->isHidden());
  EXPECT_EQ(child<QLabel>(&fortsaet, "StatusBar1Panel0")->text(), u"Hastighed: 240 pr. min."_s);
  EXPECT_EQ(child<QLabel>(&fortsaet, "StatusBar1Panel1")->text(), u"Fejl-procent: 0,00"_s);
  // Exercise (0, 3) is stored in record 3 of table A.
  EXPECT_EQ(tables.resultsA[3].speedText, u"240"_s);
}

TEST_F(ResultDialogsTest, AResultWithErrorsHidesBravoAndLightsTheErrorMeter) {
  // 1000 characters with 35 errors give 3.50 %: the error meter shows 35 tenths, red above 3.0 %,
  // with change points 20 and 30 in tenths.
  fortsaet.prepare(finished(1000, 35, 59, u"Skrive"_s), Family::B, ExerciseId::of(1, 1), tables,
                   limits);
  fortsaet.KnUdregn->click();
  EXPECT_TRUE(fortsaet.RunDot->isHidden());
  // Bravo is hidden because of the errors, but its motion is switched on in every case.
  EXPECT_TRUE(fortsaet.RunDot->isMoving()) << "its motion is switched on in every case";
  EXPECT_EQ(fortsaet.PkFejl->value(), 35);
  EXPECT_EQ(fortsaet.PkFejl->litZone(), PeakMeter::Zone::Red);
  EXPECT_EQ(fortsaet.PkFejl->firstChangePoint(), 20);
  EXPECT_EQ(fortsaet.PkFejl->secondChangePoint(), 30);
  // Exercise (1, 1) of family B is stored in record 11 of table B.
  EXPECT_EQ(tables.resultsB[11].errorText, u"3,50"_s);
}

TEST_F(ResultDialogsTest, AnOldResultBringsTheComparisonInTheRightLook) {
  // Speed 240 at 2.5 % is 180 points. 180 characters without errors tie with it, so nothing is
  // stored; 300 beat it and replace it.
  tables.resultsA[3] = {3, u"240"_s, u"2.50"_s, 2.5};  // 180 points
  for (const auto& [characters, improved] : {std::pair{180, false}, std::pair{300, true}}) {
    SCOPED_TRACE(characters);
    QString caption;
    bool gladShown = false;
    bool surShown = false;
    QStringList oldRow;
    test::onNextModal([&](QWidget* w) {
      ASSERT_EQ(w, &comparison);
      caption = w->windowTitle();
      gladShown = !comparison.BtGlad->isHidden();
      surShown = !comparison.BtSur->isHidden();
      // Row 1, columns 1 to 3 of the grid hold the old speed, error text and points. The stored
      // "2.50" shows in the desktop form "2,50".
      for (int c = 1; c < 4; ++c) {
        oldRow << comparison.StringGrid1->item(1, c)->text();
      }
      QTest::keyClick(w, Qt::Key_Escape);
    });
    fortsaet.prepare(finished(characters, 0, 59, u"Skrive"_s), Family::A, ExerciseId::of(0, 3),
                     tables, limits);
    fortsaet.KnUdregn->click();
    EXPECT_EQ(caption,
              improved ? u"Resultatet er forbedret..."_s : u"Resultatet er ikke forbedret..."_s);
    // BtGlad shows only for an improved result and BtSur only otherwise.
    EXPECT_EQ(gladShown, improved);
    EXPECT_EQ(surShown, !improved);
    if (!improved) {
      EXPECT_EQ(oldRow, (QStringList{u"240"_s, u"2,50"_s, u"180"_s}));
    }
    EXPECT_EQ(tables.resultsA[3].speedText, improved ? u"300"_s : u"240"_s);
  }
}

TEST_F(ResultDialogsTest, TheButtonsAndEscGiveThePupilsChoice) {
  struct Case {
    const char* button;  // nullptr: Esc
    ResultChoice choice;
  };
  for (const Case& c : {Case{"BtNaeste", ResultChoice::Next}, Case{"BtSamme", ResultChoice::Same},
                        Case{"BtAfbryd", ResultChoice::Stop}, Case{nullptr, ResultChoice::Stop}}) {
    SCOPED_TRACE(c.button ? c.button : "Esc");
    test::onNextModal([&](QWidget* w) {
      if (c.button) {
        child<QPushButton>(w, c.button)->click();
      } else {
        QTest::keyClick(w, Qt::Key_Escape);
      }
    });
    // Fresh tables mean no old result, so no comparison opens and the next modal is the result
    // dialog itself.
    tables = PupilTables{};
    // Esc gives the same choice as BtAfbryd.
    EXPECT_EQ(fortsaet.run(finished(100, 1, 59, u"Skrive"_s), Family::A, ExerciseId::of(0, 1),
                           tables, limits),
              c.choice);
  }
}

TEST_F(ResultDialogsTest, DetailsAsksForTheErrorOverviewAndStaysOpen) {
  int asked = 0;
  // Each click on BtDetaljer emits detailsRequested once and leaves the dialog open, so Esc is
  // still needed to close it.
  QObject::connect(&fortsaet, &ResultDialog::detailsRequested, [&] { ++asked; });
  bool stillOpen = false;
  test::onNextModal([&](QWidget* w) {
    child<QPushButton>(w, "BtDetaljer")->click();
    stillOpen = w->isVisible();
    QTest::keyClick(w, Qt::Key_Escape);
  });
  fortsaet.run(finished(100, 1, 59, u"Skrive"_s), Family::A, ExerciseId::of(0, 1), tables, limits);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(stillOpen);
}

TEST_F(ResultDialogsTest, TheDrillDialogStoresInRecord80PlusKeyAndOffersSameOrStop) {
  // The drill dialog has neither a "next" button nor a moving text.
  EXPECT_EQ(evaluerKor.findChild<QPushButton*>(u"BtNaeste"_s), nullptr);
  EXPECT_EQ(evaluerKor.findChild<DotMatrixLabel*>(), nullptr);
  EXPECT_EQ(evaluerKor.windowTitle(), u"Resultat af korrektionsøvelser"_s);
  test::onNextModal([](QWidget* w) { child<QPushButton>(w, "BtSamme")->click(); });
  EXPECT_EQ(evaluerKor.run(finished(120, 0, 59, u"Kor"_s), 5, tables, limits), ResultChoice::Same);
  // Drill 5 is stored in record 85 of table A, numbered 85.
  EXPECT_EQ(tables.resultsA[85].speedText, u"120"_s);
  EXPECT_EQ(tables.resultsA[85].number, 85);
  EXPECT_EQ(evaluerKor.PkHast->value(), 120);

  // Now there is an old result: the comparison comes first, then the dialog.
  QStringList closed;
  // The second handler is registered only once the first modal is handled, so it catches the drill
  // dialog that opens after the comparison closes. Esc on the drill dialog gives Stop.
  test::onNextModal([&](QWidget* first) {
    closed << first->objectName();
    QTest::keyClick(first, Qt::Key_Escape);
    test::onNextModal([&](QWidget* second) {
      closed << second->objectName();
      QTest::keyClick(second, Qt::Key_Escape);
    });
  });
  EXPECT_EQ(evaluerKor.run(finished(120, 0, 59, u"Kor"_s), 5, tables, limits), ResultChoice::Stop);
  EXPECT_EQ(closed, (QStringList{u"TFormCheckOmBedre"_s, u"TFormEvaluerKor"_s}));
}

TEST(PeakMeterBars, LitBarsRoundUpAndStopAtTwenty) {
  PeakMeter meter;
  // The meter has 20 bars of 2 units each on a maximum of 40. Lit bars are value / 2 rounded up,
  // capped at 20: 3 gives 2, 39 gives 20, and 55 stays at 20.
  meter.setMaximum(40);
  for (const auto& [value, bars] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 1},
                                    std::pair{3, 2}, std::pair{39, 20}, std::pair{55, 20}}) {
    meter.setValue(value);
    EXPECT_EQ(meter.litBars(), bars) << value;
  }
}

TEST(Top20Lines, PlacesPointsAndNames) {
  // The place is right-aligned in two characters followed by ". ".
  EXPECT_EQ(top20PlaceText(9), u" 9. "_s);
  EXPECT_EQ(top20PlaceText(10), u"10. "_s);
  Top20Record r;
  r.name = u"ANNA"_s;
  r.points = 1234;
  // Points use a full stop as the thousands separator and are right-aligned in seven characters,
  // then two spaces and the name. The caption keeps the class as given.
  EXPECT_EQ(top20Line(9, r), u" 9.   1.234  ANNA"_s);
  r.points = 123456;
  EXPECT_EQ(top20Line(10, r), u"10. 123.456  ANNA"_s);
  EXPECT_EQ(top20WindowCaption(u"7a"_s), u"Øvelser - Top20 for klasse 7a"_s);
}

class Top20WindowTest : public ::testing::Test {
 protected:
  // Writes ten pupils of class 7A, ELEV1 to ELEV10, with 1000 down to 100 points.
  void SetUp() override {
    for (int k = 1; k <= 10; ++k) {
      Top20Record r;
      r.number = k;
      r.name = u"ELEV%1"_s.arg(k);
      r.className = u"7A"_s;
      r.points = 1100 - 100 * k;
      list.entries << r;
    }
    ASSERT_TRUE(writeFileAtomically(path(), encodeTop20List(list)));
  }
  QString path() const { return folder + u"Top20.dat"_s; }

  QTemporaryDir dir;
  // The folder ends in a slash, so `path` can append the file name directly.
  QString folder = dir.path() + u'/';
  Top20List list;
};

TEST_F(Top20WindowTest, SavesBeforeShowingAndListsTheEntries) {
  int saves = 0;
  // The save callback enters ANNA with 5000 points and writes the list again, standing in for the
  // pupil's save.
  TFormTop20 form(folder, u"7a"_s, [&] {
    ++saves;
    // The save enters the pupil: the window must show the list as it is after the save.
    list.entries.prepend(Top20Record{11, u"ANNA"_s, u"7A"_s, {}, 5000});
    ASSERT_TRUE(writeFileAtomically(path(), encodeTop20List(list)));
  });
  EXPECT_EQ(saves, 0) << "creating the window reads the list, nothing more";
  // Construction reads the ten entries plus the heading line, without saving.
  EXPECT_EQ(form.lines().size(), 11);

  test::onNextModal([&](QWidget*) {
    QTest::qWait(50);
    // Space on BtOK closes the modal window so `run` returns.
    QTest::keyClick(form.BtOK, Qt::Key_Space);
  });
  form.run();
  const QStringList shown = form.lines();

  // `run` saves once before showing: the window lists ANNA first and numbers 11 entries below the
  // heading.
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(form.windowTitle(), u"Øvelser - Top20 for klasse 7a"_s);
  ASSERT_EQ(shown.size(), 12);
  EXPECT_EQ(shown[0], u"Nr.  Points  Navn"_s);
  EXPECT_EQ(shown[1], u" 1.   5.000  ANNA"_s);
  EXPECT_EQ(shown[2], u" 2.   1.000  ELEV1"_s);
  EXPECT_EQ(shown[9], u" 9.     300  ELEV8"_s);
  EXPECT_EQ(shown[10], u"10.     200  ELEV9"_s);
  EXPECT_EQ(shown[11], u"11.     100  ELEV10"_s);
  // The list box takes no keyboard focus.
  EXPECT_EQ(form.ListBoxTop20->focusPolicy(), Qt::NoFocus);
}

// The program is made for a 1024 x 768 screen: the window with its title bar fits on it, and a
// full list of long names shows the heading, all 20 lines and the OK button without scrolling.
TEST_F(Top20WindowTest, AFullListFitsTheScreenTheProgramIsMadeFor) {
  constexpr int kScreenHeight = 768;
  constexpr int kTitleBar = 40;  // a title bar and frame of a generous desktop theme
  list.entries.clear();
  for (int k = 1; k <= 20; ++k) {
    // Twenty entries with the longest names, plus the heading, make 21 lines.
    list.entries << Top20Record{k, u"CHRISTIAN WESTERGÅRD"_s, u"7A"_s, {}, 123456 - k};
  }
  ASSERT_TRUE(writeFileAtomically(path(), encodeTop20List(list)));
  TFormTop20 form(folder, u"7A"_s, {});
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTest::qWait(20);  // the list is read again once the window runs

  EXPECT_LE(form.height() + kTitleBar, kScreenHeight) << form.height();
  EXPECT_LE(form.width(), 1024);
  EXPECT_TRUE(form.rect().contains(form.GrBoxTop20->geometry()));
  EXPECT_TRUE(form.rect().contains(form.BtOK->geometry()));
  QListWidget* box = form.ListBoxTop20;
  ASSERT_EQ(box->count(), 21);
  EXPECT_FALSE(box->verticalScrollBar()->isVisible());
  QStyleOptionViewItem option;
  option.initFrom(box);
  option.font = box->font();
  for (int i = 0; i < box->count(); ++i) {
    const QModelIndex line = box->model()->index(i, 0);
    EXPECT_TRUE(box->viewport()->rect().contains(box->visualRect(line))) << "line " << i;
    // The whole line is drawn, the first three (bold) names not shortened with "...".
    EXPECT_LE(box->itemDelegate()->sizeHint(option, line).width(), box->viewport()->width())
        << "line " << i;
  }

  const QString pictures = qEnvironmentVariable("FINGERDANS_SCREENSHOT_DIR");
  // A screenshot is saved only when FINGERDANS_SCREENSHOT_DIR is set.
  if (!pictures.isEmpty()) {
    EXPECT_TRUE(form.grab().save(pictures + u"/top20.png"_s));
  }
  form.close();
}

TEST_F(Top20WindowTest, ASaveThatEndsTheProgramClosesTheWindowFirst) {
  // endProgram(1) in the save throws ProgramEnd out of `run`, and by then the window is hidden.
  TFormTop20 form(folder, u"7A"_s, [] { endProgram(1); });
  EXPECT_THROW(form.run(), ProgramEnd);
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace fd
