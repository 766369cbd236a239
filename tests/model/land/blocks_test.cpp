/*
 * Tests the three block groups of a plan, pastoral, forestry and undeveloped, together with the
 * one display order that runs across them. Blocks are added to their own group's list and appear
 * at the end of the shared order, which Reposition, deletion and undo then change. StoreOrder
 * writes the shown positions into the blocks' sort indexes, from which a copy rebuilds the order
 * after reading. Area sums run over all groups, or over the pastoral one alone for the farm area.
 */
#include "model/land/blocks.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "common/palette.h"
#include "common/persist/memory_stream.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/land/block_display_list.h"
#include "model/land/block_list.h"
#include "model/land/forestry_block.h"
#include "model/land/forestry_block_group.h"
#include "model/land/forestry_block_list.h"
#include "model/land/paddock_list1.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_group.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/undeveloped_block.h"
#include "model/land/undeveloped_block_group.h"
#include "model/land/undeveloped_block_list.h"
#include "platform/canvas/system_colors.h"
#include "support/fake_clock.h"
#include "support/fake_plan_query.h"
#include "support/form_seeds.h"
#include "support/test_farm.h"

namespace {

// The blocks of a plan (a fake with a lock) of a farm whose run starts July 2025.
class BlocksTest : public ::testing::Test {
protected:
  BlocksTest() {
    FCal.GetRun().SetStart1Code(202507);
    FCal.GetDisplay().SetStart1Code(202507);
    FFarm.Cal = &FCal;
  }

  // The helpers add through the group's list, as the program does, so the new block gets its
  // default name and its place in the display order before the area is set.
  TForestryBlock& AddForestry(float AArea, int AUnit = 0) {
    auto& block = static_cast<TForestryBlock&>(*FBlocks.GetForestry().GetList().AddItem());
    block.SetArea(AArea);
    block.SetInitialUnit(AUnit);
    return block;
  }
  TPastoralBlock& AddPastoral(float AArea, int AUnit = 0) {
    auto& block = static_cast<TPastoralBlock&>(*FBlocks.GetPastoral().GetList().AddItem());
    block.SetArea(AArea);
    block.SetInitialUnit(AUnit);
    return block;
  }
  TUndevelopedBlock& AddOther(float AArea, int AUnit = 0) {
    auto& block = static_cast<TUndevelopedBlock&>(*FBlocks.GetUndeveloped().GetList().AddItem());
    block.SetArea(AArea);
    block.SetInitialUnit(AUnit);
    return block;
  }
  // Joins the names in display order, each closed by a semicolon, so that a single comparison
  // checks both the order and the number of blocks.
  std::string Order() const {
    std::string names;
    for (int i = 0; i < FBlocks.GetDisplay().GetCount(); ++i) names += FBlocks.GetDisplay().GetBlock(i)->GetName() + ";";
    return names;
  }

  TFakeClock FClock{46000.5};
  TCalendar FCal{nullptr};
  TTestFarm FFarm;
  TFakePlanQuery FPlan{&FFarm};
  TBlocks FBlocks{&FPlan};
};

}  // namespace

