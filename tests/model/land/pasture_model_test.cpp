/*
 * Runs the whole-farm pasture model on scenes built by TModelRunScene, which holds the farm, its
 * plan and the list of model periods that Run returns. Blocks, stock and cover measurements go in
 * before the run, since the run turns them into periods, farm days and a status. The iteration
 * count sits outside the scenes and outlives them, so a test that checks it sets a known value
 * first. The tests cover the stored wedge switch, when a run happens or is held back, what an
 * error must restore, and final covers that can be worked out by hand.
 */
#include "model/land/pasture_model.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "common/app/undo_log.h"
#include "common/persist/memory_stream.h"
#include "model/core/farm_data.h"
#include "model/core/general.h"
#include "model/land/cover_event.h"
#include "model/land/cover_event_list.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/land/farm_day.h"
#include "model/land/farm_day_list.h"
#include "model/land/model_iterations.h"
#include "model/periods/feed_data.h"
#include "model/periods/model_data.h"
#include "model/periods/pasture_data.h"
#include "model/periods/diet_field.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/simple_field.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_kind_data.h"
#include "model/periods/stock_sub_data.h"
#include "model/periods/time_keeper.h"
#include "support/fake_busy_cursor.h"
#include "support/model_run_scene.h"

namespace {

// The final cover of the last model period of January 2023.
float JanuaryFinalCover(TModelPeriodList& AList) {
  // The looked-up period is dereferenced at once, so the list must hold a period covering 31
  // January, which means a completed run.
  const auto& period = static_cast<const TModelPeriod&>(*AList.GetByDate(TModelRunScene::Day(2023, 1, 31)));
  return period.GetData().GetPasture().GetFinalCover();
}

// A farm cover of AMass measured on ADay; AActive sets its measuring occasion's switch.
void MeasureFarm(TModelRunPlan& APlan, int ADay, float AMass, bool AActive) {
  // Mass and switch live in two separate lists joined by the day, so both need an entry on the
  // same date.
  APlan.GetCovers().FindOrCreateOn(ADay)->SetMass(AMass);
  APlan.GetCoverEventList().FindOrCreateOn(ADay)->SetActive(AActive);
}

}  // namespace

// The switch has two readers: GetStoredWedgeModel returns what was set, while GetWedgeModel
// answers false even after it is set to true. The test takes that pair through the legacy and the
// tagged form, so old data keeps its byte without the switch taking effect.
TEST(PastureModelStoredForm, TheWedgeSwitchIsStoredButReadsFalse) {
  TModelRunScene scene;
  TPastureModel& model = scene.FPlan->GetModel();
  EXPECT_EQ(model.GetChildCount(), 2);
  EXPECT_EQ(model.GetChildName(0), "Name");
  EXPECT_EQ(model.GetChildName(1), "Field1");
  EXPECT_FALSE(model.GetStoredWedgeModel());
  model.SetWedgeModel(true);
  EXPECT_TRUE(model.GetStoredWedgeModel());
  EXPECT_FALSE(model.GetWedgeModel());

  TMemoryStream legacy;
  model.WriteStream(legacy);
  EXPECT_EQ(legacy.Size(), 1);  // the switch alone, no name
  TPastureModel fromLegacy(nullptr);
  // Writing leaves the position behind the last byte, so the stream goes back to 0 before it is
  // read.
  legacy.SetPosition(0);
  fromLegacy.ReadStream(legacy);
  EXPECT_TRUE(fromLegacy.GetStoredWedgeModel());
  EXPECT_FALSE(fromLegacy.GetWedgeModel());

  model.SetName("Whole farm");
  TMemoryStream tagged;
  model.WriteStream2(tagged);
  TPastureModel fromTagged(nullptr);
  tagged.SetPosition(0);
  fromTagged.ReadStream2(tagged);
  EXPECT_TRUE(fromTagged.GetStoredWedgeModel());
  EXPECT_FALSE(fromTagged.GetWedgeModel());
  EXPECT_EQ(fromTagged.GetName(), "Whole farm");
}

// Compares with exact equality rather than a tolerance: the switch may not alter the arithmetic at
// all, not even by a rounding.
TEST(PastureModelRun, TheWedgeSwitchChangesNoResult) {
  TModelRunScene scene(2);
  scene.AddBlock(10, 20, 1500);
  const float plain = JanuaryFinalCover(scene.Run());
  scene.FPlan->GetModel().SetWedgeModel(true);
  EXPECT_EQ(JanuaryFinalCover(scene.Run()), plain);
}

