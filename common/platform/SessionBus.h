// A session without a D-Bus session bus. Qt's accessibility bridge asks for the session bus as the
// first window is shown. Where the environment names no bus and the user's runtime folder has no
// bus socket, the D-Bus library falls back to starting `dbus-launch`, which means forking this
// whole program; where `dbus-launch` is not installed that fork can only fail, and it costs some
// milliseconds of start-up. In that case the library is pointed at the runtime folder's socket,
// the one place a bus could be, and gives up at once; the session has no bus either way.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace fd {

// Reads an environment variable (std::nullopt when it is not set) and tells whether a path exists.
using EnvironmentLookup = std::function<std::optional<QByteArray>(const char* name)>;
using PathExists = std::function<bool(const QString& path)>;

// The session bus address that lets the D-Bus library fail without starting anything, or
// std::nullopt when the session may have a bus (an address is set, the runtime folder holds a
// socket, or `dbus-launch` could be found where the library looks for it).
std::optional<QByteArray> addressWhereNoSessionBusCanBe(const EnvironmentLookup& environment,
                                                        const PathExists& exists);

// Sets DBUS_SESSION_BUS_ADDRESS to the address above while it lives, in a session that can have
// no bus, and unsets it again at the end, so programs started later see the session as it is.
// Make and end it while no other thread reads the environment.
class NoSessionBusShortcut {
 public:
  NoSessionBusShortcut();
  ~NoSessionBusShortcut();
  NoSessionBusShortcut(const NoSessionBusShortcut&) = delete;
  NoSessionBusShortcut& operator=(const NoSessionBusShortcut&) = delete;

  bool active() const { return active_; }

 private:
  bool active_ = false;
};

}  // namespace fd
