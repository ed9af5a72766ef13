// The game window driven as a pupil would: the class list before the start, the typing box,
// the sound buttons, the hints and the end of a game with its list entry.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "common/prompts/ScriptedPrompter.h"
#include "common/top20/Top20File.h"
#include "common/widgets/DotMatrixLabel.h"
#include "game/GameWidgets.h"
#include "game/GameWindow.h"
#include "game/TFormHelp.h"
#include "game/TFormTop20.h"
#include "support/ModalDialogs.h"
#include "tests/game/GameFolder.h"

namespace fd::game {
namespace {

// Fixture that opens a real GameWindow over a fixture game folder and a scripted prompter, so each
// test drives the window through its widgets without live timers, the real clock or any outside
// program.
class GameWindowTest : public ::testing::Test {
 protected:
  // The sound value is the second start argument: the start tests show "2" turns sound on with the
  // wave kind and "0" starts silent.
  std::unique_ptr<GameWindow> open(const QString& sound = QStringLiteral("2")) {
    // The five start arguments are caption, sound, pupil, class and configuration file. Class 4A
    // makes High/4A/Tumle20.dat the class list that the later tests damage, remove and read back.
    StartData start =
        checkStart({"Fingerdans 4A", sound, "Ole", "4A", "TASTO.INI"}, folder.folder(), prompter);
    GameWindowOptions options;
    // With timers off nothing ticks by itself, so the tests call startTick and clockTick by hand
    // and know exactly how many ticks have passed.
    options.runTimers = false;
    // A fixed time of day makes the clock label predictable, shown below as "09:05:07".
    options.timeOfDay = [] { return QTime(9, 5, 7); };
    // The launcher records the arguments instead of starting a program and returns true as if the
    // start went well; the five-error test checks what was passed.
    options.launcher = [this](const QString&, const QStringList& arguments, const QString&) {
      launches.append(arguments);
      return true;
    };
    auto window = std::make_unique<GameWindow>(start, folder.folder(), prompter, options);
    window->show();
    return window;
  }

  // Types a whole word into the typing box and ends it with one key: Return by default, or Space,
  // which the scoring test shows also ends a word.
  static void type(GameWindow& w, const QString& text, Qt::Key end = Qt::Key_Return) {
    QTest::keyClicks(w.EditTekst, text);
    QTest::keyClick(w.EditTekst, end);
  }