TEST(PastureModelRun, StatusFollowsTheRunAndTheListsState) {
  TModelRunScene scene(2);
  scene.AddBlock(10, 20, 1500);
  TPastureModel& model = scene.FPlan->GetModel();
  EXPECT_EQ(model.GetStatus(), msUnknown);  // never run
  scene.Run();
  EXPECT_EQ(model.GetStatus(), msFeasible);
  // Touch makes the list stale without running it. If GetStatus ran the model to find an answer,
  // the list would be intact again by the last check.
  scene.FPlan->Model.Touch();
  EXPECT_EQ(model.GetStatus(), msUnknown);  // stale: status does not run the model
  EXPECT_FALSE(scene.FPlan->Model.GetIntact());
}

// In the first ten days the stock want 10 × 5000 = 50 000 kg DM, while the block offers at most 15
// 000 standing plus 10 × 200 grown, 17 000 in all. Demand met therefore lies strictly between 0
// and 1, and one such shortfall is enough to make the plan not feasible.
TEST(PastureModelRun, StockEatingMoreThanTheBlockGrowsMakesThePlanNotFeasible) {
  TModelRunScene scene(1);
  scene.AddBlock(10, 20, 1500);
  scene.FPlan->AnyStock = true;
  TStockPeriod& stock = scene.FPlan->Stock.Add();
  stock.SetStartDate(TModelRunScene::Day(2023, 1, 1));
  stock.SetEndDate(TModelRunScene::Day(2023, 1, 31));
  // A thousand head wanting 5 kg DM a day each off 10 ha holding 15 000 kg and growing 200 kg a day.
  TStockSubData& onFarm = stock.GetData().GetOnFarm();
  // These totals are sums over the 31 days of the stock period, not daily figures: 5000 kg DM a
  // day at 11 MJ ME per kg gives 31 × 5000 × 11. The head count and dry matter below carry the
  // same factor of 31.
  onFarm.GetDemandField().GetPasture().GetEaten().GetME().SetTotal(31 * 5000 * 11);
  onFarm.GetNumber().SetTotal(31 * 1000);
  onFarm.GetDemandField().GetNetX().SetTotal(31 * 5000);
  onFarm.GetDMPot().SetTotal(31 * 5000);
  onFarm.GetDMSheep().GetDM().SetTotal(31 * 5000);
  for (TSimpleField* access : {static_cast<TSimpleField*>(&onFarm.GetDMK()), &onFarm.GetDMK().GetStart(),
                               &onFarm.GetDMK().GetFinish()})
    access->SetTotal(31 * 1000);  // the whole cover within reach
  // The stock period was filled in by hand, so the sets are refreshed from it and the list is then
  // marked up to date before the model reads it.
  scene.FPlan->Stock.RefreshSets();
  scene.FPlan->Stock.SetIntact(true);
  TModelPeriodList& list = scene.Run();
  // The first ten days eat the standing cover and part of the growth, then the block is bare.
  const auto& first = static_cast<const TModelPeriod&>(*list.GetItem(0));
  EXPECT_GT(first.GetDemandMet(), 0.0f);
  EXPECT_LT(first.GetDemandMet(), 1.0f);
  EXPECT_EQ(scene.FPlan->GetModel().GetStatus(), msNotFeasible);
}

// The count is zeroed first, so the 1 can come from this run alone.
TEST(PastureModelRun, OutsideLongTermOneIteration) {
  TModelRunScene scene(2);
  scene.AddBlock(10, 20, 1500);
  SetModelIterations(0);
  scene.Run();
  EXPECT_EQ(ModelIterations(), 1);
}

// A long-term run repeats until the cover ends where it began. Without growth or stock nothing
// changes, so the second iteration confirms the first and the count is 2. With 20 kg a day and
// nothing eating it the cover never settles, and the run stops at 12.
TEST(PastureModelRun, LongTermStartsAt3000AndIteratesUntilSustained) {
  const struct {
    const char* name;
    float growth;  // kg DM/ha/day
    int iterations;
  } kCases[] = {{"steady cover: one more after the first", 0, 2}, {"cover that keeps rising: the cap", 20, 12}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TModelRunScene scene(12);
    scene.FFarm.GetGeneral().SetLongTerm(true);
    scene.AddBlock(10, c.growth, 1500);
    SetModelIterations(0);
    TModelPeriodList& list = scene.Run();
    EXPECT_EQ(ModelIterations(), c.iterations);
    // The block is set up with 1500, so a start of 3000 shows that the long-term run replaces the
    // block's own cover. The check is limited to the case without growth, where later iterations
    // leave the start unchanged.
    if (c.growth == 0) {
      const auto& first = static_cast<const TModelPeriod&>(*list.GetItem(0));
      EXPECT_NEAR(first.GetData().GetPasture().GetStartCover(), 3000, 0.01);
    }
  }
}

