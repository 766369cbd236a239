#pragma once

#include <functional>

// A timer that, once started, calls its handler each time its interval has passed, until stopped. Start on a
// running timer waits the whole interval again from now. Handlers run on the main thread. Made by the installed
// TTimerFactory; whoever asked for one owns it.
class TPeriodicTimer {
public:
  using THandler = std::function<void()>;

  virtual ~TPeriodicTimer() = default;

  int GetInterval() const { return FInterval; }  // ms
  // Takes effect at the next Start.
  void SetInterval(int AMilliseconds) { FInterval = AMilliseconds < 1 ? 1 : AMilliseconds; }
  void SetOnTimer(THandler AHandler) { FOnTimer = std::move(AHandler); }

  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual bool IsActive() const = 0;

protected:
  void Fire() {
    if (FOnTimer) FOnTimer();
  }

private:
  int FInterval = 1000;
  THandler FOnTimer;
};
