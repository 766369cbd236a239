// The plan's results on demand: its derived lists, their fills, touches and the questions they answer.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/day_number.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/finance/feed_class_financial_data.h"
#include "model/finance/feed_financial_data.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "model/land/cover_point.h"
#include "model/land/pasture_type.h"
#include "model/land/pasture_type_list.h"
#include "model/periods/growth_data.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/core/tree_view_util.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mating_period_list.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/unit_feed.h"
#include "model/feed/unit_intake.h"
#include "model/feed/unit_sub_feed.h"
#include "common/persist/memory_stream.h"
#include "model/periods/demand_period.h"
#include "model/periods/demand_field.h"
#include "model/periods/demand_period_list.h"
#include "model/stock/month_period_set.h"
#include "model/events/mating_period_group.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/land/blocks.h"
#include "model/land/cover_log.h"
#include "model/land/forestry_block.h"
#include "model/land/forestry_block_group.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/target.h"
#include "model/land/undeveloped_block.h"
#include "model/land/undeveloped_block_group.h"
#include "model/periods/area_data.h"
#include "model/periods/demand_period_list_set.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/stock/month_period_list.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "support/fake_text_measurer.h"
#include "support/enterprise_plan.h"
#include "support/expense_plans_fill.h"
#include "support/model_run_plan.h"
#include "support/plan_supplements.h"
#include "support/period_builder.h"
#include "support/stretch_mobs.h"

namespace {

// A plan of an open farm whose run is January to April 2024 (121 days), with three farmlets, a sheep and a beef
// enterprise whose test mobs run as their tables of stretches say.
class PlanFills : public ::testing::Test {
protected:
  // Tops the farmlets up to three, however many the plan starts with, so that units 0, 1 and 2
  // exist before a test puts mobs or blocks on them.
  void SetUp() override {
    while (Plan.GetFarmlets().GetList().GetCount() < 3) Plan.GetFarmlets().GetList().AddItem();
  }

  // The block stays in the plan's own list, and the reference lets a test edit it later. AUnit is
  // a farmlet index, 0 to 2 here. Setting the area and the unit are edits of the plan, so lists
  // that were filled before go stale.
  TPastoralBlock& AddPastoral(float AArea, int AUnit) {
    auto& block = static_cast<TPastoralBlock&>(*Plan.GetPastoralBlocks().AddItem());
    block.SetArea(AArea);
    block.SetInitialUnit(AUnit);
    return block;
  }

  // Head × days over every period of a stock list.
  static double HeadDays(TStockPeriodList& AList) {
    // Tests pass lists that an edit has just made stale and expect the new figures, so these reads
    // must bring the list up to date. The sum doesn't depend on how the run is cut: 10 head over
    // 121 days give 1210 whether they lie in one period or in thirteen.
    double total = 0;
    for (int i = 0; i < AList.Count(); ++i) total += AList.GetPeriod(i)->GetData().GetInclOffFarm().GetNumber().GetTotal();
    return total;
  }
  // The list is run first, so the starts are those of a current fill even when the caller has just
  // edited the plan.
  static std::vector<int> Starts(TPeriodList& AList) {
    AList.RunIfNeeded();
    std::vector<int> starts;
    for (int i = 0; i < AList.GetCount(); ++i) starts.push_back(AList.GetItem(i)->GetStartDateInt());
    return starts;
  }
  // Counts the fills AList's handler makes from now on.
  static void CountFills(TPeriodList& AList, int& ACount) {
    // The present handler is copied into the new one before it is replaced, so the list still
    // fills as it did. ACount is held by reference and must stay in place as long as the list can
    // fill; a vector of counters must not grow after this. A second call on the same list would
    // wrap the wrapper, and each counter would then be raised.
    AList.SetOnFill([fill = AList.GetOnFill(), &ACount](TPeriodList& AFilled) {
      ++ACount;
      fill(AFilled);
    });
  }

