// Test helper: pupil tables that say which generation wrote them, in every record.
#pragma once

#include "common/pupil/PupilFiles.h"

namespace fd::test {

inline PupilTables pupilGeneration(int generation) {
  PupilTables t;
  const QString speed = QString::number(generation % 1000);
  for (int i = 1; i < ResultTable::kRecords; ++i) {
    t.resultsA[i] = {i, speed, QStringLiteral("1,00"), double(generation)};
    t.resultsB[i] = {i, speed, QStringLiteral("2,00"), double(generation)};
  }
  for (int i = 0; i < KeyTally::kRecords; ++i) {
    t.keyTally[i] = {generation, generation};
  }
  t.confusion.values.fill(generation);
  return t;
}

// The generation a whole table set was written by, or -1 when the records disagree.
inline int generationOf(const ResultTable& table) {
  const int g = int(table[1].errorPercent);
  for (int i = 1; i < ResultTable::kRecords; ++i) {
    if (int(table[i].errorPercent) != g || table[i].speedText != QString::number(g % 1000)) {
      return -1;
    }
  }
  return g;
}

}  // namespace fd::test
