// Test helper: acts on the next modal dialog once it is shown, so a test can drive code that
// calls exec().
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace fd::test {

// Polls until a modal widget is active (at most `timeoutMs`), then calls `action` with it.
inline void onNextModal(std::function<void(QWidget*)> action, int timeoutMs = 5000) {
  auto* timer = new QTimer;
  auto waited = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, waited, action, timeoutMs] {
    *waited += 10;
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      action(modal);
    } else if (*waited > timeoutMs) {
      timer->stop();
      timer->deleteLater();
    }
  });
  timer->start(10);
}

}  // namespace fd::test
