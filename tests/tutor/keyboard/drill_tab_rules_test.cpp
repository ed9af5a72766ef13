// The correction drills tab: drill key numbers from key presses and picture keys, the keys'
// hints, and what showing the tab and starting a drill do to the selection.
#include <gtest/gtest.h>

#include <QSet>

#include "tutor/keyboard/DrillTabRules.h"
#include "tutor/keyboard/KeyboardLayout.h"

namespace fd {
namespace {

// Each row gives a Qt key code, its modifiers and the event text, plus the drill number expected
// back. A 0 means no drill, because the loop compares against value_or(0). In the rows, letters A
// to Z give 1 to 26, Æ, Ø and Å give 27 to 29, and comma, period and minus give 30 to 32. Shift
// gives 33, and 7 and 0 both give the shared drill 34. Shift held on Æ still gives 27, while 7
// with the keypad modifier gives nothing even though its text is "7".
TEST(DrillTabRules, KeyPressPicksTheDrill) {
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char16_t* text;
    int drill;  // 0 = none
  } cases[] = {
      {Qt::Key_Shift, Qt::ShiftModifier, u"", 33},
      {Qt::Key_7, Qt::NoModifier, u"7", 34},
      {Qt::Key_0, Qt::NoModifier, u"0", 34},
      {Qt::Key_7, Qt::KeypadModifier, u"7", 0},  // the numeric pad is not the main keyboard
      {Qt::Key_A, Qt::NoModifier, u"a", 1},
      {Qt::Key_K, Qt::NoModifier, u"k", 11},
      {Qt::Key_Z, Qt::NoModifier, u"z", 26},
      {Qt::Key_Comma, Qt::NoModifier, u",", 30},
      {Qt::Key_Period, Qt::NoModifier, u".", 31},
      {Qt::Key_Minus, Qt::NoModifier, u"-", 32},
      {Qt::Key_AE, Qt::NoModifier, u"æ", 27},
      {Qt::Key_AE, Qt::ShiftModifier, u"Æ", 27},
      {Qt::Key_Ooblique, Qt::NoModifier, u"ø", 28},
      {Qt::Key_Aring, Qt::NoModifier, u"å", 29},
      {Qt::Key_CapsLock, Qt::NoModifier, u"", 0},
      {Qt::Key_Space, Qt::NoModifier, u" ", 0},
      {Qt::Key_Return, Qt::NoModifier, u"\r", 0},
      {Qt::Key_Plus, Qt::NoModifier, u"+", 0},
      {Qt::Key_Less, Qt::NoModifier, u"<", 0},
  };
  for (const auto& c : cases) {
    // The key code is printed in hex next to the text so a failing row can be told apart from the
    // others.
    SCOPED_TRACE(QStringLiteral("key %1 text '%2'")
                     .arg(c.key, 0, 16)
                     .arg(QString::fromUtf16(c.text))
                     .toStdString());
    // An empty optional means the press starts no drill.
    const std::optional<int> drill =
        DrillTabRules::drillKeyOfKeyPress(c.key, c.modifiers, QString::fromUtf16(c.text));
    // value_or(0) turns "no drill" into the 0 used in the table.
    EXPECT_EQ(drill.value_or(0), c.drill);
  }
}

// Each picture button name is checked three ways: its drill number, its tooltip hint, and whether
// it shows the forbidden pointer. Hint and pointer do not follow each other. zColorBtnHalv has the
// no-drill hint but no forbidden pointer, and zColorBtnSpace has the forbidden pointer with an
// empty hint. Both Shift buttons give 33, and the 1, 0 and Plus buttons all give 34.
TEST(DrillTabRules, PictureKeysStartDrillsAndSayWhich) {
  const struct {
    const char* key;
    int drill;  // 0 = none
    const char16_t* hint;
    bool notAllowed;
  } cases[] = {
      {"zColorBtnA", 1, u"Bogstavet A øves", false},
      {"zColorBtnK", 11, u"Bogstavet K øves", false},
      {"zColorBtnZ", 26, u"Bogstavet Z øves", false},
      {"zColorBtnAE", 27, u"Bogstavet Æ øves", false},
      {"zColorBtnOE", 28, u"Bogstavet Ø øves", false},
      {"zColorBtnAA", 29, u"Bogstavet Å øves", false},
      {"zColorBtnKOMMA", 30, u"Der øves tegn", false},
      {"zColorBtnPUNKTUM", 31, u"Der øves tegn", false},
      {"zColorBtnSTREG", 32, u"Der øves tegn", false},
      {"zColorBtnLShift", 33, u"Der øves store bogstaver", false},
      {"zColorBtnRShift", 33, u"Der øves store bogstaver", false},
      {"zColorBtn1", 34, u"Taløvelser", false},
      {"zColorBtn0", 34, u"Taløvelser", false},
      {"zColorBtnPlus", 34, u"Taløvelser", false},
      {"zColorBtnCapsLock", 0, u"Ingen øvelser til denne tast", true},
      {"zColorBtnBackSpace", 0, u"Ingen øvelser til denne tast", true},
      {"zColorBtnEnter", 0, u"Ingen øvelser til denne tast", true},
      {"zColorBtnApostrof", 0, u"Ingen øvelser til denne tast", true},
      {"zColorBtnLeftAlt", 0, u"Ingen øvelser til denne tast", true},
      {"zColorBtnHalv", 0, u"Ingen øvelser til denne tast", false},
      {"zColorBtnSpace", 0, u"", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const QString name = QLatin1String(c.key);
    EXPECT_EQ(DrillTabRules::drillKeyOfButton(name).value_or(0), c.drill);
    EXPECT_EQ(DrillTabRules::hintOf(name), QString::fromUtf16(c.hint));
    EXPECT_EQ(DrillTabRules::showsNotAllowedPointer(name), c.notAllowed);
  }
}

// Every key of the main keyboard table goes through drillKeyOfButton by its drillName. The drills
// found must be exactly 1 to 34, so each drill is reachable from at least one key. Keys without a
// drill are counted as well.
TEST(DrillTabRules, EveryDrillHasAKeyOnThePicture) {
  QSet<int> drills;
  int withoutDrill = 0;
  for (const KeyDef& key : keyboardKeys()) {
    if (const auto drill = DrillTabRules::drillKeyOfButton(key.drillName)) {
      drills.insert(*drill);
    } else {
      ++withoutDrill;
    }
  }
  QSet<int> all;
  for (int b = 1; b <= 34; ++b) {
    all.insert(b);
  }
  // A QSet ignores repeats, so a drill reached from several keys counts once, such as 33 from both
  // Shifts or 34 from 1, 0 and Plus.
  EXPECT_EQ(drills, all);
  // Backspace, ´, ½, TAB, ~, Enter, Caps Lock, ', <, two Ctrl, three Win, two Alt, space.
  EXPECT_EQ(withoutDrill, 17);
}

// Members are built in declaration order: texts, then selection from texts, then rules from
// selection. Reordering them would hand a later member an unconstructed one.
class DrillTabSelection : public ::testing::Test {
 protected:
  DrillTabSelection() {
    for (int line = 1; line <= 204; ++line) {
      texts.correction.setLine(line, QStringLiteral("kor %1").arg(line));
    }
  }
  ExerciseTexts texts;
  SelectionState selection{texts};
  DrillTabRules rules{selection};
};

TEST_F(DrillTabSelection, ShowingTheTabReadiesDrillOne) {
  selection.chooseRow(Family::B, 7);
  selection.setModeText(QStringLiteral("Skrive"));
  selection.startDrill(34);
  ASSERT_TRUE(selection.numberDrill());

  // shown() changes the selection as well as returning the view to display.
  const DrillTabView view = rules.shown();
  EXPECT_EQ(selection.family(), Family::Correction);
  EXPECT_FALSE(selection.numberDrill());
  EXPECT_EQ(selection.drillKey(), 1);
  EXPECT_EQ(selection.lineNumber(), 2);
  EXPECT_EQ(selection.modeText(), "Kor");
  EXPECT_EQ(view.panel0, QStringLiteral("Korrektionsøvelser"));
  EXPECT_EQ(view.panel1, "A");
  EXPECT_EQ(view.lineText, "kor 2");
  EXPECT_FALSE(view.numericPad);
}

// entered() only switches family and mode text. Unlike shown(), it is not checked for drill or
// line changes.
TEST_F(DrillTabSelection, EnteringTheTabSetsTheCorrectionMode) {
  selection.setFamily(Family::A);
  selection.setModeText(QStringLiteral("Skrive"));
  rules.entered();
  EXPECT_EQ(selection.family(), Family::Correction);
  EXPECT_EQ(selection.modeText(), "Kor");
}

TEST_F(DrillTabSelection, StartingADrill) {
  const struct {
    int drill;
    int line;
    const char16_t* panel1;
    bool numericPad;
    int record;
  } cases[] = {
      {11, 62, u"K", false, 91},
      {5, 26, u"E", false, 85},
      {33, 194, u"Shift", false, 113},
      {34, 200, u"Tal", true, 114},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.drill);
    // Calling shown() first makes each row start from the ready state rather than from the
    // previous row's drill.
    rules.shown();
    const DrillStart start = rules.start(c.drill);
    EXPECT_EQ(start.view.lineNumber, c.line);
    EXPECT_EQ(start.view.lineText, QStringLiteral("kor %1").arg(c.line));
    EXPECT_EQ(start.view.panel0, QStringLiteral("Korrektionsøvelser"));
    EXPECT_EQ(start.view.panel1, QString::fromUtf16(c.panel1));
    EXPECT_EQ(start.numericPad, c.numericPad);
    // start() sets the selection's number drill flag along with the numericPad flag it returns.
    EXPECT_EQ(selection.numberDrill(), c.numericPad);
    EXPECT_EQ(selection.recordId().value, c.record);
  }
}

TEST(DrillTabRules, LeavingTheTabPutsTheTextSizeBack) {
  EXPECT_EQ(DrillTabRules::fontSizeAfterLeaving(false), 18);
  EXPECT_EQ(DrillTabRules::fontSizeAfterLeaving(true), 16);
}

}  // namespace
}  // namespace fd