TEST(PastureModelRun, ASuspendedFarmLeavesTheListStale) {
  TModelRunScene scene(2);
  scene.AddBlock(10, 20, 1500);
  // A value no run would leave behind, so that an unchanged -1 proves the model did not run. The
  // later run ends at 1 and not at 0, which shows that a run restarts the count instead of adding
  // to it.
  SetModelIterations(-1);
  scene.FFarm.SetSuspended(true);
  TModelPeriodList& list = scene.Run();
  EXPECT_FALSE(list.GetIntact());
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(ModelIterations(), -1);
  scene.FFarm.SetSuspended(false);
  list.RunIfNeeded();
  EXPECT_TRUE(list.GetIntact());
  EXPECT_EQ(ModelIterations(), 1);
}

// The run changes four things outside its own results: the farm's suspension, the undo log's
// ratify switch, the busy cursor and the current timer. All of them must be put back when an
// exception leaves the run halfway.
TEST(PastureModelRun, AnErrorRestoresTheFarmTheUndoLogTheCursorAndTheTimer) {
  TModelRunScene scene(2);
  scene.AddBlock(10, 20, 1500);
  TFakeBusyCursor cursor;
  TTimeKeeper& keeper = scene.FEnv.Set().GetTimeKeeper();
  SetTimeKeeper(&keeper);
  bool busyInside = false, suspendedInside = false, noRatifyInside = false;
  // The hook is called from inside the run. It notes the state before it throws, because the
  // checks after the run would also pass if the run had never changed anything.
  scene.FPlan->OnAsk = [&] {
    busyInside = cursor.Depth == 1;
    suspendedInside = scene.FFarm.GetSuspended();
    noRatifyInside = scene.FEnv.UndoLog().NoRatify();
    throw std::runtime_error("land failed");
  };
  EXPECT_THROW(scene.Run(), std::runtime_error);
  EXPECT_TRUE(busyInside);
  EXPECT_TRUE(suspendedInside);
  EXPECT_TRUE(noRatifyInside);
  EXPECT_EQ(cursor.Depth, 0);
  EXPECT_EQ(cursor.Begun, cursor.Ended);
  EXPECT_FALSE(scene.FFarm.GetSuspended());
  EXPECT_FALSE(scene.FEnv.UndoLog().NoRatify());
  EXPECT_EQ(keeper.GetCurrent(), &keeper.GetSession());
  // A failed run must leave the list stale; marked intact, its unfinished periods would pass for
  // results.
  EXPECT_FALSE(scene.FPlan->Model.GetIntact());
  // The timer was registered by pointer and belongs to this scene's farm set, so it is taken out
  // again before the scene is destroyed.
  SetTimeKeeper(nullptr);
}

// The callback is set before the run, because the first run is what moves the status away from
// unknown. It must be called once, not once per period or pass.
TEST(PastureModelRun, TheRunAnnouncesAStatusChangeToTheFarmSet) {
  TModelRunScene scene(2);
  scene.AddBlock(10, 20, 1500);
  int announced = 0;
  scene.FEnv.Set().SetOnStatusChange([&](TFarmData&) { ++announced; });
  scene.Run();
  EXPECT_EQ(announced, 1);
}

// No block is added, so the graze area is zero. With the stock switch on but no demand entered,
// demand counts as fully met and reads 1; with it off it stays 0.
TEST(PastureModelRun, WithoutGrazeAreaOnlyDemandMetAndDeficitAreFilled) {
  for (const bool stock : {false, true}) {
    SCOPED_TRACE(stock ? "with stock" : "without stock");
    TModelRunScene scene(1);
    scene.FPlan->AnyStock = stock;
    TModelPeriodList& list = scene.Run();
    ASSERT_EQ(list.GetCount(), 3);  // the ten-day parts of January
    for (int i = 0; i < list.GetCount(); ++i) {
      const auto& period = static_cast<const TModelPeriod&>(*list.GetItem(i));
      EXPECT_EQ(period.GetDemandMet(), stock ? 1.0f : 0.0f);
      EXPECT_EQ(period.GetData().GetFeed().GetDeficit().GetTotal(), 0.0f);
      EXPECT_EQ(period.GetData().GetPasture().GetFinalCover(), 0.0f);
    }
  }
}

