// Moving and renaming a class of 30 pupils with full histories on a local disk: each change
// copies, checks and only then removes, so this is the price of that promise.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "admin/changes/ClassChanges.h"
#include "common/fs/FileIo.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"

namespace {

constexpr int kPupils = 30;

// Members are initialised in declaration order, so dir must stay first: program and roots are
// built from its path, and everything is removed with it when School goes away.
struct School {
  QTemporaryDir dir;
  QString program = dir.path() + QStringLiteral("/Tasto/");
  fd::admin::StorageRoots roots{dir.path() + QStringLiteral("/Stat/"),
                                dir.path() + QStringLiteral("/High/")};
  // Each rename round queues the new class name here before renameClass is called.
  fd::ScriptedPrompter prompter;

  School() {
    QDir().mkpath(program);
    const QDir built(QStringLiteral(FINGERDANS_BENCH_PROGRAM_DIR));
    // Both classes get folders in each root, so 7B exists as an empty target for the first move;
    // only 7A gets pupils.
    for (const char* cls : {"7A", "7B"}) {
      QDir().mkpath(roots.statisticsFolder + QString::fromLatin1(cls));
      QDir().mkpath(roots.top20Folder + QString::fromLatin1(cls));
      for (const QString& name : built.entryList({QStringLiteral("*.tom")}, QDir::Files)) {
        // Every .tom file of the built program is copied into each class's top-20 folder, with
        // .dat in place of its last suffix.
        QFile::copy(built.filePath(name), roots.top20Folder + QString::fromLatin1(cls) + u'/' +
                                              QFileInfo(name).completeBaseName() +
                                              QStringLiteral(".dat"));
      }
    }
    // One table with every id from 1 to 114 filled, written to all three result files of each
    // pupil.
    fd::ResultTable full = fd::ResultTable::empty();
    for (int id = 1; id <= 114; ++id) {
      full[id] = {id, QStringLiteral("123"), QStringLiteral("1,50"), 1.5};
    }
    for (int p = 0; p < kPupils; ++p) {
      const fd::PupilFiles files(roots.statisticsFolder + QStringLiteral("7A/"),
                                 QStringLiteral("Elev nummer %1").arg(p), QStringLiteral("7A"));
      // createPupilFiles comes first; the result files it makes are then overwritten with the full
      // table.
      fd::createPupilFiles(files, fd::formatClassDefaultSettings(QStringLiteral("pw"), {}));
      for (fd::PupilFile file :
           {fd::PupilFile::ResultsA, fd::PupilFile::ResultsB, fd::PupilFile::Exam}) {
        fd::writeFileAtomically(files.path(file), fd::encodeResultTable(full));
      }
    }
  }
  fd::admin::ChangeContext context() {
    // A fresh context on each call, with the file operations from realFileOps, so the timings
    // include the disk.
    return {roots, program, prompter, fd::admin::realFileOps(), fd::admin::ThresholdsFile(program)};
  }
};

void BM_MoveWholeClass(benchmark::State& state) {
  // The school is built outside the timed loop, and `there` is true while the pupils are in 7B.
  School school;
  bool there = false;
  for (auto _ : state) {
    // Back and forth: each round moves all 30 pupils.
    const fd::admin::ClassMove moved =
        there ? fd::admin::moveClass(school.context(), QStringLiteral("7B"), QStringLiteral("7A"))
              : fd::admin::moveClass(school.context(), QStringLiteral("7A"), QStringLiteral("7B"));
    // A failed move would leave the next round starting from the wrong class, so the run stops.
    if (moved.result != fd::admin::ChangeResult::Done) {
      state.SkipWithError("the class was not moved");
      break;
    }
    there = !there;
  }
}
BENCHMARK(BM_MoveWholeClass)->Unit(benchmark::kMillisecond);

void BM_RenameClass(benchmark::State& state) {
  School school;
  QString current = QStringLiteral("7A");
  for (auto _ : state) {
    // Renames alternate between 7A and 7C, so each round starts from the name the previous one
    // left.
    const QString next = current == u"7A" ? QStringLiteral("7C") : QStringLiteral("7A");
    school.prompter.inputs.enqueue(next);
    QString renamed;
    if (fd::admin::renameClass(school.context(), current, &renamed) !=
        fd::admin::ChangeResult::Done) {
      state.SkipWithError("the class was not renamed");
      break;
    }
    current = next;
  }
}
BENCHMARK(BM_RenameClass)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
