/*
 * Paints a fixed-size meter: a column of kBars bars filled from the bottom in proportion to value_
 * over maximum_, a zone-coloured strip with notches at the change points, and an optional text
 * box. Each setter stores its value and calls update(), so the next paintEvent draws from the
 * stored state. litBars, zoneAt and scaleY hold the shared arithmetic behind the drawing.
 */
#include "common/widgets/PeakMeter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace fd {
namespace {

constexpr int kWidth = 88;
constexpr int kTop = 10;
constexpr int kBarHeight = 11;
constexpr int kBarGap = 3;
constexpr int kBarLeft = 12;
constexpr int kBarWidth = 50;
constexpr int kStripLeft = 68;
constexpr int kStripWidth = 10;
constexpr int kValueBoxHeight = 30;
// Twenty bars of 11 px with 3 px gaps: 20 * 14 - 3 = 277 px, with no gap above the top bar.
constexpr int kBarsHeight = PeakMeter::kBars * (kBarHeight + kBarGap) - kBarGap;
// 10 + 277 + 8 + 30 + 6 = 331 px: the top margin, the bars, a gap, the value box and the bottom
// margin.
constexpr int kHeight = kTop + kBarsHeight + 8 + kValueBoxHeight + 6;

const QColor kPanel(38, 42, 51);

// share is the weight of a; the 0.22 in paintEvent gives 22 % zone colour over 78 % panel.
QColor blend(const QColor& a, const QColor& b, double share) {
  return QColor::fromRgbF(float(a.redF() * share + b.redF() * (1 - share)),
                          float(a.greenF() * share + b.greenF() * (1 - share)),
                          float(a.blueF() * share + b.blueF() * (1 - share)));
}

}  // namespace

PeakMeter::PeakMeter(QWidget* parent) : QWidget(parent) {
  setFixedSize(sizeHint());
}

QSize PeakMeter::sizeHint() const {
  return {kWidth, kHeight};
}

QColor PeakMeter::zoneColour(Zone zone) {
  switch (zone) {
    case Zone::Red:
      return {230, 46, 38};
    case Zone::Yellow:
      return {255, 208, 0};
    case Zone::Green:
      break;
  }
  return {40, 200, 64};
}

void PeakMeter::setMaximum(int maximum) {
  // At least 1, so the divisions in litBars, scaleY and paintEvent never divide by zero.
  maximum_ = std::max(1, maximum);
  update();
}

void PeakMeter::setValue(int value) {
  value_ = value;
  update();
}

void PeakMeter::setChangePoints(int first, int second) {
  first_ = first;
  second_ = second;
  update();
}

void PeakMeter::setDirection(Direction direction) {
  direction_ = direction;
  update();
}

void PeakMeter::setLitZone(Zone zone) {
  litZone_ = zone;
  update();
}

void PeakMeter::setValueText(const QString& text) {
  valueText_ = text;
  setAccessibleDescription(text);
  update();
}

int PeakMeter::litBars() const {
  if (value_ <= 0) {
    return 0;
  }
  // Ceiling of value * 20 / maximum, computed in 64 bits so it cannot overflow an int. Value 1 of
  // 200 gives (20 + 199) / 200 = 1 bar; value 250 gives 25, which is capped at 20.
  const qint64 scaled = qint64(value_) * kBars;
  return int(std::min<qint64>(kBars, (scaled + maximum_ - 1) / maximum_));
}

PeakMeter::Zone PeakMeter::zoneAt(double scaleValue) const {
  const Zone low = direction_ == Direction::HigherIsBetter ? Zone::Red : Zone::Green;
  const Zone high = direction_ == Direction::HigherIsBetter ? Zone::Green : Zone::Red;
  // A value equal to first_ still counts as low, and one equal to second_ as yellow.
  if (scaleValue <= first_) {
    return low;
  }
  return scaleValue <= second_ ? Zone::Yellow : high;
}

QRectF PeakMeter::barArea() const {
  return {double(kBarLeft), double(kTop), double(kBarWidth), double(kBarsHeight)};
}

