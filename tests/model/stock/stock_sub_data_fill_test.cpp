#include <gtest/gtest.h>

#include <memory>

#include "model/feed/diet_item.h"
#include "model/feed/diet_sub_item.h"
#include "model/feed/mob_intake.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "support/period_builder.h"
#include "support/test_mob.h"

namespace {

constexpr int kPeriodDays = 10;

// One mob period of a test mob from 11 July 2020 for ten days: 20 head (ShedHead of them housed) at 40 kg gaining
// 0.1 kg a day, with a shed ration of 8 MJ ME and 0.8 kg DM a head a day, 2.5 kg of wool shorn, 1.5 kg of velvet and three head
// sold weighing 120 kg (30 kg carcass, 6 kg wool). A stock record of the same days is filled from it.
class StockFromMobPeriod : public ::testing::Test {
protected:
  StockFromMobPeriod() : List(&F.Plan) {}

  // The mob's one period, made on first request straight on its all-units list (which then counts as filled).
  TMobPeriod& Source(TTestMob& AMob) {
    TMobPeriodList& list = *AMob.GetMobPeriods().GetAllUnits();
    if (list.GetCount() > 0) return static_cast<TMobPeriod&>(*list.GetItem(0));
    list.SetIntact(true);
    auto owned = std::make_unique<TTestMobPeriod>(&list);
    TMobPeriod& p = *owned;
    list.TPeriodList::Add(std::move(owned));
    p.SetStartDate(D(2020, 7, 11));
    p.SetEndDate(D(2020, 7, 11) + kPeriodDays - 1);
    p.SetNumber(20);
    p.SetInitialNumber(20);
    p.SetStartLiveWt(40);
    p.SetInitialLiveWt(40);
    p.SetBodyWtGain(0.1f);
    p.SetNumShed(ShedHead);
    p.GetSuppShed().SetDailyMEPerHead(8);
    p.GetSuppShed().SetDailyDMPerHead(0.8f);
    p.SetWoolShorn(2.5f);
    p.SetVelvet(1.5f);
    TEventWeights& sold = p.GetEvents().GetSold();
    sold.NumberInc(3);
    sold.LiveWtInc(120);
    sold.CarcWtInc(30);
    sold.WoolWtInc(6);
    return p;
  }

  // The off-farm-inclusive record of a new stock period of the mob period's days, filled from it.
  TStockSubData& Fill(TTestMob& AMob) {
    TStockPeriod& period = List.Add();
    period.SetStartDate(D(2020, 7, 11));
    period.SetEndDate(D(2020, 7, 11) + kPeriodDays - 1);
    TStockSubData& record = period.GetData().GetInclOffFarm();
    record.FillFromMobPeriod(Source(AMob));
    return record;
  }

  // The field demand of the mob period (MJ ME over the period).
  double Demand(TTestMob& AMob) {
    TMobPeriod& p = Source(AMob);
    return static_cast<double>(p.GetDailyMEPerHead(efTotal, ppMean, false)) * kPeriodDays * p.GetNumField();
  }

