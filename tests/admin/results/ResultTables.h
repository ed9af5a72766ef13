// Result tables for the tests: an empty table with a few records set, and the exam settings as
// a school gets them without any changes to Proeve.ini.
#pragma once

#include <QString>

#include <initializer_list>
#include <ostream>

#include "admin/startup/ExamSettings.h"
#include "common/config/IniFile.h"
#include "common/pupil/PupilTables.h"

// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace fd::admin::testing {

struct Result {
  int position;
  QString speed;
  double percent = 0.0;
  QString errorText = QStringLiteral("0");
};

inline ResultTable tableWith(std::initializer_list<Result> results) {
  ResultTable table = ResultTable::empty();
  for (const Result& r : results) {
    table[r.position].speedText = r.speed;
    table[r.position].errorPercent = r.percent;
    table[r.position].errorText = r.errorText;
  }
  return table;
}

inline ExamSettings defaultExamSettings() {
  return parseExamSettings(IniFile());
}

}  // namespace fd::admin::testing
