/*
 * Checks how supplements are taken off a daily demand in turn, mob, unit and then farm, and how
 * lists of such periods answer for a range of days. Range questions count the periods lying wholly
 * inside the range. A set holds one list for all units and one per unit, made on request. It also
 * holds the OverFeed switch its lists obey, and keeps shares already worked out while it is marked
 * intact.
 */
#include "model/periods/demand_period_list.h"

#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "model/periods/demand_period_list_set.h"

namespace {

// Adds a period from AStart to AEnd with the given daily demand and supplements.
TDemandPeriod& AddPeriod(TDemandPeriodList& AList, int AStart, int AEnd, float ADemand, float AMob = 0,
                         float AUnit = 0, float AFarm = 0) {
  // Add returns the period held in the list, so the setters work on it in place. The tests add
  // periods in date order, which lets a walk stop at the first one ending after the range.
  TDemandPeriod& period = AList.Add();
  period.SetStartDate(AStart);
  period.SetEndDate(AEnd);
  period.GetDemand().SetDailyME(ADemand);
  period.GetSuppMob().SetDailyME(AMob);
  period.GetSuppUnit().SetDailyME(AUnit);
  period.GetSuppFarm().SetDailyME(AFarm);
  return period;
}

}  // namespace

TEST(DemandPeriod, NetFiguresNeverGoNegative) {
  TDemandPeriod period;
  period.GetDemand().SetDailyME(100);
  period.GetSuppMob().SetDailyME(80);
  period.GetSuppUnit().SetDailyME(50);
  period.GetSuppFarm().SetDailyME(10);
  // 100 − 80 leaves 20 after the mob; the unit's 50 would make it −30, which is held at 0, and the
  // farm's 10 leaves it there.
  EXPECT_FLOAT_EQ(period.GetNetDemand1(), 20);
  EXPECT_FLOAT_EQ(period.GetNetDemand2(), 0);
  EXPECT_FLOAT_EQ(period.GetNetDemand3(), 0);
  const struct {
    TDemandType Type;
    float Want;
  } kCases[] = {{dtSuppMob, 80},    {dtSuppUnit, 50},   {dtSuppFarm, 10},   {dtSupp, 140},
                {dtTotDemand, 100}, {dtNetDemand1, 20}, {dtNetDemand2, 0}, {dtNetDemand3, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.Type));
    EXPECT_FLOAT_EQ(period.GetByType(c.Type), c.Want);
  }
}

TEST(DemandPeriodList, GetDailyByTypeIsWeightedByDaysOverPeriodsWhollyInside) {
  TDemandPeriodListSet set;
  TDemandPeriodList& list = set.GetAllUnits();
  AddPeriod(list, 1, 10, 100);
  AddPeriod(list, 11, 30, 40);
  AddPeriod(list, 31, 40, 1000);
  // 1800 over 30 days gives 60. The divisor is the days of the counted periods, so it stays 30 for
  // the range 1 to 35 as well.
  EXPECT_FLOAT_EQ(list.GetDailyByType(dtTotDemand, 1, 30), (100.0f * 10 + 40.0f * 20) / 30);
  // The last period only partly overlaps 1..35.
  EXPECT_FLOAT_EQ(list.GetDailyByType(dtTotDemand, 1, 35), (100.0f * 10 + 40.0f * 20) / 30);
  // The range lies within the first period but holds no whole one, so there are no days to divide
  // by and the answer is 0.
  EXPECT_FLOAT_EQ(list.GetDailyByType(dtTotDemand, 2, 9), 0);
}

TEST(DemandPeriodList, GetProportionsUsesPlainSumsAndIgnoresPartOverlaps) {
  TDemandPeriodListSet set;
  TDemandPeriodList& list = set.GetAllUnits();
  AddPeriod(list, 1, 5, 100, 0, 100);      // starts before the range: skipped
  AddPeriod(list, 6, 10, 100, 0, 10, 45);  // unit share 10/100, farm 45/90
  AddPeriod(list, 11, 30, 100, 50, 40);    // unit 40/50, farm 0/10
  AddPeriod(list, 31, 40, 100, 0, 100);    // ends after the range: the walk stops
  AddPeriod(list, 41, 41, 100, 0, 0);
  float unit = -1, farm = -1;
  list.GetProportions(3, 35, unit, farm);
  // Plain sums, not weighted by the 5 and 20 days.
  EXPECT_FLOAT_EQ(unit, 50.0f / 150.0f);
  // The farm's base is what mob and unit leave: 90 and 10. Weighting by days would give 225 / 650
  // instead.
  EXPECT_FLOAT_EQ(farm, 45.0f / 100.0f);
}

TEST(DemandPeriodList, GetProportionsWithoutDemandGivesZero) {
  TDemandPeriodListSet set;
  TDemandPeriodList& list = set.GetAllUnits();
  AddPeriod(list, 1, 10, 0, 0, 5, 5);
  float unit = -1, farm = -1;
  list.GetProportions(1, 10, unit, farm);
  EXPECT_EQ(unit, 0);
  EXPECT_EQ(farm, 0);
}