// Asking for the days brings a stale model up to date first. The hook counts calls made during a
// run, so an unchanged count after the second GetDays means that the intact result was used again.
TEST(PastureModelRun, GetDaysRunsTheModelOnceWhenStale) {
  TModelRunScene scene(2);
  scene.AddBlock(10, 20, 1500);
  int asks = 0;
  scene.FPlan->OnAsk = [&] { ++asks; };
  TFarmDayList& days = scene.FPlan->GetModel().GetDays();
  EXPECT_TRUE(scene.FPlan->Model.GetIntact());
  // The first and the last day of the run both count, hence the added 1.
  EXPECT_EQ(days.Count(), scene.RunEnd() - scene.RunStart() + 1);
  const int afterFirst = asks;
  EXPECT_GT(afterFirst, 0);
  scene.FPlan->GetModel().GetDays();
  EXPECT_EQ(asks, afterFirst);
}

// Ten-day parts start on the 1st, 11th and 21st. The second stock period starts on the 5th and
// splits the first part in two, which gives four periods; the last one runs on to the 31st.
TEST(PastureModelRun, PeriodsFollowTenDayPartsAndTheLandAndStockStarts) {
  TModelRunScene scene(1);
  scene.AddBlock(10, 20, 1500);
  TStockPeriod& stock = scene.FPlan->Stock.Add();
  stock.SetStartDate(TModelRunScene::Day(2023, 1, 1));
  stock.SetEndDate(TModelRunScene::Day(2023, 1, 4));
  TStockPeriod& rest = scene.FPlan->Stock.Add();
  rest.SetStartDate(TModelRunScene::Day(2023, 1, 5));
  rest.SetEndDate(TModelRunScene::Day(2023, 1, 31));
  scene.FPlan->Stock.RefreshSets();
  TModelPeriodList& list = scene.Run();
  std::vector<int> starts;
  for (int i = 0; i < list.GetCount(); ++i) starts.push_back(list.GetItem(i)->GetStartDateInt());
  const auto day = [](int ADay) { return TModelRunScene::Day(2023, 1, ADay); };
  EXPECT_EQ(starts, (std::vector<int>{day(1), day(5), day(11), day(21)}));
  EXPECT_EQ(list.GetItem(3)->GetEndDateInt(), day(31));
}

// One 10 ha block whose pasture type neither loses growth nor decays, growing 20 kg DM/ha/day from 1500 with no
// stock: the pasture adds the growth rate every day.
TEST(PastureModelEndToEnd, LosslessGrowthAddsTheRateEveryDay) {
  TModelRunScene scene(2);
  scene.AddBlock(10, 20, 1500);
  SetModelIterations(0);
  // 31 days at 20 kg add 620, so January ends at 2120.
  EXPECT_NEAR(JanuaryFinalCover(scene.Run()), 1500 + 31 * 20, 0.05);
  EXPECT_EQ(ModelIterations(), 1);
}

// The measurement stands for the cover at the end of its day. After 2000 on the 10th, growth goes
// on for the 21 days from the 11th to the 31st and reaches 2420. Switched off, it is ignored and
// January ends at 2120.
TEST(PastureModelEndToEnd, AnActiveFarmCoverResetsThePastureAndIsFittedIn) {
  const struct {
    const char* name;
    bool active;
    float january;  // final cover on 31 January, kg DM/ha
  } kCases[] = {{"active: the pasture follows the measurement", true, 2000 + 21 * 20},
                {"inactive: nothing is fitted", false, 1500 + 31 * 20}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TModelRunScene scene(2);
    scene.AddBlock(10, 20, 1500);
    MeasureFarm(*scene.FPlan, TModelRunScene::Day(2023, 1, 10), 2000, c.active);
    SetModelIterations(0);
    TModelPeriodList& list = scene.Run();
    EXPECT_NEAR(JanuaryFinalCover(list), c.january, 0.05);
    // The second pass that follows the fit belongs to the same iteration, so the count stays at 1
    // in both cases.
    EXPECT_EQ(ModelIterations(), 1);
    TFarmDayList& days = scene.FPlan->GetModel().GetDays();
    // The second pass grows the fitted rate: 1500 to 2000 over the ten days is 50 a day.
    const TFarmDay& fifth = *days.GetByDate(TModelRunScene::Day(2023, 1, 5));
    EXPECT_NEAR(fifth.GetNetGrowth2(), c.active ? 50 : 20, 0.01);
    // Without the measurement the 10th ends at 1500 + 10 × 20 = 1700.
    EXPECT_NEAR(days.GetByDate(TModelRunScene::Day(2023, 1, 10))->GetCoverPost2(), c.active ? 2000 : 1700, 0.05);
  }
}
