// Test helper: the tutor's sign-in read of one pupil's tables, again and again, while other
// programs save them. One line per read: the generations (tests/helpers/pupil_generation.h) of the
// "£", "#", "&" and "@" files, -1 for a file whose records disagree (torn, or a mix of two saves);
// or "prompt <text>" for each message the read needed, then "ended" when it ended the program.
// "done" after the last read. Arguments: class folder, pupil name, class, and for how many
// milliseconds to read (0: once).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <string>

#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "tests/helpers/pupil_generation.h"

namespace {

void say(const std::string& line) {
  std::fputs((line + '\n').c_str(), stdout);
  std::fflush(stdout);
}

int generationOf(const fd::KeyTally& tally) {
  const int g = tally[0].keystrokes;
  const bool whole = std::all_of(tally.records.begin(), tally.records.end(), [g](const auto& r) {
    return r.keystrokes == g && r.errorTypes == g;
  });
  return whole ? g : -1;
}

int generationOf(const fd::ConfusionCounts& counts) {
  const int g = counts.values[0];
  const bool whole =
      std::all_of(counts.values.begin(), counts.values.end(), [g](qint32 v) { return v == g; });
  return whole ? g : -1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 5) {
    std::fputs("usage: pupil_reader <class folder> <name> <class> <milliseconds>\n", stderr);
    return 2;
  }
  const fd::PupilFiles files(args[1], args[2], args[3]);
  const qint64 duration = args[4].toLongLong();
  QElapsedTimer timer;
  timer.start();
  do {
    fd::ScriptedPrompter prompter;
    bool ended = false;
    fd::PupilTables tables;
    try {
      // As at a sign-in of a pupil who exists: a missing tally file would be made anew.
      tables = fd::openPupilTables(files, true, prompter);
    } catch (const fd::ProgramEnd&) {
      ended = true;
    }
    for (const QString& text : prompter.texts()) {
      say("prompt " + text.simplified().toStdString());
    }
    if (ended) {
      say("ended");
      continue;
    }
    say(std::to_string(fd::test::generationOf(tables.resultsA)) + ' ' +
        std::to_string(fd::test::generationOf(tables.resultsB)) + ' ' +
        std::to_string(generationOf(tables.keyTally)) + ' ' +
        std::to_string(generationOf(tables.confusion)));
  } while (timer.elapsed() < duration);
  say("done");
  return 0;
}
