/*
 * Tests the order in which DisplayModeSwitch asks for 1024 x 768 and how it restores the mode it
 * recorded. The tests use a scripted fake desktop. The switch first asks for the recorded colours
 * and rate, then for 60 Hz, then for width and height only. A pause comes after each full mode
 * request, and the pause goes through an injected wait function, so the fake logs it instead of
 * sleeping. Restoring happens only after a switch, and only to a mode the desktop still offers.
 * The last test runs the X11 backend on the offscreen platform.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "common/platform/DisplayMode.h"
#include "common/widgets/platform/DisplayModeX11.h"

namespace fd {
namespace {

// 2^24 = 16777216 colours, the number seen in the logged mode requests.
constexpr qint64 kTrueColour = qint64(1) << 24;

// A desktop that offers a fixed list of modes and answers changes from a script; it writes
// every request and every pause into one log, so the order can be read back.
class FakeDesktop : public DisplayModes {
 public:
  QList<DisplayMode> offered;
  QList<ModeChange> answers;  // one per change, in order; Refused when the list runs out
  QStringList log;

  QList<DisplayMode> modes() const override { return offered; }
  std::optional<DisplayMode> currentMode() const override {
    // The first offered mode stands as the current one.
    return offered.isEmpty() ? std::nullopt : std::optional(offered.first());
  }
  ModeChange setMode(const DisplayMode& m) override {
    log.append(QStringLiteral("mode %1x%2 %3 %4Hz")
                   .arg(m.width)
                   .arg(m.height)
                   .arg(m.colours)
                   .arg(m.refreshRate));
    return next();
  }
  ModeChange setSize(int width, int height) override {
    log.append(QStringLiteral("size %1x%2").arg(width).arg(height));
    return next();
  }

 private:
  // Running out of scripted answers counts as a refusal, so a test with an empty list sees every
  // request refused.
  ModeChange next() { return answers.isEmpty() ? ModeChange::Refused : answers.takeFirst(); }
};

struct Fixture {
  FakeDesktop desktop;
  // desktop is declared first, so it exists when the wait lambda captured here logs into it.
  DisplayModeSwitch modeSwitch{desktop, [this](std::chrono::milliseconds ms) {
                                 desktop.log.append(QStringLiteral("wait %1").arg(ms.count()));
                               }};
};

// The recorded colours and rate (75 Hz) are what the first attempt asks for at 1024 x 768.
const DisplayMode kRecorded{1920, 1080, kTrueColour, 75};
const QString kAttempt1 = QStringLiteral("mode 1024x768 16777216 75Hz");
const QString kAttempt2 = QStringLiteral("mode 1024x768 16777216 60Hz");
const QString kAttempt3 = QStringLiteral("size 1024x768");
// The pause logged after each full mode request, 1500 ms.
const QString kWait = QStringLiteral("wait 1500");

struct SwitchCase {
  const char* name;
  QList<DisplayMode> offered;
  QList<ModeChange> answers;
  QStringList expectedLog;
  ModeChange expected;
};

TEST(DisplayModeSwitch, AttemptsInOrderWithPauses) {
  const DisplayMode with75{1024, 768, kTrueColour, 75};
  const DisplayMode with60{1024, 768, kTrueColour, 60};
  const DisplayMode otherDepth{1024, 768, qint64(1) << 16, 75};
  // In the second row no 1024 x 768 mode has 75 Hz, so no request is sent, even though a 60 Hz
  // mode is offered. The fifth row shows that a pause follows a refused mode request too, and that
  // no pause follows the size-only request.
  const QList<SwitchCase> cases = {
      {"first attempt accepted",
       {kRecorded, otherDepth, with60, with75},
       {ModeChange::Ok},
       {kAttempt1, kWait},
       ModeChange::Ok},
      {"no 1024 x 768 mode with the recorded colours and rate: nothing more",
       {kRecorded, otherDepth, with60},
       {},
       {},
       ModeChange::Refused},
      {"refused, then 60 Hz accepted",
       {with75, with60},
       {ModeChange::Refused, ModeChange::Ok},
       {kAttempt1, kWait, kAttempt2, kWait},
       ModeChange::Ok},
      {"refused twice, then width and height only",
       {with75, with60},
       {ModeChange::Refused, ModeChange::Refused, ModeChange::Ok},
       {kAttempt1, kWait, kAttempt2, kWait, kAttempt3},
       ModeChange::Ok},
      {"refused and no 60 Hz mode: width and height only",
       {with75},
       {ModeChange::Refused, ModeChange::Refused},
       {kAttempt1, kWait, kAttempt3},
       ModeChange::Refused},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.desktop.offered = c.offered;
    f.desktop.answers = c.answers;
    f.modeSwitch.setRecordedMode(kRecorded);
    EXPECT_EQ(f.modeSwitch.switchTo1024x768(), c.expected);
    EXPECT_EQ(f.desktop.log, c.expectedLog);
    EXPECT_TRUE(f.modeSwitch.changed());
  }
}

TEST(DisplayModeSwitch, PutsTheRecordedModeBackOnceAfterASwitch) {
  Fixture f;
  const DisplayMode small{1024, 768, kTrueColour, 75};
  f.desktop.offered = {small, kRecorded};
  // The recorded mode is the 1024 x 768 one at first, then set to kRecorded on the next line.
  EXPECT_TRUE(f.modeSwitch.recordCurrentMode());  // the fake's current mode is the first one
  f.modeSwitch.setRecordedMode(kRecorded);

  // Nothing was switched: nothing to put back.
  EXPECT_EQ(f.modeSwitch.restoreRecordedMode(), ModeChange::Refused);
  EXPECT_TRUE(f.desktop.log.isEmpty());

  // Only the first answer is used, since the first attempt is accepted.
  f.desktop.answers = {ModeChange::Ok, ModeChange::Ok};
  f.modeSwitch.switchTo1024x768();
  f.desktop.log.clear();
  // One mode request for the recorded mode, with no pause after it; changed() then drops to false,
  // so a second restore is refused without a request.
  EXPECT_EQ(f.modeSwitch.restoreRecordedMode(), ModeChange::Ok);
  EXPECT_EQ(f.desktop.log, QStringList{QStringLiteral("mode 1920x1080 16777216 75Hz")});
  EXPECT_FALSE(f.modeSwitch.changed());
  EXPECT_EQ(f.modeSwitch.restoreRecordedMode(), ModeChange::Refused);
  EXPECT_EQ(f.desktop.log.size(), 1);
}

TEST(DisplayModeSwitch, RecordedModeNotOfferedAnyMoreIsNotForced) {
  Fixture f;
  f.desktop.offered = {{1024, 768, kTrueColour, 75}};
  f.modeSwitch.setRecordedMode(kRecorded);
  f.desktop.answers = {ModeChange::Ok};
  f.modeSwitch.switchTo1024x768();
  f.desktop.log.clear();
  // kRecorded is not among the offered modes, so no request is sent.
  EXPECT_EQ(f.modeSwitch.restoreRecordedMode(), ModeChange::Refused);
  EXPECT_TRUE(f.desktop.log.isEmpty());
}

// The tests run on the offscreen platform, where the desktop cannot switch: every attempt is
// refused at once and the program goes on.
TEST(X11DisplayModes, ElsewhereEverythingIsRefusedAndNothingWaits) {
  X11DisplayModes desktop;
  // With no X11 display, nothing is offered and no current mode is known.
  EXPECT_FALSE(desktop.available());
  EXPECT_TRUE(desktop.modes().isEmpty());
  EXPECT_FALSE(desktop.currentMode().has_value());
  EXPECT_EQ(desktop.setSize(1024, 768), ModeChange::Refused);

  int waits = 0;
  DisplayModeSwitch modeSwitch(desktop, [&waits](std::chrono::milliseconds) { ++waits; });
  EXPECT_FALSE(modeSwitch.recordCurrentMode());
  EXPECT_EQ(modeSwitch.switchTo1024x768(), ModeChange::Refused);
  EXPECT_EQ(modeSwitch.restoreRecordedMode(), ModeChange::Refused);
  // The counter stays at zero, showing that no attempt reached a pause.
  EXPECT_EQ(waits, 0);
}

}  // namespace
}  // namespace fd
