/*
 * Exercises a move event that sends a mob to one of a plan's units by index. The fixture builds a
 * farm, a plan and a mob, and each test adds moves through it, then checks captions, requests to
 * rebuild the allocation, renumbering when a unit goes, and what survives storing. An index is not
 * checked when set, so a move can point outside the plan.
 */
#include "model/events/unit_move2.h"

#include <gtest/gtest.h>

#include "model/core/farmlet.h"
#include "model/core/farmlet_list.h"
#include "model/events/event_set.h"
#include "support/event_fixture.h"
#include "support/event_list_copy.h"
#include "support/fake_plan_query.h"

namespace {

// A mob in a plan of three units, "Unit A", "Unit B" and "Unit C".
struct TUnitMoveFixture {
  TUnitMoveFixture() {
    // Two additions are enough for three units because the list already holds one.
    Plan.Farmlets->GetList().AddItem();
    Plan.Farmlets->GetList().AddItem();
    const char* const names[] = {"Unit A", "Unit B", "Unit C"};
    for (int i = 0; i < 3; ++i) Plan.Farmlets->GetUnit(i)->SetName(names[i]);
  }
  TUnitMove2& AddMove(int ADest) {
    auto* move = static_cast<TUnitMove2*>(Mob.Events().AddByType(etUnitMove2));
    move->SetEventDate(EncodeDate(2023, 10, 1));
    move->SetDestIndex(ADest);
    return *move;
  }

  // Declaration order matters: the plan takes the farm's address and the mob takes the plan's, so
  // each must be built after the one it points to.
  TEventFixture Base;
  TFakePlanQuery Plan{&Base.Farm};
  TFakeEventMob Mob{&Plan};
};

}  // namespace

TEST(UnitMove2Test, DestinationsCaptionsAndTheAllocation) {
  TUnitMoveFixture f;
  TUnitMove2& move = f.AddMove(1);
  EXPECT_EQ(move.GetDest(), f.Plan.Farmlets->GetUnit(1));
  EXPECT_EQ(move.GetCaption(), "Move To Unit B");
  move.SourceIndex = 2;
  EXPECT_EQ(move.GetAltCaption(), "Move From Unit C");
  EXPECT_EQ(move.GetDatedAltCaption(), "01 Oct 23  Move From Unit C");
  EXPECT_EQ(move.GetSortOrder(), 1);
  EXPECT_EQ(move.GetDescription(), "Moved ");
  // Index 3 is one past the last unit and -1 lies below the first; both give no unit and a caption
  // without a name.
  for (const int outside : {3, -1}) {
    SCOPED_TRACE(outside);
    move.SetDestIndex(outside);
    move.SourceIndex = outside;
    EXPECT_EQ(move.GetDest(), nullptr);
    EXPECT_EQ(move.GetCaption(), "Move To ");
    EXPECT_EQ(move.GetAltCaption(), "Move From ");
  }

  // Adding, changing and deleting a unit move each mark the mob's allocation for rebuilding.
  int touches = f.Mob.AllocationTouches;
  TUnitMove2& other = f.AddMove(0);
  EXPECT_GT(f.Mob.AllocationTouches, touches);
  touches = f.Mob.AllocationTouches;
  other.SetDestIndex(2);
  EXPECT_GT(f.Mob.AllocationTouches, touches);
  touches = f.Mob.AllocationTouches;
  f.Mob.Events().DeleteItem(f.Mob.Events().IndexOf(&other));
  EXPECT_GT(f.Mob.AllocationTouches, touches);
}

TEST(UnitMove2Test, DeletingAUnitRenumbersTheMovesAndTheSetsFindThem) {
  TUnitMoveFixture f;
  TUnitMove2& toA = f.AddMove(0);
  TUnitMove2& toB = f.AddMove(1);
  TUnitMove2& toC = f.AddMove(2);
  TUnitMove2& toD = f.AddMove(3);
  f.Mob.Events().RefreshSets();
  const TEventSet& all = f.Mob.Events().GetAll();
  EXPECT_TRUE(all.GetAnyMovesIntoUnit(2));
  EXPECT_FALSE(all.GetAnyMovesIntoUnit(4));
  // Taking out unit 2 leaves 0 and 1 alone, sends the move to 2 back to unit 0, and lowers 3 to 2.
  f.Mob.Events().AdjustForUnitDeletion(2);
  EXPECT_EQ(toA.GetDestIndex(), 0);
  EXPECT_EQ(toB.GetDestIndex(), 1);
  EXPECT_EQ(toC.GetDestIndex(), 0);
  EXPECT_EQ(toD.GetDestIndex(), 2);
  // After the renumbering only this move goes to unit 1, so making it null leaves none there.
  toB.SetIsNull(true);
  EXPECT_FALSE(all.GetAnyMovesIntoUnit(1));
}

TEST(UnitMove2Test, DestIndexIsKeptInTheTaggedAndJSONFormsOnly) {
  for (int form = 0; form < 3; ++form) {
    SCOPED_TRACE(form);
    TUnitMoveFixture from;
    // Destination 2 differs from the 0 that form 0 leaves, so a lost index shows.
    from.AddMove(2);
    TUnitMoveFixture to;
    CopyEventListThroughForm(from.Mob.Events(), to.Mob.Events(), form);
    ASSERT_EQ(to.Mob.Events().GetCount(), 1);
    ASSERT_TRUE(to.Mob.Events().GetEvent(0)->InheritsFrom(TUnitMove2::ClassInfo()));
    EXPECT_EQ(static_cast<const TUnitMove2*>(to.Mob.Events().GetEvent(0))->GetDestIndex(), form == 0 ? 0 : 2);
  }
}
