/*
 * Covers what every block shares whatever its kind: its area and area text, its starting farmlet
 * and the allocation filled from it, its icon, and its storage. The blocks are test blocks in a
 * group that hangs on a fake plan, which in turn hangs on a test farm with a calendar. Setting the
 * starting farmlet flows into the allocation by date, and the group sums areas by that same
 * farmlet. Icons are kept once drawn, so a change of the plan's lock shows only after Touch.
 */
#include "model/land/block.h"

#include <gtest/gtest.h>

#include <string>

#include "common/palette.h"
#include "common/persist/memory_stream.h"
#include "common/persist/undo_guid.h"
#include "common/persist/undo_integer.h"
#include "common/series/daily_byte.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_list.h"
#include "model/core/lifetime_id.h"
#include "platform/canvas/system_colors.h"
#include "support/fake_clock.h"
#include "support/fake_plan_query.h"
#include "support/period_builder.h"
#include "support/test_block.h"
#include "support/test_farm.h"

namespace {

// Blocks in a group of a plan of a farm whose run starts July 2025; the plan has farmlets "A" and "B".
class BlockTest : public ::testing::Test {
protected:
  BlockTest() {
    FCal.GetRun().SetStart1Code(202507);
    FCal.GetDisplay().SetStart1Code(202507);
    FFarm.Cal = &FCal;
    // One AddItem is enough for two farmlets, because the list already holds the first.
    FPlan.Farmlets->GetList().AddItem();
    FPlan.Farmlets->GetUnit(0)->SetName("A");
    FPlan.Farmlets->GetUnit(1)->SetName("B");
  }

  // Each member is handed the address of an earlier one, from calendar to farm to plan to group,
  // so this order also makes sure that nothing outlives what it points to.
  TFakeClock FClock{46000.5};
  TCalendar FCal{nullptr};
  TTestFarm FFarm;
  TFakePlanQuery FPlan{&FFarm};
  TTestBlockGroup FGroup{&FPlan};
};

}  // namespace

TEST_F(BlockTest, ANewBlockReadsAreaZeroAndStoresItOnThatRead) {
  auto& block = static_cast<TTestBlock&>(*FGroup.GetList().AddItem());
  EXPECT_EQ(block.GetAreaAsString(), "0 ha");
  EXPECT_EQ(block.GetArea(), 0.0f);
  block.SetArea(-3);  // stored as given
  EXPECT_EQ(block.GetArea(), 0.0f);
  block.BlockType = btForestry;
  // The area of 7 is kept whatever the type; only the farm area depends on it, giving 0 for
  // forestry and 7 once the block is pastoral.
  block.SetArea(7);
  EXPECT_EQ(block.GetAreaFarm(), 0.0f);
  block.BlockType = btPastoral;
  EXPECT_EQ(block.GetAreaFarm(), 7.0f);
  EXPECT_EQ(block.GetCode(), 'B');
  EXPECT_EQ(FGroup.GetCode(), 'W');
  EXPECT_EQ(block.GetBlocks(), &FGroup);
}

TEST_F(BlockTest, AreaTexts) {
  const struct {
    float area;
    // Areas under 10 show one decimal, even where rounding reaches ten: 9.96 gives "10.0 ha" while
    // 10 gives "10 ha". Exactly 0 has no decimal, but 0.04 shows "0.0 ha". Halves go up, 5.25 to
    // 5.3.
    const char* want;
  } kCases[] = {{0, "0 ha"}, {5.25f, "5.3 ha"}, {12.4f, "12 ha"}, {9.96f, "10.0 ha"}, {10, "10 ha"}, {0.04f, "0.0 ha"}};
  auto& block = FGroup.Add(0, 0);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    block.SetArea(c.area);
    EXPECT_EQ(block.GetAreaAsString(), c.want);
  }
}

TEST_F(BlockTest, ListAreasByInitialUnit) {
  FGroup.Add(10, 0);
  FGroup.Add(20, 2);
  FGroup.Add(40, 2);
  auto& negative = FGroup.Add(80, 0);
  // The -1 is written straight into the stored child, found by its place from the end, so children
  // added after it would shift the 4.
  static_cast<TUndoInteger*>(negative.GetChild(negative.GetChildCount() - 4))->SetValue(-1);  // InitialUnit
  EXPECT_EQ(negative.GetInitialUnit(), 0);
  // As an argument -1 asks for all farmlets, 10 + 20 + 40 + 80 = 150. As a stored value it reads
  // as farmlet 0, so that block joins the first one there: 10 + 80 = 90.
  EXPECT_EQ(FGroup.GetArea(-1), 150.0f);
  EXPECT_EQ(FGroup.GetArea(2), 60.0f);
  EXPECT_EQ(FGroup.GetArea(0), 90.0f);
  EXPECT_EQ(FGroup.GetArea(5), 0.0f);
  EXPECT_EQ(FGroup.GetCount(), 4);
  EXPECT_TRUE(FGroup.GetAny());
  EXPECT_EQ(FGroup.IndexOf(&negative), 3);
  FGroup.Clear();
  EXPECT_TRUE(FGroup.GetNone());
}