  // Members are initialised in the order they are declared: S has to come first because the plan,
  // the enterprises and the mobs are all taken from it, and for the same reason it is destroyed
  // last. The run starts in January 2024 and lasts four months: 31 + 29 + 31 + 30 = 121 days.
  TEnterprisePlan S{202401, 4, true};
  TPlan& Plan = S.Plan;
  TEnterprise& Sheep = S.AddEnterprise(spSheep, "Sheep");
  TEnterprise& Beef = S.AddEnterprise(spBeef, "Beef");
  TStretchMobs Mobs{S};
};

TEST_F(PlanFills, TheStockListSumsTheEnterprisesOnTenDayAndSourceBoundaries) {
  // A stretch gives its first day, its days, its unit and its head. The steers stay in unit 1 with
  // 20 head throughout, yet their run is cut in two, so that their second stretch starts on 16
  // January, inside a ten-day period.
  Mobs.AddMob(Sheep, "Ewes", {{D(2024, 1, 1), 121, 0, 10}});
  Mobs.AddMob(Beef, "Steers", {{D(2024, 1, 1), 15, 1, 20}, {D(2024, 1, 16), 106, 1, 20}});
  TStockPeriodList& all = *Plan.GetStockPeriods()->GetAllUnits();
  std::vector<int> want;
  for (int month = 1; month <= 4; ++month)
    for (int day : {1, 11, 21}) {
      want.push_back(D(2024, month, day));
      // The source's own boundary is added right after the 11th, which keeps the wanted starts in
      // date order: 12 ten-day starts and this one make 13.
      if (month == 1 && day == 11) want.push_back(D(2024, 1, 16));
    }
  EXPECT_EQ(Starts(all), want);
  // Index 2 is the period from 16 to 20 January, the second half of the one that the steers'
  // boundary cuts; index 12 is the last of the 13 and ends with the run.
  EXPECT_EQ(all.GetPeriod(2)->GetEndDateInt(), D(2024, 1, 20));
  EXPECT_EQ(all.GetPeriod(12)->GetEndDateInt(), D(2024, 4, 30));
  // 10 ewes and 20 steers over the whole run: 30 × 121 = 3630 head days.
  EXPECT_DOUBLE_EQ(HeadDays(all), 30.0 * 121);
  EXPECT_DOUBLE_EQ(HeadDays(all), HeadDays(*Sheep.GetStockPeriods().GetAllUnits()) +
                                      HeadDays(*Beef.GetStockPeriods().GetAllUnits()));
  // Each unit's list holds the mobs of that unit; a unit no mob uses has none.
  ASSERT_NE(Plan.GetPlanStockPeriods(0), nullptr);
  EXPECT_NE(Plan.GetPlanStockPeriods(0), &all);
  EXPECT_DOUBLE_EQ(HeadDays(*Plan.GetPlanStockPeriods(0)), 10.0 * 121);
  EXPECT_DOUBLE_EQ(HeadDays(*Plan.GetPlanStockPeriods(1)), 20.0 * 121);
  EXPECT_EQ(Plan.GetPlanStockPeriods(2), nullptr);
  // Unit -1 asks for all units and gives the very list that GetAllUnits does, not a copy of it.
  EXPECT_EQ(Plan.GetPlanStockPeriods(-1), &all);
}

// After an edit of one enterprise's mob the plan's list of a unit where that enterprise has no stock keeps its periods
// as they were, since its enterprises' lists kept theirs; the list of the edited mob's unit is summed again and reads
// the new head count.
TEST_F(PlanFills, AUnitsStockListKeepsItsPeriodsWhileItsEnterprisesListsKeepTheirs) {
  TTestMob& ewes = Mobs.AddMob(Sheep, "Ewes", {{D(2024, 1, 1), 121, 0, 10}});
  Mobs.AddMob(Beef, "Steers", {{D(2024, 1, 1), 121, 1, 20}});
  TStockPeriodList& sheepUnit = *Plan.GetStockPeriods()->GetByUnit(0);
  TStockPeriodList& beefUnit = *Plan.GetStockPeriods()->GetByUnit(1);
  EXPECT_DOUBLE_EQ(HeadDays(sheepUnit), 10.0 * 121);
  const double beefHeadDays = HeadDays(beefUnit);
  EXPECT_DOUBLE_EQ(beefHeadDays, 20.0 * 121);
  // The stamps and the addresses of the periods are taken after the first fill. Equal head days
  // alone could also come from a list that was built again; an unchanged stamp and the same period
  // objects show that the old ones were kept.
  const std::uint64_t sheepMark = sheepUnit.GetStamp();
  const std::uint64_t beefMark = beefUnit.GetStamp();
  std::vector<const TPeriod*> beefPeriods;
  for (int i = 0; i < beefUnit.GetCount(); ++i) beefPeriods.push_back(beefUnit.GetItem(i));

  Mobs.SetStretches(ewes, {{D(2024, 1, 1), 121, 0, 12}});
  // The edit makes both lists stale, the untouched unit's too. Whether the periods can stay is
  // settled on the next read, when the list compares what its sources now hold.
  EXPECT_FALSE(sheepUnit.GetIntact());
  EXPECT_FALSE(beefUnit.GetIntact());
  // 12 head instead of 10: 1452 head days in place of 1210, with a new stamp because the records
  // changed.
  EXPECT_DOUBLE_EQ(HeadDays(sheepUnit), 12.0 * 121);
  EXPECT_NE(sheepUnit.GetStamp(), sheepMark);
  EXPECT_DOUBLE_EQ(HeadDays(beefUnit), beefHeadDays);
  EXPECT_EQ(beefUnit.GetStamp(), beefMark);
  ASSERT_EQ(static_cast<size_t>(beefUnit.GetCount()), beefPeriods.size());
  for (int i = 0; i < beefUnit.GetCount(); ++i) EXPECT_EQ(beefUnit.GetItem(i), beefPeriods[static_cast<size_t>(i)]);
}

TEST_F(PlanFills, UnitStockListsTakeTheUnitsPastoralArea) {
  // Each unit needs a mob here, since a unit without one has no stock list to ask for its area.
  Mobs.AddMob(Sheep, "Ewes", {{D(2024, 1, 1), 121, 0, 10}});
  Mobs.AddMob(Beef, "Steers", {{D(2024, 1, 1), 121, 1, 20}});
  AddPastoral(12, 0);
  AddPastoral(30, 1);
  EXPECT_FLOAT_EQ(Plan.GetPlanStockPeriods(0)->FarmArea(D(2024, 1, 1), D(2024, 1, 31)), 12);
  EXPECT_FLOAT_EQ(Plan.GetPlanStockPeriods(1)->TotalArea(D(2024, 1, 1), D(2024, 1, 31)), 30);
  // All units take the areas of both blocks: 12 + 30 = 42 ha.
  EXPECT_FLOAT_EQ(Plan.GetPlanStockPeriods(-1)->FarmArea(D(2024, 1, 1), D(2024, 1, 31)), 42);
}

// The enterprises' and mobs' per-hectare figures divide by the plan's areas. An edit of the land changes none of their
// records, which they keep, but every period and every sum over them reads the new areas, for all units and for the
// unit of the edited block.
TEST_F(PlanFills, ALandEditGivesTheEnterprisesAndMobsStockListsTheNewAreasAndKeepsTheirRecords) {
  TTestMob& ewes = Mobs.AddMob(Sheep, "Ewes", {{D(2024, 1, 1), 121, 0, 10}});
  TPastoralBlock& block = AddPastoral(10, 0);
  // Four lists that divide by the same land: a mob's and its enterprise's, each for all units and
  // for unit 0, where the only block lies. All four must therefore give the same figures.
  TStockPeriodList* const lists[] = {ewes.GetStockPeriods().GetAllUnits(), ewes.GetStockPeriods().GetByUnit(0),
                                     Sheep.GetStockPeriods().GetAllUnits(), Sheep.GetStockPeriods().GetByUnit(0)};
  // Reads the areas of the first period and of the sum over the run, then the head days per grazed
  // hectare of that sum. With 10 head on 10 ha the last is 1210 / 10 = 121.
  const auto areas = [](TStockPeriodList& AList) {
    AList.RunIfNeeded();
    const TStockData& period = AList.GetPeriod(0)->GetData();
    const TStockData& run = AList.GetAll().GetData();
    return std::vector<float>{period.GetGrazeArea(ppMean), period.GetFarmArea(ppMean), run.GetGrazeArea(ppMean),
                              run.GetFarmArea(ppMean), run.GetInclOffFarm().GetNumber().GetPerGrazeHa()};
  };
  std::vector<std::uint64_t> marks;
  std::vector<const TPeriod*> firsts;
  for (TStockPeriodList* list : lists) {
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(areas(*list), (std::vector<float>{10, 10, 10, 10, 121}));
    // Stamp and first period are noted after the first read, to tell later whether the records
    // were kept.
    marks.push_back(list->GetStamp());
    firsts.push_back(list->GetItem(0));
  }

  block.SetArea(25);
  for (size_t l = 0; l < std::size(lists); ++l) {
    SCOPED_TRACE(l);
    // The areas go from 10 to 25 ha and the head days per hectare to 1210 / 25 = 48.4, while the
    // stamp and the first period stay. A per-hectare figure stored with the records would still be
    // 121 here.
    EXPECT_EQ(areas(*lists[l]), (std::vector<float>{25, 25, 25, 25, 48.4f}));
    EXPECT_EQ(lists[l]->GetStamp(), marks[l]);
    EXPECT_EQ(lists[l]->GetItem(0), firsts[l]);
  }
}

TEST_F(PlanFills, TheLandListSumsTheBlocksOfItsUnitAndSplitsAtCoverPointsInTheRun) {
  // Unit 2 gets pastoral and forestry land, unit 0 pastoral and undeveloped land, and unit 1
  // nothing, so a block summed into the wrong unit shows up in one of the cases below.
  AddPastoral(10, 2);
  AddPastoral(5, 0);
  auto& forest = static_cast<TForestryBlock&>(*Plan.GetBlocks().GetForestry().GetList().AddItem());
  forest.SetArea(7);
  forest.SetInitialUnit(2);
  auto& other = static_cast<TUndevelopedBlock&>(*Plan.GetBlocks().GetUndeveloped().GetList().AddItem());
  other.SetArea(3);
  other.SetInitialUnit(0);
  Plan.GetCovers().SetMassOn(D(2024, 1, 15), 1500);
  // This point lies before the run and must add no boundary; the one on 15 January must add one.
  Plan.GetCovers().SetMassOn(D(2023, 12, 5), 1500);

  TLandPeriodListSet& set = *Plan.GetLandPeriods();
  TLandPeriodList& all = *set.GetAllUnits();
  const std::vector<int> starts = Starts(all);
  // 12 ten-day starts and the cover point's make 13. The point cuts the period of 11 to 20 January
  // into 11 to 14 and 15 to 20.
  ASSERT_EQ(starts.size(), 13u);
  EXPECT_EQ(starts[1], D(2024, 1, 11));
  EXPECT_EQ(starts[2], D(2024, 1, 15));
  EXPECT_EQ(starts[3], D(2024, 1, 21));
  // A unit without blocks has no list, so callers have to check for null before they read.
  EXPECT_EQ(set.GetByUnit(1), nullptr);
  const struct {
    int Unit;
    float Farm;  // ha
    float Forestry;
    float Undeveloped;
  } kCases[] = {{-1, 15, 7, 3}, {2, 10, 7, 0}, {0, 5, 0, 3}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Unit);
    TLandPeriodList& list = *set.GetByUnit(c.Unit);
    ASSERT_GT(list.Count(), 0);
    // The first and the last period are compared, as the areas hold for the whole run.
    for (int i : {0, list.Count() - 1}) {
      const TAreaData& area = list.GetPeriod(i)->GetData().GetArea();
      EXPECT_FLOAT_EQ(area.GetByCode('F'), c.Farm);
      EXPECT_FLOAT_EQ(area.GetForestry(), c.Forestry);
      EXPECT_FLOAT_EQ(area.GetUndeveloped(), c.Undeveloped);
    }
  }
  EXPECT_NE(set.GetByUnit(2), &all);
  EXPECT_EQ(Plan.GetPlanLandPeriods(), &all);
}

