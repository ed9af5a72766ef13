// The keyboard area and the drill tab as widgets: marks reach the named key buttons, the show and
// hide buttons swap, drill keys and key presses on the statistics button pick drills.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include "tutor/keyboard/DrillTab.h"
#include "tutor/keyboard/KeyboardGuide.h"

namespace fd {
namespace {

// Finds a ColouredKeyButton child by object name. A missing button is recorded as a failure, and
// nullptr is returned.
ColouredKeyButton* key(QWidget& parent, const char* name) {
  auto* button = parent.findChild<ColouredKeyButton*>(QLatin1String(name));
  EXPECT_NE(button, nullptr) << name;
  return button;
}

// This is the model's German y/x case, checked on the real buttons: zBtZ shows the caption "Y",
// and its colours follow the mark and the restore. After that come a Shift hint and the Num Lock
// indicator.
TEST(KeyboardGuide, MarksReachTheNamedKeys) {
  KeyboardGuide guide;
  guide.resize(guide.sizeHint());
  guide.setGerman(true);
  guide.markExpected(u'y');
  guide.markWrong(u'x');

  ColouredKeyButton* expected = key(guide, "zBtZ");
  EXPECT_EQ(expected->text(), "Y");
  EXPECT_EQ(expected->faceColour(), keylook::expectedFace());
  EXPECT_EQ(expected->textColour(), keylook::markedText());
  EXPECT_EQ(key(guide, "zBtX")->faceColour(), keylook::wrongFace());

  guide.restoreKey(u'y');
  guide.restoreKey(u'x');
  // zBtZ is not a resting key, so restoring gives it the normal face and the little finger colour.
  EXPECT_EQ(expected->faceColour(), keylook::normalFace());
  EXPECT_EQ(expected->textColour(), fingerColour(Finger::Little));
  EXPECT_EQ(key(guide, "zBtX")->faceColour(), keylook::normalFace());

  guide.showShiftHint(u'A');
  EXPECT_EQ(key(guide, "zBtRightShift")->faceColour(), keylook::expectedFace());
  guide.restoreShiftKeys();
  EXPECT_EQ(key(guide, "zBtRightShift")->faceColour(), keylook::normalFace());

  guide.setNumLock(false);
  EXPECT_EQ(key(guide, "zNumBtnNum")->faceColour(), keylook::wrongFace());
}

// flashKey shows the button pressed at once and releases it by itself. qWaitFor runs the event
// loop for up to a second so the release can happen. ß has no physical key, so zBtPlus is not
// pressed by it.
TEST(KeyboardGuide, FlashPressesThePhysicalKeyForAMoment) {
  KeyboardGuide guide;
  guide.flashKey(u'f');
  EXPECT_TRUE(key(guide, "zBtF")->isShownPressed());
  guide.flashKey(u'ß');  // no physical key
  EXPECT_FALSE(key(guide, "zBtPlus")->isShownPressed());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !key(guide, "zBtF")->isShownPressed(); }, 1000));
}

// The on button hides the keyboard panel and LbNum3, swaps itself for the off button, and emits
// keyboardToggled(false) once.
TEST(KeyboardGuide, ShowAndHideButtons) {
  KeyboardGuide guide;
  QSignalSpy toggled(&guide, &KeyboardGuide::keyboardToggled);
  auto visible = [&](QWidget* w) { return w->isVisibleTo(&guide); };
  ASSERT_TRUE(visible(guide.PanelTastatur));
  ASSERT_FALSE(visible(guide.zBitColBtnOff));

  guide.zBitColBtnOn->click();
  EXPECT_FALSE(visible(guide.PanelTastatur));
  EXPECT_FALSE(visible(guide.LbNum3));
  EXPECT_FALSE(visible(guide.zBitColBtnOn));
  EXPECT_TRUE(visible(guide.zBitColBtnOff));
  ASSERT_EQ(toggled.size(), 1);
  EXPECT_EQ(toggled.at(0).at(0).toBool(), false);

  // In the number drill the show button brings the numeric pad, not the keyboard.
  guide.showNumericPad(true);
  // Switching to the numeric pad while the keyboard area is hidden does not reveal the pad.
  EXPECT_FALSE(visible(guide.PanelNumerisk));
  guide.zBitColBtnOff->click();
  EXPECT_TRUE(visible(guide.PanelNumerisk));
  EXPECT_FALSE(visible(guide.PanelTastatur));
  EXPECT_TRUE(visible(guide.LbNum6));
  EXPECT_TRUE(visible(guide.zBitColBtnOn));
  EXPECT_EQ(toggled.size(), 2);

  // Turning the pad off while the area is shown brings the keyboard panel back in its place.
  guide.showNumericPad(false);
  EXPECT_TRUE(visible(guide.PanelTastatur));
  EXPECT_FALSE(visible(guide.PanelNumerisk));
}

// sendEvent delivers the press synchronously, so the target has handled it before the next line
// runs.
void press(QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent event(QEvent::KeyPress, qtKey, modifiers, text);
  QCoreApplication::sendEvent(target, &event);
}

// Clicks on drill keys and key presses sent to the statistics button each emit drillChosen with
// one number, in order. The Caps Lock click and keypad 7 add nothing. None of them emits
// statisticsRequested; only the real click on the button does.
TEST(DrillTab, DrillKeysAndKeyPressesPickDrills) {
  DrillTab tab;
  tab.resize(980, 420);
  QSignalSpy chosen(&tab, &DrillTab::drillChosen);
  QSignalSpy statistics(&tab, &DrillTab::statisticsRequested);

  QTest::mouseClick(key(tab, "zColorBtnK"), Qt::LeftButton);
  QTest::mouseClick(key(tab, "zColorBtnCapsLock"), Qt::LeftButton);  // no drill: nothing
  QTest::mouseClick(key(tab, "zColorBtnRShift"), Qt::LeftButton);
  press(tab.BitBtnStatistik, Qt::Key_7, Qt::NoModifier, "7");
  press(tab.BitBtnStatistik, Qt::Key_7, Qt::KeypadModifier, "7");  // numeric pad: nothing
  press(tab.BitBtnStatistik, Qt::Key_AE, Qt::NoModifier, QStringLiteral("æ"));

  QList<int> drills;
  for (const QList<QVariant>& args : chosen) {
    drills << args.at(0).toInt();
  }
  EXPECT_EQ(drills, QList<int>({11, 33, 34, 27}));
  EXPECT_TRUE(statistics.isEmpty());

  // The no-drill key shows the forbidden cursor, and a drill key's tooltip is its hint from
  // DrillTabRules.
  EXPECT_EQ(key(tab, "zColorBtnCapsLock")->cursor().shape(), Qt::ForbiddenCursor);
  EXPECT_EQ(key(tab, "zColorBtnK")->toolTip(), QStringLiteral("Bogstavet K øves"));
  tab.BitBtnStatistik->click();
  EXPECT_EQ(statistics.size(), 1);
}

}  // namespace
}  // namespace fd