TEST_F(BlocksTest, AreasAddUpByFarmletAndShowWithTheirPrecision) {
  AddForestry(20, 1);
  AddOther(5, 0);
  EXPECT_EQ(FBlocks.GetAreaTotal(-1), 25);
  EXPECT_EQ(FBlocks.GetAreaTotal(1), 20);
  EXPECT_EQ(FBlocks.GetAreaTotal(0), 5);
  // No pastoral block exists yet, so the farm area is 0 although the total is 25.
  EXPECT_EQ(FBlocks.GetAreaFarm(-1), 0);
  const struct {
    float area;
    const char* text;
  } kCases[] = {{7.4f, "7.4 ha"}, {12.6f, "13 ha"}, {0, "0 ha"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // A fresh set per case keeps the text tied to one area and leaves the blocks above out of the
    // sum.
    TBlocks blocks(&FPlan);
    static_cast<TForestryBlock&>(*blocks.GetForestry().GetList().AddItem()).SetArea(c.area);
    EXPECT_EQ(blocks.GetAreaAsString(-1), c.text);
  }
  EXPECT_EQ(FBlocks.GetByIndex(0), &FBlocks.GetPastoral());
  EXPECT_EQ(FBlocks.GetByIndex(1), &FBlocks.GetForestry());
  EXPECT_EQ(FBlocks.GetByIndex(2), &FBlocks.GetUndeveloped());
  EXPECT_EQ(FBlocks.GetByIndex(3), nullptr);
  EXPECT_EQ(FBlocks.GetPastoral().GetName(), "Pastoral");
  EXPECT_EQ(FBlocks.GetForestry().GetName(), "Forestry");
  EXPECT_EQ(FBlocks.GetUndeveloped().GetName(), "Other");
  EXPECT_EQ(FBlocks.GetForestry().GetBlockType(), btForestry);
  EXPECT_EQ(FBlocks.GetUndeveloped().GetBlockType(), btUndeveloped);
}

TEST_F(BlocksTest, PastoralBlocksCountInTheTotalAndAloneInTheFarmArea) {
  AddPastoral(100);
  AddPastoral(50, 1);
  AddForestry(20);
  AddOther(5);
  // All kinds count in the total, 100 + 50 + 20 + 5 = 175, but only the pastoral 150 is farm area.
  // Farmlet 0 has everything except the block of 50: 100 + 20 + 5 = 125.
  EXPECT_EQ(FBlocks.GetAreaTotal(-1), 175);
  EXPECT_EQ(FBlocks.GetAreaFarm(-1), 150);
  EXPECT_EQ(FBlocks.GetAreaTotal(0), 125);
  EXPECT_EQ(FBlocks.GetAreaFarm(1), 50);
  EXPECT_EQ(Order(), "Block;Block 2;Forestry;Other;");
}

TEST_F(BlocksTest, PastoralBlocksOfOlderLandKindsMoveIntoTheirGroups) {
  const struct {
    const char* name;
    float area;
    uint8_t oldType;
  } kBlocks[] = {{"Pines", 20, 1}, {"Gums", 8, 1}, {"Flats", 60, 3}, {"Scrub", 4, 2}, {"Hill", 90, 0}};
  for (const auto& b : kBlocks) {
    TPastoralBlock& block = AddPastoral(b.area);
    block.SetName(b.name);
    block.SetOldBlockType(b.oldType);
  }
  FBlocks.RearrangeBlocks();
  const TPastoralBlockList& pastoral = FBlocks.GetPastoral().GetPastoralList();
  ASSERT_EQ(pastoral.GetCount(), 2);
  EXPECT_EQ(pastoral.GetBlock(0)->GetName(), "Flats");
  EXPECT_EQ(pastoral.GetBlock(1)->GetName(), "Hill");
  ASSERT_EQ(FBlocks.GetForestry().GetCount(), 2);
  EXPECT_EQ(FBlocks.GetForestry().GetBlock(0)->GetName(), "Pines");
  EXPECT_EQ(FBlocks.GetForestry().GetBlock(0)->GetArea(), 20);
  EXPECT_EQ(FBlocks.GetForestry().GetBlock(1)->GetName(), "Gums");
  ASSERT_EQ(FBlocks.GetUndeveloped().GetCount(), 1);
  EXPECT_EQ(FBlocks.GetUndeveloped().GetBlock(0)->GetName(), "Scrub");
  EXPECT_EQ(FBlocks.GetUndeveloped().GetBlock(0)->GetArea(), 4);
  // The moves carry the areas along, so the total is still 20 + 8 + 60 + 4 + 90 = 182.
  EXPECT_EQ(FBlocks.GetAreaTotal(-1), 182);
}

TEST_F(BlocksTest, NewBlocksAreNamedAndJoinTheEndOfTheDisplayOrder) {
  auto& first = static_cast<TForestryBlock&>(*FBlocks.GetForestry().GetList().AddItem());
  FBlocks.GetUndeveloped().GetList().AddItem();
  FBlocks.GetForestry().GetList().AddItem();
  FBlocks.GetUndeveloped().GetList().AddItem();
  // The order follows the sequence of adding and not the group. Numbering runs within each group,
  // and the first block of a kind has no number.
  EXPECT_EQ(Order(), "Forestry;Other;Forestry 2;Other 2;");
  EXPECT_EQ(first.GetBlockType(), btForestry);
  EXPECT_EQ(FBlocks.GetUndeveloped().GetBlock(0)->GetBlockType(), btUndeveloped);
  // A new block stores -1 and reads 0.
  TMemoryStream json;
  // The JSON is taken before the area is first read, so it shows the value exactly as it was
  // created.
  first.WriteJSON(json, "", "", "", "");
  EXPECT_NE(json.AsString().find("\"area\": -1"), std::string::npos) << json.AsString();
  EXPECT_EQ(first.GetArea(), 0);
}

TEST_F(BlocksTest, ARemovalKeepsTheOrderAndUndoRefreshesIt) {
  // Each stage gets its own hour, so that a time between two of them picks out exactly one state:
  // blocks at one hour, snapshot at two, deletion at three.
  FClock.AdvanceDays(1.0 / 24);
  AddForestry(1).SetName("A");
  AddOther(1).SetName("B");
  AddForestry(1).SetName("C");
  AddOther(1).SetName("D");
  FBlocks.Reposition(0, 3);
  EXPECT_EQ(Order(), "D;B;C;A;");
  FClock.AdvanceDays(1.0 / 24);
  FBlocks.SaveSnapshot();
  FClock.AdvanceDays(1.0 / 24);
  FBlocks.GetForestry().GetList().DeleteItem(1);  // C
  EXPECT_EQ(Order(), "D;B;A;");
  // Block 1 of the undeveloped group is D, which stands first on display; group index and sort
  // index are separate numberings.
  EXPECT_EQ(FBlocks.GetUndeveloped().GetBlock(1)->GetSortIndex(), 0);
  // Two and a half hours lies after the snapshot and before the deletion, so C comes back. It
  // joins the end of the order and does not return to its place between B and A.
  FBlocks.Undo(46000.5 + 2.5 / 24);
  EXPECT_EQ(FBlocks.GetForestry().GetCount(), 2);
  EXPECT_EQ(FBlocks.GetUndeveloped().GetCount(), 2);
  EXPECT_EQ(FBlocks.GetDisplay().GetCount(), 4);
  EXPECT_EQ(Order(), "D;B;A;C;");
}

TEST_F(BlocksTest, RepositionSwapsTwoPlacesOnly) {
  for (const char* name : {"A", "B", "C"}) AddForestry(1).SetName(name);
  for (const char* name : {"D", "E", "F"}) AddOther(1).SetName(name);
  EXPECT_EQ(Order(), "A;B;C;D;E;F;");
  FBlocks.GetDisplay().Update();
  // Places 2 and 5 exchange C and F while D and E stay put. Moving C to the end instead would have
  // given A;B;D;E;F;C.
  FBlocks.Reposition(2, 5);
  EXPECT_EQ(Order(), "A;B;F;D;E;C;");
  // Swapping a place with itself must change nothing.
  FBlocks.Reposition(4, 4);
  EXPECT_EQ(Order(), "A;B;F;D;E;C;");
}

TEST_F(BlocksTest, TagsLabelsAndTheStoredOrder) {
  TForestryBlock& forest = AddForestry(20);
  forest.SetTreeType(ttIndigenous);
  forest.SetPlanted(1998);
  // A child's id is not its position: LifetimeID has id 4 in both kinds of block, although
  // forestry puts two fields of its own ahead of it. Inserting a field must therefore leave the
  // existing ids alone, or stored records would be read into the wrong children.
  const struct {
    int index, id;
    const char* name;
  } kForestry[] = {{4, 5, "TreeType"}, {5, 6, "Planted"}, {6, 4, "LifetimeID"}, {7, 7, "SortIndex"}};
  for (const auto& c : kForestry) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(forest.GetChildID(c.index), c.id);
    EXPECT_EQ(forest.GetChildName(c.index), c.name);
  }
  TUndevelopedBlock& other = AddOther(5);
  EXPECT_EQ(other.GetChildName(4), "LifetimeID");
  EXPECT_EQ(other.GetChildID(4), 4);
  EXPECT_EQ(other.GetChildName(5), "SortIndex");
  EXPECT_EQ(other.GetChildID(5), 5);
  TMemoryStream json;
  forest.WriteJSON(json, "", "", "", "");
  EXPECT_NE(json.AsString().find("\"treeType\": \"4 (Indigenous forest)\""), std::string::npos) << json.AsString();
  // A tree type without a caption is written as a bare number, where a known one is quoted with
  // its caption. The 7 stays on the block, so the copies below also show that an unknown type
  // survives storage.
  forest.SetTreeType(7);
  TMemoryStream unlabelled;
  forest.WriteJSON(unlabelled, "", "", "", "");
  EXPECT_NE(unlabelled.AsString().find("\"treeType\": 7"), std::string::npos) << unlabelled.AsString();
  EXPECT_EQ(TreeTypeCaption(ttRadiata), "Pinus radiata");

  AddForestry(1).SetName("Late");
  FBlocks.Reposition(0, 2);  // Late, Other, Forestry
  for (const uint8_t form : {1, 2}) {
    SCOPED_TRACE(form);
    TBlocks copy(&FPlan);
    CopyThroughForm(FBlocks, copy, form);
    // The source's sort indexes hold the shown positions: Late is the second forestry block but
    // stands first, so it has 0, and the block added before it has 2.
    EXPECT_EQ(FBlocks.GetForestry().GetBlock(1)->GetSortIndex(), 0);
    EXPECT_EQ(FBlocks.GetForestry().GetBlock(0)->GetSortIndex(), 2);
    ASSERT_EQ(copy.GetDisplay().GetCount(), 3);
    // The copy's order mixes the groups just as the source did. Reading group by group alone would
    // have put both forestry blocks ahead of Other.
    EXPECT_EQ(copy.GetDisplay().GetBlock(0)->GetName(), "Late");
    EXPECT_EQ(copy.GetDisplay().GetBlock(1)->GetName(), "Other");
    EXPECT_EQ(copy.GetDisplay().GetBlock(2)->GetName(), "Forestry");
    auto& read = static_cast<TForestryBlock&>(*copy.GetForestry().GetBlock(0));
    EXPECT_EQ(read.GetPlanted(), 1998);
    EXPECT_EQ(read.GetTreeType(), 7);
    EXPECT_EQ(read.GetArea(), 20);
  }
}

