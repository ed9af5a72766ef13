// Shared fixtures of the sign-in tests: a school's storage in a temporary folder and a fake
// for the dialogs the sign-in opens.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QQueue>
#include <QTemporaryDir>

#include <functional>

#include "common/config/TastoConfig.h"
#include "common/prompts/Prompter.h"
#include "common/top20/Top20Templates.h"
#include "tutor/users/SignIn.h"

namespace fd::test {

inline QString programDir() {
  return QStringLiteral(FINGERDANS_PROGRAM_DIR "/");
}

template <typename T>
QQueue<T> queueOf(const QList<T>& items) {
  QQueue<T> q;
  for (const T& item : items) {
    q.enqueue(item);
  }
  return q;
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(path.left(path.lastIndexOf(u'/')));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  f.write(bytes);
}

// A school: the statistics root Stat/ and the top-20 root High/ with its six lists, and
// TASTO.INI beside them. The program folder is the build's, for its list templates.
struct School {
  QTemporaryDir dir;
  QString base = dir.path() + u'/';
  QString stat = base + QStringLiteral("Stat/");
  QString high = base + QStringLiteral("High/");
  QString configPath = base + QStringLiteral("TASTO.INI");

  explicit School(bool makeClass = true, bool makeNames = true, bool withTrees = true) {
    if (withTrees) {
      QDir().mkpath(stat);
      QDir().mkpath(high);
      for (const QStringView name : kTop20ListNames) {
        createEmptyListFile(high + name.toString());
      }
    }
    writeConfig(configPath, stat, high, makeClass, makeNames);
  }
};

// The new-password dialog, the password dialog and the resolution question, answered from
// queues. An empty new-password queue ends the program as a wrong entry would.
struct FakeInteraction : SignInInteraction {
  QQueue<QString> newPasswords;
  QQueue<std::optional<QString>> passwords;
  QStringList passwordCaptions;
  QString answer = QStringLiteral("No");
  int newPasswordCalls = 0;
  int screenQuestions = 0;
  std::function<void()> atScreenQuestion;  // runs while the resolution question is open

  QString newPassword(const QString&, const QString&) override {
    ++newPasswordCalls;
    if (newPasswords.isEmpty()) {
      endProgram(1);
    }
    return newPasswords.dequeue();
  }
  std::optional<QString> askPassword(const QString& caption) override {
    passwordCaptions.append(caption);
    return passwords.isEmpty() ? std::nullopt : passwords.dequeue();
  }
  QString screenAnswer() override {
    ++screenQuestions;
    if (atScreenQuestion) {
      atScreenQuestion();
    }
    return answer;
  }
};

}  // namespace fd::test
