// A vertical bar meter of 20 bars: a value on a scale from 0 to a maximum, with red, yellow and
// green zones marked beside the bars, so a child sees at a glance how good a result is.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace fd {

class PeakMeter : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kBars = 20;

  enum class Zone { Red, Yellow, Green };
  // Which end of the scale is good: a speed grows towards green, an error rate towards red.
  enum class Direction { HigherIsBetter, HigherIsWorse };

  explicit PeakMeter(QWidget* parent = nullptr);

  void setMaximum(int maximum);
  int maximum() const { return maximum_; }
  void setValue(int value);
  int value() const { return value_; }

  // The two values where the zones change, in the meter's own units: first the boundary next to
  // the low end of the scale, then the one next to the high end. With HigherIsBetter the scale
  // runs red, yellow, green from the bottom; with HigherIsWorse green, yellow, red.
  void setChangePoints(int first, int second);
  int firstChangePoint() const { return first_; }
  int secondChangePoint() const { return second_; }
  void setDirection(Direction direction);
  Direction direction() const { return direction_; }

  // The colour of every lit bar. The owner judges the result (the meter only shows it).
  void setLitZone(Zone zone);
  Zone litZone() const { return litZone_; }

  // A short text in the box under the bars, such as the value with its unit; empty hides it.
  void setValueText(const QString& text);
  QString valueText() const { return valueText_; }

  // Lit bars: the value's share of the maximum, rounded up, so any value above 0 shows.
  int litBars() const;
  // The zone a scale position falls in (the change points belong to the lower zone).
  Zone zoneAt(double scaleValue) const;
  // The vertical position of a scale value in this widget's coordinates, for scale labels.
  int scaleY(double scaleValue) const;

  static QColor zoneColour(Zone zone);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRectF barRect(int bar) const;  // bar 0 is the lowest
  QRectF barArea() const;

  int maximum_ = 200;
  int value_ = 0;
  int first_ = 0;
  int second_ = 0;
  Direction direction_ = Direction::HigherIsBetter;
  Zone litZone_ = Zone::Green;
  QString valueText_;
};

}  // namespace fd
