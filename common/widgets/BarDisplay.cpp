/*
 * A bar-graph widget drawn as segmented columns, one per channel, with optional captions beneath.
 * Values are set per channel and scaled against a maximum. barArea leaves room at the bottom for
 * the captions, whose height grows with the longest turned caption, and channelRect divides that
 * area evenly between the channels. Each setter stores its value and asks for a repaint; a caption
 * change also updates the geometry, because it changes the size hints.
 */
#include "common/widgets/BarDisplay.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace fd {
namespace {

constexpr int kSideMargin = 8;
constexpr int kTopMargin = 10;
constexpr int kCaptionGap = 5;
constexpr int kBottomMargin = 6;
constexpr int kSegmentGap = 1;
constexpr double kBarShare = 0.64;  // of a channel's width; the rest is the gap between bars

}  // namespace

BarDisplay::BarDisplay(int channels, QWidget* parent)
    : QWidget(parent), values_(std::max(1, channels), 0), captions_(std::max(1, channels)) {
  // paintEvent fills every pixel, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BarDisplay::setScaleMaximum(int maximum) {
  // Clamped to at least 1, so the divisions in litHeight and valueY never divide by zero.
  maximum_ = std::max(1, maximum);
  update();
}

void BarDisplay::setValue(int channel, int value) {
  // `channel` must be below the number of channels given at construction; the index is not checked
  // here.
  values_[channel] = value;
  update();
}

void BarDisplay::clearValues() {
  values_.fill(0);
  update();
}

void BarDisplay::setCaption(int channel, const QString& text, CaptionDirection direction) {
  captions_[channel] = Caption{text, direction};
  // A caption can change the caption area's height, and the size hints follow that height.
  updateGeometry();
  update();
}

void BarDisplay::setSegments(int segments) {
  segments_ = std::max(1, segments);
  update();
}

void BarDisplay::setBarColour(const QColor& colour) {
  barColour_ = colour;
  update();
}

void BarDisplay::setUnlitColour(const QColor& colour) {
  unlitColour_ = colour;
  update();
}

void BarDisplay::setFaceColour(const QColor& colour) {
  faceColour_ = colour;
  update();
}

void BarDisplay::setCaptionColour(const QColor& colour) {
  captionColour_ = colour;
  update();
}

int BarDisplay::captionAreaHeight() const {
  const QFontMetrics metrics(font());
  int height = metrics.height();
  for (const Caption& c : captions_) {
    if (c.direction == CaptionDirection::Rotated270) {
      // A turned caption stands as tall as its text is wide.
      height = std::max(height, metrics.horizontalAdvance(c.text));
    }
  }
  return height + kCaptionGap + kBottomMargin;
}

QRect BarDisplay::barArea() const {
  const int bottom = height() - captionAreaHeight();
  return QRect(kSideMargin, kTopMargin, std::max(1, width() - 2 * kSideMargin),
               std::max(1, bottom - kTopMargin));
}

QRectF BarDisplay::channelRect(int channel) const {
  const QRect area = barArea();
  // pitch is one channel's share of the width. For example, 400 pixels for 10 channels gives 40,
  // and a bar of floor(40 x 0.64) = 25 pixels with 7.5 on each side, with the left edge rounded; a
  // bar is never narrower than 3.
  const double pitch = double(area.width()) / channels();
  const double barWidth = std::max(3.0, std::floor(pitch * kBarShare));
  const double left = std::round(area.left() + channel * pitch + (pitch - barWidth) / 2);
  return {left, double(area.top()), barWidth, double(area.height())};
}

int BarDisplay::litHeight(int channel) const {
  // Values below 0 show empty and values above the maximum show full. For example, 30 of a maximum
  // of 60 on a 200-pixel area lights 100 pixels.
  const double share = std::clamp(double(values_.at(channel)) / maximum_, 0.0, 1.0);
  return int(std::lround(share * barArea().height()));
}

int BarDisplay::valueY(double scaleValue) const {
  const QRect area = barArea();
  const double share = std::clamp(scaleValue / maximum_, 0.0, 1.0);
  // The maximum maps to the area's top, and 0 maps to one past its last row.
  return int(std::lround(area.top() + area.height() - share * area.height()));
}

QSize BarDisplay::sizeHint() const {
  return {channels() * 16 + 2 * kSideMargin, 240 + captionAreaHeight()};
}

QSize BarDisplay::minimumSizeHint() const {
  return {channels() * 6 + 2 * kSideMargin, 60 + captionAreaHeight()};
}

void BarDisplay::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    // Caption sizes follow the font, so the layout is told that the hints have changed.
    updateGeometry();
  }
  QWidget::changeEvent(event);
}

void BarDisplay::paintEvent(QPaintEvent*) {
  QPainter p(this);

  // The face with a raised edge, like a panel instrument.
  p.fillRect(rect(), faceColour_);
  p.setPen(faceColour_.lighter(130));
  p.drawLine(0, 0, width() - 1, 0);
  p.drawLine(0, 0, 0, height() - 1);
  p.setPen(faceColour_.darker(150));
  p.drawLine(0, height() - 1, width() - 1, height() - 1);
  p.drawLine(width() - 1, 0, width() - 1, height() - 1);

  // Every bar is a column of segments: the part below the value lit, the rest grey. A segment
  // the value ends in is lit up to the value, so small differences stay visible.
  const QRect area = barArea();
  // The segments share the area's height evenly, and each gives up a 1-pixel gap at its top.
  const double segmentHeight = double(area.height()) / segments_;
  for (int channel = 0; channel < channels(); ++channel) {
    const QRectF column = channelRect(channel);
    const double litTop = column.bottom() - litHeight(channel);
    for (int s = 0; s < segments_; ++s) {
      const double bottom = column.bottom() - s * segmentHeight;
      const QRectF segment(column.left(), bottom - segmentHeight + kSegmentGap, column.width(),
                           segmentHeight - kSegmentGap);
      p.fillRect(segment, unlitColour_);
      // The lit part runs from litTop down to the segment's bottom, so a segment only partly under
      // the value is lit in part.
      if (litTop < segment.bottom()) {
        QRectF lit = segment;
        lit.setTop(std::max(segment.top(), litTop));
        p.fillRect(lit, barColour_);
      }
    }
  }

  // Captions under their channels: level ones centred, turned ones reading downwards.
  p.setPen(captionColour_);
  p.setFont(font());
  const QFontMetricsF metrics(font());
  // Captions start below the bar area's last row, after the caption gap.
  const double captionTop = area.bottom() + 1 + kCaptionGap;
  for (int channel = 0; channel < channels(); ++channel) {
    const Caption& c = captions_.at(channel);
    if (c.text.isEmpty()) {
      continue;
    }
    const double centre = channelRect(channel).center().x();
    if (c.direction == CaptionDirection::Horizontal) {
      const double left = centre - metrics.horizontalAdvance(c.text) / 2;
      p.drawText(QPointF(left, captionTop + metrics.ascent()), c.text);
    } else {
      p.save();
      p.translate(centre, captionTop);
      // Turned 90 degrees so the text reads downwards from the bar. The y offset centres the
      // glyphs on the channel's centre line.
      p.rotate(90);
      p.drawText(QPointF(0, (metrics.ascent() - metrics.descent()) / 2), c.text);
      p.restore();
    }
  }
}

}  // namespace fd
