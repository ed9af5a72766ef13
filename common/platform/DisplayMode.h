// Display modes: the desktop's list of modes, the switch to 1024 x 768 with its fallbacks, and
// putting the mode recorded at start back at the end of the run.
#pragma once

#include <QList>
#include <QtGlobal>

#include <chrono>
#include <functional>
#include <optional>

namespace fd {

struct DisplayMode {
  int width = 0;
  int height = 0;
  qint64 colours = 0;   // 2 to the power of the bits per pixel
  int refreshRate = 0;  // Hz

  friend bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

enum class ModeChange { Refused, Ok };

// What the desktop can do. A desktop that cannot switch lists no modes and refuses every change.
class DisplayModes {
 public:
  virtual ~DisplayModes() = default;

  virtual QList<DisplayMode> modes() const = 0;
  // std::nullopt when the desktop does not say.
  virtual std::optional<DisplayMode> currentMode() const = 0;
  // Makes `mode` (one of modes()) the desktop's mode; the desktop tells its windows.
  virtual ModeChange setMode(const DisplayMode& mode) = 0;
  // Changes only the width and height, keeping colours and refresh rate as the desktop likes.
  virtual ModeChange setSize(int width, int height) = 0;
};

// A desktop that cannot switch: no modes, every change refused.
class NoDisplayModes : public DisplayModes {
 public:
  QList<DisplayMode> modes() const override { return {}; }
  std::optional<DisplayMode> currentMode() const override { return std::nullopt; }
  ModeChange setMode(const DisplayMode&) override { return ModeChange::Refused; }
  ModeChange setSize(int, int) override { return ModeChange::Refused; }
};

// The screen mode record of the run and the switching rules. The pause after a change lets the
// desktop settle before the next attempt; tests pass a wait that only records.
class DisplayModeSwitch {
 public:
  using Wait = std::function<void(std::chrono::milliseconds)>;

  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 768;
  static constexpr std::chrono::milliseconds kSettleTime{1500};

  // Without a wait, the pause repaints windows but takes no user input.
  explicit DisplayModeSwitch(DisplayModes& desktop, Wait wait = {});

  // Records the desktop's current mode (at program start). False when the desktop does not say;
  // the record then stays as it was.
  bool recordCurrentMode();
  void setRecordedMode(const DisplayMode& mode) { recorded_ = mode; }
  const DisplayMode& recordedMode() const { return recorded_; }
  bool recordedIs1024x768() const;

  // Set by the switch, whatever its outcome; the restore at the end looks at it.
  bool changed() const { return changed_; }

  // Attempt 1: the first offered 1024 x 768 mode with the recorded colours and refresh rate.
  // Not offered or accepted: done. Refused: attempt 2 with 60 Hz; refused again (or no such
  // mode): attempt 3 changes width and height only. Each change sent is followed by the pause,
  // except the last one.
  ModeChange switchTo1024x768();

  // When the switch ran: the first offered mode equal to the recorded one is made current, and
  // the changed flag is cleared. Refused when no mode was changed back.
  ModeChange restoreRecordedMode();

 private:
  std::optional<DisplayMode> findMode(int width, int height, qint64 colours, int refresh) const;

  DisplayModes& desktop_;
  Wait wait_;
  DisplayMode recorded_;
  bool changed_ = false;
};

}  // namespace fd
