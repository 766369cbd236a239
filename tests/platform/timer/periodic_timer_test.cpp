/*
 * Checks that the periodic timer from the fake factory keeps firing until it is stopped.
 */
#include "platform/timer/periodic_timer.h"

#include <gtest/gtest.h>

#include "support/fake_timer_factory.h"

TEST(PeriodicTimer, DefaultFiresEachIntervalUntilStopped) {
  TFakeTimerFactory factory;
  auto timer = GetTimerFactory().CreatePeriodicTimer();
  int fired = 0;
  timer->SetOnTimer([&] { ++fired; });
  timer->SetInterval(100);
  timer->Start();
  // Five steps of 50 reach 250, so the timer fires at 100 and 200.
  for (int i = 0; i < 5; ++i) factory.AdvanceAll(50);
  EXPECT_EQ(fired, 2);
  EXPECT_TRUE(timer->IsActive());
  timer->Stop();
  factory.AdvanceAll(500);
  EXPECT_EQ(fired, 2);
  EXPECT_FALSE(timer->IsActive());
}
