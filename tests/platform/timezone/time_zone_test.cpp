/*
 * Checks zone names and UTC offsets, first by direct lookup, then through the TZ variable, which
 * TZoneEnvironment sets for one block at a time, and last through an installed fake.
 */
#include "platform/timezone/time_zone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "support/fake_time_zone.h"

namespace {

// Sets TZ for the scope of a test and puts the old value back.
class TZoneEnvironment {
public:
  explicit TZoneEnvironment(const char* AZone) {
    // Copied before setenv, which may invalidate the pointer from getenv.
    if (const char* old = std::getenv("TZ")) FOld = old;
    setenv("TZ", AZone, 1);
    tzset();
  }
  ~TZoneEnvironment() {
    // An unset TZ is not the same as an empty one, so it is removed again and not set to "".
    if (FOld)
      setenv("TZ", FOld->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

private:
  std::optional<std::string> FOld;
};

}  // namespace

TEST(TimeZone, ZoneNamesReportWindowsNames) {
  // A leading colon and everything up to the zoneinfo folder, with "posix/", are ignored. Names
  // without a Windows name in use here, such as Europe/London, come back unchanged.
  const struct {
    const char* zone;
    const char* want;
  } kCases[] = {
      {"Pacific/Auckland", "New Zealand Standard Time"},
      {":NZ", "New Zealand Standard Time"},
      {"Antarctica/McMurdo", "New Zealand Standard Time"},
      {"/usr/share/zoneinfo/Pacific/Auckland", "New Zealand Standard Time"},
      {"../usr/share/zoneinfo/posix/NZ", "New Zealand Standard Time"},
      {"Etc/UTC", "UTC"},
      {"", "UTC"},
      {"Europe/London", "Europe/London"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.zone);
    EXPECT_EQ(TSystemTimeZone::StandardNameOf(c.zone), c.want);
  }
}

TEST(TimeZone, SystemZoneFollowsTZ) {
  TSystemTimeZone zone;
  {
    TZoneEnvironment nz("Pacific/Auckland");
    EXPECT_EQ(zone.StandardName(), "New Zealand Standard Time");
    EXPECT_NE(zone.StandardName().find("Zealand"), std::string::npos);
    const int offset = zone.CurrentOffsetMinutes();
    // 720 is standard time and 780 daylight saving time; which one applies depends on the day of
    // the run.
    EXPECT_TRUE(offset == 720 || offset == 780) << offset;
  }
  {
    TZoneEnvironment india("Asia/Kolkata");
    EXPECT_EQ(zone.StandardName(), "Asia/Kolkata");
    EXPECT_EQ(zone.CurrentOffsetMinutes(), 330);
  }
  {
    TZoneEnvironment nepal("Asia/Kathmandu");
    EXPECT_EQ(zone.CurrentOffsetMinutes(), 345);
  }
}

TEST(TimeZone, FakeZoneIsInstalledForItsLifetime) {
  {
    TFakeTimeZone fake("India Standard Time", 330);
    EXPECT_EQ(GetTimeZone().StandardName(), "India Standard Time");
    EXPECT_EQ(GetTimeZone().CurrentOffsetMinutes(), 330);
  }
  EXPECT_EQ(&GetTimeZone(), &GetTimeZone());
  // The fake's scope has ended, so the getter must not return it any more.
  EXPECT_EQ(dynamic_cast<TFakeTimeZone*>(&GetTimeZone()), nullptr);
}
