#pragma once

#include "platform/clock/clock.h"

// A clock that stands still until a test moves it. Installed for its lifetime; the previous clock comes back after.
class TFakeClock : public TClock {
public:
  explicit TFakeClock(double ANow = 45000.5) : FNow(ANow) { SetClock(this); }
  ~TFakeClock() override { SetClock(nullptr); }
  TFakeClock(const TFakeClock&) = delete;
  TFakeClock& operator=(const TFakeClock&) = delete;

  double Now() const override { return FNow; }
  double NowUTC() const override { return FNow - FUTCOffsetDays; }

  void Set(double ANow) { FNow = ANow; }
  void AdvanceDays(double ADays) { FNow += ADays; }
  void AdvanceSeconds(double ASeconds) { FNow += ASeconds / 86400.0; }
  void SetUTCOffsetMinutes(int AMinutes) { FUTCOffsetDays = AMinutes / 1440.0; }

private:
  double FNow;
  double FUTCOffsetDays = 0;
};
