/*
 * Checks the start date, end date and regrassing flag that NewCropPeriod gives for a feed name and
 * a display range. The rows over the full July to June year fix the dates of the named feeds and
 * of other feeds; the rows with a shorter range show when the range's own ends take over. One loop
 * runs each row through the function.
 */
#include "frames/properties/new_crop_period.h"

#include <gtest/gtest.h>

#include <string>

#include "common/day_number.h"

TEST(NewCropPeriod, NamedFeedsAndOtherFeedsOverDisplayRanges) {
  const double jul21 = EncodeDate(2021, 7, 1);
  const double jun22 = EncodeDate(2022, 6, 30);
  const double jan22 = EncodeDate(2022, 1, 1);
  const double feb22 = EncodeDate(2022, 2, 28);
  const struct {
    const char* feed;
    double start;
    double end;
    double date1;
    double date2;
    bool regrassing;
  } kCases[] = {
      {"Kale", jul21, jun22, EncodeDate(2021, 12, 1), EncodeDate(2022, 5, 31), false},
      {"Turnips", jul21, jun22, EncodeDate(2021, 10, 1), EncodeDate(2022, 2, 8), true},
      {"Baleage", jul21, jun22, EncodeDate(2021, 9, 15), EncodeDate(2021, 11, 15), false},
      {"Pasture Silage", jul21, jun22, EncodeDate(2021, 9, 15), EncodeDate(2021, 11, 15), false},
      {"Maize", jul21, jun22, EncodeDate(2021, 11, 1), EncodeDate(2022, 2, 28), false},
      // Names are compared exactly.
      {"kale", jul21, jun22, EncodeDate(2021, 11, 1), EncodeDate(2022, 2, 28), false},
      {"Maize", jan22, jun22, EncodeDate(2022, 2, 1), EncodeDate(2022, 5, 31), false},
      // No December in the range: from its start.
      {"Kale", jan22, jun22, jan22, EncodeDate(2022, 7, 1), false},
      // Shorter than three months: the end month is the last one of the range.
      {"Maize", jan22, feb22, jan22, feb22, false},
      {"Maize", jan22, EncodeDate(2022, 1, 31), jan22, EncodeDate(2022, 1, 31), false},
  };
  for (const auto& c : kCases) {
    // Three Maize rows start on 1 January 2022 and so share this text; the expected Date2 tells
    // them apart in a failure.
    SCOPED_TRACE(std::string(c.feed) + " from " + std::to_string(c.start));
    const TNewCropPeriod period = NewCropPeriod(c.feed, c.start, c.end);
    EXPECT_EQ(period.Date1, c.date1);
    EXPECT_EQ(period.Date2, c.date2);
    EXPECT_EQ(period.Regrassing, c.regrassing);
  }
}
