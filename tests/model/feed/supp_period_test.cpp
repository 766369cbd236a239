/*
 * Checks the ten-day periods of a supplement and the sets that group them by month. A supplement's
 * period list is laid out from the farm's run, with three periods to a month. A period holds
 * amounts such as opening stock, sales and purchases and derives money and dry matter from them
 * through the feed's prices and settings; a set sums its periods but takes opening and closing
 * stock from its ends.
 */
#include "model/feed/supp_period.h"

#include <gtest/gtest.h>

#include "common/month_code.h"
#include "common/series/daily_single.h"
#include "model/feed/supp_period_list.h"
#include "model/feed/supp_period_set.h"
#include "support/period_builder.h"
#include "support/supp_scene.h"

namespace {

class SuppPeriodTest : public ::testing::Test {
protected:
  TSuppScene S;
};

}  // namespace

TEST_F(SuppPeriodTest, TwelveRunMonthsGiveThirtySixTenDayParts) {
  TSupplement& hay = S.Supp(S.Hay);
  TSuppPeriodList& list = hay.GetPeriods();
  ASSERT_EQ(list.Count(), 36);
  const struct {
    const char* name;
    int index;
    int start, end;
    int days;
  } kCases[] = {
      {"1-10 July", 0, D(2023, 7, 1), D(2023, 7, 10), 10},
      {"21-31 July", 2, D(2023, 7, 21), D(2023, 7, 31), 11},
      {"21-29 February of a leap year", 23, D(2024, 2, 21), D(2024, 2, 29), 9},
      {"21-30 June", 35, D(2024, 6, 21), D(2024, 6, 30), 10},
  };
  // The index is three times the months since July plus the part less one: the third part of
  // February is 3 × 7 + 2 = 23. Both end dates count, so 21 to 29 February is 9 days.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const TSuppPeriod& p = *list.GetPeriod(c.index);
    EXPECT_EQ(p.GetStartDate(), c.start);
    EXPECT_EQ(p.GetEndDate(), c.end);
    EXPECT_EQ(p.GetDays(), c.days);
  }
  // Part 0 stands for the whole month, while 1 to 3 pick a single period.
  EXPECT_EQ(list.GetMonthByCode(202402, 0)->GetCount(), 3);
  EXPECT_EQ(list.GetMonthByCode(202402, 3)->GetCount(), 1);
  EXPECT_EQ(list.GetDisplay().GetCount(), 36);
}

TEST(SuppPeriodCalendar, FebruaryOfANonLeapYearEndsItsThirdPartOnThe28th) {
  TSuppScene s;
  // The run is moved before the periods are first asked for, so they are laid out for 2022/23.
  s.Farm.GetCalendar().GetRun().SetStart1Code(202207);
  TSuppPeriodList& list = s.Supp(s.Hay).GetPeriods();
  const TSuppPeriod& february = *list.GetMonthByCode(202302, 3)->First();
  EXPECT_EQ(february.GetStartDate(), D(2023, 2, 21));
  EXPECT_EQ(february.GetEndDate(), D(2023, 2, 28));
  EXPECT_EQ(february.GetDays(), 8);
  EXPECT_EQ(list.GetMonthByCode(202301, 3)->First()->GetDays(), 11);
}

