/*
 * Checks which model period list a unit number leads to and which handler fills it. The answer
 * depends on the kind of owner, its block-average switch and its land and stock facts, read again
 * at each request. Lists are filled on demand by RunIfNeeded1 and stay intact until the set is
 * touched.
 */
#include "model/periods/model_period_list_set.h"

#include <gtest/gtest.h>

#include "support/fake_family_owner.h"

TEST(ModelPeriodListSet, UseBlockAvgAnswersWithTheBlockAverageList) {
  TFakePlan plan;
  TModelPeriodListSet set(&plan);
  EXPECT_EQ(set.GetAllUnitsAvg()->GetUnitIndex(), -2);
  EXPECT_EQ(set.GetAllUnits(), set.GetPlainAllUnits());
  EXPECT_EQ(set.GetByUnit(-1), set.GetPlainAllUnits());
  // The switch is flipped after the set was built and used, so the choice must not be remembered
  // from the earlier calls.
  plan.UseBlockAvg = true;
  EXPECT_EQ(set.GetAllUnits(), set.GetAllUnitsAvg());
  EXPECT_EQ(set.GetByUnit(-1), set.GetAllUnitsAvg());
}

TEST(ModelPeriodListSet, UnitsWithAllUnitsLandAndStockListsShareTheBlockAverage) {
  TFakePlan plan;
  plan.OnlyIn(akLand, 2);
  plan.OnlyIn(akStock, 2);
  TModelPeriodListSet set(&plan);
  EXPECT_EQ(set.GetByUnit(2), set.GetAllUnitsAvg());
  // No land list for the unit: none.
  EXPECT_EQ(set.GetByUnit(3), nullptr);
  // Stock shared with another unit: the unit's own list, filled through the block-average handler.
  plan.Facts[{akStock, 2}] = {{true, false}};
  // Unit 2 gave the shared average list a moment ago; with the new stock fact the same number
  // leads to a separate list.
  TModelPeriodList* own = set.GetByUnit(2);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->GetUnitIndex(), 2);
  int avgFills = 0, fills = 0;
  // The handlers are attached after the list was created, yet they must still reach it.
  set.SetOnFillAvg([&](TPeriodList& AList) {
    EXPECT_EQ(&AList, own);
    ++avgFills;
  });
  set.SetOnFill([&](TPeriodList&) { ++fills; });
  own->RunIfNeeded1();
  EXPECT_EQ(avgFills, 1);
  EXPECT_EQ(fills, 0);
}

TEST(ModelPeriodListSet, MobSystemsAndOtherOwners) {
  TFakePlan plan;
  TModelPeriodListSet set(&plan);
  int fills = 0;
  set.SetOnFill([&](TPeriodList&) { ++fills; });
  TModelPeriodList* system = set.GetByUnit(1000);
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->GetUnitIndex(), 1000);
  system->RunIfNeeded1();
  EXPECT_EQ(fills, 1);
  // A number such as 1000 is settled without asking the plan for allocation facts.
  EXPECT_TRUE(plan.FactQuestions.empty());
  TFakeFamilyOwner block('B');
  TModelPeriodListSet blockSet(&block);
  EXPECT_EQ(blockSet.GetByUnit(5), blockSet.GetPlainAllUnits());
  EXPECT_EQ(blockSet.GetAllUnits(), blockSet.GetPlainAllUnits());
}

TEST(ModelPeriodListSet, TouchAlsoTouchesTheBlockAverageList) {
  TFakePlan plan;
  TModelPeriodListSet set(&plan);
  int avgFills = 0;
  set.SetOnFillAvg([&](TPeriodList&) { ++avgFills; });
  set.GetAllUnitsAvg()->RunIfNeeded1();
  set.GetPlainAllUnits()->RunIfNeeded1();
  EXPECT_TRUE(set.GetAllUnitsAvg()->GetIntact());
  set.Touch();
  EXPECT_FALSE(set.GetAllUnitsAvg()->GetIntact());
  EXPECT_FALSE(set.GetPlainAllUnits()->GetIntact());
  // The touch made the list stale, so this run fills it a second time.
  set.GetAllUnitsAvg()->RunIfNeeded1();
  EXPECT_EQ(avgFills, 2);
}
