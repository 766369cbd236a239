/*
 * Checks how a mob's periods are gathered into month sets and lists by unit, and how those
 * average, total and print them. A test writes a table of stretches, and the farm set's mob-run
 * event turns it into periods when a stale all-units list is read. The fixture also counts these
 * fills, so a test can tell whether a read ran the event again. Where units matter, the mob's
 * allocation is filled from the same table, which keeps it in step with the periods.
 */
#include "model/stock/mob_period_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/series/daily_byte.h"
#include "model/core/allocation.h"
#include "model/core/farmlet_list.h"
#include "model/core/plan.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "model/stock/mob_system.h"
#include "model/stock/mob_system_list.h"
#include "model/stock/persist_mob_list.h"
#include "support/fake_event_mob.h"
#include "support/fake_plan_query.h"
#include "support/farm_set_env.h"
#include "support/period_builder.h"
#include "support/test_farm.h"
#include "support/test_mob.h"
#include "support/test_mob_period.h"

namespace {

// A test-species mob whose stock is priced by a fake schedule.
class TSetTestMob : public TTestMob {
public:
  explicit TSetTestMob(TUndoObject* AParent) : TTestMob(AParent, spSheep) {}
  const TEventPricingQuery* GetPricing() const override { return &Pricing; }
  TFakeEventPricing Pricing;
};

// One stretch of the mob's run: its days, unit, head count and live weight (kg).
struct TMobStretch {
  double Start;
  int Days;
  int Unit;
  int Number;
  float LiveWt;
};

// A sheep mob of the test species on a farm whose run is July 2020 to June 2021, under a plan (APlan) or a fake plan
// query; its all-units periods are filled from a table of stretches by the farm set's mob run.
class MobPeriodListTest : public ::testing::Test {
protected:
  void SetUp() override { Farm.Cal = Cal.get(); }

  // Creates the mob under AParent and installs the handler that fills its period list. The handler
  // reads Stretches when it runs, not when it is installed, so a test may set the table after this
  // call but before it first reads the periods.
  void MakeMob(TUndoObject* AParent) {
    Mob = std::make_unique<TSetTestMob>(AParent);
    Env.Set().SetOnRunMobs([this](TPeriodList& AList) {
      ++Fills;
      auto& list = static_cast<TMobPeriodList&>(AList);
      // Clearing first lets a second fill replace the old periods instead of adding to them.
      list.Clear();
      for (const TMobStretch& s : Stretches)
        AddTestMobPeriod(list, s.Start, s.Days, s.Number, s.Number, s.LiveWt, 0, s.Unit);
      // The sets group the periods just added, so they are rebuilt once the list is complete.
      list.RefreshSets();
    });
  }
  // The mob's units by day, from the first day of each stretch, in a plan of seven farmlets.
  void AllocateByStretches(TFakePlanQuery& APlan) {
    while (APlan.Farmlets->GetList().GetCount() < 7) APlan.Farmlets->GetList().AddItem();
    // Clearing drops the days set for an earlier table. A unit is set on the first day of a
    // stretch and holds until the next one: with stretches from 1 and 11 July on units 5 and 6, 10
    // July is still on unit 5.
    Mob->GetAllocation().SetOnUpdate([this](TAllocation& AAllocation) {
      AAllocation.Clear();
      for (const TMobStretch& s : Stretches)
        AAllocation.GetUnits().SetValueAt(static_cast<int>(s.Start), static_cast<uint8_t>(s.Unit));
    });
    Mob->GetAllocation().TouchAll();
  }
  TMobPeriodListSet& Periods() { return Mob->GetMobPeriods(); }
  TMobPeriodList& AllUnits() { return *Periods().GetAllUnits(); }

  TFarmSetEnv Env;
  TScopedMobSpecies Sheep{spSheep, {nullptr, &TTestMobPeriod::Make, &TTestMating::ClassInfo()}};
  std::unique_ptr<TCalendar> Cal = MakeTestCalendar(202007, 12, 202007, 12);
  TTestFarm Farm;
  std::unique_ptr<TSetTestMob> Mob;
  std::vector<TMobStretch> Stretches;
  int Fills = 0;
};

}  // namespace

