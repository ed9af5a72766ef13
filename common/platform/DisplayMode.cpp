/*
 * Carries out the run's display mode changes through the DisplayModes interface. A mode is
 * recorded at start, switchTo1024x768 tries up to three changes in turn, and restoreRecordedMode
 * puts the recorded mode back only after a switch ran. Every pause goes through wait_, which
 * defaults to settle.
 */
#include "common/platform/DisplayMode.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

#include <algorithm>

namespace fd {
namespace {

// Windows may repaint after the desktop changed, but no click or key reaches them meanwhile.
void settle(std::chrono::milliseconds time) {
  // Loops until the deadline, letting the event loop run for up to 20 ms and then sleeping for up
  // to 20 ms; without an application object it only sleeps.
  QDeadlineTimer deadline(time);
  while (!deadline.hasExpired()) {
    if (QCoreApplication::instance() != nullptr) {
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    }
    QThread::msleep(std::min<qint64>(20, std::max<qint64>(0, deadline.remainingTime())));
  }
}

}  // namespace

DisplayModeSwitch::DisplayModeSwitch(DisplayModes& desktop, Wait wait)
    : desktop_(desktop), wait_(wait ? std::move(wait) : Wait(settle)) {}

bool DisplayModeSwitch::recordCurrentMode() {
  const std::optional<DisplayMode> current = desktop_.currentMode();
  if (current) {
    recorded_ = *current;
  }
  return current.has_value();
}

bool DisplayModeSwitch::recordedIs1024x768() const {
  return recorded_.width == kWidth && recorded_.height == kHeight;
}

std::optional<DisplayMode> DisplayModeSwitch::findMode(int width, int height, qint64 colours,
                                                       int refresh) const {
  for (const DisplayMode& mode : desktop_.modes()) {
    if (mode.width == width && mode.height == height && mode.colours == colours &&
        mode.refreshRate == refresh) {
      return mode;
    }
  }
  return std::nullopt;
}

ModeChange DisplayModeSwitch::switchTo1024x768() {
  // Set before any attempt, so the restore also runs after a switch that was refused.
  changed_ = true;

  const std::optional<DisplayMode> first =
      findMode(kWidth, kHeight, recorded_.colours, recorded_.refreshRate);
  if (!first) {
    return ModeChange::Refused;
  }
  if (desktop_.setMode(*first) == ModeChange::Ok) {
    wait_(kSettleTime);
    return ModeChange::Ok;
  }
  // A refused first change is still followed by the pause before the next try.
  wait_(kSettleTime);

  // Example: if a recorded 1024 x 768 mode at 75 Hz was refused, this looks for the same colours
  // at 60 Hz.
  if (const std::optional<DisplayMode> second = findMode(kWidth, kHeight, recorded_.colours, 60)) {
    const ModeChange result = desktop_.setMode(*second);
    wait_(kSettleTime);
    if (result == ModeChange::Ok) {
      return result;
    }
  }
  return desktop_.setSize(kWidth, kHeight);
}

ModeChange DisplayModeSwitch::restoreRecordedMode() {
  if (!changed_) {
    return ModeChange::Refused;
  }
  // Cleared before the attempt, so a second restore is refused even when this one fails.
  changed_ = false;
  const std::optional<DisplayMode> mode =
      findMode(recorded_.width, recorded_.height, recorded_.colours, recorded_.refreshRate);
  return mode ? desktop_.setMode(*mode) : ModeChange::Refused;
}

}  // namespace fd
