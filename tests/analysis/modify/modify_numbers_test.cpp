#include "analysis/modify/modify_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/plantools/farm_generator.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "model/stock/enterprise.h"
#include "modify_scene.h"

namespace modify_numbers_test {

int Opening(const TModifyScene& AScene, const std::string& AMob) {
  return AScene.Mob(AMob).GetEvents().GetInitialEvent().GetNumber();
}

// The standard ewes (1000) and cows (100) on the standard growth, which cannot feed them: the ewes alone are scaled
// down until the display range is feasible; the cows keep their numbers.
TEST(ModifyNumbers, ScalesTheTickedEnterprisesDownByAMultipleOf256ths) {
  TModifyScene scene({{0, 1000}, {2, 100}}, false);
  ASSERT_FALSE(scene.RunFeasible());
  const int ewes = Opening(scene, "Ewes");
  const int cows = Opening(scene, "Cows");
  const std::string cowStream = [&] {
    TMemoryStream stream;
    scene.Enterprises[1]->WriteStream2(stream);
    return stream.AsString();
  }();
  TModifyNumbers tool(scene.Plan());
  const TSearchRun run = RunSearch(tool, [](TModify& ATool) { Tick(ATool, {"Breeding Ewes - Lambs Store"}); });
  EXPECT_EQ(run.Finished, 1);
  // Eight bisection tries and the kept factor.
  EXPECT_EQ(run.Passes, 9);
  const double factor = static_cast<double>(Opening(scene, "Ewes")) / ewes;
  EXPECT_LT(factor, 1);
  EXPECT_NEAR(factor * 256, std::nearbyint(factor * 256), 256.0 / ewes);
  EXPECT_EQ(Opening(scene, "Cows"), cows);
  TMemoryStream stream;
  scene.Enterprises[1]->WriteStream2(stream);
  EXPECT_EQ(stream.AsString(), cowStream);
  EXPECT_EQ(tool.GetItem(0)->GetAfter().GetStartValue(202607), static_cast<float>(Opening(scene, "Ewes") +
                                                                                   Opening(scene, "Ewe Hoggets") +
                                                                                   Opening(scene, "Rams")));
}

// A feasible plan is doubled while it stays feasible, then bisected between its last feasible doubling and the first
// infeasible one.
TEST(ModifyNumbers, IncreasesAFeasiblePlanBetweenItsLastFeasibleAndFirstInfeasibleDoubling) {
  TModifyScene scene({{0, 1000}});
  ASSERT_TRUE(scene.RunFeasible());
  TModifyNumbers tool(scene.Plan());
  const TSearchRun run = RunSearch(tool, {});
  EXPECT_EQ(run.Finished, 1);
  const double factor = static_cast<double>(Opening(scene, "Ewes")) / 1000;
  EXPECT_GT(factor, 1);
  EXPECT_LT(factor, 2);
  EXPECT_TRUE(scene.DisplayFeasible());
  // The first doubling was infeasible: one doubling and eight tries, then the kept factor.
  EXPECT_EQ(run.Passes, 1 + 8 + 1);
}

}  // namespace modify_numbers_test