TEST_F(PlanFills, LandTargetsMoveFromLastMonthsToThisMonthsOverTheMonth) {
  AddPastoral(10, 0);
  TTarget& target = S.Farm->GetTarget();
  // A month's target is the cover to be reached at its end, so April needs March's as its starting
  // point. The range runs from 100 below to 200 above the target in both months.
  for (const auto& [code, cover] : {std::pair{202403, 1500.0f}, std::pair{202404, 1800.0f}}) {
    target.SetTargetCover(code, cover);
    target.SetRangeBelow(code, 100);
    target.SetRangeAbove(code, 200);
  }
  TLandPeriodList& all = *Plan.GetLandPeriods()->GetAllUnits();
  // ADay must be a day on which a period starts, here the 1st, 11th or 21st, because the result is
  // dereferenced at once.
  auto at = [&all](int AMonth, int ADay) -> const TLandData& {
    return all.GetByStartDate(D(2024, AMonth, ADay))->GetData();
  };
  EXPECT_FLOAT_EQ(at(4, 1).GetArea().GetPasture(), 10);
  const struct {
    int Day;
    double Start, Finish, MinStart, MinFinish, MaxStart, MaxFinish;  // kg DM
  } kCases[] = {{1, 15000, 16000, 14000, 15000, 17000, 18000}, {21, 17000, 18000, 16000, 17000, 19000, 20000}};
  // On 10 ha the April target climbs from 1500 × 10 = 15000 to 1800 × 10 = 18000, by 1000 in each
  // ten-day third: 15000 to 16000 from the 1st, 17000 to 18000 from the 21st. The minimum lies 100
  // × 10 = 1000 lower and the maximum 200 × 10 = 2000 higher all the way.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Day);
    const TLandData& data = at(4, c.Day);
    EXPECT_NEAR(data.GetTargetCover().GetStart().GetTotal(), c.Start, 0.01);
    EXPECT_NEAR(data.GetTargetCover().GetFinish().GetTotal(), c.Finish, 0.01);
    EXPECT_NEAR(data.GetTargetCoverMin().GetStart().GetTotal(), c.MinStart, 0.01);
    EXPECT_NEAR(data.GetTargetCoverMin().GetFinish().GetTotal(), c.MinFinish, 0.01);
    EXPECT_NEAR(data.GetTargetCoverMax().GetStart().GetTotal(), c.MaxStart, 0.01);
    EXPECT_NEAR(data.GetTargetCoverMax().GetFinish().GetTotal(), c.MaxFinish, 0.01);
  }
  // February has no minimum: March keeps what the blocks gave it.
  const TLandData& block =
      Plan.GetPastoralBlocks().GetBlock(0)->GetLandPeriods().GetAllUnits()->GetByStartDate(D(2024, 3, 11))->GetData();
  // The one block is all the plan's land here, so its own March figures are also the plan's, and
  // they can be compared exactly.
  EXPECT_EQ(at(3, 11).GetTargetCover().GetStart().GetTotal(), block.GetTargetCover().GetStart().GetTotal());
  EXPECT_EQ(at(3, 11).GetTargetCoverMax().GetFinish().GetTotal(), block.GetTargetCoverMax().GetFinish().GetTotal());
}

TEST_F(PlanFills, AChangeMakesEveryDerivedListRefillOnceOnItsNextRead) {
  Mobs.AddMob(Sheep, "Ewes", {{D(2024, 1, 1), 121, 0, 10}});
  TFakeTextMeasurer measurer;
  // The pointers are taken once and used across the edit: a change marks these lists stale and
  // fills them again, but doesn't replace them.
  std::vector<TPeriodList*> lists = {Plan.GetStockPeriods()->GetAllUnits(), Plan.GetLandPeriods()->GetAllUnits(),
                                     Plan.GetFinancialPeriods()->GetAllUnits(), Plan.GetMonthPeriods(spSheep),
                                     &Plan.GetMatingPeriods(spSheep)->GetAll(), Plan.GetModelPeriods()->GetAllUnits()};
  std::vector<int> fills(lists.size(), 0);
  // The counters go on before the first read, so that the first fill is counted as well.
  for (size_t i = 0; i < lists.size(); ++i) CountFills(*lists[i], fills[i]);
  std::vector<TTreeViewUtil*> widths = {&Plan.GetTreeViewUtil(), &Plan.GetFarmlets().GetUnit(-1)->GetTreeViewUtil(),
                                        &Plan.GetFarmlets().GetUnit(2)->GetTreeViewUtil()};
  // These are filled by readers that this test doesn't call, so readAll sets them intact by hand;
  // a later false can then come from the edit alone.
  std::vector<TCacheSingle*> caches = {&Plan.GetDenomSUCache(), &Plan.GetModelConservationCache().GetByUnit(-1),
                                       &Plan.GetModelVelvetCache().GetByUnit(2),
                                       &Plan.GetModelCalfFeedCache().GetByUnit(0)};
  auto readAll = [&] {
    for (TPeriodList* list : lists) list->RunIfNeeded();
    Plan.DemandPeriods();
    for (TTreeViewUtil* util : widths) {
      // A width is measured with the canvas's text measurer, so the canvas has to be set before
      // the width is asked for.
      util->SetCanvas(&measurer);
      util->GetMaxNameWidth();
    }
    for (TCacheSingle* cache : caches) cache->SetIntact(true);
  };
  readAll();
  // The second round must find everything intact. A list that went stale by being read, or by
  // another list's fill, would be counted twice.
  readAll();
  for (size_t i = 0; i < lists.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(fills[i], 1);
  }
  Plan.SetJustOptimised(true);

  Plan.SetScheduleIndex(3);
  // The edit marks and does no filling: the lists, widths and caches are stale right after it, and
  // the flag of a just optimised plan is dropped, since its results no longer belong to the plan
  // as it stands.
  EXPECT_FALSE(Plan.GetJustOptimised());
  for (TPeriodList* list : lists) EXPECT_FALSE(list->GetIntact());
  for (TTreeViewUtil* util : widths) EXPECT_FALSE(util->GetWidthsIntact());
  for (TCacheSingle* cache : caches) EXPECT_FALSE(cache->GetIntact());
  readAll();
  readAll();
  // One more fill for the one change, 2 in all, although everything was read twice after it.
  for (size_t i = 0; i < lists.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(fills[i], 2);
  }
}

TEST_F(PlanFills, TheDemandSetIsStaleAfterAChangeAndFilledOnceByItsReader) {
  // DemandPeriods fills the set when it is stale and then returns it, so the set is intact on
  // return. A reference kept from an earlier call does not refresh itself.
  TDemandPeriodListSet& demand = Plan.DemandPeriods();
  EXPECT_TRUE(demand.GetIntact());
  Plan.SetScheduleIndex(2);
  EXPECT_FALSE(demand.GetIntact());
  // The same object comes back, filled again; references held by others stay valid over a change.
  EXPECT_EQ(&Plan.DemandPeriods(), &demand);
  EXPECT_TRUE(demand.GetIntact());
}

