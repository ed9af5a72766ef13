#include "tutor/mainwindow/TypingField.h"

#include <QBackingStore>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOptionFrame>

namespace fd {
namespace {

// The characters that arrive as keystrokes: printable ones, Backspace, Enter and Esc.
std::optional<QChar> keystrokeOf(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kEnterKey;
    case Qt::Key_Escape:
      return kEscKey;
    case Qt::Key_Backspace:
      return QChar(8);
    default:
      break;
  }
  const QString text = event->text();
  if (text.size() == 1 && text.at(0).isPrint()) {
    return text.at(0);
  }
  return std::nullopt;
}

// The typing field's frame and background, drawn by the application's style once per look and
// size and kept as a picture: the style's rounded, smoothed frame costs far more to draw than the
// text, and the field is repainted on every keystroke. The picture is opaque: its rounded corners
// show the page's colour (the field's window colour), so it is copied, not blended.
class CachedPanelStyle : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_PanelLineEdit || option->rect.isEmpty()) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const Look look{option->rect.size(),
                    painter->device()->devicePixelRatioF(),
                    option->state,
                    option->palette.cacheKey(),
                    option->direction,
                    frame != nullptr ? frame->lineWidth : -1,
                    frame != nullptr ? frame->midLineWidth : -1,
                    frame != nullptr ? frame->features : QStyleOptionFrame::FrameFeatures()};
    if (look != look_) {
      panel_ = QPixmap(look.size * look.ratio);
      panel_.setDevicePixelRatio(look.ratio);
      QPainter onPanel(&panel_);
      onPanel.fillRect(QRect(QPoint(0, 0), look.size), option->palette.window());
      onPanel.translate(-option->rect.topLeft());
      QProxyStyle::drawPrimitive(element, option, &onPanel, widget);
      look_ = look;
    }
    painter->drawPixmap(option->rect.topLeft(), panel_);
  }

 private:
  // Everything of the option the panel's look depends on.
  struct Look {
    QSize size;
    qreal ratio = 0;
    QStyle::State state;
    qint64 palette = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    int lineWidth = 0;
    int midLineWidth = 0;
    QStyleOptionFrame::FrameFeatures features;
    bool operator==(const Look&) const = default;
  };

  mutable QPixmap panel_;
  mutable Look look_;
};

// How long after the field's last paint it hands its picture back (see settleWithDisplay): after
// the caret's repaint that follows a keystroke, well before a fast typist's next key.
constexpr int kSettleMs = 25;

}  // namespace

TypingField::TypingField(QWidget* parent) : QLineEdit(parent) {
  setObjectName(QStringLiteral("Edit1"));
  setAccessibleName(QStringLiteral("Skrivefelt"));
  setAttribute(Qt::WA_InputMethodEnabled);
  setContextMenuPolicy(Qt::NoContextMenu);
  setDragEnabled(false);
  // The field paints its whole rectangle, so a keystroke repaints the field and nothing behind it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  auto* panelStyle = new CachedPanelStyle;
  panelStyle->setParent(this);
  setStyle(panelStyle);
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, &TypingField::settleWithDisplay);
}

std::optional<QChar> TypingField::handle(QChar key) {
  if (!judge) {
    return key;
  }
  const KeyResult result = judge(key);
  apply(result);
  if (result.swallowed || result.fieldText || oneField_) {
    return std::nullopt;
  }
  return result.judged;
}

void TypingField::apply(const KeyResult& result) {
  if (result.fieldText) {
    setText(*result.fieldText);
  }
  if (result.caret) {
    setCursorPosition(*result.caret);
  }
}

void TypingField::keyPressEvent(QKeyEvent* event) {
  if (const std::optional<QChar> key = keystrokeOf(event)) {
    const std::optional<QChar> taken = handle(*key);
    if (taken && *key != kEnterKey && *key != kEscKey) {
      // A character goes straight into the text: the line edit's own key handling would first
      // try the key against every editing shortcut it knows, which costs more than the typing.
      // Backspace is one of those shortcuts.
      if (taken->isPrint()) {
        insert(QString(*taken));
      } else {
        QLineEdit::keyPressEvent(event);
      }
    }
    event->accept();
    return;
  }
  // Keys that type nothing: Home, Left and Up never move back over typed text; in one-field
  // mode no key changes the field by itself.
  if (swallowsKeyDown(event->key(), oneField_)) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TypingField::inputMethodEvent(QInputMethodEvent* event) {
  const QString commit = event->commitString();
  if (commit.isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QString taken;
  for (QChar c : commit) {
    if (const std::optional<QChar> shown = handle(c)) {
      taken.append(*shown);
    }
  }
  QInputMethodEvent rest(event->preeditString(), event->attributes());
  rest.setCommitString(taken, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&rest);
}

void TypingField::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  settle_.start();
}

// On X11 the window's picture is shared with the display server, and before Qt paints over a part
// it has handed over it asks the server whether it is done with it: a round trip to the server,
// which on a keystroke came before the typed character could be drawn. Asked here, while the
// pupil is between keys (an empty paint of the field's rectangle), the next keystroke finds the
// picture free and draws at once.
void TypingField::settleWithDisplay() {
  QBackingStore* store = backingStore();
  if (store == nullptr || !isVisible() || QGuiApplication::platformName() != u"xcb") {
    return;
  }
  store->beginPaint(QRegion(QRect(mapTo(window(), QPoint(0, 0)), size())));
  store->endPaint();
}

void TypingField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
    Q_EMIT entered();
  }
}

}  // namespace fd