TEST_F(SuppPeriodTest, DerivedValuesFollowTheFeedsPricesAndClass) {
  TSupplement& hay = S.Supp(S.Hay);
  // Prices by part: $50 in general, $60 from 21 June 2024 and $70 from 1 July 2024 (the part after the run).
  S.Hay->GetCashPrices().SetTotalBetween(static_cast<int>(D(2024, 6, 21)), static_cast<int>(D(2024, 6, 30)), 600);
  S.Hay->GetCashPrices().SetDailyBetween(static_cast<int>(D(2024, 7, 1)), static_cast<int>(D(2024, 7, 10)), 70);
  // The 600 is a total over ten days, so this period has a price of 60 a day, while the 70 is
  // already a daily price.
  TSuppPeriod& last = S.Period(hay, 35);
  last.SetOpen(4);
  last.SetClose(3);
  last.SetSold(2);
  last.SetBought(1);
  last.SetProdCost(5);
  last.SetRegrassingCost(7);
  EXPECT_FLOAT_EQ(last.GetOpenCapValue(), 240);
  EXPECT_FLOAT_EQ(last.GetCloseCapValue(), 210);  // priced at July part 1 of the next year
  EXPECT_FLOAT_EQ(last.GetSellIncome(), 120);
  EXPECT_FLOAT_EQ(last.GetBuyCost(), 60);
  // Purchases of 60 plus production 5 and regrassing 7; sales are not deducted.
  EXPECT_FLOAT_EQ(last.GetTotCost(), 72);
  // 2 bales of 425 kg DM at 12 MJ ME, as kg of standard DM.
  EXPECT_FLOAT_EQ(last.GetDMSold(), static_cast<float>(2 * 425 * 12 / 10.8));

  TSupplement& kale = S.Supp(S.Kale);
  TSuppPeriod& forage = S.Period(kale, 0);
  // Ten units are on hand at both ends, yet a feed of kale's class gets no capital value.
  forage.SetOpen(10);
  forage.SetClose(10);
  EXPECT_EQ(forage.GetOpenCapValue(), 0);
  EXPECT_EQ(forage.GetCloseCapValue(), 0);
}

TEST_F(SuppPeriodTest, AutoBuyCountsTheDeficitAsBoughtAndPricesAllOfIt) {
  S.Hay->SetAutoBuy(true);
  TSupplement& hay = S.Supp(S.Hay);
  TSuppPeriod& p = S.Period(hay, 4);
  p.SetDeficit(3);
  p.SetBought(2);
  // The deficit of 3 joins the 2 bought, and 5 × 50 = 250. The setting is read when the amount is
  // asked for, so switching it off takes effect without touching the period.
  EXPECT_FLOAT_EQ(p.GetBoughtInclAuto(), 5);
  EXPECT_FLOAT_EQ(p.GetBuyCost(), 250);
  S.Hay->SetAutoBuy(false);
  EXPECT_FLOAT_EQ(p.GetBoughtInclAuto(), 2);
}

TEST_F(SuppPeriodTest, SetsSumTheirPeriodsAndReadTheEndsFromTheFirstAndLast) {
  TSupplement& hay = S.Supp(S.Hay);
  TSuppPeriodSet& july = *hay.GetPeriods().GetMonthByCode(202307, 0);
  for (int i = 0; i < 3; ++i) {
    july.GetPeriod(i)->SetOpen(10.0f + i);
    july.GetPeriod(i)->SetClose(20.0f + i);
    july.GetPeriod(i)->SetSold(1);
    july.GetPeriod(i)->SetBought(2);
    july.GetPeriod(i)->SetDeficit(0.5f);
  }
  EXPECT_FLOAT_EQ(july.GetOpen(), 10);
  EXPECT_FLOAT_EQ(july.GetClose(), 22);
  EXPECT_FLOAT_EQ(july.GetSold(), 3);
  EXPECT_FLOAT_EQ(july.GetBought(), 6);
  // Opening stock, production, purchases and deficit make up the turnover of 17.5. The cost covers
  // just the 6 bought, at 50 each, because automatic buying is off.
  EXPECT_FLOAT_EQ(july.GetTurnover(), 10 + 0 + 6 + 1.5f);
  EXPECT_FLOAT_EQ(july.GetCost(), 300);
  EXPECT_EQ(july.GetSoldRatio(), 0);  // nothing produced, whatever was sold
  july.GetPeriod(1)->SetProduced(6);
  EXPECT_FLOAT_EQ(july.GetSoldRatio(), 0.5f);
  EXPECT_EQ(july.First(), july.GetPeriod(0));
  EXPECT_EQ(july.Last(), july.GetPeriod(2));
}

TEST(SuppPeriodSetEmpty, AnEmptySetReadsZeroAtBothEnds) {
  // Without periods there is no first or last one to read, so the end values must be 0.
  TSuppPeriodSet empty(nullptr);
  EXPECT_EQ(empty.GetOpen(), 0);
  EXPECT_EQ(empty.GetOpenCapValue(), 0);
  EXPECT_EQ(empty.GetClose(), 0);
  EXPECT_EQ(empty.GetCloseCapValue(), 0);
  EXPECT_EQ(empty.GetDMClose(), 0);
  EXPECT_EQ(empty.GetSold(), 0);
}
