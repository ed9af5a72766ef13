// Test helper: saves one pupil's tables again and again, generation after generation, until it
// is killed. Arguments: class folder, pupil name, class, first generation.
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include "common/pupil/PupilFiles.h"
#include "tests/helpers/pupil_generation.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 5) {
    return 2;
  }
  const fd::PupilFiles files(args[1], args[2], args[3]);
  // Tells the test that the saving starts now, so its kill lands among the writes.
  std::fputs("ready\n", stdout);
  std::fflush(stdout);
  for (int generation = args[4].toInt();; ++generation) {
    if (!fd::savePupilTables(files, fd::test::pupilGeneration(generation))) {
      return 1;
    }
  }
}
