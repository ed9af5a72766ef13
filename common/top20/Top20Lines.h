// The lines of the top-20 list windows (tutor and game): a heading, then one line per entry with
// its place, its points and the name.
#pragma once

#include <QString>
#include <QStringList>

#include "common/top20/Top20List.h"

namespace fd {

inline constexpr char kTop20Heading[] = "Nr.  Points  Navn";

// " 9. " below 10, "10. " from there on.
QString top20PlaceText(int place);

// One entry: place text, PointsText of the points, two spaces, the name.
QString top20Line(int place, const Top20Record& entry);

// The heading, then the entries in list order.
QStringList top20Lines(const Top20List& list);

}  // namespace fd
