/*
 * Draws the tool bar icons and the emblem with QPainter, and converts pictures to and from the raw
 * premultiplied ARGB bytes kept in resources. rawArtwork and rawPicture produce those bytes.
 * builtArtwork and builtPicture wrap a stored resource in a QImage in place, after checking that
 * it is uncompressed and exactly the expected number of bytes. toolIconName ties each ToolIcon to
 * the name in its resource path.
 */
#include "common/widgets/Artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QResource>
#include <QtEndian>

#include <array>
#include <cmath>

namespace fd {
namespace {

constexpr int kIconSize = 64;

// Centres the text in the whole 64-pixel square, on top of whatever shape was drawn before it.
void drawGlyph(QPainter& p, const QString& text, const QColor& colour, int pixelSize) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setPixelSize(pixelSize);
  p.setFont(f);
  p.setPen(colour);
  p.drawText(QRect(0, 0, kIconSize, kIconSize), Qt::AlignCenter, text);
}

}  // namespace

QString toolIconName(ToolIcon kind) {
  switch (kind) {
    case ToolIcon::Stop:
      return QStringLiteral("stop");
    case ToolIcon::Top20:
      return QStringLiteral("top20");
    case ToolIcon::Internet:
      return QStringLiteral("internet");
    case ToolIcon::ErrorTypes:
      return QStringLiteral("errortypes");
    case ToolIcon::Game:
      return QStringLiteral("game");
    case ToolIcon::Lane:
      return QStringLiteral("lane");
    case ToolIcon::Exam:
      return QStringLiteral("exam");
    case ToolIcon::Print:
      return QStringLiteral("print");
    case ToolIcon::Help:
      return QStringLiteral("help");
  }
  // Reached only for a value outside the enum; the resource name then has no tool part.
  return {};
}

QString toolIconResource(ToolIcon kind) {
  return QStringLiteral(":/artwork/tool-") + toolIconName(kind) + QStringLiteral(".argb");
}

QByteArray rawArtwork(const QImage& image) {
  // Converting first fixes the layout at 4 bytes per pixel in the same format that builtArtwork
  // reads back.
  const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QByteArray raw;
  for (int y = 0; y < pixels.height(); ++y) {
    // Copied row by row at width times 4 bytes. A 64 x 64 icon gives 16384 bytes.
    raw.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
  }
  return raw;
}

QImage builtArtwork(const QString& resource, const QSize& size) {
  const QResource stored(resource);
  // The pixels are read straight from the resource's data, so a compressed resource or a byte
  // count other than width x height x 4 is refused. A 64 x 64 icon must be exactly 16384 bytes.
  if (!stored.isValid() || stored.compressionAlgorithm() != QResource::NoCompression ||
      stored.size() != qint64(size.width()) * size.height() * 4) {
    return {};
  }
  // The image reads the resource's bytes where they are (they live as long as the program).
  return QImage(stored.data(), size.width(), size.height(), size.width() * 4,
                QImage::Format_ARGB32_Premultiplied);
}

QByteArray rawPicture(const QImage& image) {
  QByteArray raw(8, '\0');
  // Width, then height, each as 4 little-endian bytes, then the pixels. A 100 x 50 picture gives 8
  // + 20000 bytes.
  qToLittleEndian<quint32>(static_cast<quint32>(image.width()), raw.data());
  qToLittleEndian<quint32>(static_cast<quint32>(image.height()), raw.data() + 4);
  return raw + rawArtwork(image);
}

QImage builtPicture(const QString& resource) {
  const QResource stored(resource);
  if (!stored.isValid() || stored.compressionAlgorithm() != QResource::NoCompression ||
      stored.size() < 8) {
    return {};
  }
  const quint32 width = qFromLittleEndian<quint32>(stored.data());
  const quint32 height = qFromLittleEndian<quint32>(stored.data() + 4);
  // Zero sizes are refused, and the 4096 limit keeps int(width) * 4 and the product within int.
  // The byte count must then match the stated size exactly.
  if (width == 0 || height == 0 || width > 4096 || height > 4096 ||
      stored.size() != 8 + qint64(width) * height * 4) {
    return {};
  }
  // The pixels start after the 8-byte size prefix, and the image uses the resource's memory in
  // place.
  return QImage(stored.data() + 8, int(width), int(height), int(width) * 4,
                QImage::Format_ARGB32_Premultiplied);
}

