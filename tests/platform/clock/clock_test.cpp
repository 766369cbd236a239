/*
 * Compares the system clock's local and UTC times, counted in days, and checks that a fake clock
 * answers GetClock() only while it exists.
 */
#include "platform/clock/clock.h"

#include <gtest/gtest.h>

#include "support/fake_clock.h"

TEST(Clock, SystemClockIsNearUTCPlusTheLocalOffset) {
  TSystemClock clock;
  const double local = clock.Now();
  const double utc = clock.NowUTC();
  EXPECT_GT(utc, 45000.0);                    // after 2023
  EXPECT_LT(std::abs(local - utc), 15.0 / 24);  // no zone is further than 14 hours away
}

TEST(Clock, FakeClockIsInstalledForItsLifetime) {
  {
    TFakeClock fake(44000.25);
    EXPECT_EQ(GetClock().Now(), 44000.25);
    // 43200 seconds are half a day, so 44000.25 becomes 44000.75.
    fake.AdvanceSeconds(43200);
    EXPECT_DOUBLE_EQ(GetClock().Now(), 44000.75);
  }
  EXPECT_GT(GetClock().Now(), 45000.0);
}
