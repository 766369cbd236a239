/*
 * Checks two things a farm remembers for its tree: the counts stored on enterprises and mobs, and
 * the object that an id string selects. The fixture adds one farm to a farm set, and both tests
 * rely on the enterprises, mobs and blocks its first plan already holds. Counts are set, cleared
 * and read back; selections are set by id and read back as object pointers.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/land/block_group.h"
#include "support/farm_set_env.h"
#include "support/navigator_farm.h"

namespace {

// What the farm keeps for its farm tree: the tree-view counts of the current plan's enterprises and mobs, and the
// object last selected in it.
class FarmTreeMemory : public ::testing::Test {
protected:
  // Declaration order matters: Farm is made inside Env's set and Plan is taken from Farm, so Env
  // must be built first and destroyed last.
  TFarmSetEnv Env;
  TFarm& Farm = navigator_farm::AddFarm(Env.Set(), "Hill Farm");
  TPlan& Plan = *Farm.GetPlan();
};

TEST_F(FarmTreeMemory, ClearTreeViewCountsResetsTheCurrentPlanOnly) {
  TPlan& older = Plan;
  TEnterprise& oldFlock = *older.GetEnterprises().GetEnterprise(0);
  // The new plan becomes the current one, while Plan still refers to the first.
  TPlan& current = *Farm.GetPlans().AddPlan();
  ASSERT_EQ(Farm.GetPlan(), &current);
  TEnterprise& ent = navigator_farm::AddEnterprise(current, spDeer, "Herd");
  TMob& hinds = navigator_farm::AddMob(ent, "Hinds");
  ent.SetTreeViewCount(2);
  hinds.SetTreeViewCount(3);
  oldFlock.SetTreeViewCount(4);
  oldFlock.GetMobs().GetMob(0)->SetTreeViewCount(5);

  Farm.ClearTreeViewCounts();

  EXPECT_EQ(ent.GetTreeViewCount(), 0);
  EXPECT_EQ(hinds.GetTreeViewCount(), 0);
  EXPECT_EQ(oldFlock.GetTreeViewCount(), 4);
  EXPECT_EQ(oldFlock.GetMobs().GetMob(0)->GetTreeViewCount(), 5);
}

TEST_F(FarmTreeMemory, LastSelectedObjectFollowsTheIdString) {
  const TBlocks& blocks = Plan.GetBlocks();
  TEnterprise& cattle = *Plan.GetEnterprises().GetEnterprise(1);
  const struct {
    const char* id;
    const TUndoObject* want;
  } kCases[] = {
      {"P", &Plan},
      {"B1", blocks.GetByIndex(0)->GetBlock(1)},
      {"B", blocks.GetByIndex(1)->GetBlock(0)},
      {"E1", &cattle},
      {"M0E1", cattle.GetMobs().GetMob(0)},
      {"M1E0", Plan.GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(1)},
      {"X9", &Farm},
      {"", &Farm},
  };
  // In M1E0 the digit after M is the mob's index and the digit after E the enterprise's. X9
  // matches no object and falls back to the farm.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    Farm.SetLastSelectedID(c.id);
    EXPECT_EQ(Farm.GetLastSelectedObject(), c.want);
  }
}

}  // namespace
