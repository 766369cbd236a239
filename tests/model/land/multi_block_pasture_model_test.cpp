/*
 * Runs the pasture model over several blocks at once and checks what the blocks do to each other:
 * sharing stock by pasture mass, scaling to farm measurements and returning crop area. A scene
 * sets up the plan and its blocks, each with an area, a daily growth and a starting cover. Reading
 * a block's periods brings the model up to date, whereas tests that read the model state call
 * RunIfNeeded first. Growth is zero or a round figure, so that expected covers can be worked out
 * by hand.
 */
#include "model/land/multi_block_pasture_model.h"

#include <gtest/gtest.h>

#include "common/app/tovrel_persist.h"
#include "model/core/farm_data.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/land/cover_event.h"
#include "model/land/cover_event_list.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/land/farm_day.h"
#include "model/land/farm_day_list.h"
#include "model/land/model_iterations.h"
#include "model/land/model_state.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "support/model_run_scene.h"

namespace {

// The result is dereferenced without a check, so the day must lie within the run. The reference
// points into the block's list.
const TModelPeriod& BlockPeriodOn(TPastoralBlock& ABlock, int ADay) {
  return *ABlock.GetModelPeriods().GetByDate(ADay);
}

// Reads the day records of the model state, not the periods, so the model must have run before the
// call.
float BlockCoverAfter(TPastoralBlock& ABlock, int ADay) {
  return ABlock.GetModelState().GetDays().GetByDate(ADay)->GetCoverPost2();
}

}  // namespace

// Two months from January 2023 give 31 + 28 one-day periods in each block.
TEST(MultiBlockPastureModel, EveryBlockHasOneDayPeriodsOverTheRun) {
  TModelRunScene scene(2);
  TPastoralBlock& a = scene.AddBlock(10, 20, 1500);
  TPastoralBlock& b = scene.AddBlock(5, 10, 1800);
  for (TPastoralBlock* block : {&a, &b}) {
    TModelPeriodSet* january = block->GetModelPeriods().GetMonthByCode(202301, 0);
    ASSERT_NE(january, nullptr);
    EXPECT_EQ(january->GetCount(), 31);
    EXPECT_EQ(block->GetModelPeriods().Count(), 31 + 28);
    EXPECT_EQ(block->GetModelPeriods().GetPeriod(0)->GetDays(), 1);
    EXPECT_TRUE(block->GetModelPeriods().GetIntact());
  }
}