TEST_F(PlanFills, ASuspendedPlanStillMarksItsListsStale) {
  TStockPeriodList& stock = *Plan.GetStockPeriods()->GetAllUnits();
  stock.RunIfNeeded();
  Plan.SetSuspended(true);
  // The edit is made while the plan is suspended. The mark has to be set even then: a list left
  // intact would go on answering with figures from before the edit once the plan is resumed.
  Plan.SetScheduleIndex(4);
  EXPECT_FALSE(stock.GetIntact());
  Plan.SetSuspended(false);
}

TEST_F(PlanFills, TouchAllExceptEnterprisesLeavesTheEnterprisesAndBlocksIntact) {
  Mobs.AddMob(Sheep, "Ewes", {{D(2024, 1, 1), 121, 0, 10}});
  TPastoralBlock& block = AddPastoral(10, 0);
  TStockPeriodList& plan = *Plan.GetStockPeriods()->GetAllUnits();
  TStockPeriodList& sheep = *Sheep.GetStockPeriods().GetAllUnits();
  TLandPeriodList& land = *block.GetLandPeriods().GetAllUnits();
  TLandPeriodList& planLand = *Plan.GetLandPeriods()->GetAllUnits();
  // The plan's stock list is summed from the enterprises' lists, so this run fills the sheep list
  // too. The test relies on that, as it never runs the sheep list itself.
  plan.RunIfNeeded();
  land.RunIfNeeded();
  planLand.RunIfNeeded();
  // Marks the plan's own stock list and leaves what it is made from. The land lists, the plan's as
  // well as the block's, stay intact.
  Plan.TouchAllExceptEnterprises();
  EXPECT_FALSE(plan.GetIntact());
  EXPECT_TRUE(sheep.GetIntact());
  EXPECT_TRUE(land.GetIntact());
  EXPECT_TRUE(planLand.GetIntact());
  // TouchAll goes all the way down: the enterprise's list, the block's and the plan's land list
  // must all be filled again.
  Plan.TouchAll();
  EXPECT_FALSE(sheep.GetIntact());
  EXPECT_FALSE(land.GetIntact());
  EXPECT_FALSE(planLand.GetIntact());
}

TEST_F(PlanFills, TheFarmsTouchesReachThePlansLists) {
  Mobs.AddMob(Sheep, "Ewes", {{D(2024, 1, 1), 121, 0, 10}});
  TStockPeriodList& stock = *Plan.GetStockPeriods()->GetAllUnits();
  TPlanFinancialPeriodList& money = *Plan.GetFinancialPeriods()->GetAllUnits();
  stock.RunIfNeeded();
  money.RunIfNeeded();
  // Both caches are set intact by hand, so that the two touches below can be told apart by which
  // of them they clear.
  Plan.GetDenomSUCache().SetIntact(true);
  Plan.GetModelHealthCache().GetByUnit(-1).SetIntact(true);
  // A financial touch of the farm marks the money list and the health cache and leaves the stock
  // list and the stock unit denominator, so an edit of prices doesn't cost a new run of the stock.
  S.Farm->TouchFinancial();
  EXPECT_TRUE(stock.GetIntact());
  EXPECT_FALSE(money.GetIntact());
  EXPECT_TRUE(Plan.GetDenomSUCache().GetIntact());
  EXPECT_FALSE(Plan.GetModelHealthCache().GetByUnit(-1).GetIntact());
  // Refreshing fills the stale money list at once, without waiting for a reader.
  Plan.RefreshFinancial();
  EXPECT_TRUE(money.GetIntact());
  // The farm's full touch also reaches the stock list and the denominator that the financial one
  // left alone.
  S.Farm->TouchAll();
  EXPECT_FALSE(stock.GetIntact());
  EXPECT_FALSE(Plan.GetDenomSUCache().GetIntact());
}

// Every unit's demand list holds one period a day of the run, whatever its length: the shortest run the calendar
// holds (one month, so a run of one day, which gets none, cannot be made), a year and a leap year.
TEST(PlanDemandDays, EachUnitHasOnePeriodADayOfTheRun) {
  // Start month, months and the days they make: February 2023 has 28, July 2021 to June 2022 has
  // 365, and July 2023 to June 2024 has 366 because it holds 29 February 2024.
  const struct {
    int Start, Months, Days;
  } kRuns[] = {{202302, 1, 28}, {202107, 12, 365}, {202307, 12, 366}};
  for (const auto& r : kRuns) {
    SCOPED_TRACE(r.Start);
    // Every run gets a plan of its own, so that no list carries days over from a run of another
    // length.
    TEnterprisePlan s{r.Start, r.Months, true};
    s.Plan.GetFarmlets().GetList().AddItem();
    const int units = s.Plan.GetFarmlets().Count();
    ASSERT_GE(units, 1);
    const TMonthRange& run = s.Farm->GetCalendar().GetRun();
    TDemandPeriodListSet& demand = s.Plan.DemandPeriods();
    // Starts at -1, the list of all units, which must have the same days as the farmlets' lists.
    for (int unit = -1; unit < units; ++unit) {
      SCOPED_TRACE(unit);
      const TDemandPeriodList& list = demand.GetByUnit(unit);
      ASSERT_EQ(list.GetCount(), r.Days);
      EXPECT_EQ(list.GetPeriod(0)->GetStartDate(), run.GetStartDate());
      // The end date of a run is its last day, not the day after: the last period starts and ends
      // on it.
      EXPECT_EQ(list.GetPeriod(r.Days - 1)->GetStartDate(), run.GetEndDate());
      EXPECT_EQ(list.GetPeriod(r.Days - 1)->GetEndDate(), run.GetEndDate());
    }
  }
}

