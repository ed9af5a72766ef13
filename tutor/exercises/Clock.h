// Clock: where the typing engine reads the time, so tests can set it by hand.
#pragma once

#include <QDateTime>
#include <QtGlobal>

namespace fd {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since the epoch (UTC, so a daylight-saving change does not stretch a line).
  virtual qint64 nowMs() const = 0;
};

class SystemClock : public Clock {
 public:
  qint64 nowMs() const override { return QDateTime::currentMSecsSinceEpoch(); }
};

}  // namespace fd
