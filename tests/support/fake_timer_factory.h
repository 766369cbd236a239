#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/timer/timer_factory.h"

class TFakeTimerFactory;

// A timer moved on by hand: Advance(ms) fires it when its interval has passed since the last Start. Counts its
// starts and firings for tests.
class TFakeSingleShotTimer : public TSingleShotTimer {
public:
  TFakeSingleShotTimer() = default;
  explicit TFakeSingleShotTimer(TFakeTimerFactory* AFactory) : FFactory(AFactory) {}
  ~TFakeSingleShotTimer() override;

  void Start() override {
    FActive = true;
    FElapsed = 0;
    ++FStarts;
  }
  void Stop() override { FActive = false; }
  bool IsActive() const override { return FActive; }

  void Advance(int64_t AMilliseconds) {
    if (!FActive) return;
    FElapsed += AMilliseconds;
    if (FElapsed < GetInterval()) return;
    FActive = false;
    ++FFirings;
    Fire();
  }
  int Starts() const { return FStarts; }
  int Firings() const { return FFirings; }
  int64_t Elapsed() const { return FElapsed; }  // ms since the last Start

private:
  friend class TFakeTimerFactory;

  TFakeTimerFactory* FFactory = nullptr;
  bool FActive = false;
  int64_t FElapsed = 0;
  int FStarts = 0;
  int FFirings = 0;
};

// Installs itself as the program's timer factory for its lifetime and makes fake timers, which it keeps track of
// (not owned) so a test can reach and advance them.
class TFakeTimerFactory : public TTimerFactory {
public:
  TFakeTimerFactory() { SetTimerFactory(this); }
  ~TFakeTimerFactory() override {
    SetTimerFactory(nullptr);
    for (TFakeSingleShotTimer* timer : FTimers) timer->FFactory = nullptr;
  }
  TFakeTimerFactory(const TFakeTimerFactory&) = delete;
  TFakeTimerFactory& operator=(const TFakeTimerFactory&) = delete;

  std::unique_ptr<TSingleShotTimer> CreateTimer() override {
    auto timer = std::make_unique<TFakeSingleShotTimer>(this);
    FTimers.push_back(timer.get());
    return timer;
  }

  // The live timers in creation order.
  const std::vector<TFakeSingleShotTimer*>& Timers() const { return FTimers; }
  // Advances every live timer (those made while advancing included only from the next call).
  void AdvanceAll(int64_t AMilliseconds) {
    const std::vector<TFakeSingleShotTimer*> timers = FTimers;
    for (TFakeSingleShotTimer* timer : timers)
      if (std::find(FTimers.begin(), FTimers.end(), timer) != FTimers.end()) timer->Advance(AMilliseconds);
  }

private:
  friend class TFakeSingleShotTimer;
  void Forget(TFakeSingleShotTimer* ATimer) { std::erase(FTimers, ATimer); }

  std::vector<TFakeSingleShotTimer*> FTimers;
};

inline TFakeSingleShotTimer::~TFakeSingleShotTimer() {
  if (FFactory) FFactory->Forget(this);
}
