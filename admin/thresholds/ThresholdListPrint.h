// The printed list of all classes' threshold values: a heading with the date, then the lines of
// TastoTools.ini as they stand.
#pragma once

#include <QString>
#include <QStringList>

#include "common/print/PrintStream.h"

namespace fd::admin {

// `dateText` is the short date as the printed pages show it (see tutorDateText).
PrintStream thresholdListPrint(const QStringList& lines, const QString& dateText);

}  // namespace fd::admin