QIcon toolIcon(ToolIcon kind) {
  // Drawn on a transparent 64-pixel square. Most shapes sit in the box from 6 to 58, leaving a
  // 6-pixel margin.
  QPixmap pixmap(kIconSize, kIconSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box(6, 6, 52, 52);
  switch (kind) {
    case ToolIcon::Stop: {
      QPolygonF octagon;
      for (int i = 0; i < 8; ++i) {
        // Corners at 22.5 degrees plus multiples of 45 give flat top, bottom and side edges, with
        // radius 27 around the centre (32, 32).
        const double a = (i * 45 + 22.5) * M_PI / 180;
        octagon << QPointF(32 + 27 * std::cos(a), 32 + 27 * std::sin(a));
      }
      p.setBrush(QColor(0xd3, 0x2f, 0x2f));
      p.setPen(QPen(Qt::white, 3));
      p.drawPolygon(octagon);
      drawGlyph(p, QStringLiteral("STOP"), Qt::white, 15);
      break;
    }
    case ToolIcon::Help:
      p.setBrush(QColor(0x1e, 0x88, 0xe5));
      p.setPen(Qt::NoPen);
      p.drawEllipse(box);
      drawGlyph(p, QStringLiteral("?"), Qt::white, 40);
      break;
    case ToolIcon::Top20:
      p.setBrush(QColor(0xff, 0xc1, 0x07));
      p.setPen(QPen(QColor(0x8d, 0x6e, 0x00), 2));
      // Three steps, the middle one tallest, all ending at y 56.
      p.drawRoundedRect(QRectF(8, 30, 16, 26), 2, 2);
      p.drawRoundedRect(QRectF(24, 14, 16, 42), 2, 2);
      p.drawRoundedRect(QRectF(40, 38, 16, 18), 2, 2);
      drawGlyph(p, QStringLiteral("1"), QColor(0x5d, 0x40, 0x37), 18);
      break;
    case ToolIcon::Internet:
      p.setBrush(QColor(0x29, 0xb6, 0xf6));
      p.setPen(QPen(QColor(0x01, 0x57, 0x9b), 2));
      p.drawEllipse(box);
      p.setBrush(Qt::NoBrush);
      // A narrow ellipse inside the circle and a line across the middle are drawn as outlines
      // only, because the brush is cleared first.
      p.drawEllipse(QRectF(20, 6, 24, 52));
      p.drawLine(QPointF(6, 32), QPointF(58, 32));
      break;
    case ToolIcon::ErrorTypes:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0x80, 0x00, 0x00));
      for (int i = 0; i < 4; ++i) {
        // Four bars with heights 20, 40, 28 and 48, standing on y 58 and spaced 13 pixels apart.
        const int h = std::array<int, 4>{20, 40, 28, 48}[i];
        p.drawRect(QRectF(8 + i * 13, 58 - h, 10, h));
      }
      break;
    case ToolIcon::Game:
      drawGlyph(p, QStringLiteral("ABC"), QColor(0x6a, 0x1b, 0x9a), 20);
      break;
    case ToolIcon::Lane:
      p.setBrush(QColor(0x55, 0x8b, 0x2f));
      p.setPen(Qt::NoPen);
      p.drawRoundedRect(box, 8, 8);
      drawGlyph(p, QStringLiteral("»"), Qt::white, 40);
      break;
    case ToolIcon::Exam:
      p.setBrush(Qt::white);
      p.setPen(QPen(QColor(0x42, 0x42, 0x42), 2));
      p.drawRect(QRectF(14, 6, 36, 52));
      p.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 5));
      // A tick drawn on the white sheet with a thicker green pen.
      p.drawPolyline(QPolygonF({QPointF(20, 34), QPointF(29, 44), QPointF(45, 20)}));
      break;
    case ToolIcon::Print:
      p.setBrush(QColor(0x61, 0x61, 0x61));
      p.setPen(Qt::NoPen);
      p.drawRoundedRect(QRectF(6, 24, 52, 24), 4, 4);
      p.setBrush(Qt::white);
      p.setPen(QPen(QColor(0x42, 0x42, 0x42), 2));
      p.drawRect(QRectF(16, 8, 32, 18));
      p.drawRect(QRectF(16, 40, 32, 18));
      break;
  }
  return QIcon(pixmap);
}

QPixmap emblem(const QSize& size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Everything below is drawn in a 320 x 200 design space scaled to `size`. A size that is not 8:5
  // stretches the drawing.
  p.scale(size.width() / 320.0, size.height() / 200.0);
  p.setBrush(QColor(0x37, 0x47, 0x4f));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(10, 70, 300, 110), 14, 14);
  // The home row, one colour per finger, as the on-screen keyboard shows them.
  const std::array<QColor, 8> fingers = {QColor(0xef, 0x53, 0x50), QColor(0xff, 0xa7, 0x26),
                                         QColor(0xff, 0xee, 0x58), QColor(0x66, 0xbb, 0x6a),
                                         QColor(0x66, 0xbb, 0x6a), QColor(0xff, 0xee, 0x58),
                                         QColor(0xff, 0xa7, 0x26), QColor(0xef, 0x53, 0x50)};
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 10; ++i) {
      // Each row is shifted 8 units right of the one above, with 10 keys 28 units apart.
      const QRectF key(22 + row * 8 + i * 28, 82 + row * 32, 24, 26);
      // Only the middle row is coloured, and its keys 4 and 5 stay plain. Keys 6 to 9 use colours
      // 4 to 7 (i - 2), so the colours mirror from the middle outwards.
      p.setBrush(row == 1 && i != 4 && i != 5 ? fingers[i < 4 ? i : i - 2]
                                              : QColor(0xec, 0xef, 0xf1));
      p.drawRoundedRect(key, 4, 4);
    }
  }
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setPixelSize(44);
  p.setFont(f);
  p.setPen(QColor(0x0d, 0x47, 0xa1));
  // The name goes in the top 64 units, above the keyboard panel that starts at 70.
  p.drawText(QRectF(0, 0, 320, 64), Qt::AlignCenter, QStringLiteral("Fingerdans"));
  return pixmap;
}

}  // namespace fd
