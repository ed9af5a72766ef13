// TypingEngine: judges each keystroke of the typing field against the line shown, counts
// characters, errors and time, and moves through the five lines of an exercise.
#pragma once

#include <QChar>
#include <QString>

#include <optional>

#include "common/pupil/PupilTables.h"
#include "tutor/exercises/Clock.h"
#include "tutor/exercises/EngineListener.h"
#include "tutor/exercises/ErrorTypeFlags.h"
#include "tutor/exercises/SelectionState.h"

namespace fd {

inline constexpr QChar kEscKey = QChar(27);
inline constexpr QChar kEnterKey = QChar(13);

struct KeyResult {
  // The typing field must not take the keystroke.
  bool swallowed = false;
  // The typing field's new text, when the keystroke moved to another line.
  std::optional<QString> fieldText;
  // One-field mode: where the caret goes (characters before it).
  std::optional<int> caret;
  // What the field takes when it does take the keystroke: the key as judged, so on the German
  // keyboard the German letter rather than the Danish key pressed.
  QChar judged;
};

class TypingEngine {
 public:
  // `tally` is the signed-in pupil's key tally; every keystroke is counted into it.
  TypingEngine(SelectionState& selection, const Clock& clock, KeyTally& tally,
               EngineListener& listener);

  // One-field mode: the line to copy is the typing field itself (setting "OneLine").
  void setOneField(bool on) { oneField_ = on; }
  bool oneField() const { return oneField_; }
  // Each typed key is shown pressed on the on-screen keyboard.
  void setFlashKey(bool on) { flashKey_ = on; }

  // A character keystroke of the typing field (Esc is QChar(27), Enter QChar(13)).
  KeyResult keyPress(QChar key);

  // The typing field gets the focus: the exercise in hand begins again from its first line.
  StartView enterTypingField();
  // "Samme": back to the first line of the exercise just finished; returns the field's text.
  QString repeatExercise();
  // The evaluation has taken the counts.
  void resetCounters();
  // The result dialog has closed.
  void clearErrorTypeFlags() { errorTypes_.clear(); }
  // The typing tab is left: the marked keys get their colours back; counts and clock go on.
  void restoreMarks();

  int position() const { return position_; }
  bool timingOn() const { return timingOn_; }
  int elapsedSeconds() const { return elapsedSeconds_; }
  int errorCount() const { return errorCount_; }
  int characterCount() const { return characterCount_; }
  const ErrorTypeFlags& errorTypeFlags() const { return errorTypes_; }

 private:
  KeyResult abandon();
  void atLineEnd(QChar key, const QString& line);
  void nextLine();
  void finishExercise();
  void judge(QChar key, QChar expected, KeyResult& result);
  void restore(QChar key);
  QString fieldTextForLine() const;
  void setFieldText(const QString& text);

  SelectionState& selection_;
  const Clock& clock_;
  KeyTally& tally_;
  EngineListener& listener_;

  bool oneField_ = false;
  bool flashKey_ = false;

  int position_ = 1;
  bool timingOn_ = false;
  qint64 startMs_ = 0;
  int elapsedSeconds_ = 0;
  int errorCount_ = 0;
  int characterCount_ = 0;
  bool errorArmed_ = false;
  bool linePending_ = false;
  bool markShown_ = false;
  bool shiftHintShown_ = false;
  QChar lastExpected_;
  QChar lastTyped_;
  QChar lastWrongAtLineEnd_;
  ErrorTypeFlags errorTypes_;
  // Field text set while handling a keystroke, also by whatever the listener did meanwhile
  // (a "Samme" in the result dialog replaces the text the line end put there).
  std::optional<QString> fieldChange_;
};

// Key-down of the typing field (a Qt::Key): Home, Left and Up never reach the field, so the caret
// cannot go back over typed text; in one-field mode nothing does.
bool swallowsKeyDown(int qtKey, bool oneField);

}  // namespace fd
