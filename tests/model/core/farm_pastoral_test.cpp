// What the farm does for its plans' pastoral blocks: their pasture types after every read, the warning about files
// saved by 6.3.60 with crops, the old target covers of files before 6112, and the questions whether a pasture type,
// a utilisation profile or a feed is in use.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/core/tovrel_header.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/land/cover_log.h"
#include "model/land/target.h"
#include "model/land/paddock1.h"
#include "model/land/paddock_list1.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_type.h"
#include "model/land/pasture_type_list.h"
#include "model/land/utilisation.h"
#include "model/land/utilisation_list.h"
#include "support/fake_clock.h"
#include "support/fake_farm_cloud_link.h"
#include "support/fake_message_prompt.h"
#include "support/farm_set_env.h"
#include "support/form_seeds.h"
#include "support/legacy_bytes.h"

namespace {

class FarmPastoralTest : public ::testing::Test {
protected:
  std::string Path(const std::string& AName) const { return FEnv.Root() + "/" + AName; }
  static TPastoralBlock& AddBlock(TFarm& AFarm, float AArea) {
    auto& block = static_cast<TPastoralBlock&>(*AFarm.GetPlan()->GetPastoralBlocks().AddItem());
    block.SetArea(AArea);
    return block;
  }

  TFakeClock FClock{45000.5};
  TFarmSetEnv FEnv;
};

}  // namespace

TEST_F(FarmPastoralTest, EveryReadLeavesTheBlocksWithAPastureType) {
  TFarm farm(nullptr);
  TPastoralBlock& block = AddBlock(farm, 40);
  ASSERT_EQ(farm.GetPastureTypes().GetCount(), 0);
  ASSERT_EQ(block.GetPastureType(), nullptr);
  for (const uint8_t form : {1, 2}) {
    SCOPED_TRACE(form);
    TFarm copy(nullptr);
    CopyThroughForm(farm, copy, form);
    ASSERT_EQ(copy.GetPlan()->GetPastoralBlocks().GetCount(), 1);
    const TPastoralBlock& read = *copy.GetPlan()->GetPastoralBlocks().GetBlock(0);
    ASSERT_GT(copy.GetPastureTypes().GetCount(), 1);
    EXPECT_EQ(read.GetPastureType(), copy.GetPastureTypes().GetPastureType(1));
  }
}

TEST_F(FarmPastoralTest, AFileOf6360WithCropsWarnsOnceWhenLoaded) {
  const struct {
    const char* savedBy;
    bool crop;
    bool warns;
  } kCases[] = {{"6.3.60.5", true, true}, {"6.3.60.5", false, false}, {"6.3.61", true, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.savedBy) + (c.crop ? " with a crop" : ""));
    TFarm& farm = FEnv.Set().AddFarm();
    AddBlock(farm, 40);
    if (c.crop) farm.GetPlan()->GetPastoralBlocks().GetBlock(0)->GetCrops().AddItem();
    farm.SetSavedBy(c.savedBy);
    const std::string path = Path("Crops.tvx");
    farm.SaveToZipFile2(path);
    TFakeMessagePrompt prompt;
    TFarm& copy = FEnv.Set().AddFarm();
    copy.LoadFromFile(path);
    if (!c.warns) {
      EXPECT_TRUE(prompt.Shown().empty());
      continue;
    }
    ASSERT_EQ(prompt.Shown().size(), 1u);
    const std::string& text = prompt.Shown()[0].Text;
    EXPECT_EQ(text.rfind("Warning - this farm was last saved by Tovrel version 6.3.60.5. This version contained a "
                         "problem which may have affected your crop properties. \r\r",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("ensure the crop types are correct. \r\rIf you need any help please call the helpdesk at "),
              std::string::npos)
        << text;
    EXPECT_EQ(text.substr(text.size() - 9), ". Thanks.");
  }
}

