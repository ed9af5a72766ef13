/*
 * Implements FallingWordsGame. Three slots take their words in order from the WordTable: fallTick
 * moves them down, clockTick advances the clock, missCheck tests them against the miss line and
 * submit matches typed text. Every removal of a word goes through replaceWord, which takes the
 * next word and sends the slot back to the top. Both the fifth error and the end of the clock go
 * through endGame, which hides each slot and tells the observer. Once end_ is set, fallTick,
 * clockTick, missCheck and submit change nothing.
 */
#include "game/GameRules.h"

#include <utility>

#include "common/text/NumberFormat.h"

namespace fd::game {
namespace {

// The fall step grows with the game clock: after 30, 60, 120 and 240 seconds.
struct StepChange {
  // Seconds on the clock that must be strictly passed before this step applies.
  int after;
  // Pixels that a shown slot falls on each fallTick.
  int step;
};
// Later entries overwrite earlier ones. Example: clockTick tests elapsed_ before it counts up, so
// at elapsed_ 31 the step becomes 2, and at 241 all four entries match and the last one, 5, wins.
constexpr StepChange kStepSchedule[] = {{30, 2}, {60, 3}, {120, 4}, {240, 5}};

}  // namespace

FallingWordsGame::FallingWordsGame(WordTable words) : words_(std::move(words)) {
  // nextWord_ starts at 1, so the first word shown is word(1).
  slots_[0].word = words_.word(nextWord_);
  slots_[0].shown = true;
  // Until they join, slots 2 and 3 carry their placeholders, which the typing still compares.
  slots_[1].word = QStringLiteral("Bt2");
  slots_[2].word = QStringLiteral("Bt3");
}

void FallingWordsGame::fallTick() {
  if (gameOver()) {
    return;
  }
  for (WordSlot& s : slots_) {
    if (!s.shown) {
      continue;
    }
    // Both colour tests run on each tick, so a slot past 280 ends up Red; only replaceWord sets it
    // back to Normal.
    s.top += fallStep_;
    if (s.top > kYellowLine) {
      s.colour = SlotColour::Yellow;
    }
    if (s.top > kRedLine) {
      s.colour = SlotColour::Red;
    }
  }
}

void FallingWordsGame::clockTick() {
  if (gameOver()) {
    return;
  }
  for (const StepChange& change : kStepSchedule) {
    if (elapsed_ > change.after) {
      fallStep_ = change.step;
    }
  }
  ++elapsed_;
  // elapsed_ starts at 1, so the game ends on the 299th clockTick. The error label is cleared
  // first so that the time-up text takes its place when the observer hears of the end.
  if (elapsed_ == kGameTime) {
    errorLabelShown_ = false;
    endGame(GameEnd::TimeUp);
  }
}

void FallingWordsGame::missCheck() {
  for (int i = 0; i < kSlotCount; ++i) {
    // Once the game is over nothing more counts, so an end is never reported twice.
    if (gameOver()) {
      return;
    }
    // The first slot is tested without its shown flag. An error here can end the game through
    // registerError; the check at the top of the loop then stops the next pass.
    if ((i == 0 || slots_[i].shown) && slots_[i].top > kMissLine) {
      registerError(slots_[i].word);
      replaceWord(i);
    }
  }
}

void FallingWordsGame::submit(QString typed) {
  if (gameOver()) {
    return;
  }
  bool matched = false;
  for (int i = 0; i < kSlotCount; ++i) {
    // Hidden slots are compared as well, and each slot holding the typed word is replaced and
    // scores. Example: "hus" earns 3 + 1 = 4 points for each match.
    if (typed != slots_[i].word) {
      continue;
    }
    matched = true;
    replaceWord(i);
    score_ += GameScore(typed.size()) + 1;
    // The thresholds are strict: 100 points do not bring slot 2 in, but 101 do. Each extra slot is
    // shown once, with a fresh word.
    if (!secondWordShown_ && score_ > kSecondWordPoints) {
      secondWordShown_ = true;
      showSlot(1);
    }
    if (!thirdWordShown_ && score_ > kThirdWordPoints) {
      thirdWordShown_ = true;
      showSlot(2);
    }
  }
  if (!matched) {
    // A miss counts against the lowest shown slot, and diagnostic_ names it counting from 1.
    const int lowest = lowestShownSlot();
    diagnostic_ = QStringLiteral("Box %1 FEJL").arg(lowest + 1);
    registerError(slots_[lowest].word);
    replaceWord(lowest);
  }
}

void FallingWordsGame::escape() {
  endedWithEsc_ = true;
  if (observer_ != nullptr) {
    observer_->escapePressed();
  }
}

QString FallingWordsGame::errorLabelText() const {
  // With 0 or 1 error the text is just "Fejl ". From 2 errors on it shows the count, capped at
  // kMaxErrors.
  return errors_ < 2 ? QStringLiteral("Fejl ")
                     : QStringLiteral("%1 Fejl").arg(qMin(errors_, kMaxErrors));
}

QString FallingWordsGame::remainingTimeText() const {
  // Example: elapsed_ 2 leaves 298 seconds, which gives "4:58".
  const int left = qMax(0, kGameTime - elapsed_);
  return QStringLiteral("%1:%2").arg(left / 60).arg(left % 60, 2, 10, QLatin1Char('0'));
}

int FallingWordsGame::speed() const {
  // Multiplying first keeps an exact half exact, so it goes to the even neighbour as it should.
  return int(roundHalfEven(double(score_) * 60.0 / double(elapsed_)));
}

QString FallingWordsGame::speedText() const {
  return QStringLiteral("Skrivehastighed: %1 anslag pr. minut").arg(speed());
}

void FallingWordsGame::replaceWord(int index) {
  // The index is advanced before the word is read, so each replacement takes the next word in the
  // table.
  ++nextWord_;
  WordSlot& s = slots_[index];
  s.word = words_.word(nextWord_);
  s.top = 0;
  s.colour = SlotColour::Normal;
}

void FallingWordsGame::showSlot(int index) {
  replaceWord(index);
  slots_[index].shown = true;
}

void FallingWordsGame::registerError(const QString& word) {
  // Words after the fifth are not kept, and the end fires only when the count is exactly
  // kMaxErrors.
  ++errors_;
  errorLabelShown_ = true;
  if (soundOn_ && observer_ != nullptr) {
    observer_->playErrorSound(soundKind_);
  }
  if (errors_ <= kMaxErrors) {
    errorWords_.append(word);
  }
  if (errors_ == kMaxErrors) {
    endGame(GameEnd::FiveErrors);
  }
}

void FallingWordsGame::endGame(GameEnd reason) {
  end_ = reason;
  for (WordSlot& s : slots_) {
    s.shown = false;
  }
  if (observer_ != nullptr) {
    observer_->gameEnded(reason);
  }
}

int FallingWordsGame::lowestShownSlot() const {
  // Slot 1 wins a tie; slot 3 beats slot 2 only when it is strictly lower.
  int lowest = 0;
  for (int i = 1; i < kSlotCount; ++i) {
    if (slots_[i].shown && slots_[i].top > slots_[lowest].top) {
      lowest = i;
    }
  }
  return lowest;
}

}  // namespace fd::game
