// EngineListener: what the typing engine asks of the window, the on-screen keyboard and the
// evaluation. Keys are named by the character they type.
#pragma once

#include <QChar>
#include <QString>

#include "tutor/exercises/ErrorTypeFlags.h"
#include "tutor/exercises/Family.h"

namespace fd {

// Handed to the evaluation when the fifth line of an exercise is done.
struct FinishedExercise {
  int characterCount = 0;
  int errorCount = 0;
  int elapsedSeconds = 0;
  ErrorTypeFlags errorTypes;
  QString modeText;

  // "Skrive": the continuation dialog judges it; otherwise ("Kor") the drill result dialog.
  bool isWritingExercise() const { return modeText == QLatin1String("Skrive"); }
};

class EngineListener {
 public:
  virtual ~EngineListener() = default;

  virtual void markExpected(QChar key) = 0;  // green
  virtual void markWrong(QChar key) = 0;     // red
  virtual void restoreKey(QChar key) = 0;    // normal colours
  // The pupil typed `expected` in the wrong case: point at the Shift key to use.
  virtual void showShiftHint(QChar expected) = 0;
  virtual void restoreShiftKeys() = 0;
  virtual void flashKey(QChar key) = 0;
  // The window plays the sound the pupil chose (wave, system beep or none).
  virtual void errorSound() = 0;
  // The text label now shows `line`.
  virtual void lineShown(const QString& line) = 0;
  virtual void exerciseFinished(const FinishedExercise& exercise) = 0;
  // Esc: show the letter keyboard and go back to the selection tab of `family`.
  virtual void exerciseAbandoned(Family family) = 0;
};

}  // namespace fd
