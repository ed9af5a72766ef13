// One fall tick of the game with three words falling and the repaint that follows it, on the
// offscreen platform: the whole window drawn into an image, and the rectangles the event loop
// repaints after a tick.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

#include "common/fs/FileIo.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/top20/Top20List.h"
#include "game/GameWindow.h"

namespace {

// A program folder with what the game needs at start.
struct Folder {
  QTemporaryDir dir;
  Folder() {
    const QString root = dir.path() + u'/';
    fd::writeFileAtomically(root + "Tasto", "");
    fd::writeFileAtomically(root + "TASTO.INI",
                            "STATISTIK=" + (root + "Stat/").toLocal8Bit() +
                                "\r\nHIGHSCORE=" + (root + "High/").toLocal8Bit() + "\r\n");
    QByteArray words;
    for (int i = 0; i < 1250; ++i) {
      words += "ord" + QByteArray::number(i) + "\r\n";
    }
    fd::writeFileAtomically(root + "Tumle.txt", words);
    QDir().mkpath(root + "High/4A");
    fd::writeFileAtomically(root + "High/Tumle20.dat", fd::encodeTop20List({}));
    fd::writeFileAtomically(root + "High/4A/Tumle20.dat", fd::encodeTop20List({}));
  }
  QString path() const { return dir.path() + u'/'; }
};

// Types the shown words until all three slots fall; typing them again puts them back on top.
void typeShownWords(fd::game::GameWindow& window) {
  fd::game::FallingWordsGame& game = window.game();
  while (!game.slot(2).shown || game.slot(0).top > 0 || game.slot(1).top > 0 ||
         game.slot(2).top > 0) {
    for (int i = 0; i < 3; ++i) {
      if (game.slot(i).shown) {
        game.submit(game.slot(i).word);
      }
    }
  }
}

template <bool kWholeWindow>
void BM_FallTickAndRepaint(benchmark::State& state) {
  Folder folder;
  fd::ScriptedPrompter prompter;
  const fd::game::StartData start =
      fd::game::checkStart({"Bogstavregn", "0", "Ole", "4A", "TASTO.INI"}, folder.path(), prompter);
  fd::game::GameWindowOptions options;
  options.runTimers = false;
  fd::game::GameWindow window(start, folder.path(), prompter, options);
  window.show();
  QApplication::processEvents();
  typeShownWords(window);

  QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
  int ticks = 0;
  for (auto _ : state) {
    window.fallTick();
    if (kWholeWindow) {
      // Every pixel of the window, the menu and all controls drawn anew.
      window.render(&image);
    } else {
      // What the event loop does after a tick: paint the rectangles the words left and entered.
      QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    if (++ticks == 300) {
      state.PauseTiming();
      typeShownWords(window);
      ticks = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK_TEMPLATE(BM_FallTickAndRepaint, true)
    ->Name("BM_FallTickAndWholeWindowRepaint")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FallTickAndRepaint, false)
    ->Name("BM_FallTickAndDirtyRepaint")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
