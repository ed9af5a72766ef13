// The teacher's results views on a class of 30 pupils with full histories (all 114 records of
// A and the drills, 80 of B, 20 exam texts): building the class overview, reading one pupil's
// files, and the whole class's pages as a PDF file.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QTemporaryDir>

#include "admin/results/ClassOverview.h"
#include "admin/results/PupilResults.h"
#include "common/config/IniFile.h"
#include "common/fs/FileIo.h"
#include "common/print/ResultPages.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"
#include "common/widgets/PrintRenderer.h"

namespace {

constexpr int kPupils = 30;

// Fixed made-up data that varies by id and seed: speed runs from 40 to 199 and errors from 0.0 to
// 4.9, written with a decimal comma. For id 1 and seed 0, speed is 40 + 7 = 47 and errors are 3 /
// 10, giving "0,30".
fd::ResultRecord record(int id, int seed) {
  const int speed = 40 + (id * 7 + seed * 13) % 160;
  const double errors = ((id * 3 + seed * 5) % 50) / 10.0;
  return {id, QString::number(speed), QString::number(errors, 'f', 2).replace(u'.', u','), errors};
}

struct FullClass {
  QTemporaryDir dir;
  QString folder = dir.path() + QStringLiteral("/7A/");
  // The exam settings are whatever parseExamSettings makes of an empty IniFile.
  fd::admin::ExamSettings settings = fd::admin::parseExamSettings(fd::IniFile());

  FullClass() {
    QDir().mkpath(folder);
    for (int p = 0; p < kPupils; ++p) {
      const fd::PupilFiles files(folder, QStringLiteral("Elev nummer %1").arg(p),
                                 QStringLiteral("7A"));
      fd::ResultTable a = fd::ResultTable::empty();
      fd::ResultTable b = fd::ResultTable::empty();
      // Each table uses a different seed, so the A, B and exam records differ for the same id.
      fd::ResultTable exam = fd::ResultTable::empty();
      for (int id = 1; id <= 114; ++id) {
        a[id] = record(id, p);
      }
      for (int id = 1; id <= 80; ++id) {
        b[id] = record(id, p + 1);
      }
      // Exam ids 1 to 10 and 21 to 30 make twenty texts, with a gap between the two runs.
      for (int n = 1; n <= 10; ++n) {
        exam[n] = record(n, p + 2);
        exam[n + 20] = record(n + 20, p + 3);
      }
      fd::createPupilFiles(files, fd::formatClassDefaultSettings(QStringLiteral("pw"), {}));
      fd::writeFileAtomically(files.path(fd::PupilFile::ResultsA), fd::encodeResultTable(a));
      fd::writeFileAtomically(files.path(fd::PupilFile::ResultsB), fd::encodeResultTable(b));
      fd::writeFileAtomically(files.path(fd::PupilFile::Exam), fd::encodeResultTable(exam));
    }
  }
};

// A function-local static: the class is written to disk once, on first use, and shared by all
// three benchmarks, so building it is never timed.
FullClass& fullClass() {
  static FullClass c;
  return c;
}

void BM_BuildClassOverview(benchmark::State& state) {
  FullClass& c = fullClass();
  for (auto _ : state) {
    benchmark::DoNotOptimize(fd::admin::buildClassOverview(
        c.folder, QStringLiteral("7A"), fd::admin::OverviewLevel::Practised,
        fd::admin::GradingScale::Ka13, c.settings));
  }
}
BENCHMARK(BM_BuildClassOverview)->Unit(benchmark::kMillisecond);

void BM_LoadOnePupil(benchmark::State& state) {
  FullClass& c = fullClass();
  const fd::PupilFiles files(c.folder, QStringLiteral("Elev nummer 7"), QStringLiteral("7A"));
  for (auto _ : state) {
    for (fd::PupilFile file :
         {fd::PupilFile::ResultsA, fd::PupilFile::ResultsB, fd::PupilFile::Exam}) {
      // The results of the read and the decode are dereferenced unchecked, because the fixture
      // wrote every file.
      benchmark::DoNotOptimize(fd::decodeResultTable(*fd::readWholeFile(files.path(file))));
    }
    // Results A are read a second time for seriesValues, so each round reads four files.
    benchmark::DoNotOptimize(fd::admin::seriesValues(
        *fd::decodeResultTable(*fd::readWholeFile(files.path(fd::PupilFile::ResultsA))), 61, {}));
  }
}
BENCHMARK(BM_LoadOnePupil)->Unit(benchmark::kMillisecond);

void BM_WholeClassToPdf(benchmark::State& state) {
  FullClass& c = fullClass();
  const QString pdf = c.dir.path() + QStringLiteral("/klasse.pdf");
  // The A row captions serve as titles for both the A and the B pages.
  QStringList titles;
  for (const QString& t : fd::admin::kRowCaptionsA) {
    titles.append(t);
  }
  for (auto _ : state) {
    QList<fd::PrintStream> jobs;
    // The time is taken once per round and shared by every page's date text.
    const QDateTime now = QDateTime::currentDateTime();
    for (int p = 0; p < kPupils; ++p) {
      const QString name = QStringLiteral("Elev nummer %1").arg(p);
      const fd::PupilFiles files(c.folder, name, QStringLiteral("7A"));
      const auto table = [&](fd::PupilFile file) {
        return *fd::decodeResultTable(*fd::readWholeFile(files.path(file)));
      };
      jobs.append(fd::buildResultPage(fd::ResultFamily::A, name, QStringLiteral("7A"),
                                      fd::adminDateText(fd::ResultFamily::A, now), titles,
                                      table(fd::PupilFile::ResultsA), fd::PrintVariant::Admin));
      jobs.append(fd::buildResultPage(fd::ResultFamily::B, name, QStringLiteral("7A"),
                                      fd::adminDateText(fd::ResultFamily::B, now), titles,
                                      table(fd::PupilFile::ResultsB), fd::PrintVariant::Admin));
      jobs.append(fd::buildExamPage(name, QStringLiteral("7A"), fd::examDateText(now),
                                    table(fd::PupilFile::Exam)));
    }
    // Three pages for each of the 30 pupils, 90 in one job list, are rendered to the same PDF file
    // every round.
    benchmark::DoNotOptimize(fd::renderToPdf(jobs, pdf));
  }
}
BENCHMARK(BM_WholeClassToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform must be set before QApplication is constructed, so that PDF rendering
  // runs without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The benchmark flags are read after QApplication has taken its own options out of argc and
  // argv.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
