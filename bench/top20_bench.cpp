// One tutor entry into a list file on local disk: lock, read, change, atomic write.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "common/fs/FileIo.h"
#include "common/top20/Top20File.h"
#include "common/top20/Top20List.h"

namespace {

void BM_TutorEntryIntoFullList(benchmark::State& state) {
  QTemporaryDir dir;
  fd::Top20List list;
  for (int k = 1; k <= 20; ++k) {
    fd::Top20Record r;
    r.number = k;
    r.name = QStringLiteral("ELEV%1").arg(k);
    r.className = QStringLiteral("7A");
    r.points = 100000 - k * 1000;
    list.entries.append(r);
  }
  fd::writeFileAtomically(dir.filePath(QStringLiteral("Top20.dat")), fd::encodeTop20List(list));

  // A rising score changes the list every time, so every entry writes.
  qint32 score = 100000;
  for (auto _ : state) {
    const fd::Top20FileOutcome out =
        fd::enterScore(dir.path(), QStringLiteral("Top20.dat"), fd::Top20Variant::Tutor,
                       QStringLiteral("ole"), QStringLiteral("7a"), ++score);
    if (out.status != fd::Top20FileStatus::Ok || !out.entry.changed) {
      state.SkipWithError("entry failed");
      break;
    }
  }
}
BENCHMARK(BM_TutorEntryIntoFullList)->Unit(benchmark::kMicrosecond);

// One tutor entry into a list file another program left with 100,000 entries of few distinct
// points; the entry cuts it to 20, so the long file is put back before each entry.
void BM_TutorEntryIntoLongList(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Top20.dat"));
  fd::Top20List list;
  for (int k = 1; k <= 100000; ++k) {
    fd::Top20Record r;
    r.number = k;
    r.name = QStringLiteral("ELEV%1").arg(k);
    r.className = QStringLiteral("7A");
    r.points = (k * 7919) % 50 * 100;
    list.entries.append(r);
  }
  const QByteArray bytes = fd::encodeTop20List(list);

  for (auto _ : state) {
    state.PauseTiming();
    fd::writeFileAtomically(path, bytes);
    state.ResumeTiming();
    const fd::Top20FileOutcome out =
        fd::enterScore(dir.path(), QStringLiteral("Top20.dat"), fd::Top20Variant::Tutor,
                       QStringLiteral("ole"), QStringLiteral("7a"), 6000);
    if (out.status != fd::Top20FileStatus::Ok || !out.entry.changed) {
      state.SkipWithError("entry failed");
      break;
    }
  }
}
BENCHMARK(BM_TutorEntryIntoLongList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
