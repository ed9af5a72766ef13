// The typing engine: counting, the error-armed rule, line ends, Esc, the German keyboard and the
// one-field mode, driven keystroke by keystroke with a clock set by hand.
#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

#include "tutor/exercises/Catalogue.h"
#include "tutor/exercises/TypingEngine.h"

namespace fd {
namespace {

class FakeClock : public Clock {
 public:
  qint64 nowMs() const override { return now; }
  qint64 now = 1'700'000'000'000;
};

// Logs every call as one short text, e.g. "wrong:x".
class RecordingListener : public EngineListener {
 public:
  void markExpected(QChar key) override { log << "expected:" + QString(key); }
  void markWrong(QChar key) override { log << "wrong:" + QString(key); }
  void restoreKey(QChar key) override { log << "restore:" + QString(key); }
  void showShiftHint(QChar expected) override { log << "shift:" + QString(expected); }
  void restoreShiftKeys() override { log << "restoreShift"; }
  void flashKey(QChar key) override { log << "flash:" + QString(key); }
  void errorSound() override { log << "sound"; }
  void lineShown(const QString& line) override { log << "line:" + line; }
  void exerciseFinished(const FinishedExercise& exercise) override {
    finished.append(exercise);
    log << "finished";
    if (onFinished) {
      onFinished();
    }
  }
  void exerciseAbandoned(Family family) override {
    log << "abandoned:" + QString::number(int(family));
  }

  QStringList log;
  QList<FinishedExercise> finished;
  std::function<void()> onFinished;
};

const QString kEnter = QString(kEnterKey);
const QString kEsc = QString(kEscKey);

class Engine : public ::testing::Test {
 protected:
  Engine() {
    selection.setModeText(QStringLiteral("Skrive"));
    useLines({"fdjk", QStringLiteral(u"Sæt"), "a b", "jf", QStringLiteral(u"ø.")});
    texts.a.setLine(7, QStringLiteral("heading"));
    texts.a.setLine(8, QStringLiteral("next block"));
  }

  // Row 0, series 1 of the A family: lines 2..6.
  void useLines(const QStringList& lines) {
    for (int i = 0; i < lines.size(); ++i) {
      texts.a.setLine(2 + i, lines[i]);
    }
  }
  void start() {
    selection.chooseRow(Family::A, 0);
    engine.enterTypingField();
    listener.log.clear();
  }
  // Types every character; returns the result of the last one.
  KeyResult type(const QString& keys) {
    KeyResult last;
    for (QChar k : keys) {
      last = engine.keyPress(k);
    }
    return last;
  }

