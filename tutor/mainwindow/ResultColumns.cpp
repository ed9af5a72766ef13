/*
 * Turns a result record into two display cells, speed and error percent. Each value is coloured by
 * comparing it with the pupil's thresholds, and a record without a result shows a black dash in
 * both cells.
 */
#include "tutor/mainwindow/ResultColumns.h"

#include "common/text/NumberFormat.h"

namespace fd {

ResultCells resultCells(const ResultRecord& record, const Thresholds& t) {
  if (!record.hasResult()) {
    return {{QStringLiteral("- "), ResultColour::Black},
            {QStringLiteral("- "), ResultColour::Black}};
  }
  const int speed = record.speed();
  // The comparisons are strict, so with the defaults a speed of 39 is red, 40 to 59 is yellow, and
  // 60 or more is green.
  const ResultColour speedColour = speed < t.hastRod   ? ResultColour::Red
                                   : speed < t.hastGul ? ResultColour::Yellow
                                                       : ResultColour::Green;
  const double e = record.errorPercent;
  // An error percent equal to a limit takes the milder colour: with the defaults, 3.00 is yellow
  // and 2.00 is green.
  const ResultColour errorColour = e > t.fejlRod   ? ResultColour::Red
                                   : e > t.fejlGul ? ResultColour::Yellow
                                                   : ResultColour::Green;
  return {{record.speedText, speedColour}, {formatPattern(e, u"#0.00"), errorColour}};
}

}  // namespace fd
