#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/timer/timer_factory.h"

class TManualTimer;

// Timers without an event loop, for the console run: time stands still until the owner advances it, and the timers
// that fall due meanwhile fire then, in the order they fall due (started first fires first on a tie), each seeing
// the queue's time at its own due moment. A timer may outlive its queue; it then never fires.
class TManualTimerQueue : public TTimerFactory {
public:
  TManualTimerQueue() = default;
  ~TManualTimerQueue() override;
  TManualTimerQueue(const TManualTimerQueue&) = delete;
  TManualTimerQueue& operator=(const TManualTimerQueue&) = delete;

  std::unique_ptr<TSingleShotTimer> CreateTimer() override;

  int64_t Now() const { return FNow; }  // ms since the queue was made
  // Moves time on by AMilliseconds, firing what falls due on the way, timers started by handlers included.
  void Advance(int64_t AMilliseconds);
  // Moves time on until no timer is active. A handler that always starts a timer again would never let this end:
  // after kMaxFirings calls it raises std::logic_error.
  void RunUntilIdle();
  bool AnyActive() const;

  static constexpr int kMaxFirings = 100000;

private:
  friend class TManualTimer;

  // The active timer due first, or null.
  TManualTimer* NextDue() const;

  std::vector<TManualTimer*> FTimers;  // not owned; each removes itself when destroyed
  int64_t FNow = 0;
  uint64_t FStarts = 0;  // orders timers that fall due together
};
