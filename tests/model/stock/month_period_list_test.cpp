/*
 * Checks how a month period list turns the periods and events of mobs into monthly and whole-run
 * figures: sales, head, live weight gain and feed eaten. Each test adds its mobs and events first
 * and then reads the list, because the fill handler draws on whatever the fixture holds when it
 * runs. Expected values are worked out by hand from the fixed periods, or read back from the mob
 * or event they come from.
 */
#include "model/stock/month_period_list.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/remote_mob.h"
#include "model/events/sale.h"
#include "model/events/transfer_out.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/stock_class.h"
#include "model/stock/stock_class_list.h"
#include "support/period_builder.h"
#include "support/test_mob.h"

namespace {

// The month periods of test mobs over a run of August and September 2020, filled by the list's owner handler from
// the mobs. Each mob holds Head[mob] head through August and twice that through September (mob periods of whole
// months at 40 kg, gaining 0.1 kg a day).
class MonthPeriods : public ::testing::Test {
protected:
  MonthPeriods() : F(202008, 2), List(&F.Plan) {
    F.Env.Set().SetOnRunMobs([this](TPeriodList& AList) {
      auto& list = static_cast<TMobPeriodList&>(AList);
      // Clearing first keeps a repeated run from adding the two months twice.
      list.Clear();
      // A mob not added through the fixture's AddMob has no entry here, and at() throws
      // std::out_of_range.
      const int head = Head.at(&list.GetMob());
      AddTestMobPeriod(list, D(2020, 8, 1), 31, head, head, 40, 0.1f, 0);
      // September starts at the weight August ends on: 40 + 31 * 0.1 = 43.1 kg.
      AddTestMobPeriod(list, D(2020, 9, 1), 30, 2 * head, head, 43.1f, 0.1f, 0);
      list.RefreshSets();
    });
    List.SetOnFill([this](TPeriodList& /*AList*/) { List.FillFromMobs(Mobs); });
  }

  TTestMob& AddMob(int AHead) {
    TTestMob& mob = F.AddMob();
    Head[&mob] = AHead;
    Mobs.push_back(&mob);
    return mob;
  }
  TSale& AddSale(TTestMob& AMob, int ADay, int AHead) {
    // The cast is unchecked, so the event type asked for must match the class cast to.
    auto& sale = static_cast<TSale&>(*AMob.GetEvents().AddByType(etSale));
    sale.SetEventDate(ADay);
    sale.GetSell().SetNumber(AHead);
    sale.GetAdult().SetModelNum(AHead);
    sale.GetAdult().ModelLiveWt = 40;
    return sale;
  }
  // ADest decides whether the transfer counts as a sale. No live weight is set here, so a test
  // must read it back from the event.
  TTransferOut& AddTransfer(TTestMob& AMob, int ADay, int AHead, const char* ADest) {
    auto& transfer = static_cast<TTransferOut&>(*AMob.GetEvents().AddByType(etTransferOut));
    transfer.SetEventDate(ADay);
    transfer.GetSell().SetNumber(AHead);
    transfer.GetAdult().SetModelNum(AHead);
    transfer.GetDest().SetName(ADest);
    return transfer;
  }

