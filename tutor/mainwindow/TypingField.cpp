#include "tutor/mainwindow/TypingField.h"

#include <QBackingStore>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QRawFont>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QThread>
#include <QtMath>

#include <algorithm>
#include <utility>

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

// How long after the field's last paint it hands its picture back (see settleWithDisplay): after
// the caret's repaint that follows a keystroke, well before a fast typist's next key.
constexpr int kSettleMs = 25;

// Pieces of text laid out for drawing ahead are kept up to this many, then forgotten all at once.
constexpr qsizetype kMaxLaidPieces = 512;

}  // namespace

// The piece of text laid out as the line edit lays out its text: one line, trailing spaces kept.
TypingField::LaidText TypingField::layOut(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  LaidText laid;
  if (!line.isValid() || text.isEmpty()) {
    return laid;
  }
  for (qsizetype i = 0; i <= text.size(); ++i) {
    laid.cursorX << line.cursorToX(int(i));
  }
  laid.runs = layout.glyphRuns();
  laid.lastStart = laid.cursorX.last();
  const auto reach = [](const QGlyphRun& run, auto&& each) {
    const QRawFont face = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> at = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      each(face.boundingRect(glyphs[i]), at[i]);
    }
  };
  for (const QGlyphRun& run : laid.runs) {
    reach(run, [&laid](const QRectF& bounds, QPointF) {
      laid.top = std::min(laid.top, bounds.top());
      laid.bottom = std::max(laid.bottom, bounds.bottom());
    });
  }
  for (const QGlyphRun& run : layout.glyphRuns(int(text.size()) - 1, 1)) {
    reach(run, [&laid](const QRectF& bounds, QPointF at) {
      laid.lastTop = std::min(laid.lastTop, bounds.top());
      laid.lastBottom = std::max(laid.lastBottom, bounds.bottom());
      laid.lastInk |= bounds.translated(at);
      laid.lastStart = std::min(laid.lastStart, at.x());
    });
  }
  return laid;
}

