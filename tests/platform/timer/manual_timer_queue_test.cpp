/*
 * Tests timers on a clock that moves only when told to, so no test waits for real time. A queue
 * creates a timer, the test sets its interval and handler and starts it, and Advance or
 * RunUntilIdle then moves the time and calls the handlers that fall due. Log entries join a name
 * and the queue's time, as in "a@100", so one comparison checks both order and moment. The caller
 * owns the timers, which may therefore die before or after their queue.
 */
#include "platform/timer/manual_timer_queue.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/fake_timer_factory.h"

namespace {

std::unique_ptr<TSingleShotTimer> MakeTimer(TManualTimerQueue& AQueue, int AInterval, std::vector<std::string>& ALog,
                                            const std::string& AName) {
  std::unique_ptr<TSingleShotTimer> timer = AQueue.CreateTimer();
  timer->SetInterval(AInterval);
  TManualTimerQueue* queue = &AQueue;
  // The log and the queue are held by reference and pointer, so both must be alive whenever the
  // handler fires; the name is copied.
  timer->SetOnTimer([&ALog, AName, queue] { ALog.push_back(AName + "@" + std::to_string(queue->Now())); });
  return timer;
}

}  // namespace

TEST(ManualTimerQueue, FiresOnceWhenTheIntervalHasPassed) {
  TManualTimerQueue queue;
  std::vector<std::string> log;
  auto timer = MakeTimer(queue, 100, log, "a");
  timer->Start();
  EXPECT_TRUE(timer->IsActive());
  queue.Advance(99);
  EXPECT_TRUE(log.empty());
  queue.Advance(1);
  EXPECT_EQ(log, std::vector<std::string>{"a@100"});
  EXPECT_FALSE(timer->IsActive());
  queue.Advance(1000);
  EXPECT_EQ(log.size(), 1u);
}

TEST(ManualTimerQueue, StartAgainWaitsTheWholeIntervalFromNow) {
  TManualTimerQueue queue;
  std::vector<std::string> log;
  auto timer = MakeTimer(queue, 100, log, "a");
  for (int i = 0; i < 10; ++i) {
    timer->Start();
    queue.Advance(60);
  }
  EXPECT_TRUE(log.empty());
  // The last of the ten starts is at 540, so the timer is due at 640. The loop ends at 600, which
  // leaves 40.
  queue.Advance(40);
  EXPECT_EQ(log, std::vector<std::string>{"a@640"});
}

TEST(ManualTimerQueue, StopCancels) {
  TManualTimerQueue queue;
  std::vector<std::string> log;
  auto timer = MakeTimer(queue, 10, log, "a");
  timer->Start();
  timer->Stop();
  queue.RunUntilIdle();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(queue.AnyActive());
}

TEST(ManualTimerQueue, FiresInDueOrderAndHandlersMayRestart) {
  TManualTimerQueue queue;
  std::vector<std::string> log;
  auto slow = MakeTimer(queue, 250, log, "slow");
  auto fast = MakeTimer(queue, 100, log, "fast");
  auto tie = MakeTimer(queue, 100, log, "tie");
  int restarts = 0;
  // Replaces the logging handler from MakeTimer. It starts itself again after its first two calls,
  // so it fires at 100, 200 and 300.
  fast->SetOnTimer([&] {
    log.push_back("fast@" + std::to_string(queue.Now()));
    if (++restarts < 3) fast->Start();
  });
  slow->Start();
  fast->Start();
  tie->Start();
  queue.Advance(1000);
  // At 100 both timers are due and the one started first goes first; its restart does not push
  // "tie" back.
  EXPECT_EQ(log, (std::vector<std::string>{"fast@100", "tie@100", "fast@200", "slow@250", "fast@300"}));
  // The clock reaches the full 1000, although the last timer fired at 300.
  EXPECT_EQ(queue.Now(), 1000);
}

TEST(ManualTimerQueue, RunUntilIdleFiresEverythingAndStopsARunawayHandler) {
  TManualTimerQueue queue;
  std::vector<std::string> log;
  auto timer = MakeTimer(queue, 100, log, "a");
  timer->Start();
  queue.RunUntilIdle();
  EXPECT_EQ(log, std::vector<std::string>{"a@100"});

  // With an interval of 0 each restart is due at once, so the queue would never become idle; it
  // has to throw instead of looping for ever.
  timer->SetInterval(0);
  timer->SetOnTimer([&] { timer->Start(); });
  timer->Start();
  EXPECT_THROW(queue.RunUntilIdle(), std::logic_error);
}

TEST(ManualTimerQueue, TimersMayDieFirstOrOutliveTheQueue) {
  std::vector<std::string> log;
  std::unique_ptr<TSingleShotTimer> survivor;
  {
    TManualTimerQueue queue;
    auto gone = MakeTimer(queue, 10, log, "gone");
    gone->Start();
    // The timer dies while running, so the queue must forget it or RunUntilIdle would call a
    // destroyed object.
    gone.reset();
    queue.RunUntilIdle();
    survivor = MakeTimer(queue, 10, log, "survivor");
    survivor->Start();
  }
  // The end of the queue stops its timers, and starting one afterwards has no effect.
  EXPECT_FALSE(survivor->IsActive());
  survivor->Start();
  EXPECT_FALSE(survivor->IsActive());
  EXPECT_TRUE(log.empty());
}

TEST(TimerFactory, NoneInstalledIsAProgrammingErrorAndTheFakeInstallsItself) {
  EXPECT_THROW(GetTimerFactory(), std::logic_error);
  {
    TFakeTimerFactory factory;
    EXPECT_EQ(&GetTimerFactory(), &factory);
    std::unique_ptr<TSingleShotTimer> timer = GetTimerFactory().CreateTimer();
    int calls = 0;
    timer->SetInterval(100);
    timer->SetOnTimer([&] { ++calls; });
    timer->Start();
    factory.AdvanceAll(50);
    timer->Start();
    // The second start at 50 moves the due time from 100 to 150, so at 149 there is still no call.
    factory.AdvanceAll(99);
    EXPECT_EQ(calls, 0);
    factory.AdvanceAll(1);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(factory.Timers().size(), 1u);
    EXPECT_EQ(factory.Timers()[0]->Starts(), 2);
    timer.reset();
    EXPECT_TRUE(factory.Timers().empty());
  }
  EXPECT_THROW(GetTimerFactory(), std::logic_error);
}
