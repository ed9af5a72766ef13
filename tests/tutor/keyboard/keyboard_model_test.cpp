// The on-screen keyboard's rules: which key a character marks or flashes (Danish and German),
// the marks and their restoring, the Shift hint, the German captions, the lock indicators and
// the key tables themselves.
#include <gtest/gtest.h>

#include <QSet>

#include "tutor/keyboard/KeyboardLayout.h"
#include "tutor/keyboard/KeyboardModel.h"

namespace fd {
namespace {

// Backspace (8) and Enter (13) are passed as characters, the same way typed text reaches the
// model.
const QChar kBackspace(8);
const QChar kEnter(13);

// One row: the character, whether the German layout is active, and the key button name expected.
// An empty name means no key.
struct KeyCase {
  QChar c;
  bool german;
  const char* key;  // "" = no key
};

// In the German layout y and Y land on zBtZ, z and Z on zBtY, and ö, Ä and ü on zBtAE, zBtOE and
// zBtAA. ß gives zBtPlus and ä gives zBtOE even with german false. Characters with no button give
// an empty name, tab (9) among them.
TEST(KeyboardModel, CharacterMarksItsKey) {
  const KeyCase cases[] = {
      {u'a', false, "zBtA"},
      {u'A', false, "zBtA"},
      {u'q', true, "zBtQ"},
      {u'y', false, "zBtY"},
      {u'Z', false, "zBtZ"},
      {u'y', true, "zBtZ"},
      {u'Y', true, "zBtZ"},
      {u'z', true, "zBtY"},
      {u'Z', true, "zBtY"},
      {u'æ', false, "zBtAE"},
      {u'Ø', false, "zBtOE"},
      {u'å', false, "zBtAA"},
      {u'ö', true, "zBtAE"},
      {u'Ä', true, "zBtOE"},
      {u'ü', true, "zBtAA"},
      {u'ä', false, "zBtOE"},
      {u'ß', false, "zBtPlus"},
      {u'+', true, "zBtPlus"},
      {u'0', false, "zBt0"},
      {u'9', false, "zBt9"},
      {u',', false, "zBtKomma"},
      {u'.', false, "zBtPunktum"},
      {u'-', false, "zBtStreg"},
      {u'<', false, "zBtMindre"},
      {u'\'', false, "zBtApostrof"},
      {u'½', false, "zBtHalv"},
      {u' ', false, "zBtSpace"},
      {kBackspace, false, "zBtBackSpace"},
      {kEnter, true, "zBtEnter"},
      // No key: nothing is marked.
      {u'!', false, ""},
      {u'>', false, ""},
      {u'@', true, ""},
      {u'´', false, ""},
      {u'~', false, ""},
      {u'é', false, ""},
      {QChar(9), false, ""},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(QStringLiteral("'%1' german=%2").arg(c.c).arg(c.german).toStdString());
    const QString key = KeyboardModel::keyOf(c.c, c.german);
    EXPECT_EQ(key, QLatin1String(c.key));
    // A returned name must be found in the key tables, so keyOf cannot name a button that does not
    // exist.
    if (!key.isEmpty()) {
      EXPECT_NE(findKey(key), nullptr);
    }
  }
}

// flashKeyOf takes no layout flag. Unlike keyOf, it gives nothing for ß, ö, Ä and ü, and z stays
// on zBtZ.
TEST(KeyboardModel, FlashShowsThePhysicalKeyOnly) {
  // The typed character before any German remapping: no German letters, no Y/Z exchange.
  const KeyCase cases[] = {
      {u'y', false, "zBtY"},    {u'z', false, "zBtZ"},       {u'æ', false, "zBtAE"},
      {u'+', false, "zBtPlus"}, {kEnter, false, "zBtEnter"}, {u' ', false, "zBtSpace"},
      {u'ß', false, ""},        {u'ö', false, ""},           {u'Ä', false, ""},
      {u'ü', false, ""},        {u'!', false, ""},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(QString(c.c).toStdString());
    EXPECT_EQ(KeyboardModel::flashKeyOf(c.c), QLatin1String(c.key));
  }
}

// Records the look of every key in both the main keyboard and numeric pad tables, by name.
// Comparing two snapshots proves an operation changed only the keys it named.
QHash<QString, KeyLook> allLooks(const KeyboardModel& model) {
  QHash<QString, KeyLook> looks;
  for (const auto* table : {&keyboardKeys(), &numericPadKeys()}) {
    for (const KeyDef& key : *table) {
      looks.insert(key.name, model.look(key.name));
    }
  }
  return looks;
}

// In the German layout, expecting y lights zBtZ (captioned Y) and a wrong x lights zBtX. Each call
// returns only the one key it changed. Restoring both characters must bring every look back to the
// first snapshot.
TEST(KeyboardModel, GermanExpectedYTypedXMarksBothAndRestores) {
  KeyboardModel model;
  model.setGerman(true);
  const auto before = allLooks(model);

  EXPECT_EQ(model.markExpected(u'y'), QStringList{"zBtZ"});
  EXPECT_EQ(model.markWrong(u'x'), QStringList{"zBtX"});
  EXPECT_EQ(model.look("zBtZ").caption, "Y");
  EXPECT_EQ(model.look("zBtZ").face, keylook::expectedFace());
  EXPECT_EQ(model.look("zBtZ").text, keylook::markedText());
  EXPECT_EQ(model.look("zBtX").face, keylook::wrongFace());
  EXPECT_EQ(model.look("zBtX").text, keylook::markedText());
  // Both marked keys are removed from both snapshots, so the comparison shows every other key was
  // left alone.
  auto now = allLooks(model);
  now.remove("zBtZ");
  now.remove("zBtX");
  auto others = before;
  others.remove("zBtZ");
  others.remove("zBtX");
  EXPECT_EQ(now, others);

  model.restore(u'y');
  model.restore(u'x');
  EXPECT_EQ(allLooks(model), before);
}

// A character without a key returns empty lists from mark and restore alike, and no look changes.
TEST(KeyboardModel, CharacterWithoutKeyMarksNothing) {
  KeyboardModel model;
  const auto before = allLooks(model);
  EXPECT_TRUE(model.markWrong(u'!').isEmpty());
  EXPECT_TRUE(model.markExpected(u'@').isEmpty());
  EXPECT_TRUE(model.restore(u'!').isEmpty());
  EXPECT_EQ(allLooks(model), before);
}

// Restoring a resting key (F) gives the resting face and the text in its finger's colour. The
// space bar gets back only the normal face, and its text stays in the marked colour.
TEST(KeyboardModel, RestoreGivesRestingKeysTheirDarkerFaceAndTheSpaceBarOnlyItsFace) {
  KeyboardModel model;
  model.markWrong(u'f');
  model.restore(u'f');
  EXPECT_EQ(model.look("zBtF").face, keylook::restingFace());
  EXPECT_EQ(model.look("zBtF").text, fingerColour(Finger::LeftIndex));

  model.markExpected(u' ');
  model.restore(u' ');
  EXPECT_EQ(model.look("zBtSpace").face, keylook::normalFace());
  EXPECT_EQ(model.look("zBtSpace").text, keylook::markedText());
}

// One row: the expected character, the layout, the Shift key the hint must light, and whether it
// lights green (expected face) or red (wrong face).
struct ShiftCase {
  QChar expected;
  bool german;
  const char* key;
  bool green;
};

// The hint lights the Shift key of the other hand. A, S, Q, Z and x take the right Shift, while H,
// U, Æ and p take the left. Capitals mean Shift was missing and get green; small letters mean it
// was held and get red. With german true, y and Z swap sides because their keys swap.
TEST(KeyboardModel, ShiftHintPointsAtTheOtherHandsShiftKey) {
  const ShiftCase cases[] = {
      // Capitals: Shift was missing (green); small letters: Shift was held (red).
      {u'A', false, "zBtRightShift", true},
      {u'p', false, "zBtLShift", false},
      {u'S', false, "zBtRightShift", true},
      {u's', false, "zBtRightShift", false},
      {u'b', false, "zBtRightShift", false},
      {u'H', false, "zBtLShift", true},
      {u'Q', false, "zBtRightShift", true},
      {u'U', false, "zBtLShift", true},
      {u'x', false, "zBtRightShift", false},
      {u'Z', false, "zBtRightShift", true},
      {u'y', false, "zBtLShift", false},
      {u'Æ', false, "zBtLShift", true},
      {u'ø', false, "zBtLShift", false},
      // The German keyboard has Y where the Danish one has Z.
      {u'y', true, "zBtRightShift", false},
      {u'Z', true, "zBtLShift", true},
  };
  for (const ShiftCase& c : cases) {
    SCOPED_TRACE(QStringLiteral("'%1' german=%2").arg(c.expected).arg(c.german).toStdString());
    KeyboardModel model;
    model.setGerman(c.german);
    // The Shift key the row does not name must keep its look while the hint is shown.
    const QString other =
        QLatin1String(c.key) == QLatin1String("zBtLShift") ? "zBtRightShift" : "zBtLShift";
    const KeyLook otherBefore = model.look(other);

    EXPECT_EQ(model.showShiftHint(c.expected), QStringList{QLatin1String(c.key)});
    const KeyLook look = model.look(QLatin1String(c.key));
    EXPECT_EQ(look.face, c.green ? keylook::expectedFace() : keylook::wrongFace());
    EXPECT_EQ(look.text, keylook::markedText());
    EXPECT_EQ(model.look(other), otherBefore);

    // restoreShiftKeys resets both Shift keys to the normal face with the little finger colour,
    // whichever one was lit.
    model.restoreShiftKeys();
    for (const char* shift : {"zBtLShift", "zBtRightShift"}) {
      EXPECT_EQ(model.look(shift).face, keylook::normalFace());
      EXPECT_EQ(model.look(shift).text, fingerColour(Finger::Little));
    }
  }
}

// setGerman(true) returns the names of the six keys whose caption changes. zBtAE keeps the resting
// caption size in both layouts. zBtPlus moves between the small caption size for "+" and the
// letter size for "ß".
TEST(KeyboardModel, GermanCaptionsAndBack) {
  KeyboardModel model;
  const QStringList changed = model.setGerman(true);
  const struct {
    const char* key;
    const char16_t* german;
    int germanPoints;
    const char16_t* danish;
    int danishPoints;
  } cases[] = {
      {"zBtAE", u"Ö", kRestingCaption, u"Æ", kRestingCaption},
      {"zBtOE", u"Ä", kLetterCaption, u"Ø", kLetterCaption},
      {"zBtAA", u"Ü", kLetterCaption, u"Å", kLetterCaption},
      {"zBtPlus", u"ß", kLetterCaption, u"+", kSmallCaption},
      {"zBtZ", u"Y", kLetterCaption, u"Z", kLetterCaption},
      {"zBtY", u"Z", kLetterCaption, u"Y", kLetterCaption},
  };
  // The size check, together with the contains checks below, proves setGerman names these six keys
  // and no others.
  EXPECT_EQ(changed.size(), std::size(cases));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_TRUE(changed.contains(QLatin1String(c.key)));
    EXPECT_EQ(model.look(c.key).caption, QString::fromUtf16(c.german));
    EXPECT_EQ(model.look(c.key).pointSize, c.germanPoints);
  }
  // In the German layout z maps to zBtY, so zBtY is marked. Switching back to Danish must change
  // its caption but keep the mark.
  model.markExpected(u'z');  // the key captioned "Z" in the German layout
  model.setGerman(false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(model.look(c.key).caption, QString::fromUtf16(c.danish));
    EXPECT_EQ(model.look(c.key).pointSize, c.danishPoints);
  }
  // A caption change leaves a mark where it is.
  EXPECT_EQ(model.look("zBtY").face, keylook::expectedFace());
}

// Caps Lock on and Num Lock off both show as a wrong mark; the opposite states return the key to
// its normal face and finger colour. The Caps Lock panel text is "CAPS" or empty.
TEST(KeyboardModel, LockIndicators) {
  KeyboardModel model;
  model.setCapsLock(true);
  EXPECT_EQ(model.look("zBtCapsLock").face, keylook::wrongFace());
  EXPECT_EQ(model.look("zBtCapsLock").text, keylook::markedText());
  model.setCapsLock(false);
  EXPECT_EQ(model.look("zBtCapsLock").face, keylook::normalFace());
  EXPECT_EQ(model.look("zBtCapsLock").text, fingerColour(Finger::Little));
  EXPECT_EQ(capsLockPanelText(true), "CAPS");
  EXPECT_EQ(capsLockPanelText(false), "");

  model.setNumLock(false);
  EXPECT_EQ(model.look("zNumBtnNum").face, keylook::wrongFace());
  EXPECT_EQ(model.look("zNumBtnNum").text, keylook::markedText());
  model.setNumLock(true);
  EXPECT_EQ(model.look("zNumBtnNum").face, keylook::normalFace());
  EXPECT_EQ(model.look("zNumBtnNum").text, fingerColour(Finger::LeftIndex));
}

// Every key unit of the picture is covered by exactly one key.
void expectTiled(const std::vector<KeyDef>& keys, QSizeF units) {
  // Each key must lie inside the grid, carry a unique name, and overlap no later key by more than
  // a rounding area. With that, total area equal to the grid area rules out gaps. Keys that only
  // touch along an edge have zero overlap area and pass.
  double area = 0;
  QSet<QString> names;
  for (size_t i = 0; i < keys.size(); ++i) {
    const QRectF place = keys[i].place;
    SCOPED_TRACE(keys[i].name.toStdString());
    EXPECT_TRUE(QRectF(QPointF(0, 0), units).contains(place));
    area += place.width() * place.height();
    EXPECT_FALSE(names.contains(keys[i].name));
    names.insert(keys[i].name);
    for (size_t j = i + 1; j < keys.size(); ++j) {
      const QRectF overlap = place.intersected(keys[j].place);
      EXPECT_TRUE(overlap.width() * overlap.height() < 1e-9) << keys[j].name.toStdString();
    }
  }
  // EXPECT_DOUBLE_EQ allows for rounding in the summed fractional widths.
  EXPECT_DOUBLE_EQ(area, units.width() * units.height());
}

TEST(KeyboardLayout, KeysTileTheKeyboardAndThePad) {
  expectTiled(keyboardKeys(), kKeyboardUnits);
  expectTiled(numericPadKeys(), kNumericPadUnits);
}

// Danish captions of resting keys are gathered in table order, main keyboard first and then the
// pad. The expected list therefore fixes both which keys rest and their order.
TEST(KeyboardLayout, RestingKeysHaveTheDarkerFace) {
  QStringList resting;
  for (const auto* table : {&keyboardKeys(), &numericPadKeys()}) {
    for (const KeyDef& key : *table) {
      if (key.resting) {
        resting << key.danish;
        EXPECT_EQ(KeyboardModel::normalLook(key, false).face, keylook::restingFace());
      }
    }
  }
  EXPECT_EQ(resting, QStringList({"A", "S", "D", "F", "J", "K", "L", QStringLiteral("Æ"), "4", "5",
                                  "6", "Enter", "0"}));
}

// Each row checks a pad key's Danish caption, finger, hint and size in key units. "Num " has a
// trailing space, Plus and Enter are two units tall, and 0 is two units wide.
TEST(KeyboardLayout, NumericPadKeysNameTheirFinger) {
  const struct {
    const char* key;
    const char* caption;
    Finger finger;
    const char16_t* hint;
    QSizeF size;
  } cases[] = {
      {"zNumBtnNum", "Num ", Finger::LeftIndex, u"Højre hånds pegefinger", {1, 1}},
      {"zNumBtnDiv", "/", Finger::Middle, u"Højre hånds langemand", {1, 1}},
      {"zNumBtnMul", "*", Finger::Ring, u"Højre hånds ringfinger", {1, 1}},
      {"zNumBtnMinus", "-", Finger::Little, u"Højre hånds lillefinger", {1, 1}},
      {"zNumBtnPlus", "+", Finger::Little, u"Højre hånds lillefinger", {1, 2}},
      {"zNumBtn4", "4", Finger::LeftIndex, u"Pegefingerens udgangsposition", {1, 1}},
      {"zNumBtn5", "5", Finger::Middle, u"Langemands udgangsposition", {1, 1}},
      {"zNumBtn6", "6", Finger::Ring, u"Ringfingerens udgangsposition", {1, 1}},
      {"zNumBtn1", "1", Finger::LeftIndex, u"Højre hånds pegefinger", {1, 1}},
      {"zNumBtnEnter", "Enter", Finger::Little, u"Lillefingerens udgangsposition", {1, 2}},
      {"zNumBtn0", "0", Finger::Thumb, u"Tommeltottens udgangsposition", {2, 1}},
      {"zNumBtnKomma", ",", Finger::Ring, u"Højre hånds ringfinger", {1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const KeyDef* key = findKey(QLatin1String(c.key));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->danish, QLatin1String(c.caption));
    EXPECT_EQ(key->finger, c.finger);
    EXPECT_EQ(key->hint, QString::fromUtf16(c.hint));
    EXPECT_EQ(key->place.size(), c.size);
  }
  EXPECT_EQ(fingerColour(Finger::Thumb), QColor(0xFF, 0x00, 0xFF));
}

}  // namespace
}  // namespace fd