TEST_F(PlanFills, DemandPeriodsAreDaysOfEachUnitMetByMobUnitAndFarmSupplements) {
  plan_supplements::Fill(Plan);  // fed to the whole farm in February (its second part) and March
  TFeed* nuts = &S.Farm->GetFeeds().AddFeed("Nuts", fcBought, "bags", 500, 85, 12, 80, 85, 50, 0, 0, 0, 0, 0, 1);
  // The ewes graze unit 0 for the 31 days of January and unit 1 for the other 90 (29 + 31 + 30),
  // so their demand has to move between units on 1 February. The steers stay in unit 2.
  TTestMob& ewes = Mobs.AddMob(Sheep, "Ewes", {{D(2024, 1, 1), 31, 0, 10}, {D(2024, 2, 1), 90, 1, 10}});
  Mobs.AddMob(Beef, "Steers", {{D(2024, 1, 1), 121, 2, 5, 300}});
  TUnitFeed& feed = Plan.GetFarmlets().GetUnit(1)->GetIntake().AddFeed();
  feed.SetFeed(nuts);
  feed.GetField().SetUnitsFed(202402, 1, 0.1f);  // less than the unit's demand
  feed.GetField().SetUnitsFed(202403, 1, 50);    // far more

  TDemandPeriodListSet& demand = Plan.DemandPeriods();
  ASSERT_TRUE(demand.GetIntact());
  // Supplement beyond the demand isn't counted as eaten, but the set remembers that too much is
  // fed, as it is in March.
  EXPECT_TRUE(demand.GetOverFeed());
  for (int unit = -1; unit < 3; ++unit) {
    SCOPED_TRACE(unit);
    const TDemandPeriodList& list = demand.GetByUnit(unit);
    ASSERT_EQ(list.GetCount(), 121);
    EXPECT_EQ(list.GetPeriod(0)->GetStartDate(), D(2024, 1, 1));
    EXPECT_EQ(list.GetPeriod(0)->GetEndDate(), D(2024, 1, 1));
    EXPECT_EQ(list.GetPeriod(120)->GetEndDate(), D(2024, 4, 30));
  }
  // A mob's demand is the whole farm's and that of its unit of the day.
  auto mobME = [&ewes](int ADay) { return ewes.GetMobPeriods().GetAllUnits()->GetByDate(ADay)->GetDailyMEField(); };
  auto at = [&demand](int AUnit, int ADay) -> const TDemandPeriod& {
    return *demand.GetByUnit(AUnit).GetByDate(ADay);
  };
  // Guards the comparisons that follow: with a demand of 0 they would also hold if the mob had
  // been left out.
  ASSERT_GT(mobME(D(2024, 1, 5)), 0);
  EXPECT_FLOAT_EQ(at(0, D(2024, 1, 5)).GetDemand().GetDailyME(), mobME(D(2024, 1, 5)));
  EXPECT_EQ(at(1, D(2024, 1, 5)).GetDemand().GetDailyME(), 0);
  EXPECT_FLOAT_EQ(at(1, D(2024, 2, 5)).GetDemand().GetDailyME(), mobME(D(2024, 2, 5)));
  EXPECT_EQ(at(0, D(2024, 2, 5)).GetDemand().GetDailyME(), 0);
  // From February unit 0 has no stock, so units 1 and 2 make up the whole farm's demand.
  EXPECT_FLOAT_EQ(at(-1, D(2024, 2, 5)).GetDemand().GetDailyME(),
                  at(1, D(2024, 2, 5)).GetDemand().GetDailyME() + at(2, D(2024, 2, 5)).GetDemand().GetDailyME());
  // Unit supplements: part of the net demand in February, all of it (never more) in March.
  const TDemandPeriod& february = at(1, D(2024, 2, 5));
  // In February the little that is fed is taken whole, so it stays above 0 and below the net
  // demand.
  EXPECT_GT(february.GetSuppUnit().GetDailyME(), 0);
  EXPECT_LT(february.GetSuppUnit().GetDailyME(), february.GetNetDemand1());
  // Each day of March is checked, not just one, for the limit must hold day by day. Unit 1 is the
  // one unit with feed of its own, so the list of all units must show the same amount.
  for (int day = D(2024, 3, 1); day <= D(2024, 3, 31); ++day) {
    const TDemandPeriod& march = at(1, day);
    ASSERT_FLOAT_EQ(march.GetSuppUnit().GetDailyME(), march.GetNetDemand1());
    ASSERT_FLOAT_EQ(at(-1, day).GetSuppUnit().GetDailyME(), march.GetSuppUnit().GetDailyME());
  }
  // Farm supplements in March exceed what is left of the whole farm's demand; each unit follows the ratio.
  const TDemandPeriod& whole = at(-1, D(2024, 3, 5));
  // The ratio below divides by this demand, so it must not be 0.
  ASSERT_GT(whole.GetNetDemand2(), 0);
  EXPECT_GT(whole.GetSuppFarm().GetDailyME(), whole.GetNetDemand2());
  // Farm supplements are shared out in proportion to what each unit still needs after its own
  // supplements. Unlike those, they are not held to the demand: the ratio is above 1 here.
  const float ratio = whole.GetSuppFarm().GetDailyME() / whole.GetNetDemand2();
  const TDemandPeriod& steers = at(2, D(2024, 3, 5));
  EXPECT_NEAR(steers.GetSuppFarm().GetDailyME(), steers.GetNetDemand2() * ratio, 1e-3 * steers.GetNetDemand2());
  // Unit 0 has no stock in March, so it has no demand and takes no share, however much is fed to
  // the farm. In January no farm supplement is fed, and even all units show 0.
  EXPECT_EQ(at(0, D(2024, 3, 5)).GetSuppFarm().GetDailyME(), 0);
  EXPECT_EQ(at(-1, D(2024, 1, 5)).GetSuppFarm().GetDailyME(), 0);

  // The mobs' questions: the shares of a unit's demand its supplements meet.
  float unitShare = 0, farmShare = 0;
  // The two shares come back through the last two arguments. Unit 1 meets its whole demand from
  // its own feed, and its share stops at 1 although far more is offered.
  Plan.GetDemandShares(1, D(2024, 3, 1), D(2024, 3, 31), unitShare, farmShare);
  EXPECT_FLOAT_EQ(unitShare, 1);
  Plan.GetDemandShares(2, D(2024, 3, 1), D(2024, 3, 31), unitShare, farmShare);
  // Unit 2 has no feed of its own, so that share is 0; its farm share is above 1 for the same
  // reason as the ratio above.
  EXPECT_EQ(unitShare, 0);
  EXPECT_GT(farmShare, 1);
}

// The demand periods add each mob's daily demand to its days in the order of the mobs; after one mob's periods are
// laid out again the fill reads that mob again and adds what the others gave as before.
TEST_F(PlanFills, DemandPeriodsFollowTheMobWhosePeriodsChangeAndAddTheOthersAsBefore) {
  TTestMob& ewes = Mobs.AddMob(Sheep, "Ewes", {{D(2024, 1, 1), 31, 0, 10}, {D(2024, 2, 1), 90, 1, 10}});
  TTestMob& steers = Mobs.AddMob(Beef, "Steers", {{D(2024, 1, 1), 121, 2, 5, 300}});
  // Works out each day's demand afresh from the mobs and compares it with the lists. It is called
  // after every change, and fetches the set anew each time so that the set is brought up to date.
  const auto check = [&](const char* AWhen) {
    SCOPED_TRACE(AWhen);
    TDemandPeriodListSet& demand = Plan.DemandPeriods();
    const TDemandPeriodList& all = demand.GetByUnit(-1);
    ASSERT_EQ(all.GetCount(), 121);
    for (int k = 0; k < all.GetCount(); ++k) {
      const int day = D(2024, 1, 1) + k;
      TMobPeriod* e = ewes.GetMobPeriods().GetAllUnits()->GetByDate(day);
      TMobPeriod* s = steers.GetMobPeriods().GetAllUnits()->GetByDate(day);
      // Adds the ewes before the steers, in the order the mobs were made, and through the same
      // field type as the lists. The comparison is exact, and floats added in another order could
      // round to another sum.
      TDemandField want;
      // A day outside a mob's stretches has no period, and the mob then adds nothing.
      if (e) want.IncDailyME(e->GetDailyMEField());
      if (s) want.IncDailyME(s->GetDailyMEField());
      ASSERT_EQ(all.GetPeriod(k)->GetDemand().GetDailyME(), want.GetDailyME()) << k;
      // The steers alone graze unit 2, so its demand must equal theirs to the last bit, whatever
      // was done to the ewes.
      const float steersUnit = demand.GetByUnit(2).GetPeriod(k)->GetDemand().GetDailyME();
      ASSERT_EQ(steersUnit, s ? s->GetDailyMEField() : 0.0f) << k;
    }
  };
  check("first fill");
  // Two stretches in place of one: 60 days from 1 January end on 29 February, and 61 days from 1
  // March end with the run. The head count changes between them, so demand read from the old
  // periods would differ.
  Mobs.SetStretches(steers, {{D(2024, 1, 1), 60, 2, 8, 300}, {D(2024, 3, 1), 61, 2, 3, 320}});
  check("after the steers changed");
  // The ewes now stay in unit 0 for the whole run, where they had moved to unit 1 in February; the
  // steers' part has to come out as before.
  Mobs.SetStretches(ewes, {{D(2024, 1, 1), 121, 0, 12}});
  check("after the ewes changed");
}

