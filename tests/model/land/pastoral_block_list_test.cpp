/*
 * Checks the list of pastoral blocks: naming, farm-wide starting values, paddock lookup, crops,
 * monthly nitrogen, pasture quality and storage. The farm-wide figures are mostly means weighted
 * by block area, so the tests choose areas that make the sums easy to follow and also try lists
 * with no area. Setters on the list pass a value down to the blocks, and the tests read it back
 * there. The last tests compare a block that was read with one built in the ordinary way, because
 * the default old-style paddocks are made at different moments in the two.
 */
#include "model/land/pastoral_block_list.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/month_code.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/tagged_scan.h"
#include "common/persist/undo_dictionary.h"
#include "common/series/daily_single.h"
#include "common/series/monthly_single.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "model/land/paddock.h"
#include "model/land/paddock1.h"
#include "model/land/paddock_list.h"
#include "model/land/paddock_list1.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_group.h"
#include "model/land/pasture_target.h"
#include "model/land/pasture_type.h"
#include "model/land/pasture_type_list.h"
#include "model/periods/land_period.h"
#include "support/pastoral_block_scene.h"
#include "support/tagged_without.h"

namespace {

// A pastoral block list of a plan whose results the test fills, in a real farm whose run is the year 2024.
class PastoralBlockListTest : public ::testing::Test {
protected:
  TPastoralBlock& Add(float AArea) {
    // Goes through AddItem, the way a user adds a block, so the new block is named and takes over
    // the farm-wide starting cover.
    auto& block = static_cast<TPastoralBlock&>(*FList.AddItem());
    block.SetArea(AArea);
    return block;
  }
  // A period of the plan's all-units land list over the whole of month ACode with APasture ha of pasture.
  TLandData& PlanMonth(int ACode, float APasture) {
    TLandPeriod& period = FScene.FPlan.Land.Add();
    period.SetStartDate(SubMonthStartDate(ACode, 0));
    period.SetEndDate(SubMonthEndDate(ACode, 0));
    period.GetData().GetArea().SetPastoral(APasture);
    return period.GetData();
  }
  static std::string Names(const TPastoralBlockList& AList) {
    std::string names;
    for (int i = 0; i < AList.GetCount(); ++i) names += AList.GetBlock(i)->GetName() + ";";
    return names;
  }

  TPastoralBlockScene FScene;
  // Built on the scene's plan, so it must stay below FScene.
  TPastoralBlockList FList{&FScene.FPlan};
};

}  // namespace

TEST_F(PastoralBlockListTest, NewBlocksAreNamedFromBlockAndTakeTheFarmWideInitialCover) {
  FList.SetInitialCover(1800);
  EXPECT_EQ(FList.GetInitialCover(), 1800);  // remembered while the list is empty
  TPastoralBlock& first = Add(100);
  EXPECT_FLOAT_EQ(first.GetInitialCover(), 1800);
  Add(50);
  Add(30);
  EXPECT_EQ(Names(FList), "Block;Block 2;Block 3;");
  // Deleting frees the number 2, and the next block takes this lowest free number while still
  // going to the end of the list.
  FList.DeleteItem(1);
  Add(20);
  EXPECT_EQ(Names(FList), "Block;Block 3;Block 2;");
  EXPECT_EQ(FList.FindByName("Block 3"), FList.GetBlock(1));
  // Names are compared with their case.
  EXPECT_EQ(FList.FindByName("block 3"), nullptr);
  EXPECT_EQ(FList.GetPastoralCount(), 3);
  EXPECT_EQ(FList.GetPastoralBlock(2), FList.GetBlock(2));
  EXPECT_EQ(FList.GetPastoralBlock(3), nullptr);
  // -1 asks for the whole list rather than one block: 100 + 30 + 20 = 150.
  EXPECT_EQ(FList.GetAreaAsString(-1), "150 ha");
  TPastoralBlockGroup group(&FScene.FPlan);
  EXPECT_EQ(group.GetName(), "Pastoral");
  EXPECT_EQ(group.GetBlockType(), btPastoral);
}

