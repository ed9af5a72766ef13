// The tutor's printed results: the A page job and the B page job of the signed-in pupil.
#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

#include "common/print/PrintStream.h"
#include "common/pupil/PupilFiles.h"

namespace fd::stats {

// `name` and `className` as entered at sign-in; the date is the tutor's date text of `now`.
QList<PrintStream> resultJobs(const QString& name, const QString& className,
                              const PupilTables& tables, const QDateTime& now,
                              const QLocale& locale = QLocale());

}  // namespace fd::stats