// Inside a scope the plan keeps a unit's supplement quality and utilisation over a span of days as it answers without
// one; an edit of the unit's feeding between two scopes (as between two model runs) is seen by the next.
TEST_F(PlanFills, AUnitsSupplementAnswersKeptInAScopeFollowItsFeedingInTheNext) {
  TFeed* nuts = &S.Farm->GetFeeds().AddFeed("Nuts", fcBought, "bags", 500, 85, 12, 80, 85, 50, 0, 0, 0, 0, 0, 1);
  TFeed* hay = &S.Farm->GetFeeds().AddFeed("Hay", fcConserved, "bales", 200, 80, 9, 50, 85, 50, 0, 0, 0, 0, 0, 0);
  TUnitIntake& intake = Plan.GetFarmlets().GetUnit(1)->GetIntake();
  TUnitFeed& feed = intake.AddFeed();
  feed.SetFeed(nuts);
  feed.GetField().SetUnitsFed(202402, 1, 2);
  const int d1 = D(2024, 2, 1);
  const int d2 = D(2024, 2, 10);
  // Opens a scope and asks everything twice: the first pass may work the answers out and keep
  // them, the second reads what was kept. Both must equal what the unit's own intake says. The
  // scope ends with the lambda, which lets the next call see an edit made in between.
  const auto check = [&] {
    const TPlan::TUnitSuppScope scope(Plan);
    for (int pass = 0; pass < 2; ++pass)
      for (int unit = 0; unit < 3; ++unit) {
        SCOPED_TRACE("unit " + std::to_string(unit));
        const TUnitIntake& own = Plan.GetFarmlets().GetUnit(unit)->GetIntake();
        EXPECT_EQ(Plan.GetUnitSuppQuality(unit, d1, d2), own.GetQuality(d1, d2));
        EXPECT_EQ(Plan.GetUnitSuppUtilisation(unit, d1, d2), own.GetUtilisation(d1, d2));
      }
  };
  check();
  // Nuts are the unit's one feed so far, so the answers are their own quality of 12 and their
  // utilisation of 80%.
  EXPECT_FLOAT_EQ(Plan.GetUnitSuppQuality(1, d1, d2), 12);
  EXPECT_FLOAT_EQ(Plan.GetUnitSuppUtilisation(1, d1, d2), 0.8f);
  // A second feed between the scopes.
  TUnitFeed& more = intake.AddFeed();
  more.SetFeed(hay);
  more.GetField().SetUnitsFed(202402, 1, 5);
  check();
  // Quality is weighted by dry matter. Nuts give 2 × 500 × 0.85 = 850 and hay 5 × 200 × 0.80 =
  // 800, together 1650; their energy is 850 × 12 + 800 × 9 = 17400, so the mean is about 10.5.
  EXPECT_FLOAT_EQ(Plan.GetUnitSuppQuality(1, d1, d2), 17400.0f / 1650);
  // Scopes nest: the inner one answers what the outer one kept, and its end drops nothing.
  const TPlan::TUnitSuppScope outer(Plan);
  const float kept = Plan.GetUnitSuppUtilisation(1, d1, d2);
  {
    const TPlan::TUnitSuppScope inner(Plan);
    EXPECT_EQ(Plan.GetUnitSuppUtilisation(1, d1, d2), kept);
  }
  // Asked again after the inner scope has ended, while the outer one is still open.
  EXPECT_EQ(Plan.GetUnitSuppUtilisation(1, d1, d2), kept);
  // Utilisation is weighted by energy, not by dry matter: nuts 10200 × 0.8 and hay 7200 × 0.5 make
  // 11760 of 17400, about 0.68.
  EXPECT_FLOAT_EQ(kept, 11760.0f / 17400);
}

TEST_F(PlanFills, MonthAndMatingListsTakeTheMobsOfTheirSpecies) {
  TTestMob& ewes = Mobs.AddMob(Sheep, "Ewes", {{D(2024, 1, 1), 121, 0, 10}});
  TTestMob& hoggets = Mobs.AddMob(Sheep, "Hoggets", {{D(2024, 1, 1), 121, 0, 10}});
  TTestMob& steers = Mobs.AddMob(Beef, "Steers", {{D(2024, 1, 1), 121, 0, 10}});
  AddTestSale(ewes, D(2024, 3, 5), 2);
  AddTestSale(steers, D(2024, 2, 5), 1);
  // Not of mixed age and starting at age 0, this mob counts as hoggets, so its mating belongs in
  // the hogget list and the ewes' in the adult one.
  hoggets.SetMixedAge(false);
  hoggets.SetStartAge(0);
  TMating& young = *hoggets.GetMatings()->AddMating();
  young.SetMateDate(EncodeDate(2023, 7, 10));
  TMating& adult = *ewes.GetMatings()->AddMating();
  adult.SetMateDate(EncodeDate(2023, 7, 11));
  // The mating lists are searched by the month of weaning, not of mating. The asserts below make
  // sure that both matings wean in the same month and that it lies in the run; otherwise the lists
  // would be searched in the wrong place.
  const int code = young.GetWean().GetMonthCode();
  ASSERT_EQ(adult.GetWean().GetMonthCode(), code);
  ASSERT_GE(code, 202401);
  ASSERT_LE(code, 202404);

  TMonthPeriodList& sheepMonths = *Plan.GetMonthPeriods(spSheep);
  EXPECT_EQ(sheepMonths.Count(), 4);
  // Ewes and hoggets; the steers are in the beef list, with their sale.
  EXPECT_EQ(sheepMonths.MobCount(), 2);
  EXPECT_EQ(sheepMonths.GetMonthByCode(202403, 0)->SaleNum(), 2);
  EXPECT_EQ(sheepMonths.GetMonthByCode(202402, 0)->SaleNum(), 0);
  EXPECT_EQ(Plan.GetMonthPeriods(spBeef)->GetMonthByCode(202402, 0)->SaleNum(), 1);
  // Deer have a list although no mob uses it, while dairy has none at all, so a caller must be
  // ready for null.
  EXPECT_EQ(Plan.GetMonthPeriods(spDeer)->MobCount(), 0);
  EXPECT_EQ(Plan.GetMonthPeriods(spDairy), nullptr);

  // A month without a period gives an empty result, so the checks below also work where no mating
  // is found.
  const auto matings = [code](mating_report::TMatingPeriodList& AList) {
    std::vector<TMating*> found;
    if (mating_report::TMatingPeriod* period = AList.GetByCode(code))
      for (int k = 0; k < period->MatingCount(); ++k) found.push_back(period->GetMating(k));
    return found;
  };
  mating_report::TMatingPeriodGroup& sheep = *Plan.GetMatingPeriods(spSheep);
  // The ewes' mating comes first although its date is a day later: the matings follow the order of
  // the mobs, not of the dates.
  EXPECT_EQ(matings(sheep.GetAll()), (std::vector<TMating*>{&adult, &young}));
  EXPECT_EQ(matings(sheep.GetHogget()), std::vector<TMating*>{&young});
  EXPECT_EQ(matings(sheep.GetAdult()), std::vector<TMating*>{&adult});
  EXPECT_TRUE(matings(Plan.GetMatingPeriods(spBeef)->GetAll()).empty());
  // A mob left out of the reproduction results puts its matings nowhere.
  ewes.SetExcludeRepro(true);
  // The lists are read again through the same group, which follows the edit without being fetched
  // anew.
  EXPECT_EQ(matings(sheep.GetAll()), std::vector<TMating*>{&young});
  EXPECT_TRUE(matings(sheep.GetAdult()).empty());
}

