// Test helper: the teacher's tool as a separate process, as far as the pupils' files and the
// program folder's settings go, under whatever account it is started as.
//   admin_teacher passwords <class folder>
//       the class's password list, one line per pupil
//   admin_teacher results <class folder> <class> <name>...
//       reads each pupil's six files whole and their result tables; says "<name> read" each
//   admin_teacher password <class folder> <class> <name> <new password>
//       "Skift": the pupil's settings file written anew with the new password
//   admin_teacher limits <program folder> <class> <HastRod>
//       the class's threshold values saved in TastoTools.ini
// Exits 0 when everything could be read or written.
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <optional>

#include "admin/thresholds/ClassThresholds.h"
#include "admin/users/ClassLists.h"
#include "admin/users/PupilAccounts.h"
#include "common/fs/FileIo.h"
#include "common/fs/PathRules.h"
#include "common/prompts/ScriptedPrompter.h"
#include "common/pupil/PupilFiles.h"
#include "common/pupil/PupilTables.h"

namespace {

void say(const QString& line) {
  std::fprintf(stdout, "%s\n", qPrintable(line));
  std::fflush(stdout);
}

int fail(const QString& why) {
  std::fprintf(stderr, "admin_teacher: %s\n", qPrintable(why));
  return 2;
}

int passwords(const QString& classFolder) {
  const std::optional<QList<fd::admin::PupilEntry>> pupils = fd::admin::readPupils(classFolder);
  if (!pupils) {
    return fail(QStringLiteral("the password list cannot be read"));
  }
  for (const fd::admin::PupilEntry& pupil : *pupils) {
    say(pupil.passwordLine());
  }
  return 0;
}

int results(const QString& classFolder, const QString& className, const QStringList& names) {
  for (const QString& name : names) {
    const fd::PupilFiles files(classFolder, name, className);
    for (const fd::PupilFile file :
         {fd::PupilFile::ResultsA, fd::PupilFile::ResultsB, fd::PupilFile::Exam,
          fd::PupilFile::KeyTally, fd::PupilFile::Confusion, fd::PupilFile::Settings}) {
      QString problem;
      const std::optional<QByteArray> bytes =
          fd::readWholeFile(files.path(file), fd::kMaxRecordFileBytes, &problem);
      if (!bytes) {
        return fail(problem);
      }
      const bool table = file == fd::PupilFile::ResultsA || file == fd::PupilFile::ResultsB ||
                         file == fd::PupilFile::Exam;
      if (table && !fd::decodeResultTable(*bytes)) {
        return fail(files.path(file) + QStringLiteral(" is no result table"));
      }
    }
    say(name + QStringLiteral(" read"));
  }
  return 0;
}

int password(const QString& classFolder, const QString& className, const QString& name,
             const QString& newPassword) {
  fd::ScriptedPrompter prompter;
  if (!fd::admin::writeNewPassword(fd::PupilFiles(classFolder, name, className), newPassword,
                                   fd::PupilSettings{}, prompter)) {
    return fail(prompter.texts().join(u" | "));
  }
  return 0;
}

int limits(const QString& programFolder, const QString& className, int hastRod) {
  fd::admin::ClassThresholds values;
  values.hastRod = hastRod;
  QString error;
  return fd::admin::ThresholdsFile(programFolder).write(className, values, &error) ? 0
                                                                                   : fail(error);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  const QString command = args.value(0);
  const QString folder = fd::withTrailingSeparator(args.value(1));
  if (args.size() == 2 && command == u"passwords") {
    return passwords(folder);
  }
  if (args.size() >= 4 && command == u"results") {
    return results(folder, args[2], args.mid(3));
  }
  if (args.size() == 5 && command == u"password") {
    return password(folder, args[2], args[3], args[4]);
  }
  if (args.size() == 4 && command == u"limits") {
    return limits(folder, args[2], args[3].toInt());
  }
  std::fputs(
      "usage: admin_teacher passwords <class folder> | results <class folder> <class> <name>... "
      "| password <class folder> <class> <name> <new password> | limits <program folder> "
      "<class> <HastRod>\n",
      stderr);
  return 1;
}
