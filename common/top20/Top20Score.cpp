#include "common/top20/Top20Score.h"

#include <algorithm>
#include <limits>

#include "common/text/NumberFormat.h"

namespace fd {

qint32 Top20Score(const ResultTable& familyA, const ResultTable& familyB) {
  qint64 sum = 0;
  for (const ResultTable* table : {&familyA, &familyB}) {
    for (int exercise = 1; exercise < ResultTable::kRecords; ++exercise) {
      const ResultRecord& r = (*table)[exercise];
      // A record that reading would refuse as damaged adds nothing either.
      if (!r.hasResult() || !ResultRecord::errorPercentInRange(r.errorPercent)) {
        continue;
      }
      const int speed = r.speed();
      sum += speed - roundHalfEven(speed * 10 * r.errorPercent / 100);
    }
  }
  // Each record's points fit 32 bits; only the sum of many large ones could leave the range.
  return qint32(std::clamp<qint64>(sum, std::numeric_limits<qint32>::min(),
                                   std::numeric_limits<qint32>::max()));
}

QString PointsText(qint32 points) {
  const QString digits = QString::number(points);
  switch (digits.size()) {
    case 1:
    case 2:
    case 3:
      return digits.rightJustified(7, u' ');
    case 4:
      return QStringLiteral("  ") + digits.left(1) + u'.' + digits.right(3);
    case 5:
      return u' ' + digits.left(2) + u'.' + digits.right(3);
    case 6:
      return digits.left(3) + u'.' + digits.right(3);
    case 7:
    case 8:
    case 9:
      return digits;
    default:
      return {};
  }
}

}  // namespace fd
