/*
 * Turns the pupil's stored result tables into the texts and colours shown by the averages and
 * drill windows. Speed is coloured greener as it rises and the error percentage greener as it
 * falls, both against the pupil's thresholds. groupAverage averages an inclusive range of one
 * table's records. The drill helpers read the A table's records past 80 by drill key.
 */
#include "tutor/stats/StoredResults.h"

#include "common/text/NumberFormat.h"

namespace fd::stats {

// Example with hastRod 100 and hastGul 150: 99 is red, 100 to 149 black and 150 green, so each
// bound belongs to the better colour.
FigureColour speedColour(int speed, const Thresholds& thresholds) {
  if (speed < thresholds.hastRod) {
    return FigureColour::Red;
  }
  return speed < thresholds.hastGul ? FigureColour::Black : FigureColour::Green;
}

// Example with fejlGul 2 and fejlRod 5: 1.99 is green, 2 to 4.99 black and 5 red.
FigureColour errorColour(double percent, const Thresholds& thresholds) {
  if (percent < thresholds.fejlGul) {
    return FigureColour::Green;
  }
  return percent < thresholds.fejlRod ? FigureColour::Black : FigureColour::Red;
}

double percentFromText(const QString& text) {
  QString digits = text;
  // The text is read as having two decimals, as "#0.00" writes them: "12,34" becomes 1234 and then
  // 12.34. A "-" fails to parse and gives 0.
  digits.remove(u',').remove(u'.');
  bool ok = false;
  const qlonglong value = digits.toLongLong(&ok);
  return ok ? static_cast<double>(value) / 100.0 : 0.0;
}

FigureColours figureColours(const QString& speedText, const QString& errorText,
                            const Thresholds& thresholds) {
  // Only the speed text decides "no result": a "-" there gives both colours black, whatever the
  // error text is.
  if (speedText == QStringLiteral("-")) {
    return {};
  }
  return {speedColour(speedText.toInt(), thresholds),
          errorColour(percentFromText(errorText), thresholds)};
}

GroupAverage groupAverage(const ResultTable& table, int first, int last, const QLocale& locale) {
  double speeds = 0;
  double errors = 0;
  int count = 0;
  // Records without a result are skipped and are left out of the divisor, so results 200 and 300
  // among 80 records average 250.
  for (int position = first; position <= last; ++position) {
    const ResultRecord& record = table[position];
    if (!record.hasResult()) {
      continue;
    }
    speeds += record.speed();
    errors += record.errorPercent;
    ++count;
  }
  // Zero results would divide by zero, so the group shows "-" in both cells instead.
  if (count == 0) {
    return {QStringLiteral("-"), QStringLiteral("-")};
  }
  return {QString::number(roundHalfEven(speeds / count)),
          formatPattern(errors / count, u"#0.00", locale)};
}

std::array<GroupAverage, 3> averages(const PupilTables& tables, const QLocale& locale) {
  // The drills group is A records 81..114, the same records that drillCells reads as 80 + key for
  // keys 1..34.
  return {groupAverage(tables.resultsA, 1, 80, locale),
          groupAverage(tables.resultsB, 1, 80, locale),
          groupAverage(tables.resultsA, 81, 114, locale)};
}

QString drillKeyName(int drillKey) {
  if (drillKey >= 1 && drillKey <= 26) {
    // Keys 1..26 map to letters in order: 1 gives "A" and 26 gives "Z".
    return QString(QChar(u'A' + drillKey - 1));
  }
  static const QStringList rest = {QStringLiteral("Æ"),       QStringLiteral("Ø"),
                                   QStringLiteral("Å"),       QStringLiteral("Komma"),
                                   QStringLiteral("Punktum"), QStringLiteral("-"),
                                   QStringLiteral("Shift"),   QStringLiteral("Tal")};
  // Key 27 gives rest[0] and 34 gives rest[7]; 0, negative keys or keys above 34 give an empty
  // string.
  return drillKey > 26 && drillKey <= 34 ? rest.at(drillKey - 27) : QString();
}

DrillCells drillCells(const ResultTable& resultsA, int drillKey) {
  // Precondition: drillKey is in 1..34, which keeps the index within records 81..114.
  const ResultRecord& record = resultsA[80 + drillKey];
  // Only the text "0" means no drill result here; any other text, an empty one included, is shown
  // as stored.
  if (record.speedText == QStringLiteral("0")) {
    return {QStringLiteral("-"), QStringLiteral("-")};
  }
  return {record.speedText, record.errorText};
}

}  // namespace fd::stats