  fixture::GameFolder folder;
  ScriptedPrompter prompter;
  QList<QStringList> launches;
};

// Two start ticks while the list is open neither close it nor begin the game, and help stays off.
// Only the list's OK button begins the game, and later ticks do not bring the list back.
TEST_F(GameWindowTest, GameBeginsOnlyWhenTheListShownAtStartIsClosed) {
  auto w = open();
  EXPECT_EQ(w->windowTitle(), "Fingerdans 4A");
  EXPECT_EQ(w->listWindow()->windowTitle(), "Bogstavregn - Top 20 for klassen 4A");
  EXPECT_EQ(w->LbUr->text(), "09:05:07");
  EXPECT_EQ(w->LbTid->text(), "5:00");
  w->startTick();
  w->startTick();
  ASSERT_TRUE(w->listWindow()->isVisible());
  // The list is not modal, so the game window keeps taking events while it is open.
  EXPECT_FALSE(w->listWindow()->isModal());
  EXPECT_FALSE(w->gameBegun());
  EXPECT_FALSE(w->helpAllowed());

  QTest::mouseClick(w->listWindow()->BtOK, Qt::LeftButton);
  EXPECT_TRUE(w->gameBegun());
  EXPECT_TRUE(w->helpAllowed());
  EXPECT_FALSE(w->listWindow()->isVisible());
  w->startTick();
  EXPECT_FALSE(w->listWindow()->isVisible());

  w->clockTick();
  // A single clock tick after the start takes the time shown from 5:00 to 4:58.
  EXPECT_EQ(w->LbTid->text(), "4:58");
}

// The class list is read when the game opens, not only when a whole game has been played into
// it: one that cannot be opened ends the game before it begins, a damaged one is said at once.
TEST_F(GameWindowTest, ClassListThatCannotTakeTheResultIsSaidAtTheStart) {
  // The class list is written over with bytes that are no valid list, so opening reads it as
  // damaged rather than missing.
  const QString list = folder.path(QStringLiteral("High/4A/Tumle20.dat"));
  folder.put(QStringLiteral("High/4A/Tumle20.dat"), "beskadiget");
  {
    auto w = open();
    EXPECT_EQ(prompter.texts(),
              QStringList{"Klassens liste " + list +
                          " er beskadiget og kan ikke læses.\nDu kan godt spille, men dit "
                          "resultat kan ikke komme på listen."});
    EXPECT_FALSE(w->gameBegun());
  }
  // Clearing the prompts leaves only the missing-file message for the check that follows.
  prompter.prompts.clear();
  folder.remove(QStringLiteral("High/4A/Tumle20.dat"));
  // With the list gone the game does not open at all: opening throws ProgramEnd after one message
  // with the abort caption.
  EXPECT_THROW(open(), ProgramEnd);
  EXPECT_EQ(prompter.texts(), QStringList{"Filen " + list + " mangler"});
  EXPECT_EQ(prompter.captions(), QStringList{" Programmet afbrydes "});
}

TEST_F(GameWindowTest, PictureOpensTheRulesOnlyWhileNoOtherWindowIsOpen) {
  auto w = open();
  // While the start list is still open, clicking the picture must not show the rules.
  w->startTick();
  w->Image1Click();
  EXPECT_FALSE(w->helpWindow()->isVisible());
  QTest::mouseClick(w->listWindow()->BtOK, Qt::LeftButton);

  QString shown;
  // The rules open as a modal window, which would block the test; the handler records which window
  // came up and closes it.
  fd::test::onNextModal([&](QWidget* modal) {
    shown = modal->objectName();
    modal->close();
  });
  w->Image1Click();
  EXPECT_EQ(shown, "TFormHelp");
  EXPECT_TRUE(w->helpAllowed());
}

// The scores fit word length plus one: "huset" gives 5 + 1 = 6, then "bil" adds 3 + 1 = 4 for 10.
// The box is emptied after each word, whichever key ended it.
TEST_F(GameWindowTest, TypingBoxScoresWithEnterAndSpace) {
  auto w = open();
  type(*w, "huset");
  EXPECT_EQ(w->LbPoints->text(), "6");
  EXPECT_EQ(w->EditTekst->text(), "");
  EXPECT_EQ(w->wordSlots[0]->text(), "bil");
  type(*w, "bil", Qt::Key_Space);
  EXPECT_EQ(w->LbPoints->text(), "10");
  EXPECT_EQ(w->EditTekst->text(), "");
}

// Hints are switched off on a start tick, so a second tick is needed after 6 points pass five. It
// clears the typing box's tooltip and the error boxes' tooltips.
TEST_F(GameWindowTest, HintsGoOffOncePointsPassFive) {
  auto w = open();
  w->startTick();
  EXPECT_EQ(w->EditTekst->toolTip(), "Skriv ordene her");
  type(*w, "huset");
  w->startTick();
  EXPECT_FALSE(w->hintsShown());
  EXPECT_EQ(w->EditTekst->toolTip(), "");
  EXPECT_EQ(w->errorBoxes[0]->toolTip(), "");
}

// A silent start shows only the sound-on button, and clicking it swaps the two buttons. The sound
// kind stays the beep that a "0" start sets up, not the wave.
TEST_F(GameWindowTest, SilentStartThenSoundOnKeepsTheBeep) {
  auto w = open(QStringLiteral("0"));
  EXPECT_TRUE(w->BtLyd->isVisible());
  EXPECT_FALSE(w->BtNoLyd->isVisible());
  QTest::mouseClick(w->BtLyd, Qt::LeftButton);
  EXPECT_FALSE(w->BtLyd->isVisible());
  EXPECT_TRUE(w->BtNoLyd->isVisible());
  EXPECT_TRUE(w->game().soundOn());
  EXPECT_EQ(w->game().soundKind(), SoundKind::Beep);
}

// The list's bytes are taken after a scored word, so an unchanged file proves Escape wrote
// nothing.
TEST_F(GameWindowTest, EscapeLeavesWithoutAListEntry) {
  auto w = open();
  type(*w, "huset");
  const QByteArray before = *readWholeFile(folder.path("High/4A/Tumle20.dat"));
  QTest::keyClick(w->EditTekst, Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->endedWith(), 0);
  EXPECT_TRUE(w->game().endedWithEsc());
  // Processing events lets any deferred end of game run before the check that no message was
  // shown.
  QApplication::processEvents();
  EXPECT_TRUE(prompter.prompts.isEmpty());
  EXPECT_EQ(*readWholeFile(folder.path("High/4A/Tumle20.dat")), before);
}

// An empty Rangliste file is put in place so the viewer can be offered; the handover tests show
// that a missing viewer is reported instead.
TEST_F(GameWindowTest, FiveErrorsEnterTheScoreAndOfferTheViewer) {
  folder.put(QStringLiteral("Rangliste"), "");
  auto w = open();
  type(*w, "huset");
  for (int i = 0; i < 5; ++i) {
    type(*w, "x");
  }
  EXPECT_TRUE(w->game().gameOver());
  EXPECT_EQ(w->LbFejlSkilt->text(), "5 Fejl");
  EXPECT_EQ(w->LbFejlSkilt->x(), 330);
  EXPECT_EQ(w->errorBoxes[4]->text(), "hav");
  EXPECT_TRUE(w->errorBoxes[4]->isVisible());
  EXPECT_FALSE(w->wordSlots[0]->isVisible());

  // The top-20 list comes up as a modal at the end. The handler checks that the Internet button is
  // visible with OK moved to x 90, and that the entry has the uppercased name with 6 points. It
  // then clicks Internet before OK.
  bool offered = false;
  fd::test::onNextModal([&](QWidget* modal) {
    auto* list = qobject_cast<TFormTop20*>(modal);
    ASSERT_NE(list, nullptr);
    offered = list->BitBtnInternet->isVisible() && list->BtOK->x() == 90;
    EXPECT_EQ(list->ListBoxTop20->item(1)->text(), " 1.       6  OLE");
    QTest::mouseClick(list->BitBtnInternet, Qt::LeftButton);
    QTest::mouseClick(list->BtOK, Qt::LeftButton);
  });
  // The end runs once the typing that caused it is done.
  QApplication::processEvents();

  // The game ends only after the word that caused it has been handled, so the prompt, the modal
  // and the launch all happen inside processEvents.
  EXPECT_EQ(prompter.texts(),
            QStringList{"                      TILLYKKE\n\r Du har points nok til "
                        "at komme på listen"});
  EXPECT_TRUE(offered);
  // The launch passes the name as the pupil typed it, not uppercased as in the list, with the
  // points, the game name and the caption.
  EXPECT_EQ(launches, (QList<QStringList>{{"Ole", "6", "Bogstavregn", "Fingerdans 4A"}}));
  EXPECT_TRUE(w->LbHastEvaluer->isVisibleTo(w.get()));
  EXPECT_EQ(w->LbHastEvaluer->text(), "Skrivehastighed: 360 anslag pr. minut");
  EXPECT_EQ(w->endedWith(), 0);
  EXPECT_FALSE(w->isVisible());
}

// From 5:00, 299 ticks reach 0:00, that is 300 seconds, which matches the two-second first tick
// seen in the first test. Running out of time shows the time-up sign, not the error sign.
TEST_F(GameWindowTest, TimeUpShowsTidenGaaet) {
  auto w = open();
  type(*w, "x");
  for (int i = 0; i < 299; ++i) {
    w->clockTick();
  }
  EXPECT_EQ(w->LbTid->text(), "0:00");
  EXPECT_TRUE(w->LbTidenGaaet->isVisibleTo(w.get()));
  EXPECT_FALSE(w->LbFejlSkilt->isVisibleTo(w.get()));
  // Closes whatever modal the end of the game shows, so processEvents can return.
  fd::test::onNextModal([](QWidget* modal) { modal->close(); });
  QApplication::processEvents();
  EXPECT_EQ(w->endedWith(), 0);
}

}  // namespace
}  // namespace fd::game