TEST_F(PlanFills, StatusMaxCoverAndTheExtendedJSONChildren) {
  // Without pastoral blocks no cover is modelled: nothing is above 0 and every period is feasible.
  EXPECT_EQ(Plan.GetStatus(), "Feasible");
  EXPECT_EQ(S.Farm->GetPlans().GetMaxCover(), 0);
  // The four result sets are children in the extended count; an index past them gives null.
  ASSERT_EQ(Plan.GetChildCountEx(), 4);
  const char* const names[] = {"StockPeriods", "LandPeriods", "ModelPeriods", "FinancialPeriods"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Plan.GetChildNameEx(i), names[i]);
  EXPECT_EQ(Plan.GetChildEx(4), nullptr);
  // Both sets are made stale, so that the intact lists found below can only come from asking for
  // the child.
  Plan.GetModelPeriods()->Touch();
  Plan.GetStockPeriods()->Touch();
  // Asking for the stock child is more than a lookup: it runs the stock and the model lists before
  // it returns, so that what is written from it is current.
  EXPECT_EQ(Plan.GetChildEx(0), Plan.GetStockPeriods());
  EXPECT_TRUE(Plan.GetStockPeriods()->GetAllUnits()->GetIntact());
  EXPECT_TRUE(Plan.GetModelPeriods()->GetAllUnits()->GetIntact());
  Plan.GetLandPeriods()->Touch();
  EXPECT_EQ(Plan.GetChildEx(1), Plan.GetLandPeriods());
  EXPECT_TRUE(Plan.GetLandPeriods()->GetAllUnits()->GetIntact());
  TMemoryStream stream;
  // The last argument decides whether the result sets are written: with M all four names appear,
  // and with an empty text the stock periods are left out.
  Plan.WriteJSON(stream, "", "", "", "M");
  const std::string json = stream.AsString();
  for (const char* name : names) EXPECT_NE(json.find(std::string("\"") + name + "\""), std::string::npos) << name;
  TMemoryStream plain;
  Plan.WriteJSON(plain, "", "", "", "");
  EXPECT_EQ(plain.AsString().find("\"StockPeriods\""), std::string::npos);
}

// The model lists of blocks of 10 ha in unit 2 and 5 ha in unit 0 growing from 2000 kg DM/ha.
class PlanModelFills : public PlanFills {
protected:
  void SetUp() override {
    // The base has to run first: the blocks below are put on units 2 and 0, which exist once the
    // farmlets have been added.
    PlanFills::SetUp();
    TPastureType& type = LoadLosslessTypes(*S.Farm);
    AddModelRunBlock(Plan, type, 10, 40, 2000, 2);
    AddModelRunBlock(Plan, type, 5, 20, 2000, 0);
  }

  // Takes the total and not a per-hectare figure, because totals of blocks of different sizes can
  // be added up.
  static double Growth(const TModelPeriod& APeriod) {
    return APeriod.GetData().GetPasture().GetGrowth().GetByType(pgrPot2).GetTotal();
  }
  // Index 0 is the 10 ha block in unit 2 and index 1 the 5 ha block in unit 0, in the order they
  // were added.
  TModelPeriodList& BlockModel(int AIndex) { return Plan.GetPastoralBlocks().GetBlock(AIndex)->GetModelPeriods(); }
};

TEST_F(PlanModelFills, TheBlockAverageListsSumTheBlocksOfTheirUnit) {
  TModelPeriodListSet& set = *Plan.GetModelPeriods();
  TModelPeriodList& avg = *set.GetAllUnitsAvg();
  // The blocks' own periods are days: so are the sum's.
  ASSERT_EQ(BlockModel(0).Count(), 121);
  ASSERT_EQ(avg.Count(), 121);
  EXPECT_EQ(avg.GetPeriod(1)->GetStartDateInt(), D(2024, 1, 2));
  for (int i : {0, 50, 120}) {
    SCOPED_TRACE(i);
    const int start = avg.GetPeriod(i)->GetStartDateInt();
    // Without growth the sums below would agree as 0 = 0 and show nothing.
    EXPECT_GT(Growth(*avg.GetPeriod(i)), 0);
    // The blocks' periods are found by start date, not by index, and may differ from the sum by a
    // thousandth of it for rounding.
    EXPECT_NEAR(Growth(*avg.GetPeriod(i)),
                Growth(*BlockModel(0).GetByStartDate(start)) + Growth(*BlockModel(1).GetByStartDate(start)),
                1e-3 * Growth(*avg.GetPeriod(i)));
  }
  TModelPeriodList* unit2 = set.GetByUnit(2);
  ASSERT_NE(unit2, nullptr);
  EXPECT_NE(unit2, &avg);
  // Unit 2 holds one block, so its average is that block's own growth.
  EXPECT_NEAR(Growth(*unit2->GetPeriod(3)), Growth(*BlockModel(0).GetByStartDate(unit2->GetPeriod(3)->GetStartDateInt())),
              1e-3);
  // Unit 0 holds the other block alone; unit 1 has no block and no list.
  TModelPeriodList* unit0 = set.GetByUnit(0);
  ASSERT_NE(unit0, nullptr);
  EXPECT_NEAR(Growth(*unit0->GetPeriod(3)), Growth(*BlockModel(1).GetByStartDate(unit0->GetPeriod(3)->GetStartDateInt())),
              1e-3);
  EXPECT_EQ(set.GetByUnit(1), nullptr);
  // The block averages are a list apart: unless the plan is told to use them, all units means the
  // plain list.
  EXPECT_EQ(set.GetAllUnits(), set.GetPlainAllUnits());
}

TEST_F(PlanModelFills, CoverPointsNotMeasuredTakeTheModelledCoverOfTheAllUnitsList) {
  // The point is made before the model runs, and making it does not make it a measured one. The
  // fill then writes its modelled cover for that day into the point.
  TCoverPoint& point = *Plan.GetCovers().FindOrCreateOn(D(2024, 2, 15));
  ASSERT_FALSE(point.GetActive());
  TModelPeriodList& whole = *Plan.GetModelPeriods()->GetPlainAllUnits();
  whole.RunIfNeeded();
  const float wholeCover = whole.GetByDate(D(2024, 2, 15))->GetData().GetPasture().GetFinishCover();
  EXPECT_GT(wholeCover, 0);
  EXPECT_FLOAT_EQ(point.GetComputed(), wholeCover);
  EXPECT_EQ(Plan.GetStatus(), Plan.GetModelPeriods()->GetAllUnits()->GetDisplay().GetFeasible() ? "Feasible" : "Not Feasible");
  // The farm's one plan sets the highest cover of all its plans.
  EXPECT_FLOAT_EQ(S.Farm->GetPlans().GetMaxCover(), whole.GetAll().GetMaxCover());
  EXPECT_GT(S.Farm->GetPlans().GetMaxCover(), 0);

  // From here GetAllUnits gives the block average list, and the cover point has to follow that
  // one.
  Plan.SetUseBlockAvg(true);
  TModelPeriodList& avg = *Plan.GetModelPeriods()->GetAllUnitsAvg();
  EXPECT_EQ(Plan.GetModelPeriods()->GetAllUnits(), &avg);
  // Clears what the plain list wrote, so that the value found afterwards must come from the
  // average list's fill.
  point.SetComputed(0);
  avg.RunIfNeeded();
  EXPECT_FLOAT_EQ(point.GetComputed(), avg.GetByDate(D(2024, 2, 15))->GetData().GetPasture().GetFinishCover());
}