  TMobFixture F;
  TStockPeriodList List;
  int ShedHead = 0;
};

TEST_F(StockFromMobPeriod, HeadWeightsAndPastureFollowTheMobPeriodTimesItsDays) {
  TTestMob& mob = F.AddMob();
  TStockSubData& r = Fill(mob);
  TMobPeriod& p = Source(mob);
  const double demand = Demand(mob);
  ASSERT_GT(demand, 0);
  EXPECT_FLOAT_EQ(r.GetNumber().GetTotal(), 200);
  EXPECT_FLOAT_EQ(r.GetNumber().GetStart().GetTotal(), 200);
  EXPECT_FLOAT_EQ(r.GetNumber().GetFinish().GetTotal(), 200);
  EXPECT_FLOAT_EQ(r.GetLiveWt().GetStart().GetTotal(), 40 * 200);
  EXPECT_FLOAT_EQ(r.GetLiveWt().GetTotal(), p.GetMeanLiveWt() * 200);
  EXPECT_FLOAT_EQ(r.GetLiveWt().GetFinish().GetTotal(), p.GetEndLiveWt() * 200);
  EXPECT_FLOAT_EQ(r.GetBodyWtGain().GetTotal(), 0.1f * 200);
  // No supplements: the pasture item (the controlled quality 10.8 outside a plan that answers it, nothing wasted)
  // meets the whole demand.
  const TIntakeField& pasture = r.GetDemandField().GetPasture();
  EXPECT_NEAR(pasture.GetEaten().GetME().GetTotal(), demand, 1e-2);
  EXPECT_NEAR(pasture.GetEaten().GetDM().GetTotal(), demand / 10.8, 1e-2);
  EXPECT_NEAR(pasture.GetRemoved().GetME().GetTotal(), demand, 1e-2);
  EXPECT_EQ(r.GetDemandField().GetSupplement().GetEaten().GetME().GetTotal(), 0);
  EXPECT_NEAR(r.GetDemandInclShed().GetPasture().GetRemoved().GetDM().GetTotal(), demand / 10.8, 1e-2);
  EXPECT_FLOAT_EQ(r.GetDemandField().GetMainPct(), p.GetMainPct());
  EXPECT_FLOAT_EQ(r.GetDemandInclShed().GetMainPct(), p.GetMainPct());
  EXPECT_FLOAT_EQ(r.GetDMPot().GetTotal(), p.GetPotDailyDMForLWGPerHead(ppMean) * 200);
  EXPECT_FLOAT_EQ(r.GetDMK().GetStart().GetTotal(), p.GetAccessibility(ppStart) * 200);
  EXPECT_FLOAT_EQ(r.GetDMK().GetTotal(), p.GetAccessibility(ppMean) * 200);
  const double k = p.GetAccessibility(ppMean);
  ASSERT_GT(k, 1e-6);
  EXPECT_NEAR(r.GetMinCovX().GetTotal(),
              r.GetDemandField().GetNetX().GetDailyPerHead() * p.GetDailyDM(ppMean) * kPeriodDays / k, 1e-2);
}

TEST_F(StockFromMobPeriod, AMobAllInTheShedHasNoFieldDemandAndShowsItsShedFeedOnlyWithTheShed) {
  ShedHead = 20;
  TTestMob& mob = F.AddMob();
  mob.GetIntake().AddDietItem().GetShed().SetMEEaten(202007, 2, 8);
  TStockSubData& r = Fill(mob);
  EXPECT_FLOAT_EQ(r.GetNumShed().GetTotal(), 200);
  const TDietField& field = r.GetDemandField();
  EXPECT_EQ(field.GetPasture().GetEaten().GetME().GetTotal(), 0);
  EXPECT_EQ(field.GetSupplement().GetEaten().GetME().GetTotal(), 0);
  EXPECT_EQ(field.GetSupplement().GetRemoved().GetDM().GetTotal(), 0);
  const TDietField& all = r.GetDemandInclShed();
  EXPECT_FLOAT_EQ(all.GetSupplement().GetEaten().GetME().GetTotal(), 8 * 200);
  EXPECT_FLOAT_EQ(all.GetSupplement().GetEaten().GetDM().GetTotal(), 0.8f * 200);
  EXPECT_EQ(all.GetPasture().GetEaten().GetME().GetTotal(), 0);
}

TEST_F(StockFromMobPeriod, OwnSupplementsAboveTheDemandLeaveNoPastureAndMeetTheDemandExactly) {
  TTestMob& mob = F.AddMob();
  const double demand = Demand(mob);
  // Twice the daily demand per head, fed in the field in the second ten days of July.
  mob.GetIntake().AddDietItem().GetField().SetMEEaten(202007, 2, static_cast<float>(2 * demand / (kPeriodDays * 20)));
  TStockSubData& r = Fill(mob);
  const TDietField& field = r.GetDemandField();
  EXPECT_EQ(field.GetPasture().GetEaten().GetME().GetTotal(), 0);
  EXPECT_NEAR(field.GetSupplement().GetEaten().GetME().GetTotal(), demand, 1e-2);
  // The dry matter and the removed amounts stay those of all the supplement fed.
  EXPECT_NEAR(field.GetSupplement().GetEaten().GetDM().GetTotal(), 2 * demand / 10.8, 1e-2);
  EXPECT_NEAR(r.GetDemandInclShed().GetSupplement().GetEaten().GetME().GetTotal(), demand, 1e-2);
}

TEST_F(StockFromMobPeriod, UnitAndFarmSupplementsMeetTheirSharesOfWhatIsLeftWithTheirQualityAndUtilisation) {
  F.Plan.UnitShare = 0.5f;
  F.Plan.UnitQuality = 12;
  F.Plan.UnitUtilisation = 0.5f;
  F.Plan.FarmShare = 0.5f;
  F.Plan.FarmQuality = 9;
  F.Plan.FarmUtilisation = 80;  // percent: a farm-layer utilisation of 0.8
  TTestMob& mob = F.AddMob();
  const double demand = Demand(mob);
  TStockSubData& r = Fill(mob);
  const TIntakeField& supp = r.GetDemandField().GetSupplement();
  const double unit = demand / 2, farm = demand / 4;
  EXPECT_NEAR(supp.GetEaten().GetME().GetTotal(), unit + farm, 1e-2);
  EXPECT_NEAR(supp.GetEaten().GetDM().GetTotal(), unit / 12 + farm / 9, 1e-3);
  EXPECT_NEAR(supp.GetRemoved().GetME().GetTotal(), unit / 0.5 + farm / 0.8, 1e-2);
  EXPECT_NEAR(supp.GetRemoved().GetDM().GetTotal(), unit / 12 / 0.5 + farm / 9 / 0.8, 1e-3);
  EXPECT_NEAR(r.GetDemandField().GetPasture().GetEaten().GetME().GetTotal(), demand / 4, 1e-2);
}

TEST_F(StockFromMobPeriod, TransactionsAreThePeriodsAmountsAndAdjustIsAlwaysZero) {
  TTestMob& mob = F.AddMob();
  TStockPeriod& period = List.Add();
  period.SetStartDate(D(2020, 7, 11));
  period.SetEndDate(D(2020, 7, 20));
  TStockSubData& r = period.GetData().GetInclOffFarm();
  r.GetAdjust().SetCount(4);
  r.GetAdjust().SetTotLiveWt(50);
  r.GetAdjust().SetTotWoolWt(2);
  // Filling twice gives the same record: the fill assigns.
  r.FillFromMobPeriod(Source(mob));
  r.FillFromMobPeriod(Source(mob));
  EXPECT_EQ(r.GetSold().GetCount(), 3);
  EXPECT_EQ(r.GetSold().GetTotLiveWt(), 120);
  EXPECT_EQ(r.GetSold().GetTotCarcWt(), 30);
  EXPECT_EQ(r.GetSold().GetTotWoolWt(), 6);
  EXPECT_EQ(r.GetInitial().GetCount(), Source(mob).GetTotalNumber(stInitial));
  EXPECT_EQ(r.GetFinal().GetCount(), Source(mob).GetTotalNumber(stFinal));
  EXPECT_EQ(r.GetAdjust().GetCount(), 0);
  EXPECT_EQ(r.GetAdjust().GetTotLiveWt(), 0);
  EXPECT_EQ(r.GetAdjust().GetTotCarcWt(), 0);
  EXPECT_EQ(r.GetAdjust().GetTotWoolWt(), 0);
  EXPECT_FLOAT_EQ(r.GetNumber().GetTotal(), 200);
}

TEST_F(StockFromMobPeriod, WoolIsSetOnlyForSheepVelvetOnlyForDeerAndDairyGetsNoSpeciesValues) {
  const struct {
    const char* Name;
    TSpecies Species;
    float Sheep, Beef, Deer, Wool, SoldWool, Velvet;
  } kCases[] = {
      {"sheep", spSheep, 200, 0, 0, 2.5f, 6, 0},
      {"beef", spBeef, 0, 200, 0, 0, 0, 0},
      {"deer", spDeer, 0, 0, 200, 0, 0, 1.5f},
      {"dairy", spDairy, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    TStockSubData& r = Fill(F.AddMob(c.Species));
    EXPECT_FLOAT_EQ(r.GetDMSheep().GetNumber().GetTotal(), c.Sheep);
    EXPECT_FLOAT_EQ(r.GetDMBeef().GetNumber().GetTotal(), c.Beef);
    EXPECT_FLOAT_EQ(r.GetDMDeer().GetNumber().GetTotal(), c.Deer);
    EXPECT_EQ(r.GetDMSheep().GetDM().GetTotal() > 0, c.Sheep > 0);
    EXPECT_EQ(r.GetDMDeer().GetDM().GetTotal() > 0, c.Deer > 0);
    EXPECT_FLOAT_EQ(r.GetWoolShorn().GetTotal(), c.Wool);
    EXPECT_FLOAT_EQ(r.GetSold().GetTotWoolWt(), c.SoldWool);
    EXPECT_FLOAT_EQ(r.GetVelvet().GetTotal(), c.Velvet);
  }
}

}  // namespace