TEST_F(PastoralBlockListTest, WithoutPastureTheInitialCoverIsTheFirstBlocksForTwoOrMoreAndNoneForOne) {
  TPastoralBlock& first = Add(0);
  first.GetPaddocksOld().SetInitialCover(1500);
  // A single block without area gives 0 even though its paddocks hold 1500. From two blocks on,
  // the first block's cover is used instead.
  EXPECT_EQ(FList.GetInitialCover(), 0);
  TPastoralBlock& second = Add(0);
  // Set again once the second block is in, so the check does not depend on what adding a block did
  // to the first.
  first.GetPaddocksOld().SetInitialCover(1500);
  second.GetPaddocksOld().SetInitialCover(2500);
  EXPECT_FLOAT_EQ(FList.GetInitialCover(), 1500);
  // Without pasture the other starting values have fixed answers: full control, no green and all
  // stem.
  EXPECT_EQ(FList.GetInitialControl(), 1);
  EXPECT_EQ(FList.GetInitialPctGreen(), 0);
  EXPECT_EQ(FList.GetInitialPctStem(), 100);
}

TEST_F(PastoralBlockListTest, ThePasturesWeighTheFarmWideStartingState) {
  TPastoralBlock& big = Add(30);
  TPastoralBlock& small = Add(10);
  big.GetPaddocksOld().SetInitialCover(2000);
  small.GetPaddocksOld().SetInitialCover(1000);
  big.SetInitialControl(1);
  small.SetInitialControl(0.6f);
  // The 30 ha block counts three times as much as the 10 ha one: (30 * 2000 + 10 * 1000) / 40 =
  // 1750, and for control (30 * 1 + 10 * 0.6) / 40 = 0.9.
  EXPECT_FLOAT_EQ(FList.GetInitialCover(), 1750);
  EXPECT_FLOAT_EQ(FList.GetInitialControl(), 0.9f);
  // A value within the tolerance leaves the blocks alone; another reaches every block.
  FList.SetInitialCover(1750.4f);
  // The farm-wide mean was 1750 and the new value differs by 0.4, so it counts as unchanged.
  // Writing it through would have wiped out the difference between the blocks.
  EXPECT_EQ(small.GetInitialCover(), 1000);
  FList.SetInitialCover(1600);
  EXPECT_EQ(big.GetInitialCover(), 1600);
  EXPECT_EQ(small.GetInitialCover(), 1600);
  FList.SetInitialControl(0.5f);
  EXPECT_FLOAT_EQ(big.GetInitialControl(), 0.5f);
  EXPECT_FLOAT_EQ(small.GetInitialControl(), 0.5f);
}

TEST_F(PastoralBlockListTest, PaddocksOfTheSameNameAreNumberedInBlockOrderAndFoundByNameNumberAndIdentifier) {
  TPastoralBlock& first = Add(10);
  TPastoralBlock& second = Add(10);
  const struct {
    TPastoralBlock* block;
    const char* name;
  } kPaddocks[] = {{&first, "Top"}, {&first, "Paddock 7"}, {&second, "Top"}, {&first, "Top"}};
  for (const auto& p : kPaddocks) p.block->GetPaddocks().AddPaddock()->SetName(p.name);
  FList.BuildUniquePaddockNames();
  EXPECT_EQ(first.GetPaddocks().GetPaddock(0)->GetUniqueName(), "Top");
  EXPECT_EQ(first.GetPaddocks().GetPaddock(2)->GetUniqueName(), "Top (2)");
  EXPECT_EQ(second.GetPaddocks().GetPaddock(0)->GetUniqueName(), "Top (3)");
  // Counts unique names, not plain ones: three paddocks are called "Top", but only the first keeps
  // that as its unique name.
  EXPECT_EQ(FList.PaddocksWithThisUniqueName("Top"), 1);
  EXPECT_EQ(FList.PaddockByUniqueName("Top (3)"), second.GetPaddocks().GetPaddock(0));
  // Found through the number in its name, "Paddock 7". The index has nothing to do with it.
  EXPECT_EQ(FList.PaddockByNumber(7), first.GetPaddocks().GetPaddock(1));
  EXPECT_EQ(FList.PaddockByNumber(8), nullptr);
  second.GetPaddocks().GetPaddock(0)->GetIDs().SetValueFor("CX", "31");
  EXPECT_EQ(FList.PaddockByID("CX", "31"), second.GetPaddocks().GetPaddock(0));
  EXPECT_EQ(FList.PaddockByID("CX", "32"), nullptr);
  EXPECT_EQ(FList.PaddockByID("FIQ", ""), nullptr);
}