TEST(DemandPeriodList, OverFeedLetsSharesExceedOne) {
  TDemandPeriodListSet set;
  TDemandPeriodList& list = set.GetByUnit(2);
  AddPeriod(list, 1, 10, 100, 0, 130);
  float unit = 0, farm = 0;
  list.GetProportions(1, 10, unit, farm);
  EXPECT_FLOAT_EQ(unit, 1);
  EXPECT_FLOAT_EQ(list.GetProportionByType(dtSuppUnit, dtNetDemand1, 1, 10), 1);
  // The switch sits on the set but changes the answers of a list already filled: 130 / 100 is no
  // longer cut to 1.
  set.SetOverFeed(true);
  list.GetProportions(1, 10, unit, farm);
  EXPECT_FLOAT_EQ(unit, 1.3f);
  EXPECT_FLOAT_EQ(list.GetProportionByType(dtSuppUnit, dtNetDemand1, 1, 10), 1.3f);
}

TEST(DemandPeriodList, ScalingSetsSupplementsFromTheNetDemandOfPeriodsInside) {
  TDemandPeriodListSet set;
  TDemandPeriodList& list = set.GetAllUnits();
  TDemandPeriod& inside = AddPeriod(list, 1, 10, 100, 20);
  TDemandPeriod& partly = AddPeriod(list, 11, 20, 100, 20);
  // The net demand after the mob is 80, so half of it is 40. The unit's supplement has to be set
  // before the farm's, whose quarter is taken from the 40 then left.
  list.ScaleUnitSupp(1, 15, 0.5f);
  EXPECT_FLOAT_EQ(inside.GetSuppUnit().GetDailyME(), 40);
  EXPECT_FLOAT_EQ(partly.GetSuppUnit().GetDailyME(), 0);
  list.ScaleFarmSupp(1, 10, 0.25f);
  EXPECT_FLOAT_EQ(inside.GetSuppFarm().GetDailyME(), 10);
  EXPECT_TRUE(list.AnyUnitSupp());
  EXPECT_TRUE(list.AnyFarmSupp());
  EXPECT_TRUE(list.AnyMobSupp());
  EXPECT_FLOAT_EQ(list.MaxDailyME(), 100);
}

TEST(DemandPeriodList, UpdatePeriodLengthsEndsEachBeforeTheNextAndTheLastOnTheDay) {
  TDemandPeriodListSet set;
  TDemandPeriodList& list = set.GetAllUnits();
  list.UpdatePeriodLengths(50);
  for (int start : {1, 4, 9}) list.Add().SetStartDate(start);
  list.UpdatePeriodLengths(20);
  EXPECT_EQ(list.GetPeriod(0)->GetEndDate(), 3);
  EXPECT_EQ(list.GetPeriod(1)->GetEndDate(), 8);
  EXPECT_EQ(list.GetPeriod(2)->GetEndDate(), 20);
  EXPECT_EQ(list.GetPeriod(2)->GetDays(), 12);
  EXPECT_EQ(list.GetByDate(8), list.GetPeriod(1));
  EXPECT_EQ(list.GetByDate(21), nullptr);
}

TEST(DemandPeriodListSet, UnitsAreMadeOnFirstRequestAndClearedAway) {
  TDemandPeriodListSet set;
  EXPECT_FALSE(set.GetIntact());
  EXPECT_EQ(&set.GetByUnit(-1), &set.GetAllUnits());
  TDemandPeriodList& unit = set.GetByUnit(7);
  EXPECT_EQ(unit.GetUnitIndex(), 7);
  EXPECT_EQ(unit.GetCount(), 0);
  EXPECT_EQ(&set.GetByUnit(7), &unit);
  set.GetAllUnits().Add();
  set.SetIntact(true);
  set.Touch();
  EXPECT_FALSE(set.GetIntact());
  set.Clear();
  EXPECT_EQ(set.GetUnitCount(), 0);
  EXPECT_EQ(set.GetAllUnits().GetCount(), 0);
}

// The set keeps the shares it was asked while intact; a stale set, an emptied one or another OverFeed answers from the
// lists as they are now.
TEST(DemandPeriodListSet, KeptSharesGoWhenTheSetGoesStaleIsEmptiedOrChangesOverFeed) {
  TDemandPeriodListSet set;
  TDemandPeriod* period = &AddPeriod(set.GetByUnit(1), 1, 10, 100, 0, 50, 10);
  // Marks the set intact on each call, since it keeps shares only while intact; a repeated
  // question may then be answered from what was kept.
  const auto sharesNow = [&set](int AUnit) {
    set.SetIntact(true);
    std::pair<float, float> shares{-1, -1};
    set.GetProportions(AUnit, 1, 10, shares.first, shares.second);
    return shares;
  };
  EXPECT_EQ(sharesNow(1), std::make_pair(0.5f, 0.2f));
  EXPECT_EQ(sharesNow(-1), std::make_pair(0.0f, 0.0f));
  // Each change leaves the unit's supplement at the given daily energy.
  const struct {
    const char* Name;
    std::function<void()> Change;
    float Supplement;
    float WantUnit;
  } kCases[] = {
      {"touched", [&] { set.Touch(); }, 80, 0.8f},
      {"made stale", [&] { set.SetIntact(false); }, 70, 0.7f},
      {"over-fed", [&] { set.SetOverFeed(true); }, 160, 1.6f},
      {"emptied and filled again",
       [&] {
         set.Clear();
         // Clear empties the lists, so the pointer must move to the new period before the
         // supplement is written through it.
         period = &AddPeriod(set.GetByUnit(1), 1, 10, 100);
       },
       30, 0.3f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    // Asked once before the change so that a share is kept; if the change did not drop it, the
    // second question would return the old share instead of the new supplement's.
    sharesNow(1);
    c.Change();
    period->GetSuppUnit().SetDailyME(c.Supplement);
    EXPECT_FLOAT_EQ(sharesNow(1).first, c.WantUnit);
  }
}
