#include "analysis/modify/modify_pgr.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "analysis/plantools/farm_generator.h"
#include "common/persist/undo_property.h"
#include "common/series/daily_single.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "modify_scene.h"

namespace modify_pgr_test {

// The standard ewes at one and a half times their number, growth matched to the standard number: August and
// September are short; more growth fixes them, and the growth is then lowered while the plan stays feasible.
TEST(ModifyPGR, LowersAFeasiblePlanFlatToTheLeastFeasibleGrowth) {
  TModifyScene scene({{0, 1000}});
  TFarmGenerator::ScaleEnterprise(*scene.Enterprises[0], 1.4);
  ASSERT_TRUE(scene.DisplayFeasible());
  TModifyPGR tool(scene.Plan());
  const TSearchRun run = RunSearch(tool, {});
  EXPECT_EQ(run.Finished, 1);
  EXPECT_TRUE(scene.DisplayFeasible());
  TDailySingle& pgr = scene.Plan().GetPastoralBlocks().GetBlock(0)->GetPGRDaily();
  const TMonthRange& display = scene.Farm.GetCalendar().GetDisplay();
  const int first = display.GetStartDateInt(), last = display.GetEndDateInt();
  // Flat over the display range.
  const float day = pgr.GetDailyBetween(first, first);
  for (int d = first; d <= last; d += 17) EXPECT_FLOAT_EQ(pgr.GetDailyBetween(d, d), day) << d;
  EXPECT_FLOAT_EQ(tool.GetItem(0)->GetAfter().GetStartValue(202609), tool.GetItem(0)->GetAfter().GetStartValue(202703));
  // One kg DM/ha less over the range makes it infeasible.
  scene.Before();
  pgr.SetTotalBetween(first, last, pgr.GetTotalBetween(first, last) - 1);
  EXPECT_FALSE(scene.DisplayFeasible());
}

TEST(ModifyPGR, AnUntickedBlockAndAStopLeaveTheGrowthAsItWas) {
  TModifyScene scene({{0, 1000}});
  TFarmGenerator::ScaleEnterprise(*scene.Enterprises[0], 1.5);
  TDailySingle& pgr = scene.Plan().GetPastoralBlocks().GetBlock(0)->GetPGRDaily();
  const float october = pgr.GetDailyByMonth(202610, 0);
  {
    // Nothing ticked: 100 passes change nothing, and no reduction follows on a still infeasible plan.
    TModifyPGR tool(scene.Plan());
    const TSearchRun run = RunSearch(tool, [](TModify& ATool) { Tick(ATool, {}); });
    EXPECT_EQ(run.Passes, 100);
    EXPECT_EQ(pgr.GetDailyByMonth(202610, 0), october);
    EXPECT_FALSE(scene.DisplayFeasible());
  }
  // Asked to stop during the first pass's refresh: the next pass sees it after its changes and ends the search,
  // which leaves the passes' increases and runs no reduction.
  const float august = pgr.GetDailyByMonth(202608, 0);
  TModifyPGR tool(scene.Plan());
  const TSearchRun run = RunSearch(tool, {}, [](TModify& ATool, int) { ATool.RequestStop(); });
  EXPECT_EQ(run.Passes, 1);
  EXPECT_GT(pgr.GetDailyByMonth(202608, 0), august);
  EXPECT_EQ(pgr.GetDailyByMonth(202610, 0), october);
}

// Growth on a block without pasture area feeds nothing: with only that block ticked, August and September stay short
// through all 100 passes, each of which raises June, July and August (for August) and July, August and September
// (for September) by 1 kg DM/ha/day; the increases are kept and no reduction follows.
TEST(ModifyPGR, APlanTheIncreasesCannotFixKeepsThemAndIsNotReduced) {
  TModifyScene scene({{0, 1000}});
  TFarmGenerator::ScaleEnterprise(*scene.Enterprises[0], 1.5);
  scene.Plan().GetPastoralBlocks().AddItem();
  ASSERT_EQ(scene.Months(), "100111111111");
  TDailySingle& pgr = scene.Plan().GetPastoralBlocks().GetBlock(0)->GetPGRDaily();
  TDailySingle& bare = scene.Plan().GetPastoralBlocks().GetBlock(1)->GetPGRDaily();
  const std::vector<int> codes = scene.DisplayCodes();
  std::vector<float> growth, bareGrowth;
  for (const int code : codes) {
    growth.push_back(pgr.GetDailyByMonth(code, 0));
    bareGrowth.push_back(bare.GetDailyByMonth(code, 0));
  }
  TModifyPGR tool(scene.Plan());
  const TSearchRun run = RunSearch(tool, [](TModify& ATool) { ATool.GetItem(0)->SetSelected(false); });
  EXPECT_EQ(run.Passes, 100);
  EXPECT_EQ(run.Finished, 1);
  EXPECT_EQ(scene.Months(), "100111111111");
  const std::map<int, float> raised{{202706, 100}, {202607, 200}, {202608, 200}, {202609, 100}};
  for (size_t c = 0; c < codes.size(); ++c) {
    SCOPED_TRACE(codes[c]);
    const auto rise = raised.find(codes[c]);
    EXPECT_FLOAT_EQ(bare.GetDailyByMonth(codes[c], 0), bareGrowth[c] + (rise == raised.end() ? 0 : rise->second));
    EXPECT_FLOAT_EQ(tool.GetItem(1)->GetAfter().GetStartValue(codes[c]), bare.GetDailyByMonth(codes[c], 0));
    EXPECT_EQ(pgr.GetDailyByMonth(codes[c], 0), growth[c]);  // not ticked
  }
}

}  // namespace modify_pgr_test
