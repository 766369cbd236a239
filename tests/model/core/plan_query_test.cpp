#include "model/core/plan_query.h"

#include <gtest/gtest.h>

#include "common/persist/undo_integer.h"
#include "model/core/farm.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "support/fake_plan_query.h"
#include "support/temp_settings_store.h"

// The plan is found through the farm objects on the chain: the program's plan and a test's fake alike, from any depth,
// and nothing above the plan or off a plan's chain.
TEST(PlanQuery, FindPlanGivesTheNearestPlanOnTheChain) {
  const TTempSettingsStore settings;  // a new mob reads the settings
  TFarm farm(nullptr);
  TPlan& plan = *farm.GetPlan();
  TEnterprise& enterprise = *plan.GetEnterprises().FindOrCreateEnterprise1("Romney", spSheep);
  TMob& mob = *enterprise.GetMobs().AddSpeciesItem(spSheep);
  TFakePlanQuery fake;
  TUndoInteger underFake(&fake);
  TUndoInteger alone(nullptr);
  const struct {
    const char* FLabel;
    const TUndoObject* FFrom;
    const TPlanQuery* FWant;
  } kCases[] = {
      {"the plan itself", &plan, &plan},
      {"its farmlets", &plan.GetFarmlets(), &plan},
      {"a farmlet", plan.GetFarmlets().GetUnit(0), &plan},
      {"a mob of an enterprise", &mob, &plan},
      {"the mob list", &enterprise.GetMobs(), &plan},
      {"the farm above the plan", &farm, nullptr},
      {"nothing", nullptr, nullptr},
      {"an object of no tree", &alone, nullptr},
      {"a fake plan", &fake, &fake},
      {"a value under a fake plan", &underFake, &fake},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.FLabel);
    EXPECT_EQ(TPlanQuery::FindPlan(c.FFrom), c.FWant);
  }
}
