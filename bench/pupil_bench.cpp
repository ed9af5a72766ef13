// Opening a pupil at sign-in (four tables and the settings file) and the save at the end.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "common/fs/FileIo.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"

namespace {

struct Fixture {
  QTemporaryDir dir;
  fd::PupilFiles files{dir.path() + u'/', QStringLiteral("Anna"), QStringLiteral("7A")};
  // Creates Anna's files once with the default settings, so every iteration opens the same files
  // and the settings file exists to be dereferenced at 252.
  Fixture() { fd::createPupilFiles(files, fd::formatDefaultSettings("hemmelig", "No")); }
};

void BM_OpenPupil(benchmark::State& state) {
  Fixture f;
  fd::ScriptedPrompter prompter;
  for (auto _ : state) {
    fd::PupilTables tables = fd::openPupilTables(f.files, true, prompter);
    const fd::SettingsRead settings =
        fd::parseSettings(*fd::readWholeFile(f.files.path(fd::PupilFile::Settings)));
    benchmark::DoNotOptimize(tables);
    benchmark::DoNotOptimize(settings);
  }
}
BENCHMARK(BM_OpenPupil)->Unit(benchmark::kMicrosecond);

void BM_SavePupil(benchmark::State& state) {
  Fixture f;
  fd::PupilTables tables;
  // Only position 3 of the first results table is filled, so each save writes tables that are not
  // empty.
  tables.resultsA[3] = {3, "123", "2,50", 2.5};
  for (auto _ : state) {
    // The tables are the same in each iteration, so each save writes the same content.
    benchmark::DoNotOptimize(fd::savePupilTables(f.files, tables));
  }
}
BENCHMARK(BM_SavePupil)->Unit(benchmark::kMicrosecond);

}  // namespace

// Supplies main, which runs both benchmarks without a Qt application object.
BENCHMARK_MAIN();
