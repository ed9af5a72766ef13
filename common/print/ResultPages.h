// The printed pages of one pupil's results: the A page, the B page and the exam page.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "common/print/PrintStream.h"
#include "common/pupil/PupilTables.h"

namespace fd {

enum class ResultFamily { A, B };
// The administration tool pads speeds below 100 so the columns of its pages line up.
enum class PrintVariant { Tutor, Admin };

// The tutor's date text: the date and time in the short format, up to and including its first
// space.
QString tutorDateText(const QDateTime& now, const QLocale& locale = QLocale());
// The administration tool's date text: the first 10 characters of the short date and time on the
// A page, the first 8 on the B page.
QString adminDateText(ResultFamily family, const QDateTime& now, const QLocale& locale = QLocale());
// The exam page's date text: the first 10 characters of the short date and time.
QString examDateText(const QDateTime& now, const QLocale& locale = QLocale());

// rowTitles: the captions of the family's eight exercise rows; any "&" is dropped here.
// Record (row - 1) x 10 + series of `table` fills row 1..8, series 1..10.
PrintStream buildResultPage(ResultFamily family, const QString& name, const QString& className,
                            const QString& dateText, const QStringList& rowTitles,
                            const ResultTable& table, PrintVariant variant);

// Records 21..30 of `exam` hold the exam texts written with correction, 1..10 without.
PrintStream buildExamPage(const QString& name, const QString& className, const QString& dateText,
                          const ResultTable& exam);

}  // namespace fd
