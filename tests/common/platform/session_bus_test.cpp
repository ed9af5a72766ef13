/*
 * Checks when a D-Bus session address is made up for a session that has no bus. The first test
 * gives addressWhereNoSessionBusCanBe a fake environment and a fake file check through two
 * lambdas, one case per row. The second test runs NoSessionBusShortcut against the real process
 * environment. SavedVariable guards put each variable it touches back when the test ends.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include "common/platform/SessionBus.h"

namespace fd {
namespace {

// One scenario: the variables that are set (name to value), the paths that the file check reports
// as present, and the address the function must return (nullopt when no shortcut is expected).
struct BusCase {
  const char* what;
  QMap<QByteArray, QByteArray> environment;
  QSet<QString> existing;
  std::optional<QByteArray> address;
};

TEST(SessionBus, ShortcutOnlyWhereNeitherBusNorLauncherCanBeFound) {
  const QMap<QByteArray, QByteArray> plain{{"XDG_RUNTIME_DIR", "/run/user/1000"},
                                           {"PATH", "/usr/local/bin:/usr/bin:/bin"}};
  // Copies the base environment and sets or overrides one variable, so each case differs from
  // plain in a single entry.
  auto with = [&plain](QByteArray name, QByteArray value) {
    QMap<QByteArray, QByteArray> e = plain;
    e.insert(name, value);
    return e;
  };
  // Copies the base environment without one variable, for the cases where that variable is unset.
  auto without = [&plain](QByteArray name) {
    QMap<QByteArray, QByteArray> e = plain;
    e.remove(name);
    return e;
  };
  // The expected shortcut is "unix:path=" + XDG_RUNTIME_DIR + "/bus", built from the plain runtime
  // folder.
  const std::optional<QByteArray> shortcut("unix:path=/run/user/1000/bus");
  // Reading the rows: a shortcut appears only when no address is set, the runtime folder is
  // absolute, no bus socket is in it, and no dbus-launch is found in the searched folders;
  // /opt/bin is not searched, and a trailing empty PATH entry stands for "./". In the last row the
  // space, ';', '=', '%' and the non-ASCII letters come out percent-escaped as UTF-8 bytes.
  const BusCase cases[] = {
      {"no bus anywhere", plain, {}, shortcut},
      {"address given", with("DBUS_SESSION_BUS_ADDRESS", "unix:path=/x"), {}, std::nullopt},
      {"address given empty", with("DBUS_SESSION_BUS_ADDRESS", ""), {}, std::nullopt},
      {"socket in the runtime folder", plain, {"/run/user/1000/bus"}, std::nullopt},
      {"no runtime folder", without("XDG_RUNTIME_DIR"), {}, std::nullopt},
      {"relative runtime folder", with("XDG_RUNTIME_DIR", "run"), {}, std::nullopt},
      {"launcher in the library's folder", plain, {"/usr/bin/dbus-launch"}, std::nullopt},
      {"launcher on the PATH", plain, {"/usr/local/bin/dbus-launch"}, std::nullopt},
      {"launcher outside the PATH", plain, {"/opt/bin/dbus-launch"}, shortcut},
      {"no PATH: its default", without("PATH"), {"/bin/dbus-launch"}, std::nullopt},
      {"empty PATH entry: the current folder",
       with("PATH", "/usr/bin:"),
       {"./dbus-launch"},
       std::nullopt},
      {"odd characters escaped",
       with("XDG_RUNTIME_DIR", "/tmp/Ærø 1;x=y%"),
       {},
       QByteArray("unix:path=/tmp/%C3%86r%C3%B8%201%3Bx%3Dy%25/bus")},
  };
  for (const BusCase& c : cases) {
    const std::optional<QByteArray> address = addressWhereNoSessionBusCanBe(
        [&c](const char* name) -> std::optional<QByteArray> {
          // An absent name gives nullopt, not an empty value, so "address given empty" (set but
          // empty) stays a different case from an unset variable.
          if (!c.environment.contains(name)) {
            return std::nullopt;
          }
          return c.environment.value(name);
        },
        [&c](const QString& path) { return c.existing.contains(path); });
    // The case description names the failing row, since the loop would otherwise report only the
    // values.
    EXPECT_EQ(address, c.address) << c.what;
  }
}

// Puts an environment variable back as it was when the test ends.
class SavedVariable {
 public:
  // Records both whether the variable was set and its value, because an unset variable and an
  // empty one must be restored differently.
  explicit SavedVariable(const char* name)
      : name_(name), set_(qEnvironmentVariableIsSet(name)), value_(qgetenv(name)) {}
  ~SavedVariable() {
    if (set_) {
      qputenv(name_, value_);
    } else {
      qunsetenv(name_);
    }
  }
  // Copying is deleted so that two destructors cannot both restore the same variable.
  SavedVariable(const SavedVariable&) = delete;
  SavedVariable& operator=(const SavedVariable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  bool set_;
  QByteArray value_;
};

// The variable lives only as long as the shortcut, so programs started later do not inherit it.
TEST(SessionBus, ShortcutLeavesTheEnvironmentAsItFoundIt) {
  // The guards are declared before any change, so their destructors run after everything else in
  // the test and restore all three variables.
  const SavedVariable runtimeFolder("XDG_RUNTIME_DIR");
  const SavedVariable path("PATH");
  const SavedVariable address("DBUS_SESSION_BUS_ADDRESS");
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  // PATH is narrowed to the empty temporary folder, so a dbus-launch can be found only where the
  // library looks before PATH.
  qputenv("PATH", runtime.path().toLocal8Bit());
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  {
    // The inner scope bounds the shortcut's lifetime, so the check after it shows what remains
    // once it is destroyed.
    const NoSessionBusShortcut shortcut;
    if (shortcut.active()) {
      EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"),
                "unix:path=" + runtime.path().toLocal8Bit() + "/bus");
    } else {
      // Only a dbus-launch installed where the D-Bus library looks first keeps it off.
      EXPECT_FALSE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
    }
  }
  EXPECT_FALSE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
  // With an address already present, the shortcut must neither activate nor change or remove that
  // value when it ends.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/elsewhere");
  {
    const NoSessionBusShortcut shortcut;
    EXPECT_FALSE(shortcut.active());
  }
  EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/elsewhere");
}

}  // namespace
}  // namespace fd
