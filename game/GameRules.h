// The rules of the falling-words game: three word slots falling towards the typing box, points,
// errors, the five-minute clock and the end. Driven by public tick methods; the window's timers
// only call them and show the state.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

#include "game/WordTable.h"

namespace fd::game {

using GameScore = qint32;

enum class SoundKind { Beep, Wave };
enum class SlotColour { Normal, Yellow, Red };
enum class GameEnd { NotYet, TimeUp, FiveErrors };

struct WordSlot {
  QString word;
  int top = 0;  // top edge, pixels from the top of the window's client area
  SlotColour colour = SlotColour::Normal;
  bool shown = false;
};

// What the window does beyond showing the state: sound, the end of the game, leaving with Esc.
class GameObserver {
 public:
  virtual ~GameObserver() = default;
  virtual void playErrorSound(SoundKind kind) = 0;
  // Called once, when the game has just ended (the clock has stopped).
  virtual void gameEnded(GameEnd reason) = 0;
  virtual void escapePressed() = 0;
};

class FallingWordsGame {
 public:
  static constexpr int kSlotCount = 3;
  // Slot 1 straight above the typing box, slot 2 to the left, slot 3 to the right.
  static constexpr std::array<int, kSlotCount> kSlotX = {352, 216, 488};
  static constexpr int kMissLine = 350;
  static constexpr int kYellowLine = 200;
  static constexpr int kRedLine = 280;
  static constexpr GameScore kSecondWordPoints = 100;
  static constexpr GameScore kThirdWordPoints = 300;
  static constexpr int kMaxErrors = 5;
  static constexpr int kGameTime = 300;  // seconds
  static constexpr int kFallIntervalMs = 100;
  static constexpr int kMissCheckIntervalMs = 1000;
  static constexpr int kClockIntervalMs = 1000;

  explicit FallingWordsGame(WordTable words);

  void setObserver(GameObserver* observer) { observer_ = observer; }
  void setSound(bool on, SoundKind kind) {
    soundOn_ = on;
    soundKind_ = kind;
  }
  // The sound buttons: on or off, the kind stays as it was.
  void setSoundOn(bool on) { soundOn_ = on; }
  bool soundOn() const { return soundOn_; }
  SoundKind soundKind() const { return soundKind_; }

  // Every 100 ms: the shown slots fall by the fall step and change colour near the box.
  void fallTick();
  // Every second: the fall step, the game clock, the end when the time is up.
  void clockTick();
  // Every second: a slot below the miss line is an error and starts again at the top.
  void missCheck();
  // Enter or space in the typing box with its text.
  void submit(QString typed);
  // Esc in the typing box: the game is left without a list entry.
  void escape();

  const WordSlot& slot(int index) const { return slots_.at(index); }  // 0..2
  GameScore score() const { return score_; }
  int errors() const { return errors_; }
  int elapsed() const { return elapsed_; }
  int fallStep() const { return fallStep_; }
  int nextWord() const { return nextWord_; }
  bool endedWithEsc() const { return endedWithEsc_; }
  bool gameOver() const { return end_ != GameEnd::NotYet; }
  GameEnd endReason() const { return end_; }

  // The wrong words in the error boxes, at most five.
  const QStringList& errorWords() const { return errorWords_; }
  // The dot label of the errors: shown from the first error until the time runs out.
  bool errorLabelShown() const { return errorLabelShown_; }
  QString errorLabelText() const;
  // "Tiden gået" replaces the error label when the time is up.
  bool timeUpShown() const { return end_ == GameEnd::TimeUp; }
  // "4:58", "0:09": minutes and seconds left.
  QString remainingTimeText() const;
  // Characters a minute over the game so far, halves to even.
  int speed() const;
  QString speedText() const;
  // The hidden diagnostic label: which slot took the last typing error.
  const QString& diagnosticText() const { return diagnostic_; }

 private:
  void replaceWord(int index);
  void showSlot(int index);
  void registerError(const QString& word);
  void endGame(GameEnd reason);
  int lowestShownSlot() const;

  WordTable words_;
  GameObserver* observer_ = nullptr;
  std::array<WordSlot, kSlotCount> slots_;
  int nextWord_ = 1;
  GameScore score_ = 0;
  int errors_ = 0;
  int elapsed_ = 1;
  int fallStep_ = 1;
  bool secondWordShown_ = false;
  bool thirdWordShown_ = false;
  bool endedWithEsc_ = false;
  GameEnd end_ = GameEnd::NotYet;
  bool soundOn_ = false;
  SoundKind soundKind_ = SoundKind::Beep;
  bool errorLabelShown_ = false;
  QStringList errorWords_;
  QString diagnostic_;
};

}  // namespace fd::game
