#pragma once

#include <string>

// The time-zone seam: the machine's time zone by its Windows-style standard name ("New Zealand Standard Time") and
// its offset from UTC now. Zoned date-times read it through GetTimeZone(); tests install a fake.
class TTimeZone {
public:
  virtual ~TTimeZone() = default;
  virtual std::string StandardName() const = 0;
  // Local time minus UTC time at this moment, in whole minutes (780 in a New Zealand summer, 330 in India).
  virtual int CurrentOffsetMinutes() const = 0;
};

// The real zone: the name from TZ, else the target of /etc/localtime, else /etc/timezone, else "UTC"; the offset
// from tm_gmtoff. New Zealand's zone names (Pacific/Auckland, NZ, Antarctica/McMurdo) and the names of UTC report
// their Windows names; any other zone reports its own name.
class TSystemTimeZone : public TTimeZone {
public:
  std::string StandardName() const override;
  int CurrentOffsetMinutes() const override;

  // The name reported for a zone database name ("Pacific/Auckland", ":NZ", "/usr/share/zoneinfo/NZ").
  static std::string StandardNameOf(const std::string& AZoneName);
};

// The program's zone: the system zone unless a test has installed another. SetTimeZone(nullptr) restores it.
TTimeZone& GetTimeZone();
void SetTimeZone(TTimeZone* AZone);
