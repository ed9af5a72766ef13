/*
 * Provides the two roundings. roundHalfEven rounds to whole numbers with halves going to the even
 * neighbour. formatFixed does half-away-from-zero rounding on the decimal digit string of the
 * value, not on the binary double. formatPattern only counts a pattern's decimals and passes them
 * to formatFixed.
 */
#include "common/text/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace fd {

// NaN and infinity give 0. 2.5 has floor 2 and diff 0.5, and 2 is even, so it gives 2; 3.5 gives
// 4. -2.5 has floor -3, which is odd, so it gives -2.
qint64 roundHalfEven(double value) {
  if (!std::isfinite(value)) {
    return 0;
  }
  const double floor = std::floor(value);
  const double diff = value - floor;
  if (diff < 0.5) {
    return qint64(floor);
  }
  if (diff > 0.5) {
    return qint64(floor) + 1;
  }
  return std::fmod(floor, 2.0) == 0.0 ? qint64(floor) : qint64(floor) + 1;
}

QString formatFixed(double value, int decimals, const QLocale& locale) {
  if (!std::isfinite(value)) {
    value = 0.0;
  }
  const bool negative = value < 0;
  // 15 significant digits: d.dddddddddddddde±x
  const QString sci = QString::number(std::fabs(value), 'e', 14);
  const qsizetype ePos = sci.indexOf(u'e');
  QString digits = sci.left(1) + sci.mid(2, ePos - 2);
  const int exponent = sci.mid(ePos + 1).toInt();

  // The value is 0.digits x 10^(exponent + 1); keep the digits up to `decimals` decimals.
  const int keep = exponent + 1 + decimals;
  QString kept;
  // When keep <= 0, kept starts empty. For 0.005 with 2 decimals, keep is 0 and digit 0 is '5':
  // the carry prepends "1", padding gives "001", and the result is "0.01".
  if (keep > 0) {
    kept = digits.left(keep);
    while (kept.size() < keep) {
      kept.append(u'0');
    }
  }
  const bool roundUp = keep >= 0 && keep < digits.size() && digits.at(keep) >= u'5';
  if (roundUp) {
    int i = int(kept.size()) - 1;
    while (i >= 0 && kept.at(i) == u'9') {
      kept[i] = u'0';
      --i;
    }
    // A carry through all nines adds a digit: 9.996 with 2 decimals turns "999" into "1000", shown
    // as 10.00.
    if (i < 0) {
      kept.prepend(u'1');
    } else {
      kept[i] = QChar(kept.at(i).unicode() + 1);
    }
  }
  while (kept.size() < decimals + 1) {
    kept.prepend(u'0');
  }
  QString out = kept.left(kept.size() - decimals);
  if (decimals > 0) {
    out += locale.decimalPoint() + kept.right(decimals);
  }
  // A negative value that rounds to zero, such as -0.001, shows as "0.00" with no sign.
  const bool isZero = std::all_of(kept.begin(), kept.end(), [](QChar c) { return c == u'0'; });
  if (negative && !isZero) {
    out.prepend(u'-');
  }
  return out;
}

QString formatPattern(double value, QStringView pattern, const QLocale& locale) {
  const qsizetype dot = pattern.indexOf(u'.');
  // Decimals are the characters after the dot: "0." gives 0, "#0.00" gives 2, and "#0" has no dot,
  // so 0.
  const int decimals = dot < 0 ? 0 : int(pattern.size() - dot - 1);
  return formatFixed(value, decimals, locale);
}

}  // namespace fd
