/*
 * Runs single-shot timers on a simulated clock that moves only in Advance and RunUntilIdle. A
 * timer registers with its queue when made and leaves when destroyed; a dying queue detaches those
 * that remain. Both loops ask NextDue again after each firing, so timers that a handler starts or
 * stops are taken into account.
 */
#include "platform/timer/manual_timer_queue.h"

#include <algorithm>
#include <stdexcept>

// A timer of a manual queue: due at a time on the queue's clock while active.
class TManualTimer : public TSingleShotTimer {
public:
  explicit TManualTimer(TManualTimerQueue& AQueue) : FQueue(&AQueue) { FQueue->FTimers.push_back(this); }
  ~TManualTimer() override {
    if (FQueue) std::erase(FQueue->FTimers, this);
  }

  void Start() override {
    if (!FQueue) return;
    FActive = true;
    FDue = FQueue->FNow + GetInterval();
    // A restart takes a new number, so it goes behind timers already due at the same moment.
    FOrder = ++FQueue->FStarts;
  }
  void Stop() override { FActive = false; }
  bool IsActive() const override { return FActive; }

  void Detach() {
    FQueue = nullptr;
    FActive = false;
  }
  void FallDue() {
    // Cleared before Fire, or a Start made by the handler would be undone.
    FActive = false;
    Fire();
  }
  int64_t Due() const { return FDue; }
  uint64_t Order() const { return FOrder; }

private:
  TManualTimerQueue* FQueue;
  bool FActive = false;
  int64_t FDue = 0;
  uint64_t FOrder = 0;
};

TManualTimerQueue::~TManualTimerQueue() {
  for (TManualTimer* timer : FTimers) timer->Detach();
}

std::unique_ptr<TSingleShotTimer> TManualTimerQueue::CreateTimer() { return std::make_unique<TManualTimer>(*this); }

TManualTimer* TManualTimerQueue::NextDue() const {
  TManualTimer* next = nullptr;
  for (TManualTimer* timer : FTimers) {
    if (!timer->IsActive()) continue;
    if (!next || timer->Due() < next->Due() || (timer->Due() == next->Due() && timer->Order() < next->Order()))
      next = timer;
  }
  return next;
}

bool TManualTimerQueue::AnyActive() const { return NextDue() != nullptr; }

void TManualTimerQueue::Advance(int64_t AMilliseconds) {
  const int64_t target = FNow + std::max<int64_t>(AMilliseconds, 0);
  for (TManualTimer* next = NextDue(); next && next->Due() <= target; next = NextDue()) {
    // The clock stands at the due moment before the handler runs: in an Advance from 0 to 50, a 10
    // ms timer started by a handler at 30 falls due at 40 and still fires.
    FNow = std::max(FNow, next->Due());
    next->FallDue();
  }
  FNow = target;
}

void TManualTimerQueue::RunUntilIdle() {
  for (int firings = 0; TManualTimer* next = NextDue(); ++firings) {
    if (firings == kMaxFirings) throw std::logic_error("Manual timers keep starting each other");
    FNow = std::max(FNow, next->Due());
    next->FallDue();
  }
}
