/*
 * Exercises the check that keeps a plan's block areas in line with the farm area held in a cloud
 * model, from the static Execute call down to the texts and clicks of its dialog. Execute answers
 * true when there is nothing to reconcile or the user confirms, and false on a cancel. The fake
 * link supplies the target area, and the fake dialog records titles and plays the user through
 * OnShow. Some tests skip the dialog and drive a TBlockAreaCheck directly, which needs SetPlan
 * first.
 */
#include "model/land/block_area_check.h"

#include <string>

#include <gtest/gtest.h>

#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "support/fake_block_area_dialog.h"
#include "support/fake_farm_cloud_link.h"

namespace {

// A farm linked to a cloud model of 120 ha whose plan has the pastoral blocks "Flats" (40 ha) and "Hill" (60 ha).
class BlockAreaCheckTest : public ::testing::Test {
protected:
  // The blocks add up to 100 ha against the cloud's 120, so a test that changes no area starts 20
  // ha short.
  BlockAreaCheckTest() {
    FLink.HasModel = true;
    FLink.FarmArea = 120;
    Flats = &AddBlock("Flats", 40);
    Hill = &AddBlock("Hill", 60);
  }

  TPastoralBlock& AddBlock(const std::string& AName, float AArea) {
    auto& block = *static_cast<TPastoralBlock*>(FFarm.GetPlan()->GetPastoralBlocks().AddItem());
    block.SetName(AName);
    block.SetArea(AArea);
    return block;
  }

