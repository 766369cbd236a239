/*
 * Checks the conversion between XML date text and day numbers in both directions. Reading accepts
 * a date alone or with a time, a fraction and a zone, and reports anything else with a
 * TConvertError; writing gives one fixed form with three decimals. Day 0 is 30 December 1899, and
 * earlier dates are negative.
 */
#include "common/text/xml_date_time.h"

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/persist/read_error.h"

TEST(XMLDateTime, ReadsDatesAndTimesAsWritten) {
  const double jan5 = EncodeDate(2024, 1, 5);
  // A zone is accepted but does not shift the time. Fractions round to milliseconds: .1239 gives
  // 124, and 23:59:59.9999 carries into the next day. Before day 0 the time counts away from zero,
  // so noon on day -1 is -1.5, not -0.5.
  const struct {
    const char* text;
    double want;
  } kCases[] = {
      {"2024-01-05", jan5},
      {"2024-01-05T10:20:30", jan5 + EncodeTime(10, 20, 30)},
      {"2024-01-05T10:20:30.125", jan5 + EncodeTime(10, 20, 30, 125)},
      {"2024-01-05T10:20:30.1", jan5 + EncodeTime(10, 20, 30, 100)},
      {"2024-01-05T10:20:30.1239", jan5 + EncodeTime(10, 20, 30, 124)},
      {"2024-01-05T10:20:30Z", jan5 + EncodeTime(10, 20, 30)},
      {"2024-01-05T10:20:30-05:00", jan5 + EncodeTime(10, 20, 30)},
      {"2024-01-05T10:20:30+13:00", jan5 + EncodeTime(10, 20, 30)},
      {" 2024-01-05T10:20:30\n", jan5 + EncodeTime(10, 20, 30)},
      {"2024-01-05T23:59:59.9999", jan5 + 1},
      {"1899-12-29T12:00:00", -1.5},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(XMLToDateTime(c.text), c.want);
  }
}

TEST(XMLDateTime, RefusesWhatIsNotADateTime) {
  // Near misses, one rule broken in each dated row: a one-digit month, a day February lacks, hour
  // 24, missing seconds, a point without digits, or a zone that is malformed or too large.
  const char* const kBad[] = {"",
                              "2024-1-05",
                              "2024-02-30",
                              "2024-01-05T24:00:00",
                              "2024-01-05T10:20",
                              "2024-01-05T10:20:30.",
                              "2024-01-05T10:20:30+5",
                              "2024-01-05T10:20:30-15:00",
                              "2024-01-05 10:20:30",
                              "2024-01-05T10:20:30Zx",
                              "0000-01-01",
                              "hello"};
  for (const char* text : kBad) {
    SCOPED_TRACE(text);
    try {
      XMLToDateTime(text);
      // Runs only if the text was converted without an exception.
      ADD_FAILURE() << "accepted";
    } catch (const TConvertError& e) {
      EXPECT_STREQ(e.what(), "The text is not an XML date and time (yyyy-mm-ddThh:mm:ss).");
    }
  }
}

TEST(XMLDateTime, WritesMillisecondsWithoutAZone) {
  // 10 milliseconds are padded to "010"; written as ".10" they would read back as 100.
  EXPECT_EQ(DateTimeToXML(EncodeDate(2024, 1, 5) + EncodeTime(7, 8, 9, 10)), "2024-01-05T07:08:09.010");
  EXPECT_EQ(DateTimeToXML(0), "1899-12-30T00:00:00.000");
}
