// The paddock page's rules without widgets: the area texts and warnings, the lists a selection shows, the commands
// New, Duplicate and Delete with their undo entries, and the assignment dialog's texts, sums and move.
#include "frames/properties/paddock_sheet_values.h"

#include <gtest/gtest.h>

#include "model/core/lifetime_id.h"
#include "common/persist/undo_guid.h"
#include "land_scene.h"

namespace {

using namespace paddock_sheet;

// 12.25 and 0.25 are exact in binary, so they are true halves and go to the even tenth, 12.2 and
// 0.2. 10.05 is not: in single precision it lies just above the half and goes up to 10.1. A whole
// number of hectares loses its decimal.
TEST(PaddockSheetValues, AreaTextsRoundTenthsToEven) {
  const struct {
    float area;
    const char* want;
  } kCases[] = {{40.04f, "40 ha"},  {48.26f, "48.3 ha"}, {12.25f, "12.2 ha"}, {0.25f, "0.2 ha"},
                {0, "0 ha"},        {100, "100 ha"},     {10.05f, "10.1 ha"}, {7.5f, "7.5 ha"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.area);
    EXPECT_EQ(AreaText(c.area), c.want);
  }
  EXPECT_EQ(TotalAreaCaption(40.04f), "Total Area: 40 ha");
  EXPECT_EQ(TotalAreaCaption(0), "Total Area: 0 ha");
}

TEST(PaddockSheetValues, AreaWarningsCompareRoundedTenths) {
  const struct {
    float paddocks;
    float block;
    const char* want;
  } kCases[] = {
      {40.04f, 40, ""},
      {48.26f, 50, "Total paddock area is less than block area (50 ha)."},
      {52.5f, 50.25f, "Total paddock area is greater than block area (50.2 ha)."},
      {10.25f, 10.2f, ""},
      {0, 0, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.paddocks) + " in " + std::to_string(c.block));
    EXPECT_EQ(AreaWarning(c.paddocks, c.block), c.want);
  }
}

TEST(PaddockSheetValues, TheNewPaddockQuestionAndTheAssignmentTexts) {
  EXPECT_EQ(UnassignedPrompt(1), "1 paddock is already defined, but not assigned to any block.");
  EXPECT_EQ(UnassignedPrompt(3), "3 paddocks are already defined, but not assigned to any block.");
  EXPECT_EQ(UnassignedPrompt(0), "0 paddocks are already defined, but not assigned to any block.");
  EXPECT_EQ(TickedCountText(0), "");
  EXPECT_EQ(TickedCountText(1), "1 paddock selected.");
  EXPECT_EQ(TickedCountText(2), "2 paddocks selected.");
  // Each area is rounded to ten-thousandths as it is added: 12.2 and 3.3 are not exact in single precision.
  int64_t sum = AddTickedArea(0, 12.2f);
  EXPECT_EQ(sum, 122000);
  sum = AddTickedArea(sum, 3.3f);
  EXPECT_EQ(sum, 155000);
  // The sum is a whole number of ten-thousandths, so 155000 reads as 15.5 ha, and adding up the
  // areas brings in no further rounding error.
  EXPECT_EQ(TickedAreaText(2, sum), "(15.5 ha)");
  EXPECT_EQ(TickedAreaText(0, 0), "");
  EXPECT_EQ(AddTickedArea(0, 0.00005f), 0) << "half a ten-thousandth rounds to even";
}

class PaddockSheetCommandsTest : public ::testing::Test {
protected:
  TUndoLog& Log() { return S.Env.UndoLog(); }
  TLandScene S;
};

TEST_F(PaddockSheetCommandsTest, ASelectionShowsItsPaddocks) {
  TLandScene::AddPaddock(S.Flats().GetPaddocks(), "Top", 10);
  EXPECT_EQ(ListOf(&S.Flats()), &S.Flats().GetPaddocks());
  EXPECT_EQ(ListOf(&S.Farm), &S.Unassigned());
  EXPECT_EQ(ListOf(S.Plan), &S.Unassigned());
  // A forestry block and an empty selection have no paddock list to show, so callers have to
  // expect null.
  EXPECT_EQ(ListOf(S.Plan->GetBlocks().GetForestry().GetBlock(0)), nullptr);
  EXPECT_EQ(ListOf(nullptr), nullptr);
  // Only a block's page offers its plan's unassigned paddocks.
  EXPECT_EQ(UnassignedCountFor(&S.Flats()), 2);
  EXPECT_EQ(UnassignedCountFor(&S.Farm), 0);
  EXPECT_EQ(UnassignedCountFor(S.Plan), 0);
}

// The block's own plan is asked, not the farm's current plan.
TEST_F(PaddockSheetCommandsTest, TheUnassignedCountIsOfTheBlocksOwnPlan) {
  TPlan& later = *S.Farm.GetPlans().AddPlan();
  // The new plan has to be the current one, with no unassigned paddocks: a count taken from the
  // farm's plan would then be 0 instead of 2.
  ASSERT_EQ(S.Farm.GetPlan(), &later);
  EXPECT_EQ(later.GetPaddocks2().GetCount(), 0);
  EXPECT_EQ(UnassignedCountFor(&S.Flats()), 2);
}

