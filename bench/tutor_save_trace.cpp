// The tutor's saves in a lesson of two exercises, in a class folder of 30 pupils: each between
// marker lines on standard error, so that bench/save-syscalls can count the system calls it
// makes under strace.
//   first-exercise   the save after the first exercise of the run (all four files, the list)
//   second-exercise  the save after the next one (what it changed, the list)
//   end-unchanged    the save at the end, nothing changed since
//   end-save         a save at the end of a run without saves before it (all four files, the
//                    list), in a class folder of its own
// The school is made by a run of its own, so that the traced run meets its folders for the first
// time, as the tutor does:
//   tutor_save_trace --make <empty folder>
//   tutor_save_trace <that folder>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

#include "common/fs/FileIo.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/SettingsFile.h"
#include "common/top20/Top20List.h"
#include "tutor/results/ResultSave.h"

namespace {

void mark(const char* what) {
  std::fprintf(stderr, "fingerdans-trace %s\n", what);
}

// A class of 30 pupils in `root`: Anna's files among them, and the class's empty list.
bool makeClass(const QString& root, const QString& className) {
  const QString statFolder = root + QStringLiteral("/Stat/") + className + u'/';
  const QString topFolder = root + QStringLiteral("/High/") + className + u'/';
  if (!QDir().mkpath(statFolder) || !QDir().mkpath(topFolder)) {
    return false;
  }
  const QByteArray settings = fd::formatDefaultSettings(QStringLiteral("hemmelig"), "No");
  for (int i = 1; i < 30; ++i) {
    fd::createPupilFiles(fd::PupilFiles(statFolder, QStringLiteral("Elev%1").arg(i), className),
                         settings);
  }
  return fd::createPupilFiles(fd::PupilFiles(statFolder, QStringLiteral("Anna"), className),
                              settings) &&
         fd::writeFileAtomically(topFolder + QStringLiteral("Top20.dat"),
                                 fd::encodeTop20List(fd::Top20List{}));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.size() == 2 && args[0] == u"--make") {
    return makeClass(args[1], QStringLiteral("7A")) && makeClass(args[1], QStringLiteral("7B")) ? 0
                                                                                                : 1;
  }
  if (args.size() != 1) {
    std::fputs("usage: tutor_save_trace [--make] <folder>\n", stderr);
    return 2;
  }
  const QString root = args[0];
  const fd::PupilFiles anna(root + QStringLiteral("/Stat/7A/"), QStringLiteral("Anna"),
                            QStringLiteral("7A"));
  const QString topFolder = root + QStringLiteral("/High/7A/");

  // The tables after a first exercise: a result, keystrokes and one confusion; then a second
  // result, more keystrokes and no error.
  fd::PupilTables tables;
  tables.resultsA[1] = {1, QStringLiteral("180"), QStringLiteral("1,50"), 1.5};
  tables.keyTally[6] = {40, 1};
  tables.confusion.at(6, 17) = 1;

  fd::ScriptedPrompter prompter;
  fd::ResultSave save(prompter, {});
  mark("first-exercise");
  save.saveAfterExercise(anna, tables, topFolder);
  tables.resultsA[2] = {2, QStringLiteral("190"), QStringLiteral("0,00"), 0.0};
  tables.keyTally[6] = {80, 1};
  mark("second-exercise");
  save.saveAfterExercise(anna, tables, topFolder);
  mark("end-unchanged");
  save.save(anna, tables, topFolder, fd::ScreenModeOnSave::Keep);

  const fd::PupilFiles other(root + QStringLiteral("/Stat/7B/"), QStringLiteral("Anna"),
                             QStringLiteral("7B"));
  fd::ResultSave endOnly(prompter, {});
  mark("end-save");
  endOnly.save(other, tables, root + QStringLiteral("/High/7B/"), fd::ScreenModeOnSave::Keep);
  mark("done");
  return prompter.prompts.isEmpty() ? 0 : 1;
}
