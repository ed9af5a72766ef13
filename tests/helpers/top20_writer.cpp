// Enters scores into a folder's "Top20.dat" the tutor's way, as a separate process, for the
// tests of simultaneous entries and of writers killed half-way.
//   top20_writer <folder> <name> <class> <score>...   enters the scores in order, then ends
//   top20_writer --loop <folder> <class> <first>      pupils P0..P22 in turn get first, first+1,
//                                                      ... until the process is killed; says
//                                                      "entered" after the first entry
//   top20_writer --hold <folder> [seconds]             holds the list's lock until killed, or
//                                                      for the seconds given (a program hung
//                                                      with the lock), then lets go and ends
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <thread>

#include "common/fs/FileLookup.h"
#include "common/fs/PathRules.h"
#include "common/fs/ShareLock.h"
#include "common/top20/Top20File.h"
#include "common/top20/Top20Templates.h"

namespace {

constexpr int kLoopPupils = 23;

bool enter(const QString& folder, const QString& name, const QString& className, qint32 score) {
  const fd::Top20FileOutcome out = fd::enterScore(folder, fd::kTutorListName.toString(),
                                                  fd::Top20Variant::Tutor, name, className, score);
  if (out.status != fd::Top20FileStatus::Ok) {
    std::fprintf(stderr, "entry %d for %s failed: status %d %s\n", score, qPrintable(name),
                 int(out.status), qPrintable(out.errorString));
    return false;
  }
  return true;
}

void say(const char* line) {
  std::fputs(line, stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.size() == 4 && args[0] == u"--loop") {
    const QString folder = fd::withTrailingSeparator(args[1]);
    const qint32 first = args[3].toInt();
    for (qint32 k = 0;; ++k) {
      if (!enter(folder, QStringLiteral("P%1").arg(k % kLoopPupils), args[2], first + k)) {
        return 2;
      }
      if (k == 0) {
        say("entered\n");
      }
    }
  }
  if ((args.size() == 2 || args.size() == 3) && args[0] == u"--hold") {
    const QString folder = fd::withTrailingSeparator(args[1]);
    fd::ShareLock lock(fd::top20LockPath(fd::resolveEntry(folder, fd::kTutorListName.toString())));
    if (lock.tryLock() != fd::ShareLock::Result::Locked) {
      return 2;
    }
    say("locked\n");
    for (int held = 0; args.size() == 2 || held < args[2].toInt(); ++held) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    return 0;
  }
  if (args.size() >= 4 && !args[0].startsWith(u"--")) {
    const QString folder = fd::withTrailingSeparator(args[0]);
    for (const QString& score : args.mid(3)) {
      if (!enter(folder, args[1], args[2], score.toInt())) {
        return 2;
      }
    }
    return 0;
  }
  std::fputs(
      "usage: top20_writer <folder> <name> <class> <score>... | --loop <folder> <class> "
      "<first> | --hold <folder> [seconds]\n",
      stderr);
  return 1;
}
