// Test helper: the game's end, as a separate process: enters each score in turn into the class's
// "Tumle20.dat" the way the game does after a game. Exits 0 when every entry got the game's own
// result message and nothing else.
//   game_entry <top-20 class folder> <pupil name> <score>...
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include "common/fs/PathRules.h"
#include "common/prompts/ScriptedPrompter.h"
#include "game/GameResult.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.size() < 3) {
    std::fputs("usage: game_entry <top-20 class folder> <name> <score>...\n", stderr);
    return 1;
  }
  const QString folder = fd::withTrailingSeparator(args[0]);
  for (const QString& score : args.mid(2)) {
    fd::ScriptedPrompter prompter;
    fd::game::enterGameResult(folder, args[1], score.toInt(), prompter);
    // One message: the result. A busy, damaged or unsaved list says so first.
    if (prompter.prompts.size() != 1) {
      std::fprintf(stderr, "entry %s for %s: %s\n", qPrintable(score), qPrintable(args[1]),
                   qPrintable(prompter.texts().join(u" | ")));
      return 2;
    }
  }
  return 0;
}
