#pragma once

// The clock seam: the current local date-time as a day number (days since 30 December 1899, time of day as the
// fraction). Undo records, logs and "today" read it through GetClock(); tests install a fake and advance it by hand.
class TClock {
public:
  virtual ~TClock() = default;
  virtual double Now() const = 0;  // local date-time, day number
  virtual double NowUTC() const = 0;  // universal date-time, day number
};

// The real clock: std::chrono::system_clock, converted to local time with localtime_r.
class TSystemClock : public TClock {
public:
  double Now() const override;
  double NowUTC() const override;
};

// The program's clock: the system clock unless a test has installed another. SetClock(nullptr) restores it.
TClock& GetClock();
void SetClock(TClock* AClock);
