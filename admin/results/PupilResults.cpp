/*
 * Turns a pupil's result tables into the texts and colours the results tab shows, with numbers
 * written with a Danish decimal comma. seriesValues reads ten consecutive records of one exercise
 * row and colours each speed and error against the class thresholds, or gives a black "- " where
 * nothing was written. examGrid lays out the 13-row exam grid: two header rows, exam texts 1 to 10
 * with the corrected records 21..30 beside the plain records 1..10, and a last row of averages.
 */
#include "admin/results/PupilResults.h"

#include <QLocale>

#include "common/text/NumberFormat.h"

namespace fd::admin {

const std::array<QString, 8> kRowCaptionsA = {
    QStringLiteral("Ledetaster"),        QStringLiteral("Øvre tastatur"),
    QStringLiteral("Nedre tastatur"),    QStringLiteral("Almindelige ord A"),
    QStringLiteral("Almindelige ord B"), QStringLiteral("Almindelige ord C"),
    QStringLiteral("Sætninger"),         QStringLiteral("Om dette program")};

const std::array<QString, 8> kRowCaptionsB = {QStringLiteral("Byens verden"),
                                              QStringLiteral("Byens verden fortsat"),
                                              QStringLiteral("Skrivemaskinens historie     "),
                                              QStringLiteral("Skovly"),
                                              QStringLiteral("Mere Skovly"),
                                              QStringLiteral("Jorinde og Joringel"),
                                              QStringLiteral("Engelsk"),
                                              QStringLiteral("Tysk")};

namespace {

// kNoSeries fills a series cell without a result; kNoExam fills an exam cell with nothing written
// and also both averages of a column without any result.
const QString kNoSeries = QStringLiteral("- ");
const QString kNoExam = QStringLiteral("    -");

// The results tab writes numbers with a decimal comma, as the teacher's printed sheets do.
QString danish(double value, QStringView pattern) {
  return formatPattern(value, pattern, QLocale(QLocale::Danish));
}

// Only the exact text "0" becomes the dash; any other error text, an empty one included, is shown
// as the file holds it.
QString examErrorText(const QString& errorText) {
  return errorText == u"0" ? kNoExam : errorText;
}

// Row 12 of the exam grid for records first..first + 9: average speed and error percentage.
std::pair<QString, QString> examAverages(const ResultTable& exam, int first) {
  // Only records with a result are counted, so an unwritten exam text does not pull the average
  // down: speeds 120 and 140 in two of the ten records average to 130, not 26.
  int count = 0;
  double speeds = 0.0;
  double errors = 0.0;
  for (int position = first; position < first + 10; ++position) {
    if (exam[position].hasResult()) {
      ++count;
      speeds += exam[position].speed();
      errors += exam[position].errorPercent;
    }
  }
  // With no result in the ten records both cells show the dash instead of dividing by zero.
  if (count == 0) {
    return {kNoExam, kNoExam};
  }
  return {danish(speeds / count, u"0."), danish(errors / count, u"0.00")};
}

}  // namespace

SeriesValues seriesValues(const ResultTable& table, int first, const ClassThresholds& limits) {
  SeriesValues values;
  for (int k = 0; k < 10; ++k) {
    // With first = row × 10 + 1, record k of row 2 is table[21 + k].
    const ResultRecord& record = table[first + k];
    const auto i = std::size_t(k);
    if (record.hasResult()) {
      // The speed text is shown as the file holds it; only its colour comes from the parsed speed.
      values.speeds[i] = {record.speedText, speedColour(record.speed(), limits)};
      values.errors[i] = {danish(record.errorPercent, u"#0.00"),
                          errorColour(record.errorPercent, limits)};
    } else {
      values.speeds[i] = {kNoSeries, std::nullopt};
      values.errors[i] = {kNoSeries, std::nullopt};
    }
  }
  return values;
}

QString paddedExamSpeed(const QString& speedText) {
  // An empty text or "0" means the exam text was not written.
  if (speedText.isEmpty() || speedText == u"0") {
    return kNoExam;
  }
  bool ok = false;
  const int speed = speedText.toInt(&ok);
  // A text that is not a number or lies outside 1..99, such as "150" or "-3", is returned as
  // written; "7" becomes "    7" and "42" becomes "  42".
  if (!ok || speed >= 100 || speed < 1) {
    return speedText;
  }
  return (speed < 10 ? QStringLiteral("    ") : QStringLiteral("  ")) + speedText;
}

ExamGrid examGrid(const QString& name, const ResultTable& exam) {
  ExamGrid grid;
  // "Rette" and "Ikke-rette" each head two columns: they stand in the first of the pair, and
  // the second stays empty so the grid can draw the heading across both.
  grid[0] = {name, QStringLiteral("Rette"), QString(), QStringLiteral("Ikke-rette"), QString()};
  grid[1] = {QStringLiteral("Øvelse"), QStringLiteral("Hastighed"), QStringLiteral("Fejl-%"),
             QStringLiteral("Hastighed"), QStringLiteral("Fejl-%")};
  for (int n = 1; n <= 10; ++n) {
    // Record n + 20 is exam text n with correction and goes in the first pair of columns; for n =
    // 3, records 23 and 3 fill grid row 4.
    const ResultRecord& corrected = exam[n + 20];
    const ResultRecord& plain = exam[n];
    // Numbers below 10 get two leading spaces, giving captions such as "Eksamenstekst nr.   3.".
    const QString number = n < 10 ? QStringLiteral("  ") + QString::number(n) : QString::number(n);
    grid[std::size_t(n + 1)] = {QStringLiteral("Eksamenstekst nr. ") + number + u'.',
                                paddedExamSpeed(corrected.speedText),
                                examErrorText(corrected.errorText),
                                paddedExamSpeed(plain.speedText), examErrorText(plain.errorText)};
  }
  // The averages keep the grid's column order: with correction (records 21..30) before without
  // (1..10).
  const auto [speedWith, errorWith] = examAverages(exam, 21);
  const auto [speedWithout, errorWithout] = examAverages(exam, 1);
  grid[12] = {QStringLiteral("Gennemsnit"), speedWith, errorWith, speedWithout, errorWithout};
  return grid;
}

}  // namespace fd::admin
