// Edit1: the typing field. Every character the pupil's keyboard produces, as a key press or as
// an input-method commit (dead keys, AltGr, compose), goes to the typing engine first.
#pragma once

#include <QGlyphRun>
#include <QHash>
#include <QLineEdit>
#include <QTimer>

#include <functional>
#include <optional>

#include "tutor/exercises/TypingEngine.h"

namespace fd {

class TypingField : public QLineEdit {
  Q_OBJECT

 public:
  explicit TypingField(QWidget* parent = nullptr);

  // Judges one keystroke; set by the main window to the engine.
  std::function<KeyResult(QChar)> judge;
  void setOneField(bool on) { oneField_ = on; }

 Q_SIGNALS:
  // The focus really moved into the field (not a window coming back to the front).
  void entered();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The character the field takes for the keystroke (the key as judged, which on the German
  // keyboard is not the key pressed), or nothing when the field must stay as it is.
  std::optional<QChar> handle(QChar key);
  void apply(const KeyResult& result);
  void drawAhead(QChar typed);
  void settleWithDisplay();

  class PanelStyle;
  PanelStyle* panelStyle_;
  // The text whose last character was drawn ahead: the x of its end and of the start of its
  // second last character in the line edit's layout, and how far its glyphs reach above
  // (negative) and below the baseline.
  struct TextEnd {
    QString text;
    qreal x = 0;
    qreal lastTwoStart = 0;
    qreal top = 0;
    qreal bottom = 0;
  };
  TextEnd aheadEnd_;
  // A piece of text laid out: where the caret stands before each character and after the last,
  // the glyphs, how far they reach above (negative) and below the baseline, all of them and the
  // last character's, and where the last character's glyphs lie and start.
  struct LaidText {
    QList<qreal> cursorX;
    QList<QGlyphRun> runs;
    qreal top = 0;
    qreal bottom = 0;
    qreal lastTop = 0;
    qreal lastBottom = 0;
    QRectF lastInk;
    qreal lastStart = 0;
  };
  static LaidText layOut(const QString& text, const QFont& font);
  // The last three characters (or fewer at the start) of texts drawn ahead, laid out, by their
  // text: typing exercises repeat the same few letters.
  QHash<QString, LaidText> laidTails_;
  bool oneField_ = false;
  // Started by every paint of the field; see settleWithDisplay.
  QTimer settle_;
};

}  // namespace fd
