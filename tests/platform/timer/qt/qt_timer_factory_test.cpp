/*
 * Runs the Qt timers in real time. Their timeouts need a running event loop, so each test starts a
 * timer and then calls RunUntil, which runs a loop until the handler has left its mark.
 */
#include "platform/timer/qt/qt_timer_factory.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

namespace {

// Runs the event loop until ADone holds or 5 s have passed (a guard, not a wait: the timers fire long before).
void RunUntil(const std::function<bool()>& ADone) {
  QEventLoop loop;
  QTimer poll;
  poll.setInterval(1);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (ADone()) loop.quit();
  });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] { loop.quit(); });
  // Both timers need the loop to fire, so quit() cannot come before exec() and be lost.
  poll.start();
  guard.start(5000);
  loop.exec();
}

}  // namespace

TEST(QtTimerFactory, SingleShotFiresOnceAndRestarts) {
  TQtTimerFactory factory;
  auto timer = factory.CreateTimer();
  int fired = 0;
  timer->SetOnTimer([&] { ++fired; });
  timer->SetInterval(20);
  timer->Start();
  timer->Start();  // restarted while running: still one call
  EXPECT_TRUE(timer->IsActive());
  RunUntil([&] { return fired > 0; });
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(timer->IsActive());
  bool other = false;
  // A second timer of 60 ms gives the first, with its 20 ms, ample time to fire again if it were
  // not single-shot.
  auto later = factory.CreateTimer();
  later->SetInterval(60);
  later->SetOnTimer([&] { other = true; });
  later->Start();
  RunUntil([&] { return other; });
  EXPECT_EQ(fired, 1);
  timer->Start();
  timer->Stop();
  EXPECT_FALSE(timer->IsActive());
}

TEST(QtTimerFactory, PeriodicFiresRepeatedlyUntilStopped) {
  TQtTimerFactory factory;
  auto timer = factory.CreatePeriodicTimer();
  int fired = 0;
  timer->SetOnTimer([&] { ++fired; });
  timer->SetInterval(5);
  timer->Start();
  RunUntil([&] { return fired >= 3; });
  // The poll may notice the third call late, so more than three are allowed.
  EXPECT_GE(fired, 3);
  timer->Stop();
  EXPECT_FALSE(timer->IsActive());
}
