// Test helper: a pupil's run in the tutor as a separate process, as far as its saves go: after
// each exercise the save after an exercise (the pupil's files and a provisional top-20 entry), at
// the end the final save. Exercise k brings the pupil's score to the k-th speed given (one result
// without errors). Exits 0 when nothing was said to the pupil.
//   tutor_saver <statistics class folder> <top-20 class folder> <name> <class> <speed>...
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include "common/fs/PathRules.h"
#include "common/prompts/Prompter.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"
#include "tutor/results/ResultSave.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.size() < 5) {
    std::fputs("usage: tutor_saver <statistics folder> <top-20 folder> <name> <class> <speed>...\n",
               stderr);
    return 1;
  }
  const fd::PupilFiles files(fd::withTrailingSeparator(args[0]), args[2], args[3]);
  const QString top20 = fd::withTrailingSeparator(args[1]);
  if (!files.pupilExists() && !fd::createPupilFiles(files, fd::formatDefaultSettings("pw", "No"))) {
    std::fputs("tutor_saver: the pupil's files cannot be made\n", stderr);
    return 2;
  }
  fd::ScriptedPrompter prompter;
  fd::ResultSave saving(prompter, {});
  fd::PupilTables tables;
  try {
    for (const QString& speed : args.mid(4)) {
      tables.resultsA[1] = {1, speed, QStringLiteral("0,00"), 0.0};
      saving.saveAfterExercise(files, tables, top20);
    }
    saving.save(files, tables, top20, fd::ScreenModeOnSave::Keep);
  } catch (const fd::ProgramEnd&) {
    std::fprintf(stderr, "tutor_saver %s: the program ends: %s\n", qPrintable(args[2]),
                 qPrintable(prompter.texts().join(u" | ")));
    return 3;
  }
  if (!prompter.prompts.isEmpty()) {
    std::fprintf(stderr, "tutor_saver %s: %s\n", qPrintable(args[2]),
                 qPrintable(prompter.texts().join(u" | ")));
    return 2;
  }
  return 0;
}
