/*
 * Draws the game's own widgets and its picture. AngleLabel paints its text, turned a quarter turn,
 * into a cached pixmap whenever its font, colour or size change, and its paintEvent only copies
 * that pixmap. WordPlate paints a shaded, rounded plate with its button text, shrinking the font
 * when the word is too wide. gamePicture draws a cloud, falling letters and a key on a 120 by 105
 * grid scaled to any size. PictureLabel remakes that picture on each resize and emits clicked on a
 * left press. fallbackFontNeeded and designFont choose the font family by whether one family is
 * installed.
 */
#include "game/GameWidgets.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace fd::game {

bool fallbackFontNeeded() {
  // True when the font database has no family of exactly this name; designFont then takes the
  // other family.
  return !QFontDatabase::families().contains(QStringLiteral("Microsoft Sans Serif"));
}

QFont designFont(bool fallback, int pixelSize, bool bold) {
  QFont font(fallback ? QStringLiteral("MS Sans Serif") : QStringLiteral("Microsoft Sans Serif"));
  // The size is set in pixels, not points, so the text keeps its pixel size whatever the screen's
  // DPI setting is.
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

AngleLabel::AngleLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
  // The text is only painted, so it is also given as the accessible name.
  setAccessibleName(text);
}

void AngleLabel::setTextFont(const QFont& font) {
  font_ = font;
  render();
}

void AngleLabel::setTextColour(const QColor& colour) {
  colour_ = colour;
  render();
}

void AngleLabel::resizeEvent(QResizeEvent*) {
  render();
}

void AngleLabel::render() {
  // A widget with no area has nothing to draw; the next resize draws it.
  if (width() <= 0 || height() <= 0) {
    return;
  }
  const qreal ratio = devicePixelRatioF();
  // The pixmap is sized in device pixels but drawn in logical ones, so the text stays sharp on
  // high-DPI screens.
  pixmap_ = QPixmap(size() * ratio);
  pixmap_.setDevicePixelRatio(ratio);
  pixmap_.fill(Qt::transparent);
  QPainter p(&pixmap_);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // A quarter turn to the right: the text runs down the widget, its top towards the right edge.
  p.translate(width(), 0);
  p.rotate(90);
  // After the translation and the turn, the painter's x runs down the widget and its y runs left
  // from the right edge, so the area is height by width.
  const QRectF area(0, 0, height(), width());
  QPainterPath path;
  const QFontMetricsF metrics(font_);
  // This centres the glyph box across the widget. Example: an area height of 40, ascent 12 and
  // descent 3 give a baseline of 24.5.
  const qreal baseline = (area.height() + metrics.ascent() - metrics.descent()) / 2;
  path.addText(QPointF(0, baseline), font_, text_);
  // Offsets on screen (right, down) become (down, left) in the turned frame.
  auto drawAt = [&](qreal screenDx, qreal screenDy, const QColor& c) {
    p.save();
    p.translate(screenDy, -screenDx);
    p.fillPath(path, c);
    p.restore();
  };
  // The layers are painted back to front: the shadow, then the light and dark edges, then the
  // face, which covers their middles.
  if (shadow_) {
    drawAt(4, 4, QColor(0, 0, 0, 110));
  }
  if (raised_) {
    drawAt(-1, -1, colour_.lighter(160));
    drawAt(1.5, 1.5, colour_.darker(260));
  }
  p.fillPath(path, colour_);
  // The pixmap is now new, so a repaint is scheduled to show it.
  update();
}

void AngleLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, pixmap_);
}

WordPlate::WordPlate(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_NoSystemBackground);
  font_.setFamily(QStringLiteral("Arial"));
  font_.setBold(true);
  font_.setPixelSize(16);
}

void WordPlate::setFaceColour(const QColor& face, const QColor& text) {
  // Repeated calls with the same colours schedule no repaint.
  if (face_ != face || text_ != text) {
    face_ = face;
    text_ = text;
    update();
  }
}

void WordPlate::setTextPixelSize(int pixels) {
  font_.setPixelSize(pixels);
  update();
}

void WordPlate::setTextFamily(const QString& family) {
  font_.setFamily(family);
  update();
}

void WordPlate::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset puts the 1-pixel outline on whole pixels inside the widget.
  const QRectF plate = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient face(plate.topLeft(), plate.bottomLeft());
  face.setColorAt(0.0, face_.lighter(125));
  face.setColorAt(1.0, face_);
  p.setPen(QPen(face_.darker(190), 1));
  p.setBrush(face);
  p.drawRoundedRect(plate, 5, 5);
  // A word wider than the plate is drawn smaller rather than cut.
  QFont f = font_;
  // Three pixels are kept free on each side of the text.
  const qreal room = width() - 6;
  const qreal wide = QFontMetricsF(f).horizontalAdvance(text());
  if (wide > room && wide > 0) {
    // Example: with a room of 94 and a text 141 wide at 16 px, 16 * 94 / 141 = 10.67 is cut to 10.
    // The size never goes below 8, so a very long word can still run past the plate.
    f.setPixelSize(qMax(8, int(f.pixelSize() * room / wide)));
  }
  p.setFont(f);
  p.setPen(text_);
  p.drawText(rect(), Qt::AlignCenter, text());
}

QPixmap gamePicture(const QSize& size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Everything below is drawn in units of a 120 by 105 grid that the scale stretches to the
  // requested size.
  p.scale(size.width() / 120.0, size.height() / 105.0);

  // The cloud.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(235, 242, 250));
  // The four ellipses overlap into one cloud outline.
  for (const QRectF& puff : {QRectF(14, 14, 40, 30), QRectF(36, 4, 46, 40), QRectF(66, 14, 40, 30),
                             QRectF(24, 22, 72, 24)}) {
    p.drawEllipse(puff);
  }
  // The letters falling from it.
  QFont font(QStringLiteral("Arial"));
  font.setBold(true);
  font.setPixelSize(17);
  p.setFont(font);
  const struct {
    qreal x, y;
    QColor colour;
    const char* letter;
  } drops[] = {{22, 64, QColor(255, 214, 79), "a"},
               {44, 80, QColor(255, 255, 255), "b"},
               {64, 62, QColor(239, 83, 80), "c"},
               {84, 78, QColor(129, 212, 250), "d"},
               {100, 60, QColor(174, 234, 142), "e"}};
  for (const auto& d : drops) {
    // Each letter is drawn twice: a dark copy offset by 1.5 as its shadow, then the coloured
    // letter on top.
    p.setPen(QColor(0, 0, 40, 120));
    p.drawText(QPointF(d.x + 1.5, d.y + 1.5), QString::fromLatin1(d.letter));
    p.setPen(d.colour);
    p.drawText(QPointF(d.x, d.y), QString::fromLatin1(d.letter));
  }
  // The key they land on.
  p.setPen(QPen(QColor(20, 30, 70), 1.5));
  p.setBrush(QColor(245, 245, 245));
  p.drawRoundedRect(QRectF(34, 86, 52, 16), 4, 4);
  return pixmap;
}

PictureLabel::PictureLabel(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::PointingHandCursor);
}

void PictureLabel::resizeEvent(QResizeEvent*) {
  // The picture is made only on resize, so paintEvent just copies it.
  pixmap_ = gamePicture(size());
}

void PictureLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, pixmap_);
}

void PictureLabel::mousePressEvent(QMouseEvent* event) {
  // clicked is emitted on the press of the left button, not on its release; other buttons are
  // ignored.
  if (event->button() == Qt::LeftButton) {
    Q_EMIT clicked();
  }
}

}  // namespace fd::game
