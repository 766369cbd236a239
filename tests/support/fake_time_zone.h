#pragma once

#include <string>
#include <utility>

#include "platform/timezone/time_zone.h"

// A time zone with a fixed name and current offset. Installed for its lifetime; the system zone comes back after.
class TFakeTimeZone : public TTimeZone {
public:
  explicit TFakeTimeZone(std::string AName = "New Zealand Standard Time", int AOffsetMinutes = 780)
      : FName(std::move(AName)), FOffsetMinutes(AOffsetMinutes) {
    SetTimeZone(this);
  }
  ~TFakeTimeZone() override { SetTimeZone(nullptr); }
  TFakeTimeZone(const TFakeTimeZone&) = delete;
  TFakeTimeZone& operator=(const TFakeTimeZone&) = delete;

  std::string StandardName() const override { return FName; }
  int CurrentOffsetMinutes() const override { return FOffsetMinutes; }

  void SetName(std::string AName) { FName = std::move(AName); }
  void SetOffsetMinutes(int AMinutes) { FOffsetMinutes = AMinutes; }

private:
  std::string FName;
  int FOffsetMinutes;
};
