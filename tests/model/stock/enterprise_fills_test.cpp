/*
 * Checks how an enterprise fills its own period lists from its mobs: ten-day stock periods,
 * financial months, month periods and mating lists. Mobs are described by stretches of days with a
 * unit and a head count, from which the expected sums can be worked out by hand. The lists are
 * kept by unit, with -1 for the whole enterprise, and are read through the enterprise after the
 * mobs, sales or matings are in place. Several tests then change a mob or add a sale and check
 * that the lists follow.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/day_number.h"
#include "common/series/daily_byte.h"
#include "model/core/allocation.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mating_period_group.h"
#include "model/events/remote_mob.h"
#include "model/events/sale.h"
#include "model/events/transfer_out.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/month_period_list.h"
#include "support/enterprise_plan.h"
#include "support/period_builder.h"
#include "support/stretch_mobs.h"
#include "support/test_mob_period.h"

namespace {

// The plan covers January to March 2024, or 31 + 29 + 31 = 91 days, which is why stretch lengths
// add up to 91.
class EnterpriseFills : public ::testing::Test {
protected:
  void SetUp() override {
    while (S.Plan.GetFarmlets().GetList().GetCount() < 3) S.Plan.GetFarmlets().GetList().AddItem();
  }

  // A stretch is a start day, a number of days, a unit and a head count; an empty list gives a mob
  // without periods.
  TTestMob& AddMob(const std::string& AName, std::vector<TStretch> AStretches) {
    return Mobs.AddMob(Ent, AName, std::move(AStretches));
  }
  void SetStretches(TTestMob& AMob, std::vector<TStretch> AStretches) { Mobs.SetStretches(AMob, std::move(AStretches)); }
  static TSale& AddSale(TMob& AMob, int ADay, int AHead) { return AddTestSale(AMob, ADay, AHead); }

  // Follows the pointer without a check, so ask only for a unit that has a list. Tests that expect
  // none go to the set itself.
  TStockPeriodList& Stock(int AUnit) { return *Ent.GetStockPeriods().GetByUnit(AUnit); }
  // The total is head times days, not head: 10 ewes over ten days give 100.
  static float Head(const TStockSubData& AData) { return AData.GetNumber().GetTotal(); }

  // The order counts: the enterprise is made from the plan and the mobs are built on it, so both
  // come after S.
  TEnterprisePlan S{202401, 3, true};
  TEnterprise& Ent = S.AddEnterprise(spSheep, "Sheep");
  TStretchMobs Mobs{S};
};

TEST_F(EnterpriseFills, TheStockListHasTenDayPeriodsWhenTheMobsHaveNone) {
  AddMob("Ewes", {});
  TStockPeriodList& all = Stock(-1);
  // Three periods for each of three months, even though no mob supplies a date.
  ASSERT_EQ(all.Count(), 9);
  const int days[] = {1, 11, 21};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    // i / 3 picks the month and i % 3 the start day, so i = 5 is 21 February. A month's third
    // period runs to its end: 11 days in January and 9 in February 2024.
    EXPECT_EQ(all.GetPeriod(i)->GetStartDateInt(), D(2024, 1 + i / 3, days[i % 3]));
    EXPECT_EQ(Head(all.GetPeriod(i)->GetData().GetInclOffFarm()), 0);
  }
  EXPECT_EQ(all.GetPeriod(2)->GetEndDateInt(), D(2024, 1, 31));
  EXPECT_EQ(all.GetPeriod(5)->GetEndDateInt(), D(2024, 2, 29));
  EXPECT_EQ(all.GetPeriod(8)->GetEndDateInt(), D(2024, 3, 31));
}

TEST_F(EnterpriseFills, UnitListsFollowTheMobsAllocations) {
  AddMob("Ewes", {{D(2024, 1, 1), 91, 0, 10}});
  // The hoggets graze unit 0 in January and unit 1 for the other 60 days, so neither unit holds
  // the whole enterprise.
  TTestMob& hoggets = AddMob("Hoggets", {{D(2024, 1, 1), 31, 0, 20}, {D(2024, 2, 1), 60, 1, 20}});
  TStockPeriodListSet& set = Ent.GetStockPeriods();
  // No mob has been in unit 2, so it has no list.
  EXPECT_EQ(set.GetByUnit(2), nullptr);
  ASSERT_NE(set.GetByUnit(0), nullptr);
  EXPECT_NE(set.GetByUnit(0), set.GetAllUnits());
  EXPECT_NE(set.GetByUnit(1), set.GetAllUnits());
  // With every mob in unit 0 throughout, that unit shares the enterprise's list and unit 1's
  // disappears. Lists fetched before such a change should be fetched again.
  SetStretches(hoggets, {{D(2024, 1, 1), 91, 0, 20}});
  EXPECT_EQ(set.GetByUnit(0), set.GetAllUnits());
  EXPECT_EQ(set.GetByUnit(1), nullptr);
  // Every mob alone in unit 0: the unit's results are the enterprise's.
  EXPECT_FLOAT_EQ(Head(Stock(0).GetPeriod(0)->GetData().GetInclOffFarm()), 30 * 10);
}

TEST_F(EnterpriseFills, StockPeriodsSumTheMobsByUnitAndLeaveGrazedOffStockOffTheFarm) {
  AddMob("Ewes", {{D(2024, 1, 1), 31, 0, 10}, {D(2024, 2, 1), 29, 0, 10}, {D(2024, 3, 1), 31, 0, 10}});
  // A mob period starting mid-way through a ten-day period splits it.
  TTestMob& grazers =
      AddMob("Grazers", {{D(2024, 1, 1), 15, 0, 20}, {D(2024, 1, 16), 45, 1, 20}, {D(2024, 3, 1), 31, 1, 20}});
  // Grazed-off stock still counts in InclOffFarm but not in OnFarm, whichever unit it is in.
  grazers.SetOwnership(osGrazedOff);

  TStockPeriodList& all = Stock(-1);
  // Nine periods and one split: 11 to 20 January becomes 11 to 15 and 16 to 20. The stretches from
  // 1 February and 1 March begin where a period does anyway.
  ASSERT_EQ(all.Count(), 10);
  EXPECT_EQ(all.GetPeriod(2)->GetStartDateInt(), D(2024, 1, 16));
  EXPECT_EQ(all.GetPeriod(1)->GetEndDateInt(), D(2024, 1, 15));
  // In the first case 10 ewes and 20 grazers over 10 days give 300, of which the ewes' 100 are on
  // the farm.
  const struct {
    int Unit;
    int Period;  // of the unit's list
    float InclOffFarm;  // head × days
    float OnFarm;
  } kCases[] = {
      {-1, 0, 30 * 10, 10 * 10},  // 1 to 10 January: both mobs in unit 0
      {-1, 2, 30 * 5, 10 * 5},    // 16 to 20 January: the grazers in unit 1
      {-1, 6, 30 * 9, 10 * 9},    // 21 to 29 February
      {0, 1, 30 * 5, 10 * 5},     // 11 to 15 January
      {0, 2, 10 * 5, 10 * 5},     // 16 to 20 January: the ewes alone
      {0, 9, 10 * 11, 10 * 11},   // 21 to 31 March
      {1, 0, 0, 0},               // the grazers are not yet in unit 1
      {1, 2, 20 * 5, 0},          // grazed off: never on the farm
      {1, 9, 20 * 11, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.Unit << " " << c.Period);
    TStockPeriodList& list = Stock(c.Unit);
    // Each unit's list has the same ten periods, even for days when no mob was there, so an index
    // means the same dates in every list.
    ASSERT_EQ(list.Count(), 10);
    const TStockData& data = list.GetPeriod(c.Period)->GetData();
    EXPECT_NEAR(Head(data.GetInclOffFarm()), c.InclOffFarm, 1e-3);
    EXPECT_NEAR(Head(data.GetOnFarm()), c.OnFarm, 1e-3);
  }
  // Live weight sums as the head does.
  EXPECT_NEAR(all.GetPeriod(0)->GetData().GetInclOffFarm().GetLiveWt().GetTotal(), 30 * 10 * 40, 1e-1);
}

TEST_F(EnterpriseFills, TheFinancialListSumsTheMobsMonths) {
  TTestMob& ewes = AddMob("Ewes", {{D(2024, 1, 1), 31, 0, 10}, {D(2024, 2, 1), 29, 0, 10}, {D(2024, 3, 1), 31, 0, 10}});
  TTestMob& hoggets =
      AddMob("Hoggets", {{D(2024, 1, 1), 31, 0, 20}, {D(2024, 2, 1), 29, 1, 20}, {D(2024, 3, 1), 31, 1, 20}});
  AddSale(ewes, D(2024, 2, 10), 3);
  // By 12 February the hoggets are in unit 1, so this sale belongs there while the ewes' sale
  // stays with unit 0.
  AddSale(hoggets, D(2024, 2, 12), 4);
  AddSale(hoggets, D(2024, 3, 12), 5);
  for (const int unit : {-1, 0, 1}) {
    SCOPED_TRACE(unit);
    TStockFinancialPeriodList& list = *Ent.GetFinancialPeriods().GetByUnit(unit);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetPeriod(1)->GetStartDateInt(), D(2024, 2, 1));
    EXPECT_EQ(list.GetPeriod(1)->GetEndDateInt(), D(2024, 2, 29));
    for (const int code : {202401, 202402, 202403}) {
      SCOPED_TRACE(code);
      const TStockFinancialData& sum = list.GetMonthByCode(code, 0)->GetData();
      double eaten = 0, sold = 0;
      for (TTestMob* mob : {&ewes, &hoggets}) {
        // The expected sum comes from the mobs' own lists for the same unit. The ewes never graze
        // unit 1, yet their set must still give a list for it.
        const TStockFinancialData& own = mob->GetFinancialPeriods().GetByUnit(unit)->GetMonthByCode(code, 0)->GetData();
        eaten += own.GetDMEaten();
        sold += own.GetStore().GetTotNumber();
      }
      // The tolerance grows with the amount, as rounding in the sums does.
      EXPECT_NEAR(sum.GetDMEaten(), eaten, 1e-3 * (1 + eaten));
      EXPECT_EQ(sum.GetStore().GetTotNumber(), sold);
    }
  }
  // Guards against the loop having compared nothing but zeros.
  EXPECT_GT(Ent.GetFinancialPeriods().GetByUnit(-1)->GetMonthByCode(202401, 0)->GetData().GetDMEaten(), 0);
  // 3 ewes and 4 hoggets in February; unit 0 below sees the ewes' 3 alone.
  EXPECT_EQ(Ent.GetFinancialPeriods().GetByUnit(-1)->GetMonthByCode(202402, 0)->GetData().GetStore().GetTotNumber(), 7);
  EXPECT_EQ(Ent.GetFinancialPeriods().GetByUnit(0)->GetMonthByCode(202402, 0)->GetData().GetStore().GetTotNumber(), 3);
}

TEST_F(EnterpriseFills, MonthPeriodsCountSalesAndLeaveOutTransfersWithinTheEnterprise) {
  TTestMob& ewes = AddMob("Ewes", {{D(2024, 1, 1), 31, 0, 10}, {D(2024, 2, 1), 29, 0, 10}, {D(2024, 3, 1), 31, 0, 10}});
  // The head changes in mid-January, so the month's average has to be weighted by days.
  AddMob("Hoggets", {{D(2024, 1, 1), 15, 0, 20}, {D(2024, 1, 16), 16, 0, 40}, {D(2024, 2, 1), 60, 0, 40}});
  AddSale(ewes, D(2024, 1, 10), 2);
  // The destination is given by name and matches a mob of the same enterprise, which is what keeps
  // the transfer out of the sales.
  TTransferOut& within = AddTestTransfer(ewes, "Hoggets", D(2024, 1, 20));
  within.GetSell().SetNumber(4);
  within.GetAdult().SetModelNum(4);
  // If the name were not resolved, the sale counts below would be testing something else.
  ASSERT_NE(within.GetDest().GetMob(), nullptr);
  ASSERT_EQ(within.GetDest().GetSaleStatus(), rssNone);

  TMonthPeriodList& months = Ent.GetMonthPeriods();
  ASSERT_EQ(months.Count(), 3);
  EXPECT_EQ(months.MobCount(), 2);
  const TMonthPeriodSet& january = *months.GetMonthByCode(202401, 0);
  // 2 sold; counting the transfer as well would give 6.
  EXPECT_EQ(january.SaleNum(), 2);
  EXPECT_EQ(january.GetPeriod(0)->SaleCount(), 1);
  // (300 + 640) / 31 = 30.32 hoggets and 10 ewes make 40.32. The sale and transfer do not lower
  // it, as the heads come from the stretches.
  const float head = 10 + (20 * 15 + 40 * 16) / 31.0f;
  EXPECT_NEAR(january.AvgNumber(), head, 1e-3);
  // The enterprise answers the product of its months from its own stock list.
  EXPECT_NO_THROW(january.TotalProduct());

  // The average head of the enterprise's month, read by its column path.
  const TStockPeriodSet& stockJanuary = *Stock(-1).GetMonthByCode(202401, 0);
  std::string text;
  // The path must give the same text as the month period's own average, so the two ways to the
  // figure agree.
  ASSERT_TRUE(stockJanuary.GetData().StringByName("InclOffFarm.Number.daily", text));
  EXPECT_EQ(text, TDataNode::FormatValue(january.AvgNumber()));
  EXPECT_NEAR(stockJanuary.GetData().GetInclOffFarm().GetNumber().GetDaily(), head, 1e-3);

  // A new sale reaches the month periods through the enterprise's change.
  AddSale(ewes, D(2024, 3, 5), 1);
  // The list was fetched before this sale and still shows it, so nobody has to ask for a refresh.
  EXPECT_EQ(months.GetMonthByCode(202403, 0)->SaleNum(), 1);
}

TEST_F(EnterpriseFills, AHoggetMatingIsInTheHoggetAndAllListsOnly) {
  TTestMob& hoggets = AddMob("Hoggets", {});
  // Mixed age has to be off for the start age of 0 to make this a mating of young stock; the ewes
  // keep the default and count as adults.
  hoggets.SetMixedAge(false);
  hoggets.SetStartAge(0);
  TTestMob& ewes = AddMob("Ewes", {});
  TMating& young = *hoggets.GetMatings()->AddMating();
  young.SetMateDate(EncodeDate(2023, 7, 10));
  TMating& adult = *ewes.GetMatings()->AddMating();
  adult.SetMateDate(EncodeDate(2023, 7, 11));
  ASSERT_TRUE(young.IsHoggetMating());
  ASSERT_FALSE(adult.IsHoggetMating());
  const int code = young.GetWean().GetMonthCode();
  // Both matings must wean in one month, and within the run, or they could not turn up together in
  // the single period read below.
  ASSERT_EQ(adult.GetWean().GetMonthCode(), code);
  ASSERT_GE(code, 202401);
  ASSERT_LE(code, 202403);

  // A month without a period gives an empty result, so a missing mating fails the comparison and
  // does not crash the test.
  const auto matings = [code](mating_report::TMatingPeriodList& AList) {
    std::vector<TMating*> found;
    if (mating_report::TMatingPeriod* period = AList.GetByCode(code))
      for (int k = 0; k < period->MatingCount(); ++k) found.push_back(period->GetMating(k));
    return found;
  };
  mating_report::TMatingPeriodGroup& group = Ent.GetMatingPeriods();
  // The comparison covers order too: the hoggets were added first and mated a day earlier.
  EXPECT_EQ(matings(group.GetAll()), (std::vector<TMating*>{&young, &adult}));
  EXPECT_EQ(matings(group.GetHogget()), std::vector<TMating*>{&young});
  EXPECT_EQ(matings(group.GetAdult()), std::vector<TMating*>{&adult});
  EXPECT_EQ(group.GetAll().MobCount(), 2);
}

}  // namespace
