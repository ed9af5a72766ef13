/*
 * Builds a print stream: a bold 20-point title, a 14-point line with the date, then each given
 * line in 10-point normal type.
 */
#include "admin/thresholds/ThresholdListPrint.h"

namespace fd::admin {

PrintStream thresholdListPrint(const QStringList& lines, const QString& dateText) {
  PrintStream out;
  out.font(QStringLiteral("Times New Roman"))
      .size(20)
      .bold(true)
      .text(QString(35, u' ') + QStringLiteral("Fingerdans"))
      .endLine()
      .endLine();
  out.size(14)
      .text(QString(48, u' ') + QStringLiteral("Grænseværdier udskrevet den ") + dateText)
      .endLine();
  out.size(10).bold(false).endLine().endLine();
  for (const QString& line : lines) {
    // Eight tabs move every file line in from the left margin.
    out.text(QString(8, u'\t') + line).endLine();
  }
  return out;
}

}  // namespace fd::admin