// Mass is cover times area. In one unit, 2000 × 10 and 1000 × 10 kg give shares of 2/3 and 1/3. A
// block alone in its unit takes the full share, and so does each block when the unit has no mass
// at all, where dividing by the sum would be a division by zero.
TEST(MultiBlockPastureModel, BlocksShareTheirUnitsStockByPastureMass) {
  const struct {
    const char* name;
    float coverA, coverB;  // kg DM/ha
    int unitB;
    float propA, propB;
  } kCases[] = {{"one unit: by mass", 2000, 1000, 0, 2.0f / 3, 1.0f / 3},
                {"each alone in its unit", 2000, 1000, 1, 1, 1},
                {"no mass in the unit", 0, 0, 0, 1, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TModelRunScene scene(1);
    TPastoralBlock& a = scene.AddBlock(10, 0, c.coverA);
    TPastoralBlock& b = scene.AddBlock(10, 0, c.coverB, c.unitB);
    // With no growth the covers still stand at their starting values on this day, which keeps the
    // shares exact.
    const int day = TModelRunScene::Day(2023, 1, 5);
    EXPECT_NEAR(BlockPeriodOn(a, day).GetProp(), c.propA, 1e-6);
    EXPECT_NEAR(BlockPeriodOn(b, day).GetProp(), c.propB, 1e-6);
  }
}

TEST(MultiBlockPastureModel, AFarmMeasurementScalesTheUnmeasuredBlocks) {
  TModelRunScene scene(1);
  TPastoralBlock& a = scene.AddBlock(10, 0, 1500);
  TPastoralBlock& b = scene.AddBlock(10, 0, 1500);
  const int day = TModelRunScene::Day(2023, 1, 10);
  a.GetCovers().FindOrCreateOn(day)->SetMass(2000);
  // A farm mean of 1800 over 20 ha is 36000 kg. A's measured 20000 kg stays fixed, so B's 10 ha
  // must make up the other 16000.
  scene.FPlan->GetCovers().FindOrCreateOn(day)->SetMass(1800);
  a.GetModelPeriods().RunIfNeeded();
  // k = (1800 × 20 − 20000) / (35000 − 20000): B's computed 1500 becomes 1600.
  EXPECT_NEAR(BlockCoverAfter(a, day), 2000, 0.05);
  EXPECT_NEAR(BlockCoverAfter(b, day), 1600, 0.05);
  // No cover was entered for B; the run itself records the scaled value in B's list, as a computed
  // one.
  EXPECT_NEAR(b.GetCovers().GetByDate(day)->GetComputed(), 1600, 0.05);
  // The scaled cover is the new base for the following days: without growth it is unchanged at the
  // end of the month.
  EXPECT_NEAR(BlockPeriodOn(b, TModelRunScene::Day(2023, 1, 31)).GetData().GetPasture().GetFinalCover(), 1600, 0.05);
}

TEST(MultiBlockPastureModel, ABlockMeasurementAloneResetsTheOthersToTheirOwnCover) {
  TModelRunScene scene(1);
  TPastoralBlock& a = scene.AddBlock(10, 20, 1500);
  TPastoralBlock& b = scene.AddBlock(10, 10, 1500);
  const int day = TModelRunScene::Day(2023, 1, 10);
  a.GetCovers().FindOrCreateOn(day)->SetMass(2200);
  a.GetModelPeriods().RunIfNeeded();
  EXPECT_NEAR(BlockCoverAfter(a, day), 2200, 0.05);
  // Without a farm cover there is nothing to scale to, so B keeps its own growth: ten days at 10,
  // up to and including 10 January.
  EXPECT_NEAR(BlockCoverAfter(b, day), 1500 + 10 * 10, 0.05);
  EXPECT_TRUE(a.GetModelState().GetAnyActuals());
  // B counts as having actuals too, although the measurement was made on A.
  EXPECT_TRUE(b.GetModelState().GetAnyActuals());
}

TEST(MultiBlockPastureModel, TheRunSetsIterationsAndAnnouncesNoStatusChange) {
  TModelRunScene scene(1);
  TPastoralBlock& a = scene.AddBlock(10, 20, 1500);
  int announced = 0;
  scene.FEnv.Set().SetOnStatusChange([&](TFarmData&) { ++announced; });
  // Starts from 0 so that the 1 below can come from the run alone.
  SetModelIterations(0);
  a.GetModelPeriods().RunIfNeeded();
  EXPECT_EQ(ModelIterations(), 1);
  EXPECT_EQ(announced, 0);
}

// While the farm is suspended, RunIfNeeded does nothing and the periods stay marked stale. Once
// that is lifted, merely asking for the count rebuilds them.
TEST(MultiBlockPastureModel, ASuspendedFarmLeavesTheBlocksStale) {
  TModelRunScene scene(1);
  TPastoralBlock& a = scene.AddBlock(10, 20, 1500);
  scene.FFarm.SetSuspended(true);
  a.GetModelPeriods().RunIfNeeded();
  EXPECT_FALSE(a.GetModelPeriods().GetIntact());
  scene.FFarm.SetSuspended(false);
  EXPECT_EQ(a.GetModelPeriods().Count(), 31);
}

// Block A (10 ha at 1500) carries a 2 ha crop to 10 January whose feed leaves no residual; block B (8 ha) stands at
// 2500, so the farm's mean over the 16 grazed hectares is 2000 when the crop ends.
TEST(MultiBlockPastureModel, TheFarmResidualSettingReturnsCropAreaAtTheFarmMean) {
  const struct {
    const char* name;
    bool farmResidual;
    float cover;  // A's cover at the end of 10 January, kg DM/ha
  } kCases[] = {{"on: (8 × 1500 + 2 × 2000) / 10", true, 1600}, {"off: unchanged", false, 1500}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TModelRunScene scene(1);
    // Set for both cases and before the model is first read, so that neither case depends on the
    // value left by another.
    GetPersist().SetAsBool("FarmResidual", c.farmResidual);
    TFeed& kale = scene.FFarm.GetFeeds().AddFeed("Kale", fcForage, "tonnes DM", 1000, 100, 12, 80, 80, 30, 5, 250, 600,
                                                 0, 0, 0);
    kale.SetHasResidual(false);
    TPastoralBlock& a = scene.AddBlock(10, 0, 1500);
    // Gives the farm mean: (8 × 1500 + 8 × 2500) / 16 = 2000, with A counting just the 8 ha that
    // are not in crop.
    scene.AddBlock(8, 0, 2500);
    const int end = TModelRunScene::Day(2023, 1, 10);
    TCrop& crop = *a.GetCrops().AddCrop(&kale);
    crop.SetDate1(TModelRunScene::Day(2023, 1, 1));
    crop.SetDate2(end);
    crop.SetArea(2);
    // The crop was added after the blocks, so the land sums are taken again before the model is
    // read.
    scene.FPlan->SumBlockLand();
    const TModelPeriod& last = BlockPeriodOn(a, end);
    // The 2 ha are recorded under both settings; the setting decides only whether they change the
    // cover.
    EXPECT_FLOAT_EQ(last.GetCropResidualDefaultArea(), 2);
    EXPECT_NEAR(last.GetData().GetPasture().GetFinalCover(), c.cover, 0.05);
  }
}

// The block model of the one lossless block agrees with the whole-farm model: 1500 + 31 × 20 by the end of January,
// or 2000 + 21 × 20 after a farm cover of 2000 on 10 January.
TEST(MultiBlockPastureModel, OneLosslessBlockGrowsAsTheWholeFarm) {
  for (const bool measured : {false, true}) {
    SCOPED_TRACE(measured ? "measured on 10 January" : "not measured");
    TModelRunScene scene(2);
    TPastoralBlock& block = scene.AddBlock(10, 20, 1500);
    if (measured) {
      const int day = TModelRunScene::Day(2023, 1, 10);
      scene.FPlan->GetCovers().FindOrCreateOn(day)->SetMass(2000);
      scene.FPlan->GetCoverEventList().FindOrCreateOn(day)->SetActive(true);
    }
    // A measurement on 10 January stands for the end of that day, leaving the 21 days from the
    // 11th to the 31st to grow: 2420, against 2120 without it.
    const float expected = measured ? 2000 + 21 * 20 : 1500 + 31 * 20;
    const int last = TModelRunScene::Day(2023, 1, 31);
    EXPECT_NEAR(BlockPeriodOn(block, last).GetData().GetPasture().GetFinalCover(), expected, 0.05);
    // Runs the whole-farm model and takes the period that holds the last day, which is not a
    // one-day period list of the block.
    const auto& whole = static_cast<const TModelPeriod&>(*scene.Run().GetByDate(last));
    EXPECT_NEAR(whole.GetData().GetPasture().GetFinalCover(), expected, 0.05);
  }
}
