// Edit1: the typing field. Every character the pupil's keyboard produces, as a key press or as
// an input-method commit (dead keys, AltGr, compose), goes to the typing engine first.
#pragma once

#include <QLineEdit>
#include <QPixmap>
#include <QProxyStyle>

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
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The character the field takes for the keystroke (the key as judged, which on the German
  // keyboard is not the key pressed), or nothing when the field must stay as it is.
  std::optional<QChar> handle(QChar key);
  void apply(const KeyResult& result);

  bool oneField_ = false;
};

// The typing field's frame and background, drawn by the application's style once per look and
// size and kept as a picture: the style's rounded, smoothed frame costs far more to draw than the
// text, and the field is repainted on every keystroke.
class CachedPanelStyle : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

 private:
  mutable QPixmap panel_;
  mutable QString panelKey_;
};

}  // namespace fd