TEST_F(PastoralBlockListTest, TheCropFactorWeighsGrowthByTheUncroppedArea) {
  const int day = TPastoralBlockScene::Day(2024, 3, 5);
  const struct {
    const char* name;
    float growth1, growth2;
    float cropped2;  // ha of the second block under crop on the day
    // The factor is the mean growth over the whole area divided by the mean over the area not
    // under crop. In the second case that is (10 * 20 + 10 * 40) / 20 = 30 over (10 * 20 + 5 * 40)
    // / 15 = 26.67, giving 1.125. In the first case both means are 30, so the factor is 1.
    float want;
  } kCases[] = {{"equal blocks, one fully cropped", 30, 30, 10, 1},
                {"the faster block half cropped", 20, 40, 5, 1.125f},
                {"nothing cropped", 20, 40, 0, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new list for each case keeps crops and growth rates from carrying over, and leaves FList
    // empty for the single-block check at the end.
    TPastoralBlockList list(&FScene.FPlan);
    auto& first = static_cast<TPastoralBlock&>(*list.AddItem());
    auto& second = static_cast<TPastoralBlock&>(*list.AddItem());
    // Asked before the areas are set: with nothing to weigh by, the factor is neutral instead of a
    // division by zero.
    EXPECT_EQ(list.GetCropFactor(day), 1);  // no area
    first.SetArea(10);
    second.SetArea(10);
    first.GetPGRDaily().SetDailyByMonth(202403, 0, c.growth1);
    second.GetPGRDaily().SetDailyByMonth(202403, 0, c.growth2);
    if (c.cropped2 > 0) {
      TCrop& crop = *static_cast<TCrop*>(second.GetCrops().AddItem());
      // The crop runs from 1 March to 30 April, so it occupies its area on 5 March, the day asked
      // about.
      crop.SetDate1(TPastoralBlockScene::Day(2024, 3, 1));
      crop.SetDate2(TPastoralBlockScene::Day(2024, 4, 30));
      crop.SetArea(c.cropped2);
    }
    EXPECT_FLOAT_EQ(list.GetCropFactor(day), c.want);
  }
  Add(10);
  EXPECT_EQ(FList.GetCropFactor(day), 1);  // one block
}

TEST_F(PastoralBlockListTest, TheMonthsNitrogenIsSharedByPastureAndKeepsItsRateAndResponse) {
  TLandData& march = PlanMonth(202403, 100);
  march.GetNArea().SetTotal(50);
  march.GetNAmount().SetTotal(1000);     // 20 kg N/ha
  march.GetNResponse().SetTotal(12000);  // 12 kg DM/kg N
  // The March figures are filled in before the refresh, so the monthly answers below start from
  // them.
  FScene.FPlan.Land.RefreshSets();
  TPastoralBlock& big = Add(60);
  TPastoralBlock& small = Add(40);
  // One application inside March, which the edits of that month should replace, and one in April,
  // which they should leave alone.
  auto* old = static_cast<TNitrogen*>(big.GetNitrogen().AddItem());
  old->SetDate1(TPastoralBlockScene::Day(2024, 3, 20));
  auto* april = static_cast<TNitrogen*>(small.GetNitrogen().AddItem());
  april->SetDate1(TPastoralBlockScene::Day(2024, 4, 2));
  const float aprilRate = april->GetRate();
  EXPECT_EQ(FList.GetMonthlyNArea(202403), 50);
  EXPECT_EQ(FList.GetMonthlyNRate(202403), 20);
  EXPECT_EQ(FList.GetMonthlyNResp(202403), 12);
  EXPECT_EQ(FList.GetMonthlyNArea(202405), 0);
  // A month without a period has no nitrogen area, and the rate is then 0 rather than a division
  // by zero.
  EXPECT_EQ(FList.GetMonthlyNRate(202405), 0);
  // More than the month's pasture: exactly the pasture, shared 60:40.
  FList.SetMonthlyNArea(202403, 150);
  // The application of 20 March is gone. One dated the first of the month takes its place, so the
  // month's area is not counted twice.
  ASSERT_EQ(big.GetNitrogen().GetCount(), 1);
  // Held by reference through the next edits: changing the response or the rate has to alter this
  // application in place, not replace it.
  const TNitrogen& applied = *big.GetNitrogen().GetNitrogen(0);
  EXPECT_EQ(applied.GetDate1(), TPastoralBlockScene::Day(2024, 3, 1));
  EXPECT_FLOAT_EQ(applied.GetArea(), 60);
  EXPECT_FLOAT_EQ(applied.GetRate(), 20);
  EXPECT_FLOAT_EQ(applied.GetResponse(), 12);
  ASSERT_EQ(small.GetNitrogen().GetCount(), 2);
  // Index 0 is still the April application; the new March one follows it.
  EXPECT_FLOAT_EQ(small.GetNitrogen().GetNitrogen(1)->GetArea(), 40);
  FList.SetMonthlyNResp(202403, 9);
  EXPECT_FLOAT_EQ(applied.GetResponse(), 9);
  FList.SetMonthlyNRate(202403, 25);
  EXPECT_FLOAT_EQ(applied.GetRate(), 25);
  // A new rate for March reaches only the applications of March.
  EXPECT_FLOAT_EQ(april->GetRate(), aprilRate);
  // A rate of 0 removes the month's applications, so the reference named applied is not used after
  // this call.
  FList.SetMonthlyNRate(202403, 0);
  EXPECT_EQ(big.GetNitrogen().GetCount(), 0);
  ASSERT_EQ(small.GetNitrogen().GetCount(), 1);
  EXPECT_EQ(small.GetNitrogen().GetNitrogen(0), april);
}

TEST_F(PastoralBlockListTest, CropsAndNitrogenAreCountedBlockByBlock) {
  EXPECT_FALSE(FList.GetAnyCrops());
  TPastoralBlock& first = Add(10);
  TPastoralBlock& second = Add(10);
  TCrop* a = static_cast<TCrop*>(first.GetCrops().AddItem());
  TCrop* b = static_cast<TCrop*>(second.GetCrops().AddItem());
  TCrop* c = static_cast<TCrop*>(second.GetCrops().AddItem());
  EXPECT_TRUE(FList.GetAnyCrops());
  EXPECT_EQ(FList.GetCropCount(), 3);
  // The index runs through the first block's crops and on into the second's: 0 is in the first
  // block, 1 and 2 in the second. An index outside that range, on either side, gives null.
  EXPECT_EQ(FList.GetCrop(0), a);
  EXPECT_EQ(FList.GetCrop(1), b);
  EXPECT_EQ(FList.GetCrop(2), c);
  EXPECT_EQ(FList.GetCrop(3), nullptr);
  EXPECT_EQ(FList.GetCrop(-1), nullptr);
}

TEST_F(PastoralBlockListTest, ControlledQualityIsStandardWithoutPastoralArea) {
  EXPECT_FLOAT_EQ(FList.GetControlledQuality(202403, 1), 10.8f);
  Add(0);
  EXPECT_FLOAT_EQ(FList.GetControlledQuality(202403, 1), 10.8f);
  // Now one block has area and the empty one has no weight, so the mean is exactly the quality of
  // this block's pasture type. Part 1 of month 202403 matches month 3, part 1 of the type.
  TPastoralBlock& block = Add(20);
  ASSERT_NE(block.GetPastureType(), nullptr);
  EXPECT_FLOAT_EQ(FList.GetControlledQuality(202403, 1), block.GetPastureType()->GetQualCtrl(3, 1));
}

// The kept qualities of a scope are the sums the list answers without one, for every month and part; an edit of any
// input between two scopes (as between two model runs) is seen by the next.
TEST_F(PastoralBlockListTest, ControlledQualityKeptInAScopeFollowsEveryInputOfTheNextScope) {
  TPastureTypeList& types = FScene.FFarm.GetPastureTypes();
  // The edits below need a second pasture type to switch to.
  ASSERT_GE(types.GetCount(), 2);
  auto* second = static_cast<TPastureType*>(types.GetItem(1));
  TPastoralBlock& first = Add(20);
  Add(35).SetPastureType(second);
  // The area-weighted mean of the blocks' controlled qualities, summed here as the list sums it.
  const auto expected = [this](int AMonth, int APart) {
    double sum = 0, area = 0;
    for (int i = 0; i < FList.GetCount(); ++i) {
      TPastoralBlock& block = *FList.GetBlock(i);
      // A block without a pasture type is left out of the area as well as the sum, so it does not
      // pull the mean down.
      if (!block.GetPastureType()) continue;
      // The results are compared exactly, so this adds up in double, in block order, and narrows
      // to float once at the end. Another order or precision could differ in the last digit.
      sum += double{block.GetArea()} * block.GetPastureType()->GetQualCtrl(AMonth, APart);
      area += block.GetArea();
    }
    return area == 0 ? 10.8f : static_cast<float>(sum / area);
  };
  const auto checkEveryMonthAndPart = [&] {
    // The scope ends with each call of this lambda, so the edits in the table take place between
    // scopes and the next call has to sum afresh.
    const TPastoralBlockList::TQualityScope scope(FList);
    for (int month = 1; month <= 12; ++month)
      for (int part = 0; part <= 3; ++part) {
        SCOPED_TRACE("month " + std::to_string(month) + " part " + std::to_string(part));
        const float want = expected(month, part);
        EXPECT_EQ(FList.GetControlledQuality(202400 + month, part), want);
        EXPECT_EQ(FList.GetControlledQuality(202500 + month, part), want);  // the same calendar month
      }
  };
  checkEveryMonthAndPart();
  // Looks the type up at each use, because one of the edits gives the block a different type.
  const auto type = [&]() -> TPastureType& { return *first.GetPastureType(); };
  // The edits build on each other and run in this order. The deletion takes index 1, not 0,
  // because first refers to the block at index 0 and is used again after the loop.
  const struct {
    const char* Name;
    std::function<void()> Edit;
  } kEdits[] = {
      {"a block's area", [&] { first.SetArea(50); }},
      {"the green quality", [&] { type().SetQualGreen(3, 1, 14); }},
      {"the dead quality", [&] { type().SetQualDead(3, 0, 4); }},
      {"the stem quality", [&] { type().SetQualStem(7, 2, 6); }},
      {"the controlled green", [&] { type().GetControlled().SetGreen(3, 1, 80); }},
      {"the controlled stem", [&] { type().GetControlled().SetStem(11, 0, 30); }},
      {"a block's pasture type", [&] { first.SetPastureType(second); }},
      {"a block added", [&] { Add(10); }},
      {"a block deleted", [&] { FList.DeleteItem(1); }},
  };
  for (const auto& edit : kEdits) {
    SCOPED_TRACE(edit.Name);
    edit.Edit();
    checkEveryMonthAndPart();
  }
  // Inside a scope an answer is summed once: what the list answers there is the sum of the scope's start.
  const TPastoralBlockList::TQualityScope outer(FList);
  const float kept = FList.GetControlledQuality(202403, 1);
  {
    // A nested scope must leave the outer one's answers in place when it ends. The last check,
    // made after this block closes, still expects the kept value although the area has changed.
    const TPastoralBlockList::TQualityScope inner(FList);
    EXPECT_EQ(FList.GetControlledQuality(202403, 1), kept);
  }
  first.SetArea(first.GetArea() + 40);
  EXPECT_EQ(FList.GetControlledQuality(202403, 1), kept);
}

TEST_F(PastoralBlockListTest, ActualEndCoversOfOlderFilesAreReadByVersionAndWrittenOnlyInTheOldestLayout) {
  TMemoryStream months;
  months.WriteInt32(0);  // no blocks
  // Twelve monthly values with only the third set, so an offset in the reading would put 2000 in
  // another month or lose it.
  for (int m = 1; m <= 12; ++m) months.WriteSingle(m == 3 ? 2000.0f : 0.0f);
  {
    TStreamVersionGuard version(6120);
    months.SetPosition(0);
    FList.ReadStream(months);
  }
  // March is the run's third month.
  EXPECT_EQ(FList.GetActualEndCoverTmp().GetByCode(202403), 2000);
  TMemoryStream plain;
  FList.WriteStream(plain);
  // The four bytes are just the block count; the ordinary layout leaves out the end covers that
  // the list still holds in memory.
  EXPECT_EQ(plain.Size(), 4u);
  TMemoryStream old;
  {
    // Switches the writer to the old layout while it is in scope, the one case here in which the
    // end covers are written.
    TLegacyLayoutGuard layout(true, true, true);
    FList.WriteStream(old);
  }
  EXPECT_GT(old.Size(), 4u);
  const struct {
    int version;
    float want;
  } kVersions[] = {{6340, 2000}, {6383, 2000}, {6384, 0}, {6111, 0}};
  for (const auto& c : kVersions) {
    SCOPED_TRACE(c.version);
    TStreamVersionGuard version(static_cast<uint16_t>(c.version));
    TPastoralBlockList copy(&FScene.FPlan);
    old.SetPosition(0);
    copy.ReadStream(old);
    EXPECT_EQ(copy.GetActualEndCoverTmp().GetByCode(202403), c.want);
  }
}

TEST(PastoralBlockListInAPlan, ConvertCoversMakesCoverPointsAtTheEndOfTheirMonth) {
  TFarm farm(nullptr);
  TPlan& plan = *farm.GetPlan();
  TPastoralBlockList& list = plan.GetPastoralBlocks();
  list.GetActualEndCoverTmp().SetByCode(202403, 2000);
  // The value belongs to the second third of April, so its point falls on 20 April. The value for
  // the whole of March goes to the 31st.
  list.GetActualEndCoverTmp().SetByCode1(202404, 2, 1800);
  // A negative value is no measurement and makes no point. Together with the code that is no
  // month, this leaves two points out of four values.
  list.GetActualEndCoverTmp().SetByCode(202405, -5);
  list.GetActualEndCoverTmp().SetByCode(202413, 500);  // a damaged file's code, which is no month
  list.ConvertCovers();
  EXPECT_EQ(plan.GetCovers().GetMassOn(TPastoralBlockScene::Day(2024, 3, 31)), 2000);
  EXPECT_EQ(plan.GetCovers().GetMassOn(TPastoralBlockScene::Day(2024, 4, 20)), 1800);
  EXPECT_EQ(plan.GetCovers().GetCount(), 2);
}

// A read makes a block without the default old-style paddocks when the stored block holds that list, which replaces
// them; a block that leaves the list out, as an older or hand-made file may, still gets the fifteen of a new block.
// Either way the read block ends as a new block read, down to the stored bytes.
TEST_F(PastoralBlockListTest, AStoredBlockTakesTheDefaultOldStylePaddocksOnlyWhenItLeavesThemOut) {
  TPastoralBlock& source = Add(40);
  source.SetName("Flats");
  TPaddockList1& paddocks = source.GetPaddocksOld();
  // Drops the fifteen default paddocks, so the two added next are the whole list and cannot be
  // mistaken for defaults.
  paddocks.ClearWithoutUndo();
  for (const char* name : {"North", "South"}) static_cast<TStoreObject*>(paddocks.AddItem())->SetName(name);
  const int paddocksID = TaggedIDOf(source, paddocks);
  // The paddocks must be a tagged child of the block, or leaving this identifier out would change
  // nothing and both cases would be the same.
  ASSERT_GE(paddocksID, 0);
  for (const bool leftOut : {false, true}) {
    SCOPED_TRACE(leftOut ? "left out" : "stored");
    TMemoryStream form;
    if (leftOut)
      WriteTaggedWithout(form, source, {paddocksID});
    else
      source.WriteStream2(form);
    // Built through the constructor for blocks about to be read, which does not make the default
    // paddocks. It is used here only to ask what the stored form holds.
    const TPastoralBlock probe(&FList, TPastoralBlock::TToBeRead());
    form.SetPosition(0);
    EXPECT_EQ(probe.HoldsPaddocksOld(form), !leftOut);
    // Looking ahead must not move the stream, because the real read starts from the same place.
    EXPECT_EQ(form.Position(), 0u);
    // The list reads a count and then its items, so the single block is wrapped as a list of one.
    TMemoryStream stored = AsOneItemList(form);
    TPastoralBlockList copy(&FScene.FPlan);
    copy.ReadStream2(stored);
    EXPECT_EQ(stored.Remaining(), 0u);
    ASSERT_EQ(copy.GetCount(), 1);
    const auto& read = static_cast<const TPastoralBlock&>(*copy.GetBlock(0));
    EXPECT_EQ(read.GetName(), "Flats");
    const TPaddockList1& readPaddocks = read.GetPaddocksOld();
    ASSERT_EQ(readPaddocks.GetCount(), leftOut ? 15 : 2);
    EXPECT_EQ(readPaddocks.GetPaddock(0)->GetName(), leftOut ? "Paddock" : "North");
    EXPECT_EQ(readPaddocks.GetPaddock(1)->GetName(), leftOut ? "Paddock 2" : "South");
    TPastoralBlockList references(&FScene.FPlan);
    // The other way round: a block built normally, with its defaults available, reads the same
    // form. Equal stored bytes show that the shortcut taken by the list's read changes nothing in
    // the result.
    TUndoObject& reference = *references.Add(std::make_unique<TPastoralBlock>(&references));
    form.SetPosition(0);
    reference.ReadStream2(form);
    EXPECT_EQ(StoredBytes(read), StoredBytes(reference));
  }

  // A form cut short cannot be walked: no, and the position is kept.
  TMemoryStream whole;
  source.WriteStream2(whole);
  // Only the first 30 bytes are kept, so the form ends before it can be walked to its end.
  TMemoryStream cut(std::vector<uint8_t>(whole.Bytes().begin(), whole.Bytes().begin() + 30));
  const TPastoralBlock probe(&FList, TPastoralBlock::TToBeRead());
  EXPECT_FALSE(probe.HoldsPaddocksOld(cut));
  EXPECT_EQ(cut.Position(), 0u);
}

// The default old-style paddocks of a new block (or one read without them) are made when first asked for, each
// block its own: before that the tree walks pass the unmade list, and an edit of one block's paddocks leaves another
// block's as the defaults.
TEST_F(PastoralBlockListTest, EachBlockMakesItsOwnDefaultOldStylePaddocksWhenFirstAskedFor) {
  // As a read adds them: a block added by the user takes the farm-wide initial cover, which asks for its paddocks.
  const auto added = [&] {
    return static_cast<TPastoralBlock*>(FList.Add(std::make_unique<TPastoralBlock>(&FList)));
  };
  TPastoralBlock& edited = *added();
  TPastoralBlock& kept = *added();
  // The slot is looked up by name, so the test does not depend on the order of a block's children.
  int slot = -1;
  for (int i = 0; i < kept.GetChildCount(); ++i)
    if (kept.GetChildName(i) == "PaddocksOld") slot = i;
  ASSERT_GE(slot, 0);
  // Asking whether the child is made must not itself make it, or the later checks would mean
  // nothing.
  EXPECT_TRUE(kept.IsChildUnmade(slot));
  edited.GetPaddocksOld().GetPaddock(0)->SetName("Creek");
  // Index 14 is the last of the fifteen, so the renamed paddock stays at index 0 and fourteen
  // remain.
  edited.GetPaddocksOld().DeleteItem(14);
  EXPECT_TRUE(kept.IsChildUnmade(slot));
  // This first request makes the list. It comes after the edits to the other block, so defaults
  // shared between blocks would show up here as "Creek" or as a missing fifteenth paddock.
  const TPaddockList1& paddocks = kept.GetPaddocksOld();
  EXPECT_FALSE(kept.IsChildUnmade(slot));
  ASSERT_EQ(paddocks.GetCount(), 15);
  EXPECT_EQ(paddocks.GetPaddock(0)->GetName(), "Paddock");
  EXPECT_EQ(paddocks.GetPaddock(14)->GetName(), "Paddock 15");
  // A list made on its own gives the standard to compare with; equal bytes cover the fields that
  // the name checks above do not reach.
  const TPaddockList1 defaults(&FList);
  EXPECT_EQ(StoredBytes(paddocks), StoredBytes(defaults));
  EXPECT_EQ(edited.GetPaddocksOld().GetCount(), 14);
  EXPECT_EQ(edited.GetPaddocksOld().GetPaddock(0)->GetName(), "Creek");
}
