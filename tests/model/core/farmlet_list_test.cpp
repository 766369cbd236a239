// Deleting a plan's farmlets: what keeps one and how the units of blocks, mobs and unit moves follow.
#include "model/core/farmlet_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/day_number.h"
#include "model/core/allocation.h"
#include "model/core/allocation_cache.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/mob_event_type.h"
#include "model/events/unit_move2.h"
#include "model/land/blocks.h"
#include "model/land/forestry_block.h"
#include "model/land/forestry_block_group.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/undeveloped_block.h"
#include "model/land/undeveloped_block_group.h"
#include "model/stock/enterprise.h"
#include "support/enterprise_plan.h"
#include "support/period_builder.h"

namespace {

// A plan of a farm whose run is the year from July 2023, with three farmlets and a sheep enterprise.
class FarmletDeletion : public ::testing::Test {
protected:
  void SetUp() override {
    while (List().GetCount() < 3) List().AddItem();
  }
  TFarmletList& List() { return S.Plan.GetFarmlets().GetList(); }

  TPastoralBlock& AddPastoral(int AUnit) {
    auto& block = static_cast<TPastoralBlock&>(*S.Plan.GetPastoralBlocks().AddItem());
    block.SetArea(10);
    block.SetInitialUnit(AUnit);
    return block;
  }
  // A mob starting in AUnit, moved to AMoveTo on 1 October 2023 when that is not negative.
  TMob& AddMob(int AUnit, int AMoveTo = -1) {
    TMob& mob = S.AddMob(Sheep, "Mob " + std::to_string(Sheep.GetMobs().GetCount()));
    mob.SetInitialUnit(AUnit);
    if (AMoveTo >= 0) {
      auto& move = static_cast<TUnitMove2&>(*mob.GetEvents().AddByType(etUnitMove2));
      move.SetEventDate(D(2023, 10, 1));
      move.SetDestIndex(AMoveTo);
      mob.GetEvents().RefreshSets();
    }
    return mob;
  }
  static int MoveDest(const TMob& AMob) {
    TEventList& events = AMob.GetEvents();
    for (int i = 0; i < events.GetCount(); ++i)
      if (auto* move = dynamic_cast<TUnitMove2*>(events.GetEvent(i))) return move->GetDestIndex();
    return -1;
  }
  std::vector<bool> CanDelete() {
    std::vector<bool> result;
    for (int i = 0; i < List().GetCount(); ++i) result.push_back(List().GetUnit(i)->GetCanDelete());
    return result;
  }

  TEnterprisePlan S{202307, 12};
  TEnterprise& Sheep = S.AddEnterprise(spSheep, "Sheep");
};

TEST_F(FarmletDeletion, AFarmletWithPastoralLandOrStockAtAnyDayOfTheRunIsKept) {
  EXPECT_EQ(CanDelete(), (std::vector<bool>{true, true, true}));
  AddPastoral(1);
  EXPECT_EQ(CanDelete(), (std::vector<bool>{true, false, true}));
  // Forestry and other blocks keep no farmlet.
  auto& forest = static_cast<TForestryBlock&>(*S.Plan.GetBlocks().GetForestry().GetList().AddItem());
  forest.SetInitialUnit(2);
  EXPECT_EQ(CanDelete(), (std::vector<bool>{true, false, true}));
  // A mob moved into farmlet 2 for the last nine months of the run keeps it too, and the one it started in.
  AddMob(0, 2);
  EXPECT_EQ(CanDelete(), (std::vector<bool>{false, false, false}));
}

TEST_F(FarmletDeletion, DeletingAFarmletMovesTheLaterUnitsDownAndItsOwnToTheFirst) {
  TPastoralBlock& first = AddPastoral(0);
  TPastoralBlock& middle = AddPastoral(1);
  TPastoralBlock& last = AddPastoral(2);
  auto& forest = static_cast<TForestryBlock&>(*S.Plan.GetBlocks().GetForestry().GetList().AddItem());
  forest.SetInitialUnit(2);
  auto& other = static_cast<TUndevelopedBlock&>(*S.Plan.GetBlocks().GetUndeveloped().GetList().AddItem());
  other.SetInitialUnit(1);
  TMob& fromLast = AddMob(2, 1);
  TMob& fromMiddle = AddMob(1, 2);
  TMob& fromFirst = AddMob(0, 0);
  List().DeleteItem(1);
  ASSERT_EQ(List().GetCount(), 2);
  EXPECT_EQ(first.GetInitialUnit(), 0);
  EXPECT_EQ(middle.GetInitialUnit(), 0);
  EXPECT_EQ(last.GetInitialUnit(), 1);
  // Forestry and other blocks keep no farmlet from deletion, but follow its renumbering.
  EXPECT_EQ(forest.GetInitialUnit(), 1);
  EXPECT_EQ(other.GetInitialUnit(), 0);
  EXPECT_EQ(fromLast.GetInitialUnit(), 1);
  EXPECT_EQ(MoveDest(fromLast), 0);
  EXPECT_EQ(fromMiddle.GetInitialUnit(), 0);
  EXPECT_EQ(MoveDest(fromMiddle), 1);
  EXPECT_EQ(fromFirst.GetInitialUnit(), 0);
  EXPECT_EQ(MoveDest(fromFirst), 0);
  // The allocations are rebuilt from the new numbers.
  EXPECT_TRUE(fromMiddle.GetAllocation().GetAll().GetIncludes(1));
  EXPECT_FALSE(fromMiddle.GetAllocation().GetAll().GetIncludes(2));
  EXPECT_TRUE(last.GetAllocation().GetAll().GetIncludes(1));
  EXPECT_FALSE(last.GetAllocation().GetAll().GetIncludes(2));
}

}  // namespace