// Storing the shown order writes each block's position with one notice for all of them, and none when every block
// holds its position already.
TEST(BlocksOrder, StoringTheOrderWritesEveryPositionWithOneNotice) {
  // Counts the calls to Change, which is how an edit announces itself to the farm, and passes each
  // one on so that the farm behaves as usual.
  struct TCountingFarm : TTestFarm {
    void Change() override {
      ++Notices;
      TTestFarm::Change();
    }
    int Notices = 0;
  };
  const TFakeClock clock{46000.5};
  TCalendar cal{nullptr};
  cal.GetRun().SetStart1Code(202507);
  TCountingFarm farm;
  farm.Cal = &cal;
  TFakePlanQuery plan{&farm};
  TBlocks blocks{&plan};
  for (int i = 0; i < 40; ++i) blocks.GetUndeveloped().GetList().AddItem();
  blocks.GetForestry().GetList().AddItem();
  // Adding the blocks may have raised notices of its own, so the count restarts just before the
  // call under test.
  farm.Notices = 0;
  blocks.StoreOrder();
  EXPECT_EQ(farm.Notices, 1);
  const TBlockDisplayList& display = blocks.GetDisplay();
  ASSERT_EQ(display.GetCount(), 41);
  // The sort index runs on through both kinds, 0 to 39 for the undeveloped blocks and 40 for the
  // forestry block that was added last.
  for (int i = 0; i < display.GetCount(); ++i) EXPECT_EQ(display.GetBlock(i)->GetSortIndex(), i);
  EXPECT_EQ(display.GetBlock(40)->GetBlockType(), btForestry);
  farm.Notices = 0;
  blocks.StoreOrder();
  EXPECT_EQ(farm.Notices, 0);

  // A write shares a pastoral block's area among its older layout's paddocks, which is no edit either.
  auto& pastoral = static_cast<TPastoralBlock&>(*blocks.GetPastoral().GetList().AddItem());
  pastoral.SetArea(12);
  // The new block's position is stored first, so that the write below has no order left to record
  // and any notice could only come from sharing out the area.
  blocks.StoreOrder();
  farm.Notices = 0;
  TMemoryStream stored;
  pastoral.WriteStream2(stored);
  EXPECT_EQ(farm.Notices, 0);
  EXPECT_FLOAT_EQ(pastoral.GetPaddocksOld().GetArea(), 12);
}

