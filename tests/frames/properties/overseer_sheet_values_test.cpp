// The Overseer sheets' rules without widgets: the lists, a block's texts, the plan's combined text and what an entry
// on the plan sheet writes into the blocks.
#include "frames/properties/overseer_sheet_values.h"

#include <gtest/gtest.h>

#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"
#include "land_scene.h"
#include "model/land/overseer_block_fields.h"
#include "model/land/overseer_plan_fields.h"

namespace {

using namespace overseer_sheet;

class OverseerSheetValuesTest : public ::testing::Test {
protected:
  TOverseerBlockFields& Flats() { return S.Flats().GetOverseer(); }
  TOverseerBlockFields& Hill() { return S.Hill().GetOverseer(); }
  // Each write also checks that the returned flag and the error text agree: true comes with an
  // empty text, false with a message. Callers therefore need to look only at the text.
  std::string Write(TOverseerField AField, const std::string& AText) {
    std::string error;
    const bool written = WritePlanField(*S.Plan, AField, AText, error);
    EXPECT_EQ(written, error.empty());
    return error;
  }
  TLandScene S;
};

TEST_F(OverseerSheetValuesTest, TheListsStartWithABlankItem) {
  const std::vector<std::string> regions = RegionItems();
  ASSERT_EQ(regions.size(), 18u);
  EXPECT_EQ(regions[0], "");
  EXPECT_EQ(regions[1], "Northland");
  EXPECT_EQ(regions[17], "High Country (> 300m)");
  EXPECT_EQ(ItemsOf(ofTopography), (std::vector<std::string>{"", "Flat", "Rolling", "Easy Hill", "Steep Hill"}));
  EXPECT_EQ(ItemsOf(ofSoilOrder).size(), 14u);
  EXPECT_EQ(ItemsOf(ofSoilOrder)[13], "Ultic");
  // The blank at index 0 makes a month's number its index, so 12 is December.
  EXPECT_EQ(ItemsOf(ofIrrigMonth2)[12], "December");
  EXPECT_TRUE(ItemsOf(ofRainfall).empty());
  EXPECT_EQ(ItemIndexOf(ItemsOf(ofTopography), "Rolling"), 2);
  EXPECT_EQ(ItemIndexOf(ItemsOf(ofTopography), "rolling"), -1);
  EXPECT_EQ(FieldInfo(ofKmFromCoast).BlockCaption, std::string("Distance Fom Coast"));
  EXPECT_EQ(FieldInfo(ofKmFromCoast).PlanCaption, std::string("Distance from Coast"));
}

TEST_F(OverseerSheetValuesTest, ABlocksTextsFollowItsValues) {
  EXPECT_EQ(BlockText(Flats(), ofTemperature), "");
  Flats().GetTemperature().SetValue(10);
  Flats().GetRainfall().SetValue(1234.4f);
  Flats().GetSoilOrder().SetValue(2);
  Flats().GetIrrigMonth1().SetValue(3);
  // The topography list has indexes 0 to 4, so 9 names no item and its text has to come out empty.
  Flats().GetTopography().SetValue(9);
  EXPECT_EQ(BlockText(Flats(), ofTemperature), "10.0");
  EXPECT_EQ(BlockText(Flats(), ofRainfall), "1234");
  EXPECT_EQ(BlockText(Flats(), ofSoilOrder), "Brown");
  EXPECT_EQ(BlockText(Flats(), ofIrrigMonth1), "March");
  EXPECT_EQ(BlockText(Flats(), ofTopography), "") << "a code outside the list";
  // The month was March just above, so an empty text here comes from the cleared exists flag and
  // not from a month that was never set.
  Flats().GetIrrigMonth1().SetExists(false);
  EXPECT_EQ(BlockText(Flats(), ofIrrigMonth1), "") << "a missing month shows nothing";
}

// The plan's text is the blocks' one text, "(multiple)" where they differ; a missing value differs too.
TEST_F(OverseerSheetValuesTest, ThePlanTextCombinesTheBlocks) {
  // No block has a rainfall yet, and blocks that all lack a value agree, so the text is empty and
  // not the multiple marker.
  EXPECT_EQ(PlanText(*S.Plan, ofRainfall), "");
  Flats().GetRainfall().SetValue(1200);
  EXPECT_EQ(PlanText(*S.Plan, ofRainfall), kMultiple) << "1200 and missing";
  Hill().GetRainfall().SetValue(1400);
  EXPECT_EQ(PlanText(*S.Plan, ofRainfall), kMultiple);
  Hill().GetRainfall().SetValue(1200);
  EXPECT_EQ(PlanText(*S.Plan, ofRainfall), "1200");
  Flats().GetTemperature().SetValue(10);
  Hill().GetTemperature().SetValue(10);
  EXPECT_EQ(PlanText(*S.Plan, ofTemperature), "10.0");
}

TEST_F(OverseerSheetValuesTest, AnEntryOnThePlanSheetGoesIntoEveryBlock) {
  Flats().GetRainfall().SetValue(1200);
  Hill().GetRainfall().SetValue(1400);
  // The marker is what the sheet shows for 1200 and 1400, so writing it back has to leave both
  // blocks as they are; otherwise a field left untouched could lose the two values.
  EXPECT_EQ(Write(ofRainfall, kMultiple), "");
  EXPECT_FLOAT_EQ(Flats().GetRainfall().GetValue(), 1200) << "(multiple) writes nothing";
  EXPECT_FLOAT_EQ(Hill().GetRainfall().GetValue(), 1400);
  EXPECT_EQ(Write(ofRainfall, " 1300 "), "");
  for (TOverseerBlockFields* fields : {&Flats(), &Hill()}) {
    EXPECT_TRUE(fields->GetRainfall().GetExists());
    EXPECT_FLOAT_EQ(fields->GetRainfall().GetValue(), 1300);
  }

  Flats().GetFertP().SetValue(20);
  Hill().GetFertP().SetValue(25);
  Write(ofFertP, "");
  EXPECT_TRUE(Flats().GetFertP().GetMissing());
  EXPECT_TRUE(Hill().GetFertP().GetMissing());

  Write(ofSoilOrder, "Pallic");
  // The text is stored as its list index, 8 for Pallic, the same coding that gives Brown for 2 in
  // a block's text.
  EXPECT_EQ(Flats().GetSoilOrder().GetValue(), 8);
  EXPECT_EQ(Hill().GetSoilOrder().GetValue(), 8);
  Write(ofSoilOrder, "");
  EXPECT_TRUE(Flats().GetSoilOrder().GetMissing()) << "the blank item";
  // The valid entry comes first so that the missing value checked below can only come from the
  // second, unmatched one.
  Write(ofTopography, "Rolling");
  Write(ofTopography, "Rolling hills");
  EXPECT_TRUE(Hill().GetTopography().GetMissing()) << "a typed text that matches no item";

  // A number field refuses bad text and keeps 1300 in the blocks, while a list field takes
  // unmatched text as blank.
  const std::string error = Write(ofRainfall, "abc");
  EXPECT_EQ(error, "Rainfall must be a number or left blank: \"abc\" is not a number.");
  EXPECT_FLOAT_EQ(Flats().GetRainfall().GetValue(), 1300);
  EXPECT_TRUE(Hill().GetRainfall().GetExists());
}

TEST_F(OverseerSheetValuesTest, WithoutPastoralBlocksOnlyTheRegionChanges) {
  S.Plan->GetPastoralBlocks().Clear();
  EXPECT_EQ(PlanText(*S.Plan, ofTopography), "");
  EXPECT_EQ(Write(ofRainfall, "900"), "");
  // The region belongs to the plan's own fields, so it can be set without blocks; item 0, the
  // blank, makes it missing again.
  WriteRegion(S.Plan->GetOverseer(), 14);
  EXPECT_EQ(S.Plan->GetOverseer().GetRegionAsString(), "Canterbury");
  WriteRegion(S.Plan->GetOverseer(), 0);
  EXPECT_TRUE(S.Plan->GetOverseer().GetRegion().GetMissing());
}

}  // namespace
