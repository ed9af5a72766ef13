// Test helper: a tutor run as far as the pupil's lock goes. Takes the lock and says "held" or
// "free", then follows commands on its standard input until it closes (the run ends and the lock
// goes with it):
//   touch    renews the lock's time stamp, answers "touched"
//   save N   saves the pupil's tables of generation N, answers "saved N" or "failed"
// Arguments: class folder, pupil name, class.
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>

#include "common/pupil/PupilFiles.h"
#include "common/pupil/PupilLock.h"
#include "tests/helpers/pupil_generation.h"

namespace {

void say(const std::string& line) {
  std::fputs((line + '\n').c_str(), stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 4) {
    std::fputs("usage: pupil_lock_holder <class folder> <name> <class>\n", stderr);
    return 2;
  }
  const fd::PupilFiles files(args[1], args[2], args[3]);
  fd::PupilLock lock(args[1], args[2], args[3]);
  say(lock.held() ? "held" : "free");
  for (std::string command; std::getline(std::cin, command);) {
    if (command == "touch") {
      lock.touch();
      say("touched");
    } else if (command.rfind("save ", 0) == 0) {
      const int generation = std::stoi(command.substr(5));
      say(fd::savePupilTables(files, fd::test::pupilGeneration(generation))
              ? "saved " + std::to_string(generation)
              : "failed");
    } else {
      std::fputs(("unknown command: " + command + '\n').c_str(), stderr);
      return 2;
    }
  }
  return 0;
}
