#include "common/top20/Top20Entry.h"

#include <algorithm>
#include <utility>

#include "common/text/Cp1252.h"

namespace fd {
namespace {

// Compares i with every later k and swaps on fewer points: equal points never swap directly, but
// an exchange with a third entry can reorder them. The lists' other readers expect this order.
// Pass i only moves entries at i and beyond, so the first `places` passes settle the first
// `places` places exactly as the whole sort would: a list left with thousands of entries costs
// `places` passes, not one per entry.
void exchangeSortFirst(QList<Top20Record>& entries, qsizetype places) {
  const qsizetype n = entries.size();
  for (qsizetype i = 0; i < places && i + 1 < n; ++i) {
    for (qsizetype k = i + 1; k < n; ++k) {
      if (entries[i].points < entries[k].points) {
        std::swap(entries[i], entries[k]);
      }
    }
  }
}

}  // namespace

QString top20UpperCase(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    const QChar upper = c.toUpper();
    if (isCp1252(QStringView(&upper, 1))) {
      c = upper;
    }
  }
  return out;
}

Top20EntryResult enterScoreInList(Top20List& list, Top20Variant variant, const QString& name,
                                  const QString& className, qint32 score, Top20EntryKind kind) {
  Top20EntryResult result;
  QList<Top20Record>& entries = list.entries;
  const qsizetype count = entries.size();
  const bool tutor = variant == Top20Variant::Tutor;
  const bool full = tutor ? count > kTop20MaxEntries : count >= kTop20MaxEntries;
  if (full) {
    result.threshold = entries.last().points;
  }
  if (score <= result.threshold) {
    return result;
  }

  const QList<Top20Record> before = entries;
  const QString upperName = top20UpperCase(name);
  const QString upperClass = top20UpperCase(className);
  const auto isPupil = [&](const Top20Record& entry) {
    return tutor ? entry.name == upperName && entry.className == upperClass
                 : top20UpperCase(entry.name) == upperName;
  };
  qsizetype pupilEntries = 0;
  bool lowers = false;
  for (Top20Record& entry : entries) {
    if (!isPupil(entry)) {
      continue;
    }
    result.found = true;
    ++pupilEntries;
    if (tutor) {
      lowers = lowers || entry.points > score;
      entry.points = score;
    } else {
      result.improved = entry.points < score;
      if (result.improved) {
        entry.points = score;
      }
    }
  }
  if (!result.found) {
    Top20Record added;
    added.number = qint32(count + 1);
    added.name = upperName.left(Top20Record::kTextCapacity);
    added.className = tutor ? upperClass.left(Top20Record::kTextCapacity) : QString();
    added.points = score;
    entries.append(added);
    pupilEntries = 1;
  }
  exchangeSortFirst(entries, kTop20MaxEntries);
  if (entries.size() > kTop20MaxEntries) {
    entries.resize(kTop20MaxEntries);
  }
  if (kind == Top20EntryKind::Provisional &&
      (lowers || std::count_if(entries.cbegin(), entries.cend(), isPupil) < pupilEntries)) {
    entries = before;
    result.deferred = true;
    return result;
  }
  result.changed = entries != before;
  return result;
}

}  // namespace fd