TEST_F(BlockTest, InitialUnitFillsTheAllocationAndNamesItsFarmlet) {
  auto& block = FGroup.Add(5, 0);
  TAllocation& allocation = block.GetAllocation();
  EXPECT_EQ(allocation.GetPlan(), &FPlan);
  EXPECT_EQ(allocation.GetByDate(D(2025, 7, 1)), 0);
  block.SetInitialUnit(1);
  const int start = FCal.GetRun().GetStartDateInt();
  EXPECT_EQ(allocation.GetByDate(start), 1);
  // One entry covers the whole run and beyond: the farmlet still applies 400 days on, and the
  // allocation holds a single unit.
  EXPECT_EQ(allocation.GetByDate(start + 400), 1);
  EXPECT_EQ(allocation.GetUnits().GetCount(), 1);
  auto* unit = static_cast<TUndoInteger*>(block.GetChildByName("initialUnit"));
  ASSERT_NE(unit, nullptr);
  const struct {
    int unit;
    const char* label;
  } kLabels[] = {{0, "A"}, {1, "B"}, {2, ""}, {-1, ""}};
  for (const auto& c : kLabels) {
    SCOPED_TRACE(c.unit);
    unit->SetValue(c.unit);
    // The label starts as "x" to show that the callback clears it for an index without a farmlet,
    // 2 or -1, and does not just leave it alone.
    std::string label = "x";
    unit->GetOnGetLabel()(unit, label);
    EXPECT_EQ(label, c.label);
  }
}

TEST_F(BlockTest, AsABlockQueryTheBlockAnswersNameAreaAndAllocation) {
  auto& block = FGroup.Add(5.25f, 1);
  block.SetName("Flats");
  TBlockQuery& query = block;
  EXPECT_EQ(query.GetName(), "Flats");
  EXPECT_EQ(query.GetAreaAsString(), "5.3 ha");
  EXPECT_EQ(query.GetAllocation().GetByDate(FCal.GetRun().GetStartDateInt() + 30), 1);
}

TEST_F(BlockTest, IconsAreFilledSilverWhenThePlanIsLocked) {
  const TColour face = static_cast<TColour>(GetTreeViewFaceColor());
  auto& block = FGroup.Add(5, 0);
  const TBitmap& icon = block.GetImage().GetBitmap();
  ASSERT_EQ(icon.Width(), 15);
  EXPECT_EQ(icon.Pixel(7, 7), 0x80A080u);
  EXPECT_EQ(icon.Pixel(5, 0), clBlack);
  EXPECT_EQ(icon.Pixel(13, 14), clBlack);
  EXPECT_EQ(icon.Pixel(0, 0), face);
  EXPECT_EQ(icon.Pixel(14, 14), face);
  FPlan.Locked = true;
  EXPECT_EQ(block.GetImage().GetBitmap().Pixel(7, 7), 0x80A080u);  // intact until touched
  block.GetImage().Touch();
  EXPECT_EQ(block.GetImage().GetBitmap().Pixel(7, 7), clSilver);

  const TBitmap& group = FGroup.GetImage().GetBitmap();
  ASSERT_EQ(group.Width(), 17);
  ASSERT_EQ(group.Height(), 17);
  // This image is first asked for while the plan is locked, so it comes out silver with no Touch.
  for (const TPoint seed : {TPoint{5, 7}, TPoint{10, 10}, TPoint{13, 2}}) EXPECT_EQ(group.Pixel(seed.X, seed.Y), clSilver);
  EXPECT_EQ(group.Pixel(0, 0), face);
  EXPECT_EQ(group.Pixel(16, 16), face);
  FPlan.Locked = false;
  FGroup.GetImage().Touch();
  for (const TPoint seed : {TPoint{5, 7}, TPoint{10, 10}, TPoint{13, 2}})
    EXPECT_EQ(FGroup.GetImage().GetBitmap().Pixel(seed.X, seed.Y), 0x80A080u);
}

TEST_F(BlockTest, TaggedAndJSONRoundTripsKeepEveryChild) {
  auto& block = FGroup.Add(12.5f, 1);
  block.SetName("Flats");
  block.SetNotes("wet in winter");
  block.SetSortIndex(3);
  EXPECT_EQ(block.GetChildName(block.GetChildCount() - 2), "LifetimeID");
  // Form 0 is the tagged stream and form 1 is JSON; both must bring back the same values.
  for (int form = 0; form < 2; ++form) {
    SCOPED_TRACE(form);
    TMemoryStream stream;
    if (form == 0)
      FGroup.GetList().WriteStream2(stream);
    else
      FGroup.GetList().WriteJSON(stream, "", "", "", "");
    stream.SetPosition(0);
    TTestBlockGroup copy(&FPlan);
    if (form == 0)
      copy.GetList().ReadStream2(stream);
    else
      copy.GetList().ReadJSON(stream);
    ASSERT_EQ(copy.GetCount(), 1);
    TBlock& read = *copy.GetBlock(0);
    EXPECT_EQ(read.GetName(), "Flats");
    EXPECT_EQ(read.GetArea(), 12.5f);
    EXPECT_EQ(read.GetInitialUnit(), 1);
    EXPECT_EQ(read.GetNotes(), "wet in winter");
    EXPECT_EQ(read.GetSortIndex(), 3);
    // The identity has to come from the stream. A copy that kept the one it was created with would
    // fail here.
    EXPECT_EQ(read.GetLifetimeID().GetGUID()->GetAsString(), block.GetLifetimeID().GetGUID()->GetAsString());
    EXPECT_EQ(read.GetAllocation().GetByDate(FCal.GetRun().GetStartDateInt()), 1);
  }
}