// A change that climbs from the enterprises leaves the land lists of the plan and of the blocks as they were, since
// none reads the stock, and marks the rest stale as any change does; a change of a block or of the plan itself marks
// the land lists too, and they follow it on their next read.
TEST_F(PlanModelFills, AChangeOfTheStockLeavesTheLandListsIntact) {
  // The ewes graze unit 2, where block 0 lies, so their edits come as close to that block's land
  // as they can.
  TTestMob& ewes = Mobs.AddMob(Sheep, "Ewes", {{D(2024, 1, 1), 121, 2, 10}});
  TPastoralBlock& block = *Plan.GetPastoralBlocks().GetBlock(0);
  const std::vector<TPeriodList*> land = {Plan.GetLandPeriods()->GetAllUnits(), Plan.GetLandPeriods()->GetByUnit(2),
                                          block.GetLandPeriods().GetAllUnits()};
  const std::vector<TPeriodList*> others = {Plan.GetStockPeriods()->GetAllUnits(),
                                            Plan.GetModelPeriods()->GetAllUnits(),
                                            &block.GetModelPeriods(),
                                            &block.GetModelPeriods2(),
                                            &block.GetStockPeriods(),
                                            Plan.GetFinancialPeriods()->GetAllUnits()};
  const struct {
    const char* Name;
    bool KeepsLand;
    std::function<void()> Edit;
  } kChanges[] = {
      {"an enterprise's name", true, [&] { Sheep.SetName("Flock"); }},
      {"a mob's name", true, [&] { ewes.SetName("Hoggets"); }},
      {"the plan's touch of all but the land", true, [&] { Plan.TouchAllButLand(); }},
      {"a block's area", false, [&] { block.SetArea(12); }},
      {"the plan's price set", false, [&] { Plan.SetScheduleIndex(3); }},
  };
  // All lists are run again before each edit, so that the marks found afterwards are this edit's
  // and not left from the one before.
  for (const auto& c : kChanges) {
    SCOPED_TRACE(c.Name);
    for (TPeriodList* list : land) list->RunIfNeeded();
    for (TPeriodList* list : others) list->RunIfNeeded();
    c.Edit();
    for (const TPeriodList* list : land) EXPECT_EQ(list->GetIntact(), c.KeepsLand);
    for (const TPeriodList* list : others) EXPECT_FALSE(list->GetIntact());
  }
  TLandPeriodList& unit = *Plan.GetLandPeriods()->GetByUnit(2);
  // The last edit left this list stale. Its next read fills it with the 12 ha set two changes back
  // in the table's loop, not the 10 ha the block began with.
  EXPECT_FLOAT_EQ(unit.GetPeriod(0)->GetData().GetArea().GetPastoral(), 12);
}

TEST_F(PlanFills, APastoralBlocksStockListReadsThePlansListOfItsUnit) {
  Mobs.AddMob(Sheep, "Ewes", {{D(2024, 1, 1), 121, 0, 10}});
  TPastoralBlock& block = AddPastoral(10, 0);
  TStockPeriodList& own = block.GetStockPeriods();
  TStockPeriodList& plan = *Plan.GetPlanStockPeriods(0);
  // The counts are compared first, and reading them brings both lists up to date.
  ASSERT_EQ(own.Count(), plan.Count());
  EXPECT_EQ(Starts(own), Starts(plan));
}

TEST_F(PlanFills, TheFinancialListFollowsAPriceEditOnItsNextRead) {
  Mobs.AddMob(Sheep, "Ewes", {{D(2024, 1, 1), 121, 0, 10}});
  plan_supplements::Fill(Plan);  // 5 units bought in the first part of February
  expense_plans_fill::Fill(S.Farm->GetExpensePlans());
  TFeed& feed = *Plan.GetSupps().GetSupp(0)->GetFeed();
  feed.SetCashPriceAvg(100);
  TPlanFinancialPeriodList& money = *Plan.GetFinancialPeriods()->GetAllUnits();
  // Reads February's cost through the list every time, so a stale list is filled before the amount
  // is taken.
  auto bought = [&money] { return money.GetMonthByCode(202402, 0)->GetData().GetFeed().GetConservation().GetBuyCost().GetDollars(); };
  // 5 units at 100 cost 500; at the new price of 120 they cost 600.
  EXPECT_FLOAT_EQ(bought(), 500);
  feed.SetCashPriceAvg(120);
  EXPECT_FALSE(money.GetIntact());
  EXPECT_FLOAT_EQ(bought(), 600);
  // An edit of a price set makes the results stale too.
  static_cast<TPrice*>(S.Farm->GetSchedules().AddItem())->SetName("Store");
  EXPECT_FALSE(money.GetIntact());
  // The list was stale and is filled again, but naming an added price set doesn't change what the
  // feed costs.
  EXPECT_FLOAT_EQ(bought(), 600);
  // The whole run's figures are those of the list's own total, handed out by address and not
  // copied.
  EXPECT_EQ(Plan.GetWholeRunFinancial(), &money.GetAll().GetData());
}

TEST_F(PlanFills, RefreshSetsFollowsTheDisplayRangeWithoutRefilling) {
  Mobs.AddMob(Sheep, "Ewes", {{D(2024, 1, 1), 121, 0, 10}});
  TStockPeriodList& stock = *Plan.GetStockPeriods()->GetAllUnits();
  int fills = 0;
  CountFills(stock, fills);
  // Three ten-day periods a month over four months. The display covers the whole run at first, and
  // this read also accounts for the one fill counted at the end.
  ASSERT_EQ(stock.GetDisplay().GetCount(), 12);
  S.Farm->GetCalendar().GetDisplay().SetCount(2);
  Plan.SetJustOptimised(true);
  Plan.GetDenomSUCache().SetIntact(true);
  // The change of range drops the flag and the stock unit denominator at once; the lists follow
  // with RefreshSets.
  Plan.DisplayRangeChanged();
  EXPECT_FALSE(Plan.GetJustOptimised());
  EXPECT_FALSE(Plan.GetDenomSUCache().GetIntact());
  Plan.RefreshSets();
  EXPECT_TRUE(stock.GetIntact());
  // Two months of three periods each. The display is a range over periods that are already there,
  // so it shrinks while the fill count stays at 1.
  EXPECT_EQ(stock.GetDisplay().GetCount(), 6);
  EXPECT_EQ(fills, 1);
}

TEST_F(PlanFills, RunAllMobsRunsEveryMobAndWithAlwaysRunsThemAgain) {
  TTestMob& ewes = Mobs.AddMob(Sheep, "Ewes", {{D(2024, 1, 1), 121, 0, 10}});
  TTestMob& steers = Mobs.AddMob(Beef, "Steers", {{D(2024, 1, 1), 121, 1, 5}});
  std::vector<int> fills(2, 0);
  CountFills(*ewes.GetStockPeriods().GetAllUnits(), fills[0]);
  CountFills(*steers.GetStockPeriods().GetAllUnits(), fills[1]);
  // The first call fills each mob's list; the second finds them intact and does nothing.
  Plan.RunAllMobs(false);
  Plan.RunAllMobs(false);
  EXPECT_EQ(fills, (std::vector<int>{1, 1}));
  // With true the lists are filled again although nothing has changed, which brings each count to
  // 2.
  Plan.RunAllMobs(true);
  EXPECT_EQ(fills, (std::vector<int>{2, 2}));
}

TEST_F(PlanFills, AMobsStockPeriodsChildRunsThePlansModelAndItsPastureQuality) {
  TTestMob& ewes = Mobs.AddMob(Sheep, "Ewes", {{D(2024, 1, 1), 121, 0, 10}});
  TModelPeriodList& model = *Plan.GetPlanModelPeriods();
  ASSERT_EQ(model.GetParent(), &Plan);
  // Nothing has run the model yet, so when it is intact further down, the call for the child has
  // done it.
  EXPECT_FALSE(model.GetIntact());
  EXPECT_EQ(ewes.GetChildNameEx(ewes.GetChildCountEx() - 2), "StockPeriods");
  // Called for its effect alone, and the result is dropped: fetching the second last child, the
  // stock periods, runs the plan's model as well as the mob's own list.
  ewes.GetChildEx(ewes.GetChildCountEx() - 2);
  EXPECT_TRUE(model.GetIntact());
  EXPECT_TRUE(ewes.GetStockPeriods().GetAllUnits()->GetIntact());
}

}  // namespace