TEST_F(FarmPastoralTest, AFileOf6111TurnsItsTargetCoversIntoCoversOfThePlanAndItsBlocks) {
  TMemoryStream header;
  TTovrelHeader(nullptr).WriteStream(header);
  // The general settings of 6111: the run from July 2023; of the four series of 24 half-months, the third holds
  // the start covers and the fourth the end covers (the second half of each month).
  TLegacyBytes general;
  general.Text("").Int(7).Int(2023).Text("").Text("").Int(0).Bool(false).Bool(true).Zeros(1);
  for (int i = 0; i < 2 * 24; ++i) general.Single(0);
  for (int i = 0; i < 24; ++i) general.Single(i == 12 ? 1800.0f : 0.0f);  // July, first half
  for (int i = 0; i < 24; ++i) general.Single(i == 5 ? 2000.0f : 0.0f);   // March, second half
  general.Int(0);
  // A legacy paddock of 40 ha, as the block records of these files hold it.
  TMemoryStream paddock;
  {
    TPaddock1 old(nullptr);
    old.SetName("Paddock");
    old.SetArea(40);
    old.WriteStream(paddock);
  }
  // A plan of 6111: the farm's dressing-out, pastures, price sets and feeds (none), then one pastoral block with 24
  // half-month growth rates, no pasture type, no crops, nitrogen or constraints, and its paddock.
  const auto plan = [&paddock](const std::string& ABlock) {
    TLegacyBytes bytes;
    bytes.Text("").Zeros(3 * 3 * 6 * 4).Int(0).Int(0).Int(0).Int(0);
    bytes.Int(1).Text(ABlock).Zeros(24 * 4).Int(-1).Bool(false).Int(0).Int(0).Int(0).Int(1).Append(paddock);
    bytes.Int(0);  // no enterprises
    return bytes.Stream();
  };
  TLegacyBytes bytes;
  bytes.Word(6111).Append(header).Append(general.Stream()).Append(plan("Early")).Append(plan("Late"));
  TFarm farm(nullptr);
  TMemoryStream stream = bytes.Stream();
  farm.ReadStream(stream);
  // The first plan holds a pastoral block, so it is kept: the farm is split later.
  ASSERT_EQ(farm.GetPlans().GetCount(), 2);
  EXPECT_EQ(farm.GetPlans().GetPlan(0)->GetPastoralBlocks().GetBlock(0)->GetName(), "Early");
  const TPlan& last = *farm.GetPlan();
  ASSERT_EQ(last.GetPastoralBlocks().GetCount(), 1);
  TPastoralBlock& block = *last.GetPastoralBlocks().GetBlock(0);
  EXPECT_EQ(block.GetName(), "Late");
  EXPECT_EQ(block.GetArea(), 40);
  EXPECT_FLOAT_EQ(block.GetInitialCover(), 1800);
  EXPECT_NE(block.GetPastureType(), nullptr);
  // The cover point of 31 March 2024 became the target of that month when the old targets were converted, which
  // then empties the farm log; the blocks' initial cover became the opening target.
  EXPECT_EQ(farm.GetTarget().GetTargetCover(202403), 2000);
  EXPECT_EQ(farm.GetTarget().GetTargetCover(202404), 0);
  EXPECT_FLOAT_EQ(farm.GetTarget().GetTargetCover(202306), 1800);
  EXPECT_EQ(last.GetCovers().GetCount(), 0);
}

TEST_F(FarmPastoralTest, PastureTypesProfilesAndFeedsUsedByABlockAreInUseUntilItIsDeleted) {
  TFarm farm(nullptr);
  farm.GetPastureTypes().LoadDefaults();
  TUtilisation& profile = *static_cast<TUtilisation*>(farm.GetUtilisations().AddItem());
  TUtilisation& spare = *static_cast<TUtilisation*>(farm.GetUtilisations().AddItem());
  TFeed& kale = *static_cast<TFeed*>(farm.GetFeeds().AddItem());
  TPastoralBlock& block = AddBlock(farm, 40);
  TPastureType& type = *farm.GetPastureTypes().GetPastureType(0);
  block.SetPastureType(&type);
  block.SetUtilisation(&profile);
  static_cast<TCrop*>(block.GetCrops().AddItem())->SetFeed(&kale);
  EXPECT_TRUE(farm.GetIsInUse(type));
  EXPECT_FALSE(farm.GetIsInUse(*farm.GetPastureTypes().GetPastureType(1)));
  EXPECT_TRUE(farm.GetIsInUse(profile));
  EXPECT_FALSE(farm.GetIsInUse(spare));
  EXPECT_TRUE(farm.GetFeedInUse(kale));
  farm.GetPlan()->GetPastoralBlocks().DeleteItem(0);
  EXPECT_FALSE(farm.GetIsInUse(type));
  EXPECT_FALSE(farm.GetIsInUse(profile));
  EXPECT_FALSE(farm.GetFeedInUse(kale));
}

TEST_F(FarmPastoralTest, OnlyAnInstalledLinkGivesAFarmACloudModel) {
  TFarm farm(nullptr);
  EXPECT_FALSE(FarmCloudHasModel(farm));
  TFakeFarmCloudLink link;
  EXPECT_FALSE(FarmCloudHasModel(farm));
  link.HasModel = true;
  EXPECT_TRUE(FarmCloudHasModel(farm));
}

TEST_F(FarmPastoralTest, AnActivityIsLoggedOnlyThroughAnInstalledLink) {
  TFarm farm(nullptr);
  FarmCloudLogActivity(farm, 37);  // no link: nothing to reach, nothing thrown
  TFakeFarmCloudLink link;
  link.HasModel = true;
  FarmCloudLogActivity(farm, 37);
  FarmCloudLogActivity(farm, 114);
  EXPECT_EQ(link.Activities, (std::vector<int32_t>{37, 114}));
}

TEST_F(FarmPastoralTest, AFarmWithACloudModelScalesBlocksOnlyWhenItsPlanHoldsMoreThanOne) {
  TFarm farm(nullptr);
  TPastoralBlock& first = AddBlock(farm, 40);
  EXPECT_TRUE(first.GetCanScale());  // no link installed
  TFakeFarmCloudLink link;
  EXPECT_TRUE(first.GetCanScale());  // linked, but no cloud model
  link.HasModel = true;
  EXPECT_FALSE(first.GetCanScale());
  AddBlock(farm, 20);
  EXPECT_TRUE(first.GetCanScale());
}