TEST_F(PaddockSheetCommandsTest, NewNamesWithTheFirstFreeNumberAndRecordsOneStep) {
  TPaddockList& list = S.Hill().GetPaddocks();
  // Entries are appended, so the count before the step is the index of the entry the step adds.
  const int entries = Log().GetCount();
  TPaddock* first = AddNewPaddock(list);
  ASSERT_EQ(Log().GetCount(), entries + 1);
  EXPECT_EQ(Log().GetItem(entries)->GetAction(), "Add");
  EXPECT_EQ(Log().GetItem(entries)->Element(), "Paddock");
  EXPECT_EQ(first->GetName(), "Paddock 1");
  EXPECT_EQ(AddNewPaddock(list)->GetName(), "Paddock 2");
  // The rename leaves Paddock 3 and Paddock 2, so 1 is the first free number. Taking the count
  // plus one would give 3, which is in use.
  list.GetPaddock(0)->SetName("Paddock 3");
  EXPECT_EQ(AddNewPaddock(list)->GetName(), "Paddock 1");
  EXPECT_EQ(TLandScene::Names(list), (std::vector<std::string>{"Paddock 3", "Paddock 2", "Paddock 1"}));
}

TEST_F(PaddockSheetCommandsTest, DuplicateNamesTheCopyFromItsSourceWithFreshIdentities) {
  TPaddockList& list = S.Flats().GetPaddocks();
  TLandScene::AddPaddock(list, "Paddock 1", 4);
  TPaddock& second = TLandScene::AddPaddock(list, "Paddock 2", 6);
  second.SetWalkOrder(3);
  // The farm's stream is kept from before the step, so the comparison after the undo can also
  // catch leftovers outside the paddock list.
  const std::string before = S.StreamBeforeStep();
  const int entries = Log().GetCount();
  TPaddock* copy = DuplicatePaddock(list, second);
  // The trailing 2 is cut from the source's name and the search starts at 1; 1 and 2 are taken, so
  // the copy gets 3.
  EXPECT_EQ(copy->GetName(), "Paddock 3");
  EXPECT_FLOAT_EQ(copy->GetArea(), 6);
  EXPECT_EQ(copy->GetWalkOrder(), 3);
  EXPECT_NE(copy->GetLifetimeID().GetGUID()->GetAsString(), second.GetLifetimeID().GetGUID()->GetAsString());
  ASSERT_EQ(Log().GetCount(), entries + 1);
  EXPECT_EQ(Log().GetItem(entries)->GetAction(), "Duplicate");
  EXPECT_EQ(Log().GetItem(entries)->Element(), "Paddock 2");
  S.UndoTo(entries);
  EXPECT_TRUE(S.FarmStream() == before);

  // Trailing digits go before the number: "North 3" gives "North 1" while that is free.
  TPaddock& north = TLandScene::AddPaddock(list, "North 3", 2);
  EXPECT_EQ(DuplicatePaddock(list, north)->GetName(), "North 1");
  EXPECT_EQ(DuplicatePaddock(list, north)->GetName(), "North 2");
}

TEST_F(PaddockSheetCommandsTest, DeleteSelectsThePaddockAtTheSamePlaceElseTheLast) {
  TPaddockList& list = S.Flats().GetPaddocks();
  TPaddock& a = TLandScene::AddPaddock(list, "A", 1);
  TPaddock& b = TLandScene::AddPaddock(list, "B", 2);
  TPaddock& c = TLandScene::AddPaddock(list, "C", 3);
  const std::string before = S.StreamBeforeStep();
  const int entries = Log().GetCount();
  // B was at index 1, and after its removal C is at index 1, so C is returned.
  EXPECT_EQ(DeletePaddock(list, b), &c) << "the one now at its place";
  EXPECT_EQ(Log().GetItem(entries)->GetAction(), "Delete");
  EXPECT_EQ(Log().GetItem(entries)->Element(), "B");
  // C was last, at index 1, and only A remains, so nothing is left at that index and the answer
  // falls back to A.
  EXPECT_EQ(DeletePaddock(list, c), &a) << "the new last";
  EXPECT_EQ(DeletePaddock(list, a), nullptr) << "none left";
  EXPECT_EQ(list.GetCount(), 0);
  // Undoing back to the first count takes back all three deletions, and the paddocks have to
  // return in their old order.
  S.UndoTo(entries);
  EXPECT_EQ(TLandScene::Names(list), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_TRUE(S.FarmStream() == before);
}

TEST_F(PaddockSheetCommandsTest, AssigningMovesCopiesIntoTheBlock) {
  TPaddock& north = *S.Unassigned().GetPaddock(0);
  TPaddock& creek = *S.Unassigned().GetPaddock(1);
  // The GUID is read before the move because the reference points to a paddock in the unassigned
  // list, which is empty afterwards.
  const std::string guid = creek.GetLifetimeID().GetGUID()->GetAsString();
  EXPECT_EQ(AssignCaption(north), "North Flat 12 (12.5 ha)");
  const int entries = Log().GetCount();
  // The pointers are passed against the unassigned list's order, Creek first, and the block keeps
  // the order passed.
  AssignPaddocks(S.Flats(), {&creek, &north});
  EXPECT_EQ(Log().GetCount(), entries) << "no undo entry of its own";
  EXPECT_EQ(S.Unassigned().GetCount(), 0);
  const TPaddockList& moved = S.Flats().GetPaddocks();
  ASSERT_EQ(TLandScene::Names(moved), (std::vector<std::string>{"Creek", "North Flat 12"}));
  EXPECT_FLOAT_EQ(moved.GetPaddock(0)->GetArea(), 7.5f);
  EXPECT_FLOAT_EQ(moved.GetPaddock(1)->GetArea(), 12.5f);
  EXPECT_EQ(moved.GetPaddock(1)->GetWalkOrder(), 2);
  EXPECT_EQ(moved.GetPaddock(0)->GetLifetimeID().GetGUID()->GetAsString(), guid) << "the same paddock, moved";
}

}  // namespace
