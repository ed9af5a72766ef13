// The tutor's score for its top-20 list, and the points column of both programs' list windows.
#pragma once

#include <QString>
#include <QtGlobal>

#include "common/pupil/PupilTables.h"

namespace fd {

// Over the exercises 1..120 of both result tables: speed - round(speed x 10 x error% / 100),
// halves to even. An exercise without a result adds nothing.
qint32 Top20Score(const ResultTable& familyA, const ResultTable& familyB);

// The points padded to 7 characters, with a "." before the last three digits of a 4- to 6-
// character number ("  1.234", "123.456"). 7 to 9 characters stand plain; 10 or more give "".
// A minus sign counts as a character.
QString PointsText(qint32 points);

}  // namespace fd