TEST_F(BlocksTest, IconsOfForestryAndOtherBlocks) {
  const TColour face = static_cast<TColour>(GetTreeViewFaceColor());
  TUndevelopedBlock& other = AddOther(5);
  EXPECT_EQ(other.GetIconColour(), 0x54A6E5u);
  EXPECT_EQ(FBlocks.GetUndeveloped().GetIconColour(), 0x54A6E5u);
  EXPECT_EQ(other.GetImage().GetBitmap().Pixel(7, 7), 0x54A6E5u);
  TForestryBlock& forest = AddForestry(20);
  const TBitmap& icon = forest.GetImage().GetBitmap();
  ASSERT_EQ(icon.Width(), 15);
  ASSERT_EQ(icon.Height(), 15);
  EXPECT_EQ(icon.Pixel(7, 5), kForestryGreen);
  EXPECT_EQ(icon.Pixel(7, 11), kForestryGreen);  // the trunk
  EXPECT_EQ(icon.Pixel(7, 0), clBlack);
  EXPECT_EQ(icon.Pixel(0, 0), face);
  EXPECT_EQ(icon.Pixel(14, 14), face);
  EXPECT_EQ(kForestryGreen, 0x008000u);
  // The group's bitmap is 16 by 15, one pixel wider than a block's, and is checked at two filled
  // points, one in each half.
  const TBitmap& group = FBlocks.GetForestry().GetImage().GetBitmap();
  ASSERT_EQ(group.Width(), 16);
  ASSERT_EQ(group.Height(), 15);
  EXPECT_EQ(group.Pixel(3, 6), kForestryGreen);
  EXPECT_EQ(group.Pixel(11, 6), kForestryGreen);
  EXPECT_EQ(group.Pixel(0, 0), face);
  EXPECT_EQ(group.Pixel(15, 14), face);
  FPlan.Locked = true;
  // Both images have been drawn in green already, so each needs its own Touch before it picks up
  // the lock; touching the block does not stand in for touching the group.
  forest.GetImage().Touch();
  FBlocks.GetForestry().GetImage().Touch();
  EXPECT_EQ(forest.GetImage().GetBitmap().Pixel(7, 5), clSilver);
  EXPECT_EQ(FBlocks.GetForestry().GetImage().GetBitmap().Pixel(11, 6), clSilver);
}
