#include "analysis/modify/modify_lwt.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "analysis/modify/modify_search.h"
#include "analysis/plantools/farm_generator.h"
#include "common/persist/undo_property.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "modify_scene.h"

namespace modify_lwt_test {

// The standard ewes at one and a half times their number, growth matched to the standard number: August and
// September are short of feed.
struct TOverstocked : TModifyScene {
  TOverstocked() : TModifyScene({{0, 1000}}) { TFarmGenerator::ScaleEnterprise(*Enterprises[0], 1.5); }

  std::map<int, float> Gains(TMob& AMob) const {
    std::map<int, float> gains;
    for (const int code : DisplayCodes()) gains[code] = AMob.GetBwg(code, 0);
    return gains;
  }
};

TEST(ModifyLwt, CutsEachInfeasibleMonthToTheFirstFeasibleUnit) {
  TOverstocked scene;
  ASSERT_EQ(scene.Months(), "100111111111");
  TMob& ewes = scene.Mob("Ewes");
  const std::map<int, float> before = scene.Gains(ewes);
  const std::map<int, float> rams = scene.Gains(scene.Mob("Rams"));
  TModifyLwt tool(scene.Plan());
  const TSearchRun run = RunSearch(tool, [](TModify& ATool) { Tick(ATool, {"Ewes"}); });
  EXPECT_EQ(run.Finished, 1);
  EXPECT_EQ(run.Error, "");
  EXPECT_EQ(scene.Months(), "111111111111");
  const std::map<int, float> after = scene.Gains(ewes);
  for (const int code : scene.DisplayCodes()) {
    SCOPED_TRACE(code);
    // July and the months from October on were feasible when their turn came.
    if (code != 202608 && code != 202609) {
      EXPECT_EQ(after.at(code), before.at(code));
    } else {
      EXPECT_LT(after.at(code), before.at(code));
    }
  }
  // September, the last month cut, is one unit from infeasible: one unit more gain makes it short again. (Cuts in a
  // later month of a long-term plan loosen the earlier ones through the year's wrap, so August has slack by now.)
  const float unit = static_cast<float>(
      ewes.GetMobPeriods().GetAllUnits()->GetMonthByCode(202609, 0)->StartLiveWt() * modify_search::kGainUnit);
  scene.Before();
  ewes.SetBwg(202609, 0, after.at(202609) + unit);
  EXPECT_FALSE(scene.MonthFeasible(202609));
  // The display data follow: the ewes' after profile holds the lighter weights of October.
  EXPECT_LT(tool.GetItem(0)->GetAfter().GetStartValue(202610), tool.GetItem(0)->GetBefore().GetStartValue(202610));
  // Other mobs are not touched.
  EXPECT_EQ(scene.Gains(scene.Mob("Rams")), rams);
}

TEST(ModifyLwt, AMobWithoutAnimalsLeavesEachMonthAfterOnePassPerStep) {
  TOverstocked scene;
  // The ewe lambs are born in January: they have no animals in August and September.
  TMob& lambs = scene.Mob("Ewe Lambs");
  ASSERT_EQ(lambs.GetMobPeriods().GetAllUnits()->GetMonthByCode(202608, 0)->StartNumber(), 0);
  ASSERT_EQ(lambs.GetMobPeriods().GetAllUnits()->GetMonthByCode(202609, 0)->StartNumber(), 0);
  const std::map<int, float> before = scene.Gains(lambs);
  TModifyLwt tool(scene.Plan());
  const TSearchRun run = RunSearch(tool, [](TModify& ATool) { Tick(ATool, {"Ewe Lambs"}); });
  // Two infeasible months, one pass with each of the three step sizes.
  EXPECT_EQ(run.Passes, 2 * 3);
  EXPECT_EQ(scene.Gains(lambs), before);
  EXPECT_EQ(scene.Months(), "100111111111");
}

TEST(ModifyLwt, NothingTickedOrAFeasiblePlanChangesNothing) {
  TModifyScene scene({{0, 1000}});
  ASSERT_EQ(scene.Months(), "111111111111");
  const std::string stream = scene.Tagged();
  TModifyLwt tool(scene.Plan());
  const TSearchRun run = RunSearch(tool, [](TModify& ATool) { Tick(ATool, {"Ewes"}); });
  EXPECT_EQ(run.Passes, 0);
  EXPECT_EQ(run.Finished, 1);
  EXPECT_EQ(scene.Tagged(), stream);
}

}  // namespace modify_lwt_test
