/*
 * Builds the tutor's two result print jobs for one pupil: the A page first and then the B page.
 * Each page is built from its own result table and row captions, and both use the Tutor print
 * variant.
 */
#include "tutor/stats/ResultPrinting.h"

#include "common/print/ResultPages.h"
#include "tutor/exercises/Catalogue.h"

namespace fd::stats {

QList<PrintStream> resultJobs(const QString& name, const QString& className,
                              const PupilTables& tables, const QDateTime& now,
                              const QLocale& locale) {
  // The date text is made once, so both pages always carry the same date text.
  const QString date = tutorDateText(now, locale);
  return {buildResultPage(ResultFamily::A, name, className, date, catalogue::rowCaptions(Family::A),
                          tables.resultsA, PrintVariant::Tutor),
          buildResultPage(ResultFamily::B, name, className, date, catalogue::rowCaptions(Family::B),
                          tables.resultsB, PrintVariant::Tutor)};
}

}  // namespace fd::stats
