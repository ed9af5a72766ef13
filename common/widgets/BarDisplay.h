// A bar display: a row of channels, each a vertical bar of lit segments showing a value on a
// common scale from 0 to a maximum, with a caption under every channel. Captions too long to
// stand under a narrow channel may be written turned, reading from the top down.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

namespace fd {

class BarDisplay : public QWidget {
  Q_OBJECT

 public:
  enum class CaptionDirection { Horizontal, Rotated270 };

  explicit BarDisplay(int channels, QWidget* parent = nullptr);

  int channels() const { return int(values_.size()); }

  // Values beyond 0..scaleMaximum() are drawn at the nearest end of the scale.
  void setScaleMaximum(int maximum);
  int scaleMaximum() const { return maximum_; }
  // Channels count from 0.
  void setValue(int channel, int value);
  int value(int channel) const { return values_.at(channel); }
  void clearValues();

  void setCaption(int channel, const QString& text,
                  CaptionDirection direction = CaptionDirection::Horizontal);
  QString caption(int channel) const { return captions_.at(channel).text; }
  CaptionDirection captionDirection(int channel) const { return captions_.at(channel).direction; }

  // Segments per bar; each stands for the same share of the scale, so they read as a ruler.
  void setSegments(int segments);
  int segments() const { return segments_; }

  void setBarColour(const QColor& colour);
  QColor barColour() const { return barColour_; }
  void setUnlitColour(const QColor& colour);
  QColor unlitColour() const { return unlitColour_; }
  void setFaceColour(const QColor& colour);
  QColor faceColour() const { return faceColour_; }
  void setCaptionColour(const QColor& colour);

  // The height of a channel's lit part in pixels.
  int litHeight(int channel) const;
  // The vertical position of a scale value in this widget's coordinates, for scale labels
  // placed beside the display.
  int valueY(double scaleValue) const;
  // Where the bars stand (all channels together), in this widget's coordinates.
  QRect barArea() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Caption {
    QString text;
    CaptionDirection direction = CaptionDirection::Horizontal;
  };

  int captionAreaHeight() const;
  QRectF channelRect(int channel) const;

  QList<int> values_;
  QList<Caption> captions_;
  int maximum_ = 100;
  int segments_ = 20;
  QColor barColour_{128, 0, 0};
  QColor unlitColour_{192, 192, 192};
  QColor faceColour_{128, 128, 128};
  QColor captionColour_{Qt::white};
};

}  // namespace fd
