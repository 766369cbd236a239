/*
 * Looks up farms, their plans and units by name through the transfer set, first in an environment
 * built with false, then in a default one that holds a farm.
 */
#include "model/events/open_farm_transfer_set.h"

#include <gtest/gtest.h>

#include "model/core/farm.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/plan.h"
#include "support/farm_set_env.h"

TEST(OpenFarmTransferSetTest, FindsOpenFarmsTheirPlansAndUnits) {
  const TOpenFarmTransferSet farms;
  {
    TFarmSetEnv env(false);
    EXPECT_EQ(farms.FindBestMatch("Hill", ""), nullptr);
  }
  TFarmSetEnv env;
  TFarm& hill = env.Set().AddFarm();
  hill.SetName("Hill");
  hill.SetScenarioName("Base");
  // The scenario differs, yet the farm name alone is enough for a match.
  EXPECT_EQ(farms.FindBestMatch("Hill", "Other"), &hill);
  EXPECT_EQ(farms.FindBestMatch("Flat", ""), nullptr);
  EXPECT_EQ(farms.GetFarmName(&hill), "Hill");
  EXPECT_EQ(farms.GetScenarioName(&hill), "Base");
  EXPECT_EQ(farms.GetFarmName(nullptr), "");
  TUndoObject* plan = farms.GetFarmPlan(&hill);
  ASSERT_EQ(plan, hill.GetPlan());
  TPlan& p = *hill.GetPlan();
  p.GetFarmletData()->GetList().AddItem();
  p.GetFarmletData()->GetUnit(1)->SetName("Unit B");
  // The result is the same index GetUnit takes, or -1 when no unit has the name.
  EXPECT_EQ(p.FindUnitByName("Unit B"), 1);
  EXPECT_EQ(p.FindUnitByName("Unit Z"), -1);
  EXPECT_EQ(p.FindEnterpriseByName("Sheep"), nullptr);
}