// The typing field's frame and background, drawn by the application's style once per look and
// size and kept as a picture: the style's rounded, smoothed frame costs far more to draw than the
// text, and the field is repainted on every keystroke. The picture is opaque: its rounded corners
// show the page's colour (the field's window colour), so it is copied, not blended.
class TypingField::PanelStyle : public QProxyStyle {
 public:
  // The field's frame and background as last drawn (null before the first paint).
  const QPixmap& panel() const { return panel_; }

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

TypingField::TypingField(QWidget* parent) : QLineEdit(parent) {
  setObjectName(QStringLiteral("Edit1"));
  setAccessibleName(QStringLiteral("Skrivefelt"));
  setAttribute(Qt::WA_InputMethodEnabled);
  setContextMenuPolicy(Qt::NoContextMenu);
  setDragEnabled(false);
  // The field paints its whole rectangle, so a keystroke repaints the field and nothing behind it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  panelStyle_ = new PanelStyle;
  panelStyle_->setParent(this);
  setStyle(panelStyle_);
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

bool TypingField::event(QEvent* event) {
  // A character key with no modifier but Shift (or the keypad's) is the field's own, never a
  // shortcut: the line edit says so too, but only after trying the key against every editing
  // shortcut it knows, on every keystroke.
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    if ((modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier ||
         modifiers == Qt::KeypadModifier) &&
        key->key() < Qt::Key_Escape && keystrokeOf(key)) {
      key->accept();
      return true;
    }
  }
  return QLineEdit::event(event);
}

void TypingField::keyPressEvent(QKeyEvent* event) {
  if (const std::optional<QChar> key = keystrokeOf(event)) {
    const std::optional<QChar> taken = handle(*key);
    if (taken && *key != kEnterKey && *key != kEscKey) {
      // A character goes straight into the text: the line edit's own key handling would first
      // try the key against every editing shortcut it knows, which costs more than the typing.
      // Backspace is one of those shortcuts.
      if (taken->isPrint()) {
        drawAhead(*taken);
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

// A character typed at the end of the text is drawn into the window's picture and sent to the
// display before the line edit takes it, lays out its whole text again and repaints the field in
// the next turn of the event loop: the pupil sees the character a few hundred microseconds
// sooner. Only the strip from the caret to the new character is drawn, with the same panel
// picture, layout, font and colour the line edit paints with, so its own repaint that follows puts
// the same pixels there and adds the caret. Wherever the line edit would place the text
// differently (scrolled, aligned otherwise, taller glyphs, a selection) or would not take the
// character, nothing is drawn ahead.
void TypingField::drawAhead(QChar typed) {
  QBackingStore* store = backingStore();
  const QPixmap& panel = panelStyle_->panel();
  const QString before = text();
  // What was worked out for the character before, if it is still the end of the text.
  const TextEnd end = before.isEmpty() ? TextEnd{} : std::exchange(aheadEnd_, {});
  if (store == nullptr || !isVisible() || !updatesEnabled() || isReadOnly() ||
      echoMode() != Normal || hasSelectedText() || cursorPosition() != before.size() ||
      before.size() >= maxLength() || validator() != nullptr || !inputMask().isEmpty() ||
      layoutDirection() != Qt::LeftToRight ||
      (alignment() & Qt::AlignHorizontal_Mask) != Qt::AlignLeft ||
      (alignment() & Qt::AlignVertical_Mask) != Qt::AlignVCenter || panel.isNull() ||
      panel.deviceIndependentSize() != QSizeF(size())) {
    return;
  }
  // The text as the line edit will lay it out: one line, trailing spaces kept. Where the end of
  // the text before is known from the character drawn before, only its last two characters and
  // the new one are laid out, placed where the first of them starts: the new character changes
  // the spacing (kerning) or the glyph (joining) of the character before it only, and the one
  // before that is drawn again where it reaches into the strip. Otherwise the whole text is laid
  // out, and nothing is drawn this time.
  const QString after = before + typed;
  const qsizetype tail = std::min<qsizetype>(before.size(), 2);
  const bool known =
      before.isEmpty() || (end.text == before && !before.at(before.size() - tail).isLowSurrogate());
  const qsizetype kept = known ? tail : before.size();
  const qreal shift = known && kept == 2 ? end.lastTwoStart : 0;
  LaidText whole;
  const LaidText* laid = &whole;
  if (known) {
    const QString piece = after.right(kept + 1);
    auto found = laidTails_.find(piece);
    if (found == laidTails_.end()) {
      if (laidTails_.size() >= kMaxLaidPieces) {
        laidTails_.clear();
      }
      found = laidTails_.insert(piece, layOut(piece, font()));
    }
    laid = &*found;
  } else {
    whole = layOut(after, font());
  }
  if (laid->cursorX.size() != kept + 2) {
    return;
  }
  const qreal from = shift + laid->cursorX[kept];
  // The glyphs' reach above and below the baseline: the new character's added to what was known,
  // or all of them.
  const TextEnd next{after, shift + laid->cursorX[kept + 1],
                     kept > 0 ? shift + laid->cursorX[kept - 1] : 0,
                     known ? std::min(end.top, laid->lastTop) : laid->top,
                     known ? std::max(end.bottom, laid->lastBottom) : laid->bottom};
  const QRectF added = laid->lastInk.translated(shift, 0);
  const qreal firstAt = shift + laid->lastStart;
  // A character joined with the one before into one glyph (a ligature) changes what lies before
  // it; the text is then laid out whole the next time.
  const bool joined = known && firstAt < from - 0.01;
  aheadEnd_ = joined ? TextEnd{} : next;
  // The line edit centres the text vertically by the glyphs' height where it exceeds the font's:
  // the new character must leave the text where it is.
  const int fontHeight = QFontMetrics(font()).height();
  const auto height = [fontHeight](const TextEnd& e) {
    return std::max(qRound(e.bottom - e.top), fontHeight);
  };
  if (!known || joined || height(next) != height(end)) {
    return;
  }
  // Where the text starts: the caret's rectangle reaches five pixels left of the caret, whose x
  // the line edit rounds from its layout of the text before the character (without the kerning
  // the new character brings to the last one). The tests hold this against the line edit's own
  // painting.
  const QRect caret = cursorRect();
  const QPoint origin(caret.x() + 5 - qRound(end.x), caret.y());
  QStyleOptionFrame frame;
  initStyleOption(&frame);
  const QRect contents = style()
                             ->subElementRect(QStyle::SE_LineEditContents, &frame, this)
                             .marginsRemoved(textMargins());
  // The strip from the caret (where it is now and where the new character starts) to the new
  // character's end; well inside the right edge, where the line edit does not scroll the text.
  const qreal start = std::min(from, end.x);
  const int left = origin.x() + qFloor(added.isEmpty() ? start : std::min(start, added.left())) - 2;
  const int right =
      origin.x() + qCeil(added.isEmpty() ? next.x : std::max(next.x, added.right())) + 2;
  if (right + fontHeight > contents.right()) {
    return;
  }
  const QRect area = QRect(left, contents.top(), right - left, contents.height()) & contents;
  const QPoint offset = mapTo(window(), QPoint(0, 0));
  const QRegion inWindow(area.translated(offset));
  store->beginPaint(inWindow);
  {
    QPainter painter(store->paintDevice());
    painter.translate(offset);
    painter.setClipRect(area);
    painter.drawPixmap(0, 0, panel);
    painter.setPen(palette().color(QPalette::Text));
    for (const QGlyphRun& run : laid->runs) {
      painter.drawGlyphRun(QPointF(origin) + QPointF(shift, 0), run);
    }
  }
  store->endPaint();
  store->flush(inWindow, window()->windowHandle());
  // On a machine with few processors the display server, woken by this, may wait for this one
  // while the field goes on with its own work: it gets its turn to show the character first.
  QThread::yieldCurrentThread();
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

void TypingField::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    laidTails_.clear();
    aheadEnd_ = {};
  }
  QLineEdit::changeEvent(event);
}

void TypingField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
    Q_EMIT entered();
  }
}

}  // namespace fd
