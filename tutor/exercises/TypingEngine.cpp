// The per-keystroke rules of the typing engine.
#include "tutor/exercises/TypingEngine.h"

#include <QtCore/qnamespace.h>

#include "common/text/Cp1252.h"
#include "tutor/exercises/Catalogue.h"
#include "tutor/exercises/GermanKeyboard.h"
#include "tutor/exercises/KeyClass.h"

namespace fd {
namespace {

// The elapsed time of an exercise counts hours, minutes and seconds of the difference: the
// milliseconds are dropped, and so are whole days.
int elapsedSecondsBetween(qint64 startMs, qint64 endMs) {
  const qint64 ms = endMs - startMs;
  if (ms <= 0) {
    return 0;
  }
  return int((ms / 1000) % (24 * 3600));
}

// Letters are compared by their Windows-1252 code, as the case rule below needs; a character
// outside the code page matches no case partner.
int codeOf(QChar c) {
  if (!isCp1252(QStringView(&c, 1))) {
    return -1000;
  }
  return static_cast<unsigned char>(encodeCp1252(QStringView(&c, 1)).at(0));
}

// The pupil typed the expected character in the wrong case.
bool isCaseSlip(QChar typed, QChar expected) {
  const int k = codeOf(typed);
  const int e = codeOf(expected);
  if (k >= 'a' && e + 32 == k) {
    return true;
  }
  return k >= 'A' && k <= 'Z' && e - 32 == k;
}

}  // namespace

TypingEngine::TypingEngine(SelectionState& selection, const Clock& clock, KeyTally& tally,
                           EngineListener& listener)
    : selection_(selection), clock_(clock), tally_(tally), listener_(listener) {}

KeyResult TypingEngine::keyPress(QChar key) {
  fieldChange_.reset();
  if (!timingOn_) {
    startMs_ = clock_.nowMs();
    timingOn_ = true;
  }
  if (key == kEscKey) {
    return abandon();
  }
  if (flashKey_) {
    listener_.flashKey(key);
  }
  tally_[KeyClass::of(key)].keystrokes += 1;

  const QString line = selection_.currentLine();
  KeyResult result;
  result.swallowed = true;
  if (line.size() < position_) {
    atLineEnd(key, line);
  } else {
    if (selection_.germanKeyboard()) {
      key = germanKeystroke(key);
    }
    result.judged = key;
    judge(key, line.at(position_ - 1), result);
    if (oneField_) {
      result.caret = position_ - 1;
    }
  }
  // Taken last: a result dialog shown in between may have replaced the text again.
  if (fieldChange_) {
    result.fieldText = fieldChange_;
    if (oneField_) {
      result.caret = 0;
    }
  }
  return result;
}

KeyResult TypingEngine::abandon() {
  errorTypes_.clear();
  selection_.setLeftWithEsc(true);
  selection_.setNumberDrill(false);
  elapsedSeconds_ = 0;
  errorCount_ = 0;
  characterCount_ = 0;
  timingOn_ = false;
  restore(lastExpected_);
  restore(lastTyped_);
  selection_.setGermanKeyboard(false);
  listener_.exerciseAbandoned(selection_.family());
  KeyResult result;
  result.swallowed = true;
  return result;
}

void TypingEngine::atLineEnd(QChar key, const QString& line) {
  if (linePending_) {
    characterCount_ += int(line.size()) + 1;
    linePending_ = false;
  }
  if (key == kEnterKey || key == u' ') {
    restore(kEnterKey);
    restore(lastWrongAtLineEnd_);
    nextLine();
    if (catalogue::isBlockHeading(selection_.lineNumber())) {
      // The heading is never typed: the label goes on to the first line of the next block,
      // which is where "Næste" continues.
      nextLine();
      finishExercise();
    }
    return;
  }
  restore(lastWrongAtLineEnd_);
  lastWrongAtLineEnd_ = key;
  listener_.markExpected(kEnterKey);
  listener_.markWrong(key);
  listener_.errorSound();
  if (errorArmed_) {
    ++errorCount_;
    errorTypes_.recordError(kEnterKey, key);
    errorArmed_ = false;
  }
}

void TypingEngine::nextLine() {
  selection_.setLineNumber(selection_.lineNumber() + 1);
  position_ = 1;
  listener_.lineShown(selection_.currentLine());
  setFieldText(fieldTextForLine());
}

void TypingEngine::finishExercise() {
  elapsedSeconds_ = elapsedSecondsBetween(startMs_, clock_.nowMs());
  timingOn_ = false;
  listener_.exerciseFinished(FinishedExercise{characterCount_, errorCount_, elapsedSeconds_,
                                              errorTypes_, selection_.modeText()});
}

void TypingEngine::judge(QChar key, QChar expected, KeyResult& result) {
  if (key == expected) {
    if (markShown_) {
      restore(lastExpected_);
      restore(lastTyped_);
    }
    if (shiftHintShown_) {
      listener_.restoreShiftKeys();
      shiftHintShown_ = false;
    }
    ++position_;
    errorArmed_ = true;
    linePending_ = true;
    markShown_ = false;
    // In two-field mode the field takes the character; in one-field mode it is already there.
    result.swallowed = oneField_;
    return;
  }
  if (markShown_) {
    restore(lastTyped_);
  }
  if (isCaseSlip(key, expected)) {
    listener_.showShiftHint(expected);
    shiftHintShown_ = true;
  }
  lastExpected_ = expected;
  lastTyped_ = key;
  listener_.markExpected(expected);
  listener_.markWrong(key);
  // Only the first wrong keystroke at a position counts; the next correct one arms it again.
  if (errorArmed_) {
    ++errorCount_;
    errorTypes_.recordError(expected, key);
    errorArmed_ = false;
  }
  markShown_ = true;
  listener_.errorSound();
}

StartView TypingEngine::enterTypingField() {
  position_ = 1;
  selection_.setLeftWithEsc(false);
  StartView view = selection_.start();
  view.fieldText = fieldTextForLine();
  setFieldText(*view.fieldText);
  return view;
}

QString TypingEngine::repeatExercise() {
  selection_.setLineNumber(selection_.lineNumber() - catalogue::kLinesPerBlock);
  position_ = 1;
  listener_.lineShown(selection_.currentLine());
  setFieldText(fieldTextForLine());
  return *fieldChange_;
}

void TypingEngine::resetCounters() {
  elapsedSeconds_ = 0;
  errorCount_ = 0;
  characterCount_ = 0;
}

void TypingEngine::restoreMarks() {
  restore(lastWrongAtLineEnd_);
  restore(lastExpected_);
  restore(kEnterKey);
  restore(lastTyped_);
}

void TypingEngine::restore(QChar key) {
  if (!key.isNull()) {
    listener_.restoreKey(key);
  }
}

QString TypingEngine::fieldTextForLine() const {
  return oneField_ ? selection_.currentLine() : QString();
}

void TypingEngine::setFieldText(const QString& text) {
  fieldChange_ = text;
}

bool swallowsKeyDown(int qtKey, bool oneField) {
  return oneField || qtKey == Qt::Key_Home || qtKey == Qt::Key_Left || qtKey == Qt::Key_Up;
}

}  // namespace fd
