/*
 * Checks how a monthly series is turned into a daily one by CopyToDaily. Each test fills a monthly
 * series, puts an old value into the daily target, copies, and reads single days back, so it sees
 * both what was written and that the old contents went. The data type of the monthly series
 * decides whether a value is repeated per day, shared out or left out.
 */
#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/series/daily_boolean.h"
#include "common/series/daily_single.h"
#include "common/series/monthly_boolean.h"
#include "common/series/monthly_single.h"

namespace {

int32_t DayNumber(int AYear, int AMonth, int ADay) { return static_cast<int32_t>(EncodeDate(AYear, AMonth, ADay)); }

TEST(MonthlyCopyToDaily, RatesAndSimpleValuesBecomeDailyValuesPerPart) {
  for (TDataType type : {dtRate, dtSimple}) {
    SCOPED_TRACE(static_cast<int>(type));
    TMonthlySingle monthly(nullptr);
    monthly.SetDataType(type);
    monthly.SetByCode(202307, 6);
    // Setting part 2 splits August: days 11 to 20 get 3, while parts 1 and 3 hold 0, which the
    // 10th and the 21st confirm.
    monthly.SetByCode1(202308, 2, 3);
    monthly.SetByCode(7, 9);  // a bare month: left out
    TDailySingle daily(nullptr);
    daily.SetValueAt(DayNumber(2020, 1, 1), 4);
    monthly.CopyToDaily(daily, 0);
    EXPECT_EQ(daily.GetValueAt(DayNumber(2020, 1, 1)), 0.0f);
    EXPECT_EQ(daily.GetValueAt(DayNumber(2023, 7, 1)), 6.0f);
    EXPECT_EQ(daily.GetValueAt(DayNumber(2023, 7, 31)), 6.0f);
    EXPECT_EQ(daily.GetValueAt(DayNumber(2023, 8, 15)), 3.0f);
    EXPECT_EQ(daily.GetValueAt(DayNumber(2023, 8, 21)), 0.0f);
    EXPECT_EQ(daily.GetValueAt(DayNumber(2023, 8, 10)), 0.0f);
    EXPECT_EQ(daily.GetValueAt(195), 0.0f);  // day 195 of the typical year, in July
  }
}

TEST(MonthlyCopyToDaily, TotalsSpreadOrLandOnTheFirstOrLastDay) {
  TMonthlySingle monthly(nullptr);
  monthly.SetDataType(dtTotal);
  monthly.SetByCode(202309, 30);
  // A total of 30 over the 30 days of September gives 1 a day with code 0. Code 1 puts 30 on the
  // first day, code 2 on the last, and code 3 writes nothing, yet still clears the old 4 on the
  // 15th.
  const struct {
    int code;
    float first, middle, last, total;
  } kCases[] = {
      {0, 1, 1, 1, 30}, {1, 30, 0, 0, 30}, {2, 0, 0, 30, 30}, {3, 0, 0, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    TDailySingle daily(nullptr);
    daily.SetValueAt(DayNumber(2023, 9, 15), 4);
    monthly.CopyToDaily(daily, c.code);
    EXPECT_EQ(daily.GetValueAt(DayNumber(2023, 9, 1)), c.first);
    EXPECT_EQ(daily.GetValueAt(DayNumber(2023, 9, 15)), c.middle);
    EXPECT_EQ(daily.GetValueAt(DayNumber(2023, 9, 30)), c.last);
    EXPECT_NEAR(daily.GetTotalBetween(DayNumber(2023, 9, 1), DayNumber(2023, 9, 30)), c.total, 1e-4);
  }
}

TEST(MonthlyCopyToDaily, EndPointsAndMaximumRatesWriteNothing) {
  for (TDataType type : {dtEndPoint, dtMaxRate}) {
    TMonthlySingle monthly(nullptr);
    monthly.SetDataType(type);
    monthly.SetByCode(202309, 30);
    TDailySingle daily(nullptr);
    daily.SetValueAt(DayNumber(2023, 9, 15), 4);
    monthly.CopyToDaily(daily, 0);
    // The count is 0 rather than 1 because the target is cleared even when the data type gives
    // nothing to write.
    EXPECT_EQ(daily.GetCount(), 0);
  }
}

TEST(MonthlyCopyToDaily, FlagsBecomeDailyFlags) {
  TMonthlyBoolean monthly(nullptr);
  monthly.SetByCode(202302, true);
  // Part 3 runs from the 21st to the end of the month, here the 31st.
  monthly.SetByCode1(202303, 3, true);
  TDailyBoolean daily(nullptr);
  daily.SetValueAt(DayNumber(2022, 1, 1), true);
  monthly.CopyToDaily(daily);
  EXPECT_FALSE(daily.GetValueAt(DayNumber(2022, 1, 1)));
  EXPECT_TRUE(daily.GetValueAt(DayNumber(2023, 2, 1)));
  EXPECT_TRUE(daily.GetValueAt(DayNumber(2023, 2, 28)));
  EXPECT_FALSE(daily.GetValueAt(DayNumber(2023, 3, 20)));
  EXPECT_TRUE(daily.GetValueAt(DayNumber(2023, 3, 21)));
  EXPECT_TRUE(daily.GetValueAt(DayNumber(2023, 3, 31)));
  EXPECT_FALSE(daily.GetValueAt(DayNumber(2023, 4, 1)));
}

}  // namespace
