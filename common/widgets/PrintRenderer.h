// Draws print streams on printer or PDF pages: fonts by family, fixed tab stops, page breaks.
#pragma once

#include <QList>
#include <QString>

#include "common/print/PrintStream.h"

class QImage;
class QPagedPaintDevice;
class QPrinter;

namespace fd {

// Page margins on every side and the distance between two tab stops, measured from the left
// margin. The result pages count on a stop width between the widths of the bold 10-point row
// titles "Nedre tastatur" / 2 (11.0 mm) and "Engelsk" (12.0 mm): then every right-hand title and
// the right-hand column heading start on the same stop as the right-hand results.
inline constexpr double kPrintMarginMm = 15.0;
inline constexpr double kPrintTabWidthMm = 11.5;

// Draws the page jobs one after another in one document, each from the top of a new page.
// False when painting on the device could not start.
bool renderJobs(const QList<PrintStream>& jobs, QPagedPaintDevice& device);

// One print job on the printer as it was set up (by the print dialog).
bool render(const PrintStream& stream, QPrinter& printer);

// An A4 PDF file; false when it cannot be written.
bool renderToPdf(const PrintStream& stream, const QString& pdfPath);
bool renderToPdf(const QList<PrintStream>& jobs, const QString& pdfPath);

// A window's picture on one page, scaled to the page's width (or height, whichever is reached
// first) with its proportions kept, at the top left of the printable area.
bool renderImage(const QImage& image, QPagedPaintDevice& device);

}  // namespace fd
