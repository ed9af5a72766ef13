// A private X server (Xvfb) for the end-to-end tests, and xdotool to find windows and type.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QThread>

namespace fd {

// A loaded machine (a build beside the tests) can take long to start a program under Xvfb.
constexpr int kWindowTimeoutMs = 90000;

class XSession {
 public:
  bool start() {
    xvfb_.setProgram(QStringLiteral("Xvfb"));
    xvfb_.setArguments({"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    xvfb_.start();
    if (!xvfb_.waitForStarted() || !xvfb_.waitForReadyRead(10000)) {
      return false;
    }
    display_ = u':' + QString::fromLatin1(xvfb_.readAllStandardOutput().trimmed());
    return true;
  }
  ~XSession() {
    xvfb_.terminate();
    xvfb_.waitForFinished(3000);
  }
  const QString& display() const { return display_; }

  QString xdotool(const QStringList& args) const {
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(QStringLiteral("xdotool"), args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
  }

  // Waits until a visible window whose title matches `pattern` exists; its id, or empty.
  QString waitForWindow(const QString& pattern) const {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kWindowTimeoutMs) {
      const QString ids = xdotool({"search", "--onlyvisible", "--name", pattern});
      if (!ids.isEmpty()) {
        return ids.split(u'\n').last();
      }
      QThread::msleep(100);
    }
    return {};
  }

  // Focuses the window and types into it.
  void keys(const QString& window, const QStringList& keys) const {
    xdotool({"windowfocus", "--sync", window});
    QThread::msleep(150);
    xdotool(QStringList{"key", "--delay", "60"} + keys);
  }
  void type(const QString& window, const QString& text) const {
    xdotool({"windowfocus", "--sync", window});
    QThread::msleep(150);
    xdotool({"type", "--delay", "40", text});
  }

  QProcessEnvironment environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("da_DK.UTF-8"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("da_DK.UTF-8"));
    return env;
  }

 private:
  QProcess xvfb_;
  QString display_;
};

// The first of `tools` that is not installed, or empty.
inline QString missingTool(const QStringList& tools) {
  for (const QString& tool : tools) {
    if (QStandardPaths::findExecutable(tool).isEmpty()) {
      return tool;
    }
  }
  return {};
}

// Fills `program` (an existing folder) with the built installation data and the named programs
// only, so a test decides which companions are there. The name of a file it could not copy, or
// empty.
inline QString copyProgramFolder(const QString& program, const QStringList& programs) {
  const QDir built(QStringLiteral(FINGERDANS_PROGRAM_DIR));
  for (const QString& name : built.entryList(QDir::Files)) {
    if ((programs.contains(name) || !QFileInfo(built.filePath(name)).isExecutable()) &&
        !QFile::copy(built.filePath(name), program + name)) {
      return name;
    }
  }
  return {};
}

// A test with an X server of its own in `x`; skipped where Xvfb or xdotool is not installed.
class XServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const QString tool = missingTool({"Xvfb", "xdotool"}); !tool.isEmpty()) {
      GTEST_SKIP() << tool.toStdString()
                   << " is not installed; the end-to-end test needs a real X server";
    }
    ASSERT_TRUE(x.start()) << "Xvfb did not start";
  }

  XSession x;
};

}  // namespace fd
