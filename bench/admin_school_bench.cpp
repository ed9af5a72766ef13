// TastoTools on a school's storage tree: 40 classes of 30 pupils. Start-up to the main window
// shown (offscreen), the refresh of every list with one class in hand, and creating a pupil.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include "admin/startup/StartupChecks.h"
#include "admin/users/PupilAccounts.h"
#include "admin/window/FormAdministrator.h"
#include "common/config/TastoConfig.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"
#include "common/widgets/PrintService.h"

namespace {

// 40 classes of 30 pupils make 1,200 pupils, each given their files by the School constructor
// before any benchmark can use the tree.
constexpr int kClasses = 40;
constexpr int kPupils = 30;

// A program folder that is also the working folder, with the installed data, TASTO.INI and
// the two roots full of classes and pupils.
struct School {
  QTemporaryDir dir;
  // Ends in a slash because file names are appended to it directly below, while statistics and
  // top20 get their slash where class names are joined on.
  QString program = dir.path() + QStringLiteral("/Tasto/");
  QString statistics = dir.path() + QStringLiteral("/Stat");
  QString top20 = dir.path() + QStringLiteral("/High");

  School() {
    QDir().mkpath(program);
    // Copies the .tom files and Proeve.ini from the folder the build macro names, so start-up
    // finds the installed data next to TASTO.INI.
    const QDir built(QStringLiteral(FINGERDANS_BENCH_PROGRAM_DIR));
    for (const QString& name : built.entryList({"*.tom", "Proeve.ini"}, QDir::Files)) {
      QFile::copy(built.filePath(name), program + name);
    }
    fd::writeConfig(program + QStringLiteral("TASTO.INI"), statistics, top20, true, true);
    for (int c = 0; c < kClasses; ++c) {
      // Four classes per number: c = 18 gives 18 / 4 + 1 = 5 and 'A' + 18 % 4 = 'C', so "5C"; the
      // 40 classes run from 1A to 10D.
      const QString cls = QStringLiteral("%1%2").arg(c / 4 + 1).arg(QChar(u'A' + c % 4));
      QDir().mkpath(statistics + u'/' + cls);
      QDir().mkpath(top20 + u'/' + cls);
      for (int p = 0; p < kPupils; ++p) {
        const fd::PupilFiles files(statistics + u'/' + cls + u'/',
                                   QStringLiteral("Elev nummer %1").arg(p), cls);
        fd::createPupilFiles(files,
                             fd::formatClassDefaultSettings(QStringLiteral("pw%1").arg(p), {}));
      }
    }
  }
  // "5C" is class index 18 in the naming above, so it exists with its 30 pupils.
  QString someClass() const { return QStringLiteral("5C"); }
};

// The function-local static builds the tree once, on the first benchmark that asks, and all three
// benchmarks share it.
School& school() {
  static School s;
  return s;
}

// Reports no printer and declines every print, PDF and CSV dialog, so no dialog can wait for
// input.
class NoPrinting : public fd::PrintService {
 public:
  bool hasPrinter() const override { return false; }
  bool askPrintSetup(QPrinter&, QWidget*) override { return false; }
  std::optional<QString> askPdfFile(const QString&, QWidget*) override { return std::nullopt; }
  std::optional<QString> askCsvFile(const QString&, QWidget*) override { return std::nullopt; }
};

void BM_StartupToMainWindow(benchmark::State& state) {
  School& s = school();
  fd::ScriptedPrompter prompter;
  NoPrinting printing;
  for (auto _ : state) {
    // A new window from fresh start-up checks in each iteration, so the timing covers the checks,
    // construction and first show; the program folder serves as both arguments.
    fd::admin::FormAdministrator window(fd::admin::runStartupChecks(s.program, s.program, prompter),
                                        prompter, printing);
    window.show();
    // Handles the events that show() posted, so the first layout and paint fall inside the
    // iteration.
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.LbAntalMapper->text());
  }
}
BENCHMARK(BM_StartupToMainWindow)->Unit(benchmark::kMillisecond);

void BM_RefreshAllLists(benchmark::State& state) {
  School& s = school();
  fd::ScriptedPrompter prompter;
  NoPrinting printing;
  fd::admin::FormAdministrator window(fd::admin::runStartupChecks(s.program, s.program, prompter),
                                      prompter, printing);
  window.show();
  // The class is chosen before the loop, so only refreshLists is timed.
  window.selectClass(s.someClass());
  for (auto _ : state) {
    window.refreshLists();
  }
  state.counters["pupils"] = window.ListBoxPass->count();
}
BENCHMARK(BM_RefreshAllLists)->Unit(benchmark::kMillisecond);

void BM_CreatePupil(benchmark::State& state) {
  School& s = school();
  fd::ScriptedPrompter prompter;
  // A separate class folder, removed after the loop so the shared school keeps its 40 classes.
  const QString folder = s.statistics + QStringLiteral("/NY/");
  QDir().mkpath(folder);
  int n = 0;
  for (auto _ : state) {
    // n++ gives every iteration a new pupil name, so no creation meets an existing pupil.
    const fd::PupilFiles files(folder, QStringLiteral("Ny elev %1").arg(n++), QStringLiteral("NY"));
    benchmark::DoNotOptimize(fd::admin::createPupil(
        files, {}, [] { return std::optional<QString>(QStringLiteral("hemmelig")); }, prompter));
  }
  QDir(folder).removeRecursively();
}
BENCHMARK(BM_CreatePupil)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Must be set before QApplication is built, or the platform would not be offscreen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
