// The owner's write access to every file and folder of both storage trees, given at each start.
// On a network share the walk takes seconds, so it runs on a thread of its own once the main
// window is up: nothing the teacher does first needs it.
#pragma once

#include <QString>
#include <QStringList>

#include <stop_token>
#include <thread>

namespace fd::admin {

// Every file and folder below `root` (the root itself not included) that its owner cannot
// write gets the owner's write permission; nothing else is touched. Links are neither followed
// nor changed; an entry that cannot be looked at or changed is skipped, and a folder that cannot
// be read is not entered. One status call per file (a folder adds its opening and listing), a
// change only where the bit is missing, and the working folder stays as it is. Once `stop` is
// requested the walk ends before the next entry. Returns the number of entries changed.
int makeOwnerWritable(const QString& root, std::stop_token stop = {});

// The walk of the given trees, in their order, on a thread of its own. Used from one thread.
class OwnerWriteWalk {
 public:
  explicit OwnerWriteWalk(const QStringList& roots);
  // The program may end while the walk runs: it is asked to stop and waited for, which takes
  // at most the entry in hand.
  ~OwnerWriteWalk();
  OwnerWriteWalk(const OwnerWriteWalk&) = delete;
  OwnerWriteWalk& operator=(const OwnerWriteWalk&) = delete;

  // Starts the walk; later calls do nothing.
  void begin();
  // Begins the walk if need be and waits until it is done.
  void finish();
  bool begun() const { return begun_; }

 private:
  QStringList roots_;
  bool begun_ = false;
  std::jthread thread_;
};

}  // namespace fd::admin
