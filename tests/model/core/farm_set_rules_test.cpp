/*
 * Runs the month-span, name-match and month-code rules on tables of plain numbers and strings, so
 * no farm has to be built.
 */
#include "model/core/farm_set_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Both ends of a span are included. A shared span of exactly 24 months is shown whole, while the
// other overlaps give 12 months from the shared start. Without an overlap, 12 months from
// latestStart are tried: 202401 to 202412 fits a run ending in 202412 but not one ending in
// 202406, which shows the whole run from 202101, 42 months.
TEST(FarmSetRules, DisplayRangeFromTheSharedMonths) {
  const struct {
    const char* name;
    int runStart, runEnd, latestStart, earliestEnd;
    int wantStart, wantCount;
  } kCases[] = {
      {"exactly 24 shared", 202107, 202406, 202107, 202306, 202107, 24},
      {"12 shared", 202107, 202306, 202207, 202306, 202207, 12},
      {"18 shared", 202101, 202306, 202201, 202306, 202201, 12},
      {"36 shared", 202007, 202406, 202107, 202406, 202107, 12},
      {"one farm of 12", 202307, 202406, 202307, 202406, 202307, 12},
      {"disjoint, 12 fit", 202101, 202412, 202401, 202112, 202401, 12},
      {"disjoint, 12 run past the union", 202101, 202406, 202401, 202112, 202101, 42},
      {"25 shared", 202101, 202501, 202101, 202501, 202101, 12},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const TMonthSpan display = AlignedDisplayRange(c.runStart, c.runEnd, c.latestStart, c.earliestEnd);
    EXPECT_EQ(display.Start1Code, c.wantStart);
    EXPECT_EQ(display.Count, c.wantCount);
  }
}

// The farm name has to be a prefix of the name, so an empty one matches "anything" and "Hi" is too
// short for "Hill".
TEST(FarmSetRules, LooseNameMatchFoldsAsciiLettersOnly) {
  const struct {
    const char* name;
    const char* farmName;
    bool want;
  } kCases[] = {
      {"HILL COUNTRY", "Hill", true},
      {"Hill", "Hill", true},
      {"anything", "", true},
      {"", "", true},
      {"Hi", "Hill", false},
      {"Hall", "Hill", false},
      {"\xC3\x89tang", "\xC3\xA9tang", false},  // É and é: not folded
      {"\xC3\xA9TANG", "\xC3\xA9tang", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NameBeginsWithFarmName(c.name, c.farmName), c.want);
  }
}

}  // namespace

namespace {

// 202402 less 26 months goes back two years to 202202, then two months to 202112: a borrow past
// January must give month 12, not 0.
TEST(FarmSetRules, MonthsAddedToACode) {
  const struct {
    int code, months, want;
  } kCases[] = {{202307, 0, 202307}, {202307, 5, 202312}, {202307, 6, 202401},
                {202301, -1, 202212}, {202312, 25, 202601}, {202402, -26, 202112}};
  for (const auto& c : kCases) {
    // One number names the case: 202307 with 5 traces as 202307005, and 202301 with -1 as
    // 202300999.
    SCOPED_TRACE(c.code * 1000 + c.months);
    EXPECT_EQ(AddMonthsToCode(c.code, c.months), c.want);
  }
  // Codes from a damaged file stop at the ends of the range instead of overflowing.
  EXPECT_EQ(AddMonthsToCode(std::numeric_limits<int>::max(), 1200), std::numeric_limits<int>::max());
  EXPECT_EQ(AddMonthsToCode(std::numeric_limits<int>::min(), -1200), std::numeric_limits<int>::min());
}

}  // namespace
