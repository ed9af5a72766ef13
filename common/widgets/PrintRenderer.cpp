/*
 * Draws PrintStream operations as text on paged devices. renderJobs sets the margins, opens one
 * painter and gives each job a fresh StreamPainter on a new page; the PDF functions wrap it around
 * an A4 QPdfWriter. StreamPainter keeps a pen position in device pixels, turns tabs into fixed
 * stops and starts a new page when the next line would not fit.
 */
#include "common/widgets/PrintRenderer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace fd {
namespace {

// Lays out one stream on the painter: text is collected piece by piece with its font and
// position, and drawn when its line ends, so the line's height and baseline come from the
// largest font used on it.
class StreamPainter {
 public:
  StreamPainter(QPainter& painter, QPagedPaintDevice& device)
      : painter_(painter),
        device_(device),
        tabWidth_(kPrintTabWidthMm * device.logicalDpiX() / 25.4),
        pageHeight_(device.height()) {
    font_.setFamily(QStringLiteral("Times New Roman"));
    font_.setPointSize(10);
  }

  void run(const PrintStream& stream) {
    for (const PrintOp& op : stream.ops()) {
      switch (op.kind) {
        case PrintOp::Font:
          font_.setFamily(op.text);
          break;
        case PrintOp::Size:
          // Sizes below 1 point become 1.
          font_.setPointSize(std::max(1, op.size));
          break;
        case PrintOp::Bold:
          font_.setBold(op.bold);
          break;
        case PrintOp::Text:
          write(op.text);
          break;
        case PrintOp::EndLine:
          endLine();
          break;
      }
    }
    // Text after the last EndLine is still drawn.
    if (!pieces_.isEmpty()) {
      endLine();
    }
  }

 private:
  struct Piece {
    QFont font;
    double x;
    QString text;
  };

  QFontMetricsF metrics(const QFont& font) const { return QFontMetricsF(font, &device_); }

  void write(const QString& text) {
    const QStringList parts = text.split(u'\t');
    for (qsizetype i = 0; i < parts.size(); ++i) {
      if (i > 0) {
        // Moves to the next stop strictly to the right of x_. With x_ at 0, one tab gives the
        // first stop. At an exact stop, the 1e-9 keeps a rounding error from leaving x_ where it
        // is, so it still moves on.
        x_ = (std::floor(x_ / tabWidth_ + 1e-9) + 1) * tabWidth_;
      }
      const QString& part = parts.at(i);
      // Consecutive tabs give empty parts, which only move the position.
      if (!part.isEmpty()) {
        pieces_.append(Piece{font_, x_, part});
        x_ += metrics(font_).horizontalAdvance(part);
      }
    }
  }

  void endLine() {
    // Starting from the current font gives an empty line that font's height.
    double height = metrics(font_).lineSpacing();
    double ascent = metrics(font_).ascent();
    for (const Piece& piece : pieces_) {
      height = std::max(height, metrics(piece.font).lineSpacing());
      ascent = std::max(ascent, metrics(piece.font).ascent());
    }
    // Only a line below the page top starts a new page, so a fresh page is never left blank.
    if (y_ > 0 && y_ + height > pageHeight_) {
      device_.newPage();
      y_ = 0;
    }
    for (const Piece& piece : pieces_) {
      painter_.setFont(piece.font);
      // Every piece shares the line's baseline, which is set by the largest ascent on the line.
      painter_.drawText(QPointF(piece.x, y_ + ascent), piece.text);
    }
    y_ += height;
    x_ = 0;
    pieces_.clear();
  }

  QPainter& painter_;
  QPagedPaintDevice& device_;
  const double tabWidth_;
  const double pageHeight_;
  QFont font_;
  QList<Piece> pieces_;
  double x_ = 0;
  double y_ = 0;
};

}  // namespace

bool renderJobs(const QList<PrintStream>& jobs, QPagedPaintDevice& device) {
  // A printer may refuse margins below its own minimum; its own margins then stay.
  device.setPageMargins(QMarginsF(kPrintMarginMm, kPrintMarginMm, kPrintMarginMm, kPrintMarginMm),
                        QPageLayout::Millimeter);
  QPainter painter;
  if (!painter.begin(&device)) {
    return false;
  }
  painter.setPen(Qt::black);
  for (qsizetype i = 0; i < jobs.size(); ++i) {
    if (i > 0) {
      device.newPage();
    }
    // A fresh painter per job starts at the page top in the default 10-point font.
    StreamPainter(painter, device).run(jobs.at(i));
  }
  return painter.end();
}

bool render(const PrintStream& stream, QPrinter& printer) {
  return renderJobs({stream}, printer);
}

bool renderImage(const QImage& image, QPagedPaintDevice& device) {
  device.setPageMargins(QMarginsF(kPrintMarginMm, kPrintMarginMm, kPrintMarginMm, kPrintMarginMm),
                        QPageLayout::Millimeter);
  if (image.isNull()) {
    return false;
  }
  QPainter painter;
  if (!painter.begin(&device)) {
    return false;
  }
  const QSizeF page(device.width(), device.height());
  // Fits the image in the printable area with its proportions kept: 1000 x 500 on a 9000 x 13000
  // page becomes 9000 x 4500.
  const QSizeF fitted = QSizeF(image.size()).scaled(page, Qt::KeepAspectRatio);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(QPointF(0, 0), fitted), image);
  return painter.end();
}

bool renderToPdf(const PrintStream& stream, const QString& pdfPath) {
  return renderToPdf(QList<PrintStream>{stream}, pdfPath);
}

bool renderToPdf(const QList<PrintStream>& jobs, const QString& pdfPath) {
  QPdfWriter writer(pdfPath);
  writer.setCreator(QStringLiteral("Fingerdans"));
  writer.setPageSize(QPageSize(QPageSize::A4));
  return renderJobs(jobs, writer);
}

}  // namespace fd
