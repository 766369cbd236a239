#pragma once

#include <memory>

#include "platform/timer/periodic_timer.h"
#include "platform/timer/single_shot_timer.h"

// Makes the program's timers: Qt timers in the windowed program, manual ones (TManualTimerQueue) in the console run,
// fakes in tests.
class TTimerFactory {
public:
  virtual ~TTimerFactory() = default;
  virtual std::unique_ptr<TSingleShotTimer> CreateTimer() = 0;
  // A periodic timer; by default a single-shot timer of this factory started again each time it fires.
  virtual std::unique_ptr<TPeriodicTimer> CreatePeriodicTimer();
};

// The program's timer factory, installed by the start-up code; std::logic_error when none is installed.
// SetTimerFactory(nullptr) uninstalls it.
TTimerFactory& GetTimerFactory();
void SetTimerFactory(TTimerFactory* AFactory);