  ExerciseTexts texts;
  SelectionState selection{texts};
  FakeClock clock;
  KeyTally tally;
  RecordingListener listener;
  TypingEngine engine{selection, clock, tally, listener};
};

TEST_F(Engine, AWholeExerciseTypedCorrectly) {
  start();
  type("f");
  clock.now += 30'000;
  type("djk" + kEnter + QStringLiteral(u"Sæt") + " a b" + kEnter + "jf" + kEnter);
  clock.now += 31'999;
  type(QStringLiteral(u"ø.") + kEnter);

  ASSERT_EQ(listener.finished.size(), 1);
  const FinishedExercise& done = listener.finished[0];
  EXPECT_EQ(done.characterCount, 5 + 4 + 4 + 3 + 3);
  EXPECT_EQ(done.errorCount, 0);
  EXPECT_EQ(done.elapsedSeconds, 61);  // 61.999 s: the milliseconds are dropped
  EXPECT_TRUE(done.errorTypes.isEmpty());
  EXPECT_TRUE(done.isWritingExercise());
  EXPECT_FALSE(engine.timingOn());
  // The label went past the heading to the first line of the following block.
  EXPECT_EQ(selection.lineNumber(), 8);
  EXPECT_EQ(listener.log.mid(listener.log.size() - 3),
            (QStringList{"line:heading", "line:next block", "finished"}));
  // Every keystroke is tallied by its class.
  EXPECT_EQ(tally[6].keystrokes, 2);                   // f
  EXPECT_EQ(tally[KeyClass::kEnter].keystrokes, 4);    // Enter
  EXPECT_EQ(tally[KeyClass::kSpace].keystrokes, 2);    // the line-end space and "a b"
  EXPECT_EQ(tally[KeyClass::kCapital].keystrokes, 1);  // S

  // The evaluation takes the counts; the next keystroke starts a new clock.
  engine.resetCounters();
  EXPECT_EQ(engine.characterCount(), 0);
  EXPECT_EQ(engine.elapsedSeconds(), 0);
  type("n");
  EXPECT_TRUE(engine.timingOn());
}

TEST_F(Engine, OnlyTheFirstWrongKeyAtAPositionCounts) {
  start();
  // Before the first correct keystroke after program start nothing is counted.
  type("x");
  EXPECT_EQ(engine.errorCount(), 0);
  type("f");
  type("xxx");
  EXPECT_EQ(engine.errorCount(), 1);
  type("d");
  type("x");
  EXPECT_EQ(engine.errorCount(), 2);
  EXPECT_EQ(engine.position(), 3);

  ErrorTypeFlags expected;
  expected.set(4, 24);   // d typed as x
  expected.set(10, 24);  // j typed as x
  EXPECT_EQ(engine.errorTypeFlags(), expected);
}

TEST_F(Engine, MarksOfAWrongKeyInsideTheLine) {
  start();
  KeyResult r = type("fx");
  EXPECT_TRUE(r.swallowed);
  EXPECT_EQ(listener.log, (QStringList{"expected:d", "wrong:x", "sound"}));

  listener.log.clear();
  type("y");
  EXPECT_EQ(listener.log, (QStringList{"restore:x", "expected:d", "wrong:y", "sound"}));

  listener.log.clear();
  r = type("d");
  EXPECT_FALSE(r.swallowed);  // two-field mode: the field takes the correct character
  EXPECT_EQ(listener.log, (QStringList{"restore:d", "restore:y"}));
}

TEST_F(Engine, WrongKeysAtTheLineEnd) {
  start();
  type("fdjk");
  KeyResult r = type("x");
  EXPECT_TRUE(r.swallowed);
  EXPECT_EQ(engine.characterCount(), 5);
  EXPECT_EQ(engine.errorCount(), 1);
  EXPECT_TRUE(engine.errorTypeFlags().isSet(KeyClass::kEnter, 24));
  EXPECT_EQ(listener.log, (QStringList{"expected:" + kEnter, "wrong:x", "sound"}));

  listener.log.clear();
  type("y");
  EXPECT_EQ(engine.errorCount(), 1);
  EXPECT_EQ(listener.log, (QStringList{"restore:x", "expected:" + kEnter, "wrong:y", "sound"}));

  // Space finishes the line as Enter does, and the line is counted only once.
  listener.log.clear();
  r = type(" ");
  EXPECT_EQ(listener.log,
            (QStringList{"restore:" + kEnter, "restore:y", QStringLiteral(u"line:Sæt")}));
  EXPECT_EQ(r.fieldText, QString());
  EXPECT_EQ(engine.characterCount(), 5);

  // The line end left the error unarmed: a wrong first key of the next line is not counted.
  type("s");
  EXPECT_EQ(engine.errorCount(), 1);
}

TEST_F(Engine, CaseSlipsPointAtShift) {
  useLines({QStringLiteral(u"aSsæ"), "x", "x", "x", "x"});
  start();
  type("a");
  listener.log.clear();
  type("s");  // a small letter for a capital
  EXPECT_EQ(listener.log, (QStringList{"shift:S", "expected:S", "wrong:s", "sound"}));
  type("S");
  listener.log.clear();
  type("S");  // a capital for a small letter
  EXPECT_EQ(listener.log, (QStringList{"shift:s", "expected:s", "wrong:S", "sound"}));
  EXPECT_EQ(engine.errorCount(), 2);

  listener.log.clear();
  type("s");
  EXPECT_EQ(listener.log, (QStringList{"restore:s", "restore:S", "restoreShift"}));

  // "Æ" for "æ" gets no Shift hint (the case rule covers "A".."Z" only) but counts as a
  // Shift error of its row.
  listener.log.clear();
  type(QStringLiteral(u"Æ"));
  EXPECT_FALSE(listener.log.contains(QStringLiteral(u"shift:æ")));
  ErrorTypeFlags expected;
  expected.set(19, KeyClass::kCapital);
  expected.set(KeyClass::kAe, KeyClass::kCapital);
  expected.set(KeyClass::kCapital, 1);
  EXPECT_EQ(engine.errorTypeFlags(), expected);
  EXPECT_EQ(engine.errorCount(), 3);
}

TEST_F(Engine, CapitalAndOtherErrorCells) {
  useLines({"aSb1", "x", "x", "x", "x"});
  start();
  type("as");  // "s" for "S": shift hint, [19][35]
  EXPECT_TRUE(listener.log.contains("shift:S"));
  type("Sb");
  type("!");  // a character without a key of its own for "1": only [36][1]
  ErrorTypeFlags expected;
  expected.set(19, KeyClass::kCapital);
  expected.set(KeyClass::kCapital, 1);
  expected.set(KeyClass::kOther, 1);
  EXPECT_EQ(engine.errorTypeFlags(), expected);
  EXPECT_EQ(engine.errorCount(), 2);
}

TEST_F(Engine, BackspaceEnterAndSpaceInsideALine) {
  useLines({"a b", "x", "x", "x", "x"});
  start();
  type("a");
  KeyResult r = type("\b");
  EXPECT_TRUE(r.swallowed);
  type(kEnter);
  EXPECT_EQ(engine.errorCount(), 1);
  EXPECT_EQ(engine.position(), 2);
  EXPECT_EQ(selection.lineNumber(), 2);
  r = type(" ");
  EXPECT_FALSE(r.swallowed);
  EXPECT_EQ(engine.position(), 3);
  type(" ");
  EXPECT_EQ(engine.errorCount(), 2);
}

TEST_F(Engine, AnEmptyLineEndsAtOnce) {
  useLines({"ab", "", "cd", "x", "x"});
  start();
  type("ab" + kEnter);
  EXPECT_EQ(engine.characterCount(), 3);
  KeyResult r = type(kEnter);  // the empty line
  EXPECT_FALSE(listener.log.contains("expected:" + kEnter));
  EXPECT_EQ(selection.lineNumber(), 4);
  EXPECT_EQ(engine.characterCount(), 3);
  EXPECT_TRUE(r.swallowed);
  type("c");
  EXPECT_EQ(engine.position(), 2);
}

TEST_F(Engine, EscAbandonsTheExercise) {
  selection.chooseRow(Family::B, 7);
  selection.chooseSeries(Family::B, 1);
  selection.setNumberDrill(true);
  texts.b.setLine(catalogue::firstLineOf(7, 1), QStringLiteral("ab"));
  engine.enterTypingField();
  type("ax" + kEnter);
  ASSERT_EQ(engine.errorCount(), 1);
  ASSERT_TRUE(selection.germanKeyboard());
  const int escBefore = tally[KeyClass::kOther].keystrokes;

  listener.log.clear();
  const KeyResult r = type(kEsc);
  EXPECT_TRUE(r.swallowed);
  EXPECT_EQ(r.fieldText, std::nullopt);
  EXPECT_EQ(engine.errorCount(), 0);
  EXPECT_EQ(engine.characterCount(), 0);
  EXPECT_EQ(engine.elapsedSeconds(), 0);
  EXPECT_FALSE(engine.timingOn());
  EXPECT_TRUE(engine.errorTypeFlags().isEmpty());
  EXPECT_TRUE(selection.leftWithEsc());
  EXPECT_FALSE(selection.germanKeyboard());
  EXPECT_FALSE(selection.numberDrill());
  EXPECT_EQ(tally[KeyClass::kOther].keystrokes, escBefore);  // Esc is not tallied
  EXPECT_EQ(listener.log, (QStringList{"restore:b", "restore:" + kEnter, "abandoned:1"}));

  // Entering the typing field again starts the exercise from its first line.
  engine.enterTypingField();
  EXPECT_FALSE(selection.leftWithEsc());
  EXPECT_EQ(engine.position(), 1);
}

TEST_F(Engine, GermanKeyboardRemapsInsideTheLine) {
  selection.chooseRow(Family::B, 7);
  selection.chooseSeries(Family::B, 1);
  texts.b.setLine(catalogue::firstLineOf(7, 1), QStringLiteral(u"öäüÖÄÜzyZYßö"));
  engine.enterTypingField();
  ASSERT_TRUE(selection.germanKeyboard());

  type(QStringLiteral(u"æøåÆØÅyzYZ+"));
  EXPECT_EQ(engine.errorCount(), 0);
  EXPECT_EQ(engine.position(), 12);
  // The tally counts the key as typed.
  EXPECT_EQ(tally[KeyClass::kAe].keystrokes, 2);
  EXPECT_EQ(tally[25].keystrokes, 1);                // y
  EXPECT_EQ(tally[KeyClass::kOther].keystrokes, 1);  // +

  // A wrong key is marked and recorded as the German character it types.
  listener.log.clear();
  type("y");
  EXPECT_EQ(listener.log, (QStringList{QStringLiteral(u"expected:ö"), "wrong:z", "sound"}));
  EXPECT_TRUE(engine.errorTypeFlags().isSet(KeyClass::kOther, 1));
}

TEST_F(Engine, OneFieldMode) {
  engine.setOneField(true);
  selection.chooseRow(Family::A, 0);
  const StartView view = engine.enterTypingField();
  EXPECT_EQ(view.fieldText, QStringLiteral("fdjk"));

  KeyResult r = type("f");
  EXPECT_TRUE(r.swallowed);
  EXPECT_EQ(r.caret, 1);
  EXPECT_EQ(r.fieldText, std::nullopt);
  r = type("x");
  EXPECT_TRUE(r.swallowed);
  EXPECT_EQ(r.caret, 1);
  r = type("djk" + kEnter);
  EXPECT_EQ(r.fieldText, QStringLiteral(u"Sæt"));
  EXPECT_EQ(r.caret, 0);
}

TEST_F(Engine, SameAfterTheLastLineRepeatsTheExercise) {
  engine.setOneField(true);
  start();
  // "Samme" chosen in the result dialog while the last keystroke is still being handled: the
  // field must end up with the first line again, not the next block's.
  listener.onFinished = [this] {
    engine.resetCounters();
    EXPECT_EQ(engine.repeatExercise(), QStringLiteral("fdjk"));
  };
  const KeyResult r = type("fdjk" + kEnter + QStringLiteral(u"Sæt") + kEnter + "a b" + kEnter +
                           "jf" + kEnter + QStringLiteral(u"ø.") + kEnter);
  EXPECT_EQ(listener.finished.size(), 1);
  EXPECT_EQ(r.fieldText, QStringLiteral("fdjk"));
  EXPECT_EQ(selection.lineNumber(), 2);
  EXPECT_EQ(engine.position(), 1);
  EXPECT_EQ(listener.log.last(), "line:fdjk");
}

TEST_F(Engine, FlashShowsTheKeyAsTyped) {
  engine.setFlashKey(true);
  start();
  type("fx");
  EXPECT_EQ(listener.log.first(), "flash:f");
  EXPECT_TRUE(listener.log.contains("flash:x"));
}

TEST_F(Engine, LeavingTheTabRestoresMarksAndKeepsCounting) {
  start();
  type("fx");
  clock.now += 5'000;
  listener.log.clear();
  engine.restoreMarks();
  EXPECT_EQ(listener.log, (QStringList{"restore:d", "restore:" + kEnter, "restore:x"}));
  EXPECT_EQ(engine.errorCount(), 1);
  EXPECT_TRUE(engine.timingOn());
}

TEST(KeyDown, HomeLeftAndUpAreSwallowedAndEverythingInOneFieldMode) {
  const struct {
    int key;
    bool twoField;
  } cases[] = {{Qt::Key_Home, true},       {Qt::Key_Left, true},    {Qt::Key_Up, true},
               {Qt::Key_Right, false},     {Qt::Key_End, false},    {Qt::Key_Down, false},
               {Qt::Key_Backspace, false}, {Qt::Key_Delete, false}, {Qt::Key_A, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(swallowsKeyDown(c.key, false), c.twoField) << c.key;
    EXPECT_TRUE(swallowsKeyDown(c.key, true)) << c.key;
  }
}

}  // namespace
}  // namespace fd