// Head count is averaged over days, (10 × 10 + 20 × 20) / 30 = 16.67, and live weight over
// head-days, (100 × 40 + 400 × 50) / 500 = 48. By days alone the weight would be 46.67, so the two
// weightings cannot be confused.
TEST_F(MobPeriodListTest, AMonthSetAveragesByDaysAndByHeadDays) {
  TPlan plan(&Farm);
  plan.SetCapValMethod(cmStore);
  MakeMob(&plan);
  Stretches = {{Day(2020, 7, 1), 10, 0, 10, 40}, {Day(2020, 7, 11), 20, 0, 20, 50}};
  TMobPeriodSet& month = *AllUnits().GetMonthByCode(202007, 0);
  ASSERT_EQ(month.GetDays(), 30);
  EXPECT_NEAR(month.AvgNumber(), 500.0 / 30, 1e-4);
  EXPECT_NEAR(month.AvgLiveWt(), 48, 1e-4);
  // Capital values 10 × (40 × 3 + 7) and 20 × (50 × 3 + 7) by the fake schedule, weighted by days alone.
  EXPECT_NEAR(month.GetCapitalValue(ppMean), (1270.0 * 10 + 3140.0 * 20) / 30, 0.01);
  EXPECT_NEAR(month.GetCapitalValue(ppStart), 1270, 0.01);

  // Sold weight is summed over the periods, 100 + 200, while the initial and final totals are read
  // at the two ends: 10 × 40 = 400 from the first period and 20 × 50 = 1000 from the last.
  month.GetPeriod(0)->GetEvents().GetSold().LiveWtInc(100);
  month.GetPeriod(1)->GetEvents().GetSold().LiveWtInc(200);
  EXPECT_NEAR(month.GetTotalLiveWt(stInitial), 400, 1e-3);
  EXPECT_NEAR(month.GetTotalLiveWt(stFinal), 1000, 1e-3);
  EXPECT_NEAR(month.GetTotalLiveWt(stSold), 300, 1e-3);
  EXPECT_EQ(month.MaxNumber(), 20);
  EXPECT_EQ(month.EndNumber(), 20);
  EXPECT_EQ(month.StartNumber(), 10);
}

TEST_F(MobPeriodListTest, ASetWithoutStockOrWithoutPeriodsGivesNothing) {
  MakeMob(&Farm);
  // The periods fill July but hold no head, so there are no head-days to divide by and the average
  // weight is 0. The opening number and weight are still read from the first period.
  Stretches = {{Day(2020, 7, 1), 10, 0, 0, 30}, {Day(2020, 7, 11), 21, 0, 0, 35}};
  TMobPeriodSet& month = *AllUnits().GetMonthByCode(202007, 0);
  month.GetPeriod(0)->SetInitialNumber(5);
  EXPECT_FALSE(month.Any());
  EXPECT_EQ(month.AvgLiveWt(), 0);
  EXPECT_EQ(month.FirstAge(), 0);
  EXPECT_EQ(month.LastLwt(), 0);
  EXPECT_EQ(month.InitialNumber(), 5);
  EXPECT_EQ(month.StartLiveWt(), 30);

  // The stretches end on 31 July, so September's set exists but holds no period. Its numbers read
  // 0 and its objects nullptr.
  TMobPeriodSet& empty = *AllUnits().GetMonthByCode(202009, 0);
  ASSERT_EQ(empty.GetCount(), 0);
  EXPECT_EQ(empty.AvgNumber(), 0);
  EXPECT_EQ(empty.AvgNumField(), 0);
  EXPECT_EQ(empty.AvgNumShed(), 0);
  EXPECT_EQ(empty.AvgLiveWt(), 0);
  EXPECT_EQ(empty.GetAvgDailyMEPerHead1(efTotal), 0);
  for (TPeriodPos when : {ppStart, ppMean, ppFinish}) EXPECT_EQ(empty.GetCapitalValue(when), 0);
  EXPECT_EQ(empty.GetTotalLiveWt(stInitial), 0);
  EXPECT_EQ(empty.GetTotalLiveWt(stFinal), 0);
  EXPECT_EQ(empty.InitialNumber(), 0);
  EXPECT_EQ(empty.EndLiveWt(), 0);
  EXPECT_EQ(empty.EndNumberOffspring(), 0);
  EXPECT_EQ(empty.First(), nullptr);
  EXPECT_EQ(empty.Mating(), nullptr);
  EXPECT_FALSE(empty.IsPregnant());
  EXPECT_FALSE(empty.AnyAtClose());
}

