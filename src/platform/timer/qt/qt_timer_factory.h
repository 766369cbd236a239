#pragma once

#include "platform/timer/timer_factory.h"

// The windowed program's timers: QTimers of the event loop, single-shot or periodic. Main thread only.
class TQtTimerFactory : public TTimerFactory {
public:
  std::unique_ptr<TSingleShotTimer> CreateTimer() override;
  std::unique_ptr<TPeriodicTimer> CreatePeriodicTimer() override;
};
