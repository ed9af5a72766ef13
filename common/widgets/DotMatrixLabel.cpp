#include "common/widgets/DotMatrixLabel.h"

#include <QPainter>

#include <algorithm>

namespace fd {
namespace {

constexpr int kDotRows = 9;        // glyph height in dots
constexpr int kDotColumns = 6;     // dots per character
constexpr int kPitch = 4;          // pixels from dot to dot
constexpr int kStepMs = 70;        // one dot column per step: readable for a beginner
constexpr int kGapCharacters = 2;  // a short pause before a moving text comes round again

}  // namespace

DotMatrixLabel::DotMatrixLabel(int characters, QWidget* parent)
    : QWidget(parent), characters_(characters) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(sizeHint());
  motion_.setInterval(kStepMs);
  connect(&motion_, &QTimer::timeout, this, &DotMatrixLabel::advance);
}

QSize DotMatrixLabel::sizeHint() const {
  return {characters_ * kDotColumns * kPitch + 2 * kPitch, (kDotRows + 2) * kPitch};
}

void DotMatrixLabel::setText(const QString& text) {
  text_ = text;
  setAccessibleName(text);
  renderGlyphs();
  update();
}

void DotMatrixLabel::setDotColour(const QColor& colour) {
  dotColour_ = colour;
  update();
}

void DotMatrixLabel::setMoving(bool moving) {
  if (moving == moving_) {
    return;
  }
  moving_ = moving;
  offset_ = 0;
  renderGlyphs();
  if (moving_) {
    motion_.start();
  } else {
    motion_.stop();
  }
  update();
}

void DotMatrixLabel::advance() {
  if (!moving_) {
    return;
  }
  offset_ = glyphs_.width() > 0 ? (offset_ + 1) % glyphs_.width() : 0;
  update();
}

void DotMatrixLabel::renderGlyphs() {
  // A moving text follows a display's width of blank columns, so it enters at the right edge;
  // a standing text fills the display from the left.
  const int lead = moving_ ? characters_ : 0;
  const int shown = moving_ ? int(text_.size()) : std::min<int>(int(text_.size()), characters_);
  const int cells = moving_ ? lead + shown + kGapCharacters : characters_;
  glyphs_ = QImage(cells * kDotColumns, kDotRows, QImage::Format_Grayscale8);
  glyphs_.fill(0);
  QPainter p(&glyphs_);
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setPixelSize(kDotRows);
  font.setStyleStrategy(QFont::NoAntialias);
  p.setFont(font);
  p.setPen(Qt::white);
  for (int i = 0; i < shown; ++i) {
    p.drawText(QRect((lead + i) * kDotColumns, 0, kDotColumns, kDotRows), Qt::AlignCenter,
               text_.mid(i, 1));
  }
}

void DotMatrixLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(24, 24, 24));
  p.setRenderHint(QPainter::Antialiasing);
  const QColor off = dotColour_.darker(500);
  const int columns = glyphs_.isNull() ? 0 : glyphs_.width();
  for (int y = 0; y < kDotRows; ++y) {
    for (int x = 0; x < characters_ * kDotColumns; ++x) {
      const int source = moving_ && columns > 0 ? (x + offset_) % columns : x;
      const bool on = source < columns && qGray(glyphs_.pixel(source, y)) > 100;
      p.setPen(Qt::NoPen);
      p.setBrush(on ? dotColour_ : off);
      p.drawEllipse(QPointF(kPitch * (x + 1.5), kPitch * (y + 1.5)), kPitch * 0.4, kPitch * 0.4);
    }
  }
}

}  // namespace fd
