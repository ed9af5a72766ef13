// The two roundings of Fingerdans and the display patterns "0.00", "#0.00", "0." and "#0".
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace fd {

// Whole-number results (points, averages, speeds): halves go to the even neighbour.
qint64 roundHalfEven(double value);

// Display with `decimals` decimals: halves go away from zero, judged on the value's 15
// significant decimal digits (so 2.675 shows as 2.68 although the double is a hair below).
// The decimal separator is the locale's.
QString formatFixed(double value, int decimals, const QLocale& locale = QLocale());

// "0.00" and "#0.00" give two decimals; "0." and "#0" a whole number without separator.
QString formatPattern(double value, QStringView pattern, const QLocale& locale = QLocale());

}  // namespace fd
