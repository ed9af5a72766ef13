/*
 * Builds the text lines of the list windows: the heading first, then one line per entry made of a
 * place column, the formatted points, two spaces and the name.
 */
#include "common/top20/Top20Lines.h"

#include "common/top20/Top20Score.h"

namespace fd {

QString top20PlaceText(int place) {
  // Place 9 gives " 9. " and place 10 gives "10. ", so the dots line up for the two-digit places a
  // list shows.
  return (place < 10 ? QStringLiteral(" ") : QString()) + QString::number(place) +
         QStringLiteral(". ");
}

QString top20Line(int place, const Top20Record& entry) {
  return top20PlaceText(place) + PointsText(entry.points) + QStringLiteral("  ") + entry.name;
}

QStringList top20Lines(const Top20List& list) {
  QStringList lines{QString::fromLatin1(kTop20Heading)};
  for (int k = 0; k < list.entries.size(); ++k) {
    // Places count from 1 in list order. The list's own number field is not used.
    lines << top20Line(k + 1, list.entries[k]);
  }
  return lines;
}

}  // namespace fd
