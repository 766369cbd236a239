// The Overseer sheets: a block's own values and the plan's region, the plan's combined values written into every
// block, the refusal of a number entry that is not one, and the lock.
#include "frames/properties/frame_overseer_block_fields.h"
#include "frames/properties/frame_overseer_plan_fields.h"

#include <gtest/gtest.h>

#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "frames/title/frame_title.h"
#include "land_scene.h"
#include "model/land/overseer_block_fields.h"
#include "model/land/overseer_plan_fields.h"
#include "support/fake_message_prompt.h"
#include "support/qt/widget_grab.h"

namespace {

using namespace overseer_sheet;

// Every test gets its own S, because gtest builds a new fixture for each one, so values set on a
// block in one test cannot reach the next. Flats and Hill go straight to the two blocks' stored
// values, past the sheets, so a test can set up and check the model on its own.
class FrameOverseerFieldsTest : public ::testing::Test {
protected:
  TOverseerBlockFields& Flats() { return S.Flats().GetOverseer(); }
  TOverseerBlockFields& Hill() { return S.Hill().GetOverseer(); }
  // Setting the text only fills the field. Validate is the step that takes the entry up, so the
  // two belong together and in this order.
  static void Enter(TStringPanel& AField, const std::string& AText) {
    AField.SetText(AText);
    AField.Validate();
  }
  TLandScene S;
};

TEST_F(FrameOverseerFieldsTest, TheBlockSheetEditsItsBlockAndThePlansRegion) {
  Flats().GetTemperature().SetValue(10);
  Flats().GetSoilOrder().SetValue(4);
  // Zero is stored here while rainfall is left unset, so that the sheet has to tell a real 0 from
  // no value.
  Flats().GetKmFromCoast().SetValue(0);
  S.Plan->GetOverseer().GetRegion().SetValue(3);
  TFrameOverseerBlockFields sheet;
  // The values are set before the object is selected, so the sheet shows them without a Refresh.
  sheet.SetSelObject(&S.Flats());
  EXPECT_EQ(sheet.Title().GetPageName(), "Overseer Fields");
  EXPECT_EQ(sheet.Title().GetHelpPage(), "overseer");
  EXPECT_EQ(sheet.Title().UID, 332);
  EXPECT_EQ(sheet.edtKmFromCoast->GetCaption(), "Distance Fom Coast");
  EXPECT_EQ(sheet.edtRegion->GetText(), "Waikato / Coromandel");
  EXPECT_EQ(sheet.edtTemperature->GetText(), "10.0");
  EXPECT_EQ(sheet.edtKmFromCoast->GetText(), "0") << "zero shows as a number";
  EXPECT_EQ(sheet.edtRainfall->GetText(), "") << "missing shows empty";
  EXPECT_TRUE(sheet.edtRainfall->GetIsMissing());
  EXPECT_EQ(sheet.edtSoilOrder->GetText(), "Granular");
  GrabWidget(sheet, 420, 480, "frame_overseer_block_fields");

  // List index k gives code k, index 0 no value.
  sheet.edtTopography->SetItemIndex(3);
  sheet.edtTopography->Validate();
  EXPECT_TRUE(Flats().GetTopography().GetExists());
  EXPECT_EQ(Flats().GetTopography().GetValue(), 3);
  // Soil order was set to 4 above, so finding it missing afterwards shows that index 0 takes a
  // stored code away.
  sheet.edtSoilOrder->SetItemIndex(0);
  sheet.edtSoilOrder->Validate();
  EXPECT_TRUE(Flats().GetSoilOrder().GetMissing());
  EXPECT_TRUE(Hill().GetTopography().GetMissing()) << "the other block keeps its own";

  // Number fields: a value, then an empty entry (no value).
  sheet.edtRainfall->Edit().setText("1250");
  sheet.edtRainfall->Validate();
  EXPECT_TRUE(Flats().GetRainfall().GetExists());
  EXPECT_FLOAT_EQ(Flats().GetRainfall().GetValue(), 1250);
  // The 1250 has to be stored first. Only then does the empty entry prove that a value is removed,
  // not merely that none was ever there.
  sheet.edtRainfall->Edit().setText("");
  sheet.edtRainfall->Validate();
  EXPECT_TRUE(Flats().GetRainfall().GetMissing());

  // The region is the plan's.
  sheet.edtRegion->SetItemIndex(14);
  sheet.edtRegion->Validate();
  EXPECT_EQ(S.Plan->GetOverseer().GetRegionAsString(), "Canterbury");
  // A second sheet on the other block reads the region chosen in the first one, since both go to
  // the same plan.
  TFrameOverseerBlockFields hill;
  hill.SetSelObject(&S.Hill());
  EXPECT_EQ(hill.edtRegion->GetText(), "Canterbury");
}

TEST_F(FrameOverseerFieldsTest, ThePlanSheetShowsWhereTheBlocksAgreeAndWritesThemAll) {
  // The values cover each way of combining: rainfall 1200 and 1400 differ and show the
  // placeholder, temperature 10 and 10 agree and show 10.0, and the irrigation rate, set in
  // neither block, shows empty.
  Flats().GetRainfall().SetValue(1200);
  Hill().GetRainfall().SetValue(1400);
  Flats().GetTemperature().SetValue(10);
  Hill().GetTemperature().SetValue(10);
  Flats().GetFertP().SetValue(20);
  Hill().GetFertP().SetValue(30);
  Flats().GetSoilOrder().SetValue(2);
  Hill().GetSoilOrder().SetValue(2);
  TFrameOverseerPlanFields sheet;
  sheet.SetSelObject(&S.Farm);
  EXPECT_EQ(sheet.GetPlan(), S.Plan) << "the farm's current plan";
  EXPECT_EQ(sheet.Title().UID, 333);
  EXPECT_EQ(sheet.edtKmFromCoast->GetCaption(), "Distance from Coast");
  EXPECT_EQ(sheet.edtRainfall->GetText(), "(multiple)");
  EXPECT_EQ(sheet.edtTemperature->GetText(), "10.0");
  EXPECT_EQ(sheet.edtSoilOrder->GetText(), "Brown");
  EXPECT_EQ(sheet.edtIrrigRate->GetText(), "");
  GrabWidget(sheet, 420, 480, "frame_overseer_plan_fields");

  // Validating the untouched placeholder must count as no entry. Otherwise just passing through
  // the field would level 1200 and 1400 or raise the number message.
  Enter(*sheet.edtRainfall, "(multiple)");
  EXPECT_FLOAT_EQ(Flats().GetRainfall().GetValue(), 1200);
  EXPECT_FLOAT_EQ(Hill().GetRainfall().GetValue(), 1400);
  Enter(*sheet.edtRainfall, "1300");
  EXPECT_FLOAT_EQ(Flats().GetRainfall().GetValue(), 1300);
  EXPECT_FLOAT_EQ(Hill().GetRainfall().GetValue(), 1300);
  // The refresh combines the blocks again. Both now hold 1300, so the number takes the
  // placeholder's place.
  sheet.Refresh();
  EXPECT_EQ(sheet.edtRainfall->GetText(), "1300");

  // The blocks hold 20 and 30 here, so an empty entry differs from the placeholder: it clears the
  // value in both.
  Enter(*sheet.edtFertP, "");
  EXPECT_TRUE(Flats().GetFertP().GetMissing());
  EXPECT_TRUE(Hill().GetFertP().GetMissing());
  Enter(*sheet.edtSoilOrder, "");
  EXPECT_TRUE(Flats().GetSoilOrder().GetMissing());
  EXPECT_TRUE(Hill().GetSoilOrder().GetMissing());
  EXPECT_EQ(sheet.edtSoilOrder->GetItems().size(), 14u) << "the list offers the soil orders";

  // Not a number: a message naming the field, no block changed, the combined text again.
  TFakeMessagePrompt prompt;
  Enter(*sheet.edtRainfall, "abc");
  // This has to stop the test on failure, because the next line reads the first message.
  ASSERT_EQ(prompt.Shown().size(), 1u);
  EXPECT_EQ(prompt.Shown()[0].Text, "Rainfall must be a number or left blank: \"abc\" is not a number.");
  EXPECT_FLOAT_EQ(Flats().GetRainfall().GetValue(), 1300);
  // No Refresh comes before this check, so the refused entry itself must have put the combined
  // text back.
  EXPECT_EQ(sheet.edtRainfall->GetText(), "1300");
}

TEST_F(FrameOverseerFieldsTest, APlanWithoutPastoralBlocksKeepsOnlyItsRegion) {
  S.Plan->GetPastoralBlocks().Clear();
  TFrameOverseerPlanFields sheet;
  sheet.SetSelObject(S.Plan);
  // The loop relies on the field codes running from 0 up to kFieldCount - 1 without a gap.
  for (int i = 0; i < kFieldCount; ++i) EXPECT_EQ(sheet.Field(static_cast<TOverseerField>(i))->GetText(), "");
  // With no block to hold it, the 900 is stored nowhere, and the refresh blanks the field again.
  Enter(*sheet.edtRainfall, "900");
  sheet.Refresh();
  EXPECT_EQ(sheet.edtRainfall->GetText(), "");
  sheet.edtRegion->SetItemIndex(1);
  sheet.edtRegion->Validate();
  EXPECT_EQ(S.Plan->GetOverseer().GetRegionAsString(), "Northland");
}

TEST_F(FrameOverseerFieldsTest, LockedSheetsAreReadOnly) {
  Flats().GetRainfall().SetValue(1200);
  TFrameOverseerBlockFields block;
  // The lock is set before the object on both sheets, so it has to hold through the selection.
  block.SetLocked(true);
  block.SetSelObject(&S.Flats());
  TFrameOverseerPlanFields plan;
  plan.SetLocked(true);
  plan.SetSelObject(S.Plan);
  EXPECT_TRUE(block.edtRegion->GetReadOnly());
  EXPECT_TRUE(plan.edtRegion->GetReadOnly());
  for (int i = 0; i < kFieldCount; ++i) {
    const auto field = static_cast<TOverseerField>(i);
    EXPECT_TRUE(block.Field(field)->GetReadOnly()) << block.Field(field)->GetCaption();
    EXPECT_TRUE(plan.Field(field)->GetReadOnly()) << plan.Field(field)->GetCaption();
  }
  // These entries are made from code, which a read-only widget does not stop by itself. The model
  // staying as it was shows that validation respects the lock too, for a number field, a combined
  // field and a list.
  block.edtRainfall->Edit().setText("1500");
  block.edtRainfall->Validate();
  Enter(*plan.edtRainfall, "1600");
  block.edtRegion->SetItemIndex(2);
  block.edtRegion->Validate();
  EXPECT_FLOAT_EQ(Flats().GetRainfall().GetValue(), 1200);
  // Hill never had a rainfall, so a 1600 written by the plan sheet would show up here at once.
  EXPECT_TRUE(Hill().GetRainfall().GetMissing());
  EXPECT_TRUE(S.Plan->GetOverseer().GetRegion().GetMissing());
}

}  // namespace