  TFakeFarmCloudLink FLink;
  TFakeBlockAreaDialog FDialog;
  TFarm FFarm{nullptr};
  TPastoralBlock* Flats = nullptr;
  TPastoralBlock* Hill = nullptr;
};

TEST_F(BlockAreaCheckTest, NothingToCheckWithoutACloudModelOrItsArea) {
  // The areas are out of line throughout, so the true results can only come from the absent model
  // and the zero area.
  FLink.HasModel = false;
  EXPECT_TRUE(TBlockAreaCheck::Execute("Edit Area", *Flats));
  FLink.HasModel = true;
  FLink.FarmArea = 0;
  EXPECT_TRUE(TBlockAreaCheck::Execute("Edit Area", *Flats));
  EXPECT_TRUE(FDialog.Titles.empty());
  EXPECT_EQ(Flats->GetArea(), 40);
}

TEST_F(BlockAreaCheckTest, ALoneBlockTakesTheCloudArea) {
  TFarm farm(nullptr);
  auto& lone = *static_cast<TPastoralBlock*>(farm.GetPlan()->GetPastoralBlocks().AddItem());
  lone.SetArea(15);
  EXPECT_TRUE(TBlockAreaCheck::Execute("New Block", lone));
  EXPECT_EQ(lone.GetArea(), 120);
  EXPECT_TRUE(FDialog.Titles.empty());
}

TEST_F(BlockAreaCheckTest, MatchingAreasNeedNoDialog) {
  // 40 + 80.4 = 120.4, which rounds to the 120 of the cloud model.
  Hill->SetArea(80.4f);
  EXPECT_TRUE(TBlockAreaCheck::Execute("Edit Area", *Hill));
  EXPECT_TRUE(FDialog.Titles.empty());
}

TEST_F(BlockAreaCheckTest, AreaKeysRoundHalvesToEven) {
  // Areas under 10 are compared to one decimal and larger ones to whole hectares. So 9.96 does not
  // match 10.0 although it rounds to it, while 9.94 and 9.86 both become 9.9. Halves go to the
  // even side: 0.25 to 0.2, 120.5 to 120 and 121.5 to 122.
  const struct {
    double a;
    double b;
    bool match;
  } kCases[] = {{9.96, 10.0, false}, {120.4, 119.6, true}, {9.94, 9.86, true},
                {0.25, 0.2, true},   {120.5, 120, true},   {121.5, 122, true}, {10, 10.4, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
    EXPECT_EQ(TBlockAreaCheck::AreasMatch(c.a, c.b), c.match);
  }
}

TEST_F(BlockAreaCheckTest, TheDialogShowsHowFarOffTheTotalIs) {
  TBlockAreaCheck check;
  check.SetPlan(FFarm.GetPlan());
  check.SetCaption("Edit Area");
  EXPECT_EQ(check.GetTargetText(), "120 ha");
  EXPECT_EQ(check.GetTitle(), "Total farm area should be 120 ha.");
  EXPECT_EQ(check.GetHint(), "Edit areas, or click on a block name to increase its area by 20 ha.");
  EXPECT_FALSE(check.GetOKEnabled());
  ASSERT_EQ(check.GetBlockCount(), 2);
  EXPECT_EQ(check.GetBlockName(0), "Flats");
  EXPECT_EQ(check.GetAreaText(0), "40");
  EXPECT_EQ(check.GetTotalText(), "100");

  // A click gives the block the whole shortfall, 40 + 20 = 60. With the total in line the hint
  // empties and the title falls back to the caption.
  check.ClickBlockName(0);
  EXPECT_EQ(Flats->GetArea(), 60);
  EXPECT_TRUE(check.GetOKEnabled());
  EXPECT_EQ(check.GetHint(), "");
  EXPECT_EQ(check.GetTitle(), "Edit Area");

  // 60 + 65.5 = 125.5 is 5.5 over, so the hint now offers a reduction.
  check.EditArea(1, 65.5f);
  EXPECT_EQ(check.GetHint(), "Edit areas, or click on a block name to reduce its area by 5.5 ha.");
  EXPECT_EQ(check.GetAreaText(1), "66");
}

TEST_F(BlockAreaCheckTest, ClickingABlockNeverMakesItsAreaNegative) {
  Hill->SetArea(130);
  TBlockAreaCheck check;
  check.SetPlan(FFarm.GetPlan());
  // The total of 170 is 50 over, and taking it all from Flats would leave -10. The area stops at 0
  // and the remaining 10 ha stay in the hint.
  check.ClickBlockName(0);
  EXPECT_EQ(Flats->GetArea(), 0);
  EXPECT_EQ(check.GetHint(), "Edit areas, or click on a block name to reduce its area by 10 ha.");
}

TEST_F(BlockAreaCheckTest, SmallAreasKeepADecimal) {
  FLink.FarmArea = 9.5f;
  // Shown texts round halves up, unlike the match keys: 2.25 reads 2.3, the total of 5.25 reads
  // 5.3 and the shortfall of 4.25 reads 4.3.
  Flats->SetArea(2.25f);
  Hill->SetArea(3);
  TBlockAreaCheck check;
  check.SetPlan(FFarm.GetPlan());
  EXPECT_EQ(check.GetTargetText(), "9.5 ha");
  EXPECT_EQ(check.GetAreaText(0), "2.3");
  EXPECT_EQ(check.GetTotalText(), "5.3");
  EXPECT_EQ(check.GetHint(), "Edit areas, or click on a block name to increase its area by 4.3 ha.");
}

TEST_F(BlockAreaCheckTest, OKAfterBringingTheAreasIntoLine) {
  FDialog.OnShow = [](TBlockAreaCheck& ACheck) {
    ACheck.ClickBlockName(1);
    ACheck.ClickOK();
  };
  EXPECT_TRUE(TBlockAreaCheck::Execute("Scale Block", *Flats));
  EXPECT_EQ(FDialog.Titles, std::vector<std::string>{"Total farm area should be 120 ha."});
  EXPECT_EQ(Hill->GetArea(), 80);
}

TEST_F(BlockAreaCheckTest, CancelIsFalseEvenWithTheAreasInLineAndLeavesThemForTheCaller) {
  FDialog.OnShow = [](TBlockAreaCheck& ACheck) {
    ACheck.ClickBlockName(0);
    EXPECT_TRUE(ACheck.GetOKEnabled());
    ACheck.ClickCancel();
  };
  EXPECT_FALSE(TBlockAreaCheck::Execute("Delete Block", *Flats));
  // The click's change survives the cancel, so a caller that gets false has to restore the areas
  // itself.
  EXPECT_EQ(Flats->GetArea(), 60);
}

TEST_F(BlockAreaCheckTest, WithoutADialogTheCheckCountsAsCancelled) {
  SetBlockAreaDialog(nullptr);
  EXPECT_FALSE(TBlockAreaCheck::Execute("Edit Area", *Flats));
}

}  // namespace
