// Lock keys where the system cannot be asked (the tests run offscreen): the last known state,
// toggled once per lock key press.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "common/widgets/platform/LockKeys.h"

namespace fd {
namespace {

TEST(LockKeys, OffX11TheLastKnownStateFollowsTheLockKeyPresses) {
  LockKeys keys;
  ASSERT_FALSE(keys.readsSystem());
  EXPECT_EQ(keys.read(), (LockKeyState{false, false}));

  keys.notePress(Qt::Key_CapsLock, false);
  keys.notePress(Qt::Key_CapsLock, true);  // held down: repeats change nothing
  keys.notePress(Qt::Key_A, false);
  EXPECT_EQ(keys.read(), (LockKeyState{true, false}));

  keys.setLastKnown({true, true});
  keys.notePress(Qt::Key_NumLock, false);
  EXPECT_EQ(keys.read(), (LockKeyState{true, false}));
}

TEST(LockKeys, AKeyEventPassedToTheParentsCountsOnce) {
  LockKeys keys;
  QObject receiver;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier);
  press.setTimestamp(100);
  keys.eventFilter(&receiver, &press);
  keys.eventFilter(&receiver, &press);  // the same event, now at the parent
  EXPECT_TRUE(keys.lastKnown().capsLock);

  QKeyEvent again(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier);
  again.setTimestamp(200);
  keys.eventFilter(&receiver, &again);
  EXPECT_FALSE(keys.lastKnown().capsLock);
}

}  // namespace
}  // namespace fd
