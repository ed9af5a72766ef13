/*
 * Lays out the printed result pages as PrintStreams, aligning columns with runs of tabs and spaces
 * under a fixed font and sizes. buildResultPage prints eight rows of ten series as four blocks of
 * two columns side by side. buildExamPage prints ten exam texts with a corrected and an
 * uncorrected column, followed by their averages. The date helpers cut the locale's short date and
 * time down to the part each page shows.
 */
#include "common/print/ResultPages.h"

#include "common/text/NumberFormat.h"

namespace fd {
namespace {

const QString kFamily = QStringLiteral("Times New Roman");

QString spaces(int count) {
  return QString(count, u' ');
}

QString shortDateTime(const QDateTime& now, const QLocale& locale) {
  return locale.toString(now, QLocale::ShortFormat);
}

// The tab runs between the two row titles of blocks 1..4: the long left titles ("Almindelige
// ord B", "Skrivemaskinens historie") already reach past the first stops.
QString titleGap(ResultFamily family, int block) {
  if (family == ResultFamily::A && block == 3) {
    return QStringLiteral("\t\t\t\t");
  }
  if (family == ResultFamily::B && block == 2) {
    return QStringLiteral("\t\t\t");
  }
  return QStringLiteral("\t\t\t\t\t");
}

QString resultSpeedCell(const ResultRecord& record, PrintVariant variant) {
  if (!record.hasResult()) {
    return QStringLiteral("  -");
  }
  // The admin print pads speeds below 100 with two spaces so that they line up with three-digit
  // ones.
  if (variant == PrintVariant::Admin && record.speed() < 100) {
    return spaces(2) + record.speedText;
  }
  return record.speedText;
}

QString seriesPart(const ResultRecord& record, int series, PrintVariant variant) {
  // Series 10 drops the space before the digit so that both kinds of number take two places.
  const QString number = series < 10 ? QStringLiteral("\t\t\t\t ") + QString::number(series)
                                     : QStringLiteral("\t\t\t\t10");
  return number + u'\t' + resultSpeedCell(record, variant) + u'\t' +
         formatPattern(record.errorPercent, u"#0.00");
}

// Leaves size 10 and bold off, which is the style the tables after it start from.
void writePageHeader(PrintStream& out, const QString& name, const QString& className,
                     const QString& dateText) {
  out.font(kFamily)
      .size(20)
      .bold(true)
      .text(spaces(35) + QStringLiteral("Fingerdans"))
      .endLine()
      .endLine();
  out.size(14)
      .text(spaces(60) + QStringLiteral("Resultater for: ") + name + spaces(2) + className)
      .endLine();
  out.size(12).text(spaces(80) + QStringLiteral("Dato: ") + dateText).endLine();
  out.size(10).bold(false).endLine().endLine();
}

QString examSpeedCell(const ResultRecord& record) {
  if (!record.hasResult()) {
    return QStringLiteral("    -");
  }
  const int speed = record.speed();
  // Padding follows the speed's digit count: 7 gets four spaces, 45 gets two, 120 gets none.
  if (speed < 10) {
    return spaces(4) + record.speedText;
  }
  if (speed < 100) {
    return spaces(2) + record.speedText;
  }
  return record.speedText;
}

QString examErrorCell(const ResultRecord& record) {
  // An error text of "0" prints as a dash, like a missing result.
  return record.errorText == u"0" ? QStringLiteral("    -") : record.errorText;
}

// The average of one exam group (records first..first + 9) with the lead-in of its column.
QString examAverage(const ResultTable& exam, int first, bool withCorrection) {
  int count = 0;
  double speedSum = 0.0;
  double errorSum = 0.0;
  // Only records with a result count: three of ten with speeds 90, 100 and 110 average 100, which
  // gets the one-space lead in the corrected column.
  for (int position = first; position < first + 10; ++position) {
    if (exam[position].hasResult()) {
      ++count;
      speedSum += exam[position].speed();
      errorSum += exam[position].errorPercent;
    }
  }
  if (count == 0) {
    return withCorrection ? QStringLiteral("     -          - ")
                          : QStringLiteral("\t            -            - ");
  }
  const double average = speedSum / count;
  const double errors = errorSum / count;
  QString lead;
  if (withCorrection) {
    lead = average >= 100 ? spaces(1) : spaces(3);
  } else {
    lead = u'\t' + (average >= 100 ? spaces(8) : spaces(11));
  }
  return lead + formatPattern(average, u"0.") + spaces(6) + formatPattern(errors, u"0.00");
}

}  // namespace

QString tutorDateText(const QDateTime& now, const QLocale& locale) {
  const QString text = shortDateTime(now, locale);
  const qsizetype space = text.indexOf(u' ');
  // Keeps everything up to and including the first space; a text with no space is kept whole.
  return space < 0 ? text : text.left(space + 1);
}

QString adminDateText(ResultFamily family, const QDateTime& now, const QLocale& locale) {
  return shortDateTime(now, locale).left(family == ResultFamily::A ? 10 : 8);
}

QString examDateText(const QDateTime& now, const QLocale& locale) {
  return shortDateTime(now, locale).left(10);
}

PrintStream buildResultPage(ResultFamily family, const QString& name, const QString& className,
                            const QString& dateText, const QStringList& rowTitles,
                            const ResultTable& table, PrintVariant variant) {
  const auto title = [&rowTitles](int row) {
    // value() gives an empty title for a row past the end of the list; every "&" is removed.
    return QString(rowTitles.value(row - 1)).remove(u'&');
  };
  PrintStream out;
  writePageHeader(out, name, className, dateText);
  for (int block = 1; block <= 4; ++block) {
    // Block b pairs rows 2b-1 and 2b, and row r's series s is table[(r - 1) * 10 + s], so block 2
    // prints records 21..30 beside 31..40.
    const int left = 2 * block - 1;
    const int right = 2 * block;
    out.text(QStringLiteral("\t\t\t\t")).bold(true).text(title(left));
    out.bold(false).text(titleGap(family, block)).bold(true).text(title(right));
    // Bold is turned off after the titles' line so that the headings and figures print plain.
    out.endLine().bold(false);
    const QString heading = QStringLiteral("\t\t\t\tNr.  Hastighed  Fejl%");
    out.text(heading).text(heading).endLine();
    for (int series = 1; series <= 10; ++series) {
      out.text(seriesPart(table[(left - 1) * 10 + series], series, variant));
      out.text(seriesPart(table[(right - 1) * 10 + series], series, variant));
      out.endLine();
    }
    out.endLine().endLine();
  }
  return out;
}

PrintStream buildExamPage(const QString& name, const QString& className, const QString& dateText,
                          const ResultTable& exam) {
  PrintStream out;
  out.font(kFamily).size(20).bold(true).text(spaces(35) + QStringLiteral("Fingerdans")).endLine();
  // The blank line after the title comes at size 14 here, where writePageHeader leaves it at 20.
  out.size(14).endLine();
  out.text(spaces(52) + QStringLiteral("Eksamensresultater for: ") + name + spaces(2) + className)
      .endLine();
  out.size(12).text(spaces(80) + QStringLiteral("Dato: ") + dateText).endLine();
  out.size(10).bold(false).endLine().endLine();

  out.text(QStringLiteral("\t\t\t\t"))
      .size(12)
      .bold(true)
      .text(QStringLiteral("Hastighed og fejlprocent"));
  out.size(10).endLine();
  out.text(QStringLiteral("\t\t\t\t\t\t\t\t\t  Rette\t\t         Ikke rette")).endLine();
  out.text(QStringLiteral("\t\t\t\t\t\t\t\t\tHast  %\t     Hast         %")).endLine();
  out.bold(false);

  for (int n = 1; n <= 10; ++n) {
    QString line = n < 10 ? QStringLiteral("\t\t\t\t\tEksamenstekst nr.   ") + QString::number(n)
                          : QStringLiteral("\t\t\t\t\tEksamenstekst nr. 10");
    // The corrected column reads records 21..30, and the uncorrected one reads 1..10.
    const ResultRecord& corrected = exam[20 + n];
    const ResultRecord& plain = exam[n];
    line += spaces(5) + u'\t' + spaces(5) + examSpeedCell(corrected) + u'\t' + spaces(4) +
            examErrorCell(corrected) + QStringLiteral("\t\t") + spaces(4) + examSpeedCell(plain) +
            u'\t' + spaces(4) + examErrorCell(plain);
    out.text(line).endLine();
  }

  out.text(QStringLiteral("\t\t\t\t\t")).bold(true).text(QStringLiteral("Gennemsnit:"));
  out.bold(false).text(QStringLiteral("\t\t\t    ")).bold(true);
  // The averages use the same record groups as the columns above, corrected first.
  out.text(examAverage(exam, 21, true)).text(examAverage(exam, 1, false)).endLine();
  out.bold(false);
  return out;
}

}  // namespace fd
