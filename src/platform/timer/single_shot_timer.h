#pragma once

#include <functional>

// A timer that, once started, calls its handler once when its interval has passed. Start on a running timer waits
// the whole interval again from now (so a burst of starts ends in one call, an interval after the last); Stop
// cancels. The timer is no longer active when its handler runs, so the handler may start it again. Handlers run on
// the main thread: from the event loop of the windowed program, or when the console run advances its manual timers.
// Made by the installed TTimerFactory; whoever asked for one owns it.
class TSingleShotTimer {
public:
  using THandler = std::function<void()>;

  virtual ~TSingleShotTimer() = default;

  int GetInterval() const { return FInterval; }  // ms
  // Takes effect at the next Start.
  void SetInterval(int AMilliseconds) { FInterval = AMilliseconds < 0 ? 0 : AMilliseconds; }
  void SetOnTimer(THandler AHandler) { FOnTimer = std::move(AHandler); }

  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual bool IsActive() const = 0;

protected:
  // For implementations: the timer fell due (and is no longer active).
  void Fire() {
    if (FOnTimer) FOnTimer();
  }

private:
  int FInterval = 0;
  THandler FOnTimer;
};
