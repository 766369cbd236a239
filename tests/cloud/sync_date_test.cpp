/*
 * Checks a pair of day-number dates, a source and the copy last taken from it, where Changed
 * compares the two, Update brings the copy level and Touch makes the copy stale. The last test
 * covers the text, child and stream forms, which list the source before the copy.
 */
#include "cloud/sync_date.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_date13.h"

namespace {

constexpr double kHour = 1.0 / 24;
constexpr double kSecond = 1.0 / 86400;

// The tolerance around an hour lies between 0.0017 and 0.0019 seconds. Doubles near 45000 are
// under a microsecond apart, so these two cases stay distinct.
TEST(SyncDate, ChangedUnlessTheSourceIsLaterByAnythingButExactlyAnHour) {
  const struct {
    const char* name;
    double current;
    double source;
    bool want;
  } kCases[] = {
      {"both zero", 0, 0, false},
      {"one minute later", 45000, 45000 + 60 * kSecond, true},
      {"exactly an hour", 45000, 45000 + kHour, false},
      {"an hour and 0.0017 s", 45000, 45000 + kHour + 0.0017 * kSecond, false},
      {"an hour and 0.0019 s", 45000, 45000 + kHour + 0.0019 * kSecond, true},
      {"two hours", 45000, 45000 + 2 * kHour, true},
      {"half an hour", 45000, 45000 + kHour / 2, true},
      {"an hour and a second", 45000, 45000 + kHour + kSecond, true},
      {"source earlier", 45000, 44999.5, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TSyncDate date(nullptr);
    date.Current().SetValue(c.current);
    date.Source().SetValue(c.source);
    EXPECT_EQ(date.Changed(), c.want);
  }
}

TEST(SyncDate, TouchForcesAndUpdateSettlesTheCopy) {
  TSyncDate date(nullptr);
  date.Source().SetValue(45000.25);
  date.Update();
  EXPECT_FALSE(date.Changed());
  EXPECT_EQ(date.Current().GetValue(), 45000.25);
  date.Source().SetValue(45001);
  EXPECT_TRUE(date.Changed());
  date.Update();
  date.Source().SetValue(44000);  // earlier than the copy: Touch still forces it
  EXPECT_FALSE(date.Changed());
  // Touch zeroes the copy, so even the earlier source of 44000 is now later than it by far more
  // than an hour.
  date.Touch();
  EXPECT_TRUE(date.Changed());
  EXPECT_EQ(date.Current().GetValue(), 0);
}

TEST(SyncDate, TextChildrenAndLegacyForm) {
  TSyncDate date(nullptr);
  EXPECT_EQ(date.AsString(), "Source:30-Dec-99 00:00 Current:30-Dec-99 00:00");
  date.Source().SetValue(45000.5);
  // Day 45000 is 15 March 2023 and the .5 is noon; 22 characters cover the source half alone.
  EXPECT_EQ(date.AsString().substr(0, 22), "Source:15-Mar-23 12:00");
  ASSERT_EQ(date.GetChildCount(), 2);
  EXPECT_EQ(date.GetChildName(0), "Field0");
  EXPECT_EQ(date.GetChildName(1), "Field1");
  EXPECT_EQ(date.GetChild(0), &date.Source());
  EXPECT_EQ(date.GetChild(1), &date.Current());

  date.Current().SetValue(44000.25);
  TMemoryStream stream;
  date.WriteStream(stream);
  ASSERT_EQ(stream.Size(), 16u);
  stream.SetPosition(0);
  double first = 0;
  stream.Read(&first, sizeof first);
  EXPECT_EQ(first, 45000.5);  // Source first
  // The read above moved on by one double, so rewind for ReadStream to get both.
  stream.SetPosition(0);
  TSyncDate read(nullptr);
  read.ReadStream(stream);
  EXPECT_EQ(read.Source().GetValue(), 45000.5);
  EXPECT_EQ(read.Current().GetValue(), 44000.25);
}

}  // namespace