TEST_F(MobPeriodListTest, AMonthSetIsWrittenAsItsMonthAndDays) {
  MakeMob(&Farm);
  Stretches = {{Day(2020, 7, 1), 10, 0, 10, 40}, {Day(2020, 7, 11), 21, 0, 20, 50}};
  TMemoryStream stream;
  // The name passed in does not appear in the output. The indent goes before each line and the
  // comma after the closing brace; Days adds up the periods, 10 + 21 = 31.
  AllUnits().GetMonthByCode(202007, 0)->WriteJSON(stream, "ignored", "  ", ",", "M");
  EXPECT_EQ(stream.AsString(),
            "  {\r\n"
            "    \"MonthCode\": 202007, \r\n"
            "    \"Year\": 2020, \r\n"
            "    \"Month\": 7, \r\n"
            "    \"Days\": 31\r\n"
            "  },\r\n");
}

TEST_F(MobPeriodListTest, UnitsFollowTheMobsAllocation) {
  TFakePlanQuery plan(&Farm);
  MakeMob(&plan);
  const struct {
    const char* name;
    std::vector<TMobStretch> stretches;
    int unit;
    const char* want;  // "all", "none" or "own"
  } kCases[] = {
      {"on the unit alone", {{Day(2020, 7, 1), 10, 5, 10, 40}}, 5, "all"},
      {"never on the unit", {{Day(2020, 7, 1), 10, 5, 10, 40}}, 6, "none"},
      {"on two units", {{Day(2020, 7, 1), 10, 5, 10, 40}, {Day(2020, 7, 11), 10, 6, 10, 41}}, 5, "own"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Stretches = c.stretches;
    AllocateByStretches(plan);
    TPeriodList* own = Periods().GetUnitList(c.unit);
    const TPeriodList* want = std::string(c.want) == "all" ? &AllUnits() : std::string(c.want) == "own" ? own : nullptr;
    // Lists are compared by address: a mob on the one unit throughout gets the all-units list
    // itself, one never there gets nullptr, and one that moves gets a separate list.
    EXPECT_EQ(Periods().GetByUnit(c.unit), want);
    const TStockPeriodListSet& stock = Mob->GetStockPeriods();
    const TPeriodList* stockWant = std::string(c.want) == "all"   ? stock.GetAllUnits()
                                   : std::string(c.want) == "own" ? Mob->GetStockPeriods().GetUnitList(c.unit)
                                                                  : nullptr;
    EXPECT_EQ(Mob->GetStockPeriods().GetByUnit(c.unit), stockWant);
  }
  EXPECT_EQ(Periods().GetByUnit(-1), &AllUnits());
}

TEST_F(MobPeriodListTest, AUnitsListKeepsTheBoundariesAndOnlyItsStock) {
  TFakePlanQuery plan(&Farm);
  MakeMob(&plan);
  Stretches = {{Day(2020, 7, 1), 10, 5, 10, 40}, {Day(2020, 7, 11), 10, 6, 12, 45}, {Day(2020, 7, 21), 11, 5, 8, 50}};
  AllocateByStretches(plan);
  ASSERT_NE(Periods().GetByUnit(5), nullptr);
  TMobPeriodList& unit5 = *Periods().GetByUnit(5);
  ASSERT_NE(&unit5, &AllUnits());
  // The stay on unit 6 is kept as a period of 0 head, so an index means the same dates in both
  // lists. Dropping it would leave two periods.
  ASSERT_EQ(unit5.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(unit5.GetPeriod(i)->GetStartDate(), AllUnits().GetPeriod(i)->GetStartDate());
    EXPECT_EQ(unit5.GetPeriod(i)->GetEndDate(), AllUnits().GetPeriod(i)->GetEndDate());
  }
  EXPECT_EQ(unit5.GetPeriod(0)->GetNumber(), 10);
  EXPECT_EQ(unit5.GetPeriod(1)->GetNumber(), 0);
  EXPECT_EQ(unit5.GetPeriod(2)->GetNumber(), 8);
  EXPECT_EQ(unit5.GetPeriod(2)->GetStartLiveWt(), 50);
  // Each period opens as the one before it closed on this unit.
  EXPECT_EQ(unit5.GetPeriod(1)->GetInitialNumber(), 10);
  EXPECT_EQ(unit5.GetPeriod(1)->GetInitialLiveWt(), 40);
  // The middle period had no head on this unit, so the last one opens from 0 head and 0 kg,
  // although the mob itself had 12 head at 45 kg on unit 6.
  EXPECT_EQ(unit5.GetPeriod(2)->GetInitialNumber(), 0);
  EXPECT_EQ(unit5.GetPeriod(2)->GetInitialLiveWt(), 0);
  EXPECT_EQ(unit5.GetMonthByCode(202007, 0)->GetCount(), 3);
}

TEST_F(MobPeriodListTest, AMobSystemsListHoldsTheMobOnlyWhenTheSystemDoes) {
  TPlan plan(&Farm);
  MakeMob(&plan);
  Stretches = {{Day(2020, 7, 1), 10, 0, 10, 40}, {Day(2020, 7, 11), 10, 3, 12, 45}};
  auto& systems = plan.GetMobSystems();
  systems.AddItem();
  systems.AddItem();
  systems.GetSystem(1)->GetMobs().AddMob(Mob.get());
  // Here 1000 stands for the first mob system and 1001 for the second. A system without the mob
  // gives an empty list, not the nullptr of a farmlet the mob never used.
  EXPECT_EQ(Periods().GetByUnit(1000)->Count(), 0);
  TMobPeriodList& held = *Periods().GetByUnit(1001);
  ASSERT_EQ(held.Count(), 2);
  EXPECT_EQ(held.GetPeriod(0)->GetNumber(), 10);
  EXPECT_EQ(held.GetPeriod(1)->GetNumber(), 12);
}

TEST_F(MobPeriodListTest, TheFarmSetsMobRunFillsTheListOncePerTouch) {
  MakeMob(&Farm);
  Stretches = {{Day(2020, 7, 1), 10, 0, 10, 40}};
  const TPeriodFillEvent handler = Env.Set().GetOnRunMobs();
  Env.Set().SetOnRunMobs(nullptr);
  EXPECT_EQ(AllUnits().Count(), 0);
  EXPECT_EQ(Fills, 0);

  Env.Set().SetOnRunMobs(handler);
  // Touching makes the list stale, so the next read calls the restored handler; the read after
  // that finds the list filled and does not call it again.
  AllUnits().Touch();
  EXPECT_EQ(AllUnits().Count(), 1);
  EXPECT_EQ(AllUnits().GetAll().Any(), true);
  EXPECT_EQ(Fills, 1);
  // Touching the mob reaches its period list too, hence the second fill.
  Mob->Touch();
  EXPECT_EQ(AllUnits().Count(), 1);
  EXPECT_EQ(Fills, 2);
}

TEST_F(MobPeriodListTest, ARunningListIsReadAsItStands) {
  MakeMob(&Farm);
  Stretches = {{Day(2020, 7, 1), 10, 0, 10, 40}};
  // While the list is marked as running, a read takes what it holds and starts no fill.
  AllUnits().MarkAsRunning();
  EXPECT_EQ(AllUnits().Count(), 0);
  EXPECT_FALSE(AllUnits().GetIntact());
  // Marking it intact ends the running state and accepts the contents as they are, here none, so
  // the handler is still not called.
  AllUnits().MarkAsIntact();
  EXPECT_TRUE(AllUnits().GetIntact());
  EXPECT_FALSE(AllUnits().GetRunning());
  EXPECT_EQ(AllUnits().Count(), 0);
  EXPECT_EQ(Fills, 0);
}