  // F must stay declared before List, whose constructor takes the address of F's plan.
  TMobFixture F;
  TMonthPeriodList List;
  std::vector<TMob*> Mobs;
  std::map<const TMob*, int> Head;
};

TEST_F(MonthPeriods, SalesCountSaleEventsAndValuedTransfersOnly) {
  TTestMob& mob = AddMob(100);
  AddSale(mob, D(2020, 8, 5), 10);
  AddSale(mob, D(2020, 8, 20), 20);
  TTransferOut& valued = AddTransfer(mob, D(2020, 8, 21), 5, "[Other farm] Sheep: Hoggets");
  TTransferOut& offFarm = AddTransfer(mob, D(2020, 8, 22), 7, "");
  AddSale(mob, D(2021, 1, 5), 4);  // after the run
  mob.GetEvents().RefreshSets();
  ASSERT_EQ(valued.GetDest().GetSaleStatus(), rssExternal);
  ASSERT_EQ(offFarm.GetDest().GetSaleStatus(), rssNone);
  ASSERT_EQ(List.Count(), 2);
  EXPECT_EQ(List.MobCount(), 1);
  const TMonthPeriodSet& august = *List.GetMonthByCode(202008, 0);
  EXPECT_EQ(august.SaleNum(), 35);
  // Two sales and the valued transfer make 3 events, with 10 + 20 + 5 = 35 head; the 7 head with
  // no destination are left out.
  EXPECT_EQ(august.GetPeriod(0)->SaleCount(), 3);
  EXPECT_FLOAT_EQ(august.SaleTotalLwt(), 30 * 40 + valued.GetAdult().GetTotalLiveWt());
  EXPECT_EQ(List.GetAll().SaleNum(), 35);
  EXPECT_EQ(List.GetMonthByCode(202009, 0)->SaleNum(), 0);
  // GetByCode gives null for a month outside the run, whereas GetMonthByCode gives an empty set.
  EXPECT_EQ(List.GetByCode(202101), nullptr);
  const int ewe = mob.GetStockClass1(202008);
  EXPECT_EQ(august.GetSaleNumByClass(ewe), 35);
  EXPECT_EQ(august.GetSaleNumByClass(ewe + 1), 0);
}

TEST_F(MonthPeriods, SetMeansWeighHeadByDays) {
  AddMob(100);
  EXPECT_NEAR(List.GetMonthByCode(202008, 0)->AvgNumber(), 100, 1e-3);
  EXPECT_NEAR(List.GetMonthByCode(202009, 0)->AvgNumber(), 200, 1e-3);
  // (3100 + 6000) / 61 is about 149.18; a plain mean of the two months would give 150, so the
  // check tells the two apart.
  EXPECT_NEAR(List.GetAll().AvgNumber(), (100.0 * 31 + 200.0 * 30) / 61, 1e-3);
  // The total is a daily rate for the whole mob, 100 head * 0.1 = 10 kg a day, not the 310 kg
  // gained over the month.
  EXPECT_NEAR(List.GetMonthByCode(202008, 0)->TotalLiveWtGain(), 100 * 0.1, 1e-3);
  EXPECT_NEAR(List.GetMonthByCode(202008, 0)->AvgLiveWtGain(), 0.1, 1e-5);
}

TEST_F(MonthPeriods, RatiosWithoutDivisorsAndEmptyMonthsGiveZero) {
  AddMob(100);
  const TMonthPeriodSet& august = *List.GetMonthByCode(202008, 0);
  // With no sales or purchases the divisors are zero, and a NaN from 0 / 0 would fail these
  // comparisons.
  EXPECT_EQ(august.SaleValuePerHead(), 0);
  EXPECT_EQ(august.SaleCwtPerHead(), 0);
  EXPECT_EQ(august.SaleValuePerkgLwt(), 0);
  EXPECT_EQ(august.PurchaseCostPerHead(), 0);
  EXPECT_EQ(august.PurchaseCostPerKgLwt(), 0);
  // A month outside the run has no periods and no days.
  const TMonthPeriodSet& december = *List.GetMonthByCode(202012, 0);
  EXPECT_EQ(december.GetCount(), 0);
  EXPECT_EQ(december.AvgNumber(), 0);
  EXPECT_EQ(december.TotalLiveWtGain(), 0);
  EXPECT_EQ(december.AvgLiveWtGain(), 0);
}

TEST_F(MonthPeriods, AGrazedOffMobCountsInTheHeadButEatsNothingOfTheFarm) {
  TTestMob& home = AddMob(100);
  TTestMob& away = AddMob(50);
  away.SetOwnership(osGrazedOff);
  ASSERT_EQ(List.Count(), 2);
  const TMonthPeriod& august = *List.GetByCode(202008);
  EXPECT_NEAR(august.AvgNumber(), 150, 1e-3);
  const TStockPeriodSet& homeAugust = *home.GetStockPeriods().GetAllUnits()->GetMonthByCode(202008, 0);
  // The expected value comes from the home mob alone, its daily intake times the 31 days of
  // August.
  const double eaten =
      homeAugust.GetData().GetInclOffFarm().GetDemandInclShed().GetTotal().GetEaten().GetStdDM().GetDaily() * 31.0;
  // Without this, a zero intake would let the comparison below pass as 0 against 0.
  ASSERT_GT(eaten, 0);
  EXPECT_NEAR(august.TotalDMEaten(), eaten, eaten * 1e-5);
}

TEST_F(MonthPeriods, AClassNoMobHasIsNotThere) {
  TTestMob& mob = AddMob(100);
  const TMonthPeriodSet& all = List.GetAll();
  EXPECT_TRUE(all.GetAnyByClass(mob.GetStockClass1(202008)));
  EXPECT_FALSE(all.GetAnyByClass(mob.GetStockClass1(202008) + 1));
}

TEST_F(MonthPeriods, TheProductOfAListThatIsNoEnterprisesIsAProgrammingError) {
  AddMob(100);
  // Makes sure both months exist before the pointer from GetByCode is dereferenced.
  ASSERT_EQ(List.Count(), 2);
  EXPECT_THROW(List.GetByCode(202008)->TotalProduct(), std::logic_error);
}

}  // namespace