int PeakMeter::scaleY(double scaleValue) const {
  // Values outside 0..maximum pin to the ends. Value 100 of 200 gives 287 - 138.5 + 0.5 = 149; the
  // 0.5 rounds to the nearest pixel.
  const double share = std::clamp(scaleValue / maximum_, 0.0, 1.0);
  return int(kTop + kBarsHeight - share * kBarsHeight + 0.5);
}

QRectF PeakMeter::barRect(int bar) const {
  // Bar 0 spans y 276..287 and bar 19 spans y 10..21, each step 14 px higher.
  const double bottom = kTop + kBarsHeight - bar * (kBarHeight + kBarGap);
  return {double(kBarLeft), bottom - kBarHeight, double(kBarWidth), double(kBarHeight)};
}

void PeakMeter::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);

  const QRectF panel = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(QColor(20, 22, 28), 1));
  p.setBrush(kPanel);
  p.drawRoundedRect(panel, 8, 8);

  // The bars: lit ones in the colour of the result, the others faintly in the colour of the
  // zone they stand in, so the way to green stays visible.
  const int lit = litBars();
  const QColor litColour = zoneColour(litZone_);
  for (int bar = 0; bar < kBars; ++bar) {
    const QRectF r = barRect(bar);
    // An unlit bar takes the zone of its centre on the scale; for example, bar 0 with a maximum of
    // 200 stands at 5.
    const double middle = (bar + 0.5) * maximum_ / kBars;
    p.setPen(Qt::NoPen);
    if (bar < lit) {
      QLinearGradient shine(r.topLeft(), r.bottomLeft());
      shine.setColorAt(0, litColour.lighter(135));
      shine.setColorAt(0.5, litColour);
      shine.setColorAt(1, litColour.darker(115));
      p.setBrush(shine);
    } else {
      p.setBrush(blend(zoneColour(zoneAt(middle)), kPanel, 0.22));
    }
    p.drawRoundedRect(r, 2.5, 2.5);
  }

  // The zone strip beside the bars, with the change points as white notches.
  const double stripBottom = kTop + kBarsHeight;
  // Three bands: 0..first, first..second and second..max. A band that clamps to nothing, such as
  // yellow when first equals second, is skipped.
  const double points[] = {0.0, double(first_), double(second_), double(maximum_)};
  for (int i = 0; i < 3; ++i) {
    const double from = std::clamp(points[i], 0.0, double(maximum_));
    const double to = std::clamp(points[i + 1], 0.0, double(maximum_));
    if (to <= from) {
      continue;
    }
    const QRectF band(kStripLeft, scaleY(to), kStripWidth, scaleY(from) - scaleY(to));
    p.setPen(Qt::NoPen);
    p.setBrush(zoneColour(zoneAt((from + to) / 2)));
    p.drawRect(band);
  }
  p.setPen(QPen(Qt::white, 2));
  for (int point : {first_, second_}) {
    // A notch at 0 or at the maximum would sit on the strip's edge, so it is left out.
    if (point > 0 && point < maximum_) {
      const double y = scaleY(point);
      p.drawLine(QPointF(kStripLeft - 4, y), QPointF(kStripLeft + kStripWidth, y));
    }
  }
  p.setPen(QPen(QColor(20, 22, 28), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(kStripLeft, kTop, kStripWidth, stripBottom - kTop));

  if (!valueText_.isEmpty()) {
    const QRectF box(6, stripBottom + 8, width() - 12, kValueBoxHeight);
    p.setPen(QPen(litColour, 3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(box, 6, 6);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(17);
    // Shrinks the font from 17 px, one pixel at a time, until the text fits with 4 px to spare on
    // each side; it stops at 9 px even if the text still overflows.
    while (f.pixelSize() > 9 && QFontMetrics(f).horizontalAdvance(valueText_) > box.width() - 8) {
      f.setPixelSize(f.pixelSize() - 1);
    }
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignCenter, valueText_);
  }
}

}  // namespace fd
