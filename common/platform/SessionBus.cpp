/*
 * Decides at start whether a D-Bus session bus cannot exist and, if so, points the library at the
 * runtime folder's socket path. addressWhereNoSessionBusCanBe reaches the environment and the file
 * system only through its two callbacks, so it can be checked without touching either.
 * NoSessionBusShortcut passes it the real ones and sets the variable only for its own lifetime.
 */
#include "common/platform/SessionBus.h"

#include <QFileInfo>

namespace fd {
namespace {

constexpr char kAddressVariable[] = "DBUS_SESSION_BUS_ADDRESS";

// A value in a D-Bus address: bytes outside [-0-9A-Za-z_/.*] are written as %XX.
QByteArray escapedAddressValue(const QByteArray& value) {
  QByteArray out;
  for (const char c : value) {
    const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                       c == '-' || c == '_' || c == '/' || c == '.' || c == '*';
    if (plain) {
      out += c;
    } else {
      // Example: a space becomes "%20".
      out += '%' + QByteArray(1, c).toHex().toUpper();
    }
  }
  return out;
}

// The library runs dbus-launch from its own folder first, then through PATH (whose default, when
// PATH is not set, is /bin:/usr/bin; an empty entry is the current folder).
bool launcherCanBeFound(const EnvironmentLookup& environment, const PathExists& exists) {
  if (exists(QStringLiteral("/usr/bin/dbus-launch"))) {
    return true;
  }
  const std::optional<QByteArray> path = environment("PATH");
  const QByteArray folders = path ? *path : QByteArray("/bin:/usr/bin");
  // Example: PATH "/usr/local/bin::/usr/bin" checks /usr/local/bin, then "." for the empty entry,
  // then /usr/bin.
  for (const QByteArray& folder : folders.split(':')) {
    const QString name = folder.isEmpty() ? QStringLiteral(".") : QString::fromLocal8Bit(folder);
    if (exists(name + QStringLiteral("/dbus-launch"))) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<QByteArray> addressWhereNoSessionBusCanBe(const EnvironmentLookup& environment,
                                                        const PathExists& exists) {
  if (environment(kAddressVariable)) {
    return std::nullopt;
  }
  const std::optional<QByteArray> runtimeFolder = environment("XDG_RUNTIME_DIR");
  // An unset or relative runtime folder gives no socket path to point at, so nothing is changed.
  if (!runtimeFolder || !runtimeFolder->startsWith('/')) {
    return std::nullopt;
  }
  const QByteArray socket = *runtimeFolder + "/bus";
  if (exists(QString::fromLocal8Bit(socket)) || launcherCanBeFound(environment, exists)) {
    return std::nullopt;
  }
  // Example: XDG_RUNTIME_DIR "/run/user/1000" gives "unix:path=/run/user/1000/bus".
  return "unix:path=" + escapedAddressValue(socket);
}

NoSessionBusShortcut::NoSessionBusShortcut() {
  const std::optional<QByteArray> address = addressWhereNoSessionBusCanBe(
      [](const char* name) -> std::optional<QByteArray> {
        // Tells an unset variable apart from an empty one, which qgetenv alone does not.
        if (!qEnvironmentVariableIsSet(name)) {
          return std::nullopt;
        }
        return qgetenv(name);
      },
      [](const QString& path) { return QFileInfo::exists(path); });
  if (address) {
    // Only a successful set is remembered, so the destructor removes only what this object added.
    active_ = qputenv(kAddressVariable, *address);
  }
}

NoSessionBusShortcut::~NoSessionBusShortcut() {
  if (active_) {
    qunsetenv(kAddressVariable);
  }
}

}  // namespace fd
