/*
 * Checks the record of results and inputs that a model period carries. The feed holds areas,
 * demand and growth, the pasture holds green, dead and stem pools, and the record combines them:
 * cover per hectare needs the pools from one and the grazed area from the other. Ratios with
 * nothing to divide by have fixed answers, such as 0, 1 or a quality of 10.8. Inputs sit in the
 * same record but have a separate life from the results.
 */
#include "model/periods/model_data.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

// A free model record of ten days grazing AArea ha from start to finish, with start pools in kg DM.
struct TCoverFixture {
  // Area totals are hectares times days at the start and finish too, so 10 ha over ten days is
  // written as 100 in all three places. The cover pools in SetStart are plain kilograms and are
  // not multiplied by days.
  explicit TCoverFixture(float AArea = 10) {
    data.SetDays(10);
    TCompoundField& area = data.GetFeed().GetGrazeArea();
    area.SetTotal(10 * AArea);
    area.GetStart().SetTotal(10 * AArea);
    area.GetFinish().SetTotal(10 * AArea);
  }
  void SetStart(float AGreen, float ADead, float AStem) {
    TPastureData& pasture = data.GetPasture();
    pasture.GetGreenCover().GetStart().SetTotal(AGreen);
    pasture.GetDeadCover().GetStart().SetTotal(ADead);
    pasture.GetStemCover().GetStart().SetTotal(AStem);
  }
  TModelData data{nullptr};
};

}  // namespace

// The record answers its areas and head count from its feed's compound children, daily at each position, whether
// their values were written by name or through their nodes.
TEST(ModelData, AreasAndHeadCountAreTheFeedsDailyValuesAtEachPosition) {
  for (bool nodes : {false, true}) {
    SCOPED_TRACE(nodes ? "through the nodes" : "by name");
    TModelData data(nullptr);
    data.SetDays(4);
    TFeedData& feed = data.GetFeed();
    // The values stand in the order mean, start, finish. Over 4 days the grazed area of 40, 36, 44
    // reads as 10, 9 and 11 ha.
    const TCompoundField::TValues area{40, 36, 44}, farm{80, 80, 80}, head{400, 0, 800};
    if (nodes) {
      feed.GetGrazeArea().SetValues(area);
      feed.GetFarmArea().SetValues(farm);
      feed.GetHeadCount().SetValues(head);
    } else {
      feed.SetCompoundValues(TFeedData::cfGrazeArea, area);
      feed.SetCompoundValues(TFeedData::cfFarmArea, farm);
      feed.SetCompoundValues(TFeedData::cfHeadCount, head);
    }
    const struct {
      TPeriodPos pos;
      float graze, farm, head;
    } kCases[] = {{ppStart, 9, 20, 0}, {ppMean, 10, 20, 100}, {ppFinish, 11, 20, 200}};
    for (const auto& c : kCases) {
      SCOPED_TRACE(static_cast<int>(c.pos));
      EXPECT_EQ(data.GetGrazeArea(c.pos), c.graze);
      EXPECT_EQ(data.GetFarmArea(c.pos), c.farm);
      EXPECT_EQ(data.GetHeadCount(c.pos), c.head);
    }
    // Without days there is no daily value, so the reading is 0 instead of a division by zero.
    data.SetDays(0);
    EXPECT_EQ(data.GetGrazeArea(ppMean), 0);
  }
}

TEST(PastureData, StartCoverReadsTheSameByAnyCaseAndPercentagesAddTo100) {
  // The second area does not divide evenly, which is why the per-hectare checks allow a small
  // tolerance while the plain total does not depend on area.
  for (float area : {10.0f, 3.7f}) {
    SCOPED_TRACE(area);
    TCoverFixture f(area);
    f.SetStart(12000, 5000, 3000);
    const TPastureData& pasture = f.data.GetPasture();
    EXPECT_NEAR(pasture.GetStartCover(), 20000 / area, 1e-2);
    EXPECT_NEAR(pasture.GetStartPctGreen() + pasture.GetStartPctDead() + pasture.GetStartPctStem(), 100, 1e-3);
    EXPECT_NEAR(pasture.GetStartNonStem(), 17000 / area, 1e-2);
    EXPECT_FLOAT_EQ(pasture.GetStartCoverTotal(), 20000);
    std::string lower, upper;
    ASSERT_TRUE(f.data.StringByName("Pasture.startcover", lower));
    ASSERT_TRUE(f.data.StringByName("Pasture.StartCover", upper));
    EXPECT_EQ(lower, upper);
    EXPECT_EQ(lower, TDataNode::FormatValue(pasture.GetStartCover()));
  }
}

TEST(PastureData, NoCoverGivesZeroAndUnknownNamesAreReported) {
  TCoverFixture f;
  const TPastureData& pasture = f.data.GetPasture();
  EXPECT_EQ(pasture.GetStartCover(), 0);
  EXPECT_EQ(pasture.GetStartPctGreen(), 0);
  EXPECT_EQ(pasture.GetStartPctDead(), 0);
  EXPECT_EQ(pasture.GetStartPctStem(), 0);
  std::string out;
  EXPECT_FALSE(pasture.StringByName("Clover", out));
  EXPECT_EQ(out, "Clover not found");
}

TEST(PastureData, WritingStartCoverScalesThePoolsAndTheCurrentValueChangesNothing) {
  TCoverFixture f;
  f.SetStart(12000, 5000, 3000);  // 2000 kg DM/ha
  TPastureData& pasture = f.data.GetPasture();
  // The cover is already 20000 / 10 = 2000, so this write must leave the pools as they are.
  pasture.SetStartCover(2000);
  EXPECT_FLOAT_EQ(pasture.GetGreenCover().GetStart().GetTotal(), 12000);
  // Each pool is multiplied by 2500 / 2000 = 1.25, which keeps the shares of green, dead and stem.
  pasture.SetStartCover(2500);
  EXPECT_FLOAT_EQ(pasture.GetStartCover(), 2500);
  EXPECT_FLOAT_EQ(pasture.GetGreenCover().GetStart().GetTotal(), 15000);
  EXPECT_FLOAT_EQ(pasture.GetDeadCover().GetStart().GetTotal(), 6250);
  EXPECT_FLOAT_EQ(pasture.GetStemCover().GetStart().GetTotal(), 3750);
  // Empty pools have no shares to scale, so the written cover is dropped and the reading stays 0.
  TCoverFixture bare;
  bare.data.GetPasture().SetStartCover(1500);
  EXPECT_EQ(bare.data.GetPasture().GetStartCover(), 0);
}

TEST(PastureData, ListAllColumnsAddsTheComputedNamesAfterTheChildren) {
  TCoverFixture f;
  std::ostringstream listing;
  f.data.GetPasture().ListAllColumns(listing, "Pasture", "cover", false);
  const std::string text = listing.str();
  const size_t child = text.find("Pasture.Cover.");
  const size_t computed = text.find("Pasture.StartCover\nPasture.StartCoverTotal\n");
  ASSERT_NE(child, std::string::npos);
  ASSERT_NE(computed, std::string::npos);
  EXPECT_LT(child, computed);
  EXPECT_NE(text.find("Pasture.FinishCoverTotal\n"), std::string::npos);
  // Equal positions mean that the first MeanCover line, where there is one, is followed directly
  // by FinalCover.
  EXPECT_EQ(text.find("Pasture.MeanCover\nPasture.FinalCover"), text.find("Pasture.MeanCover\n"));
}

TEST(FeedData, DemandMetIsOneWithoutDMDemand) {
  TModelData data(nullptr);
  data.SetDays(10);
  EXPECT_FLOAT_EQ(data.GetFeed().GetDemandMet(), 1);
  data.GetFeed().GetDMNet().SetTotal(100);
  data.GetFeed().GetDeficit().SetTotal(25);
  // A deficit of 25 out of a demand of 100 leaves 1 - 0.25 = 0.75 met.
  EXPECT_FLOAT_EQ(data.GetFeed().GetDemandMet(), 0.75f);
  EXPECT_FLOAT_EQ(data.GetFeed().GetQuality(), 10.8f);
  data.GetFeed().GetNetGrowthA().SetTotal(100);
  data.GetFeed().GetNetGrowthStdDM().SetTotal(110);
  // Quality comes from growth in standard dry matter against plain growth: 10.8 × 110 / 100 =
  // 11.88. Before any growth it was the plain 10.8.
  EXPECT_FLOAT_EQ(data.GetFeed().GetQuality(), 11.88f);
}

TEST(CoverPool, AnEmptyPoolHasQuality10Point8) {
  TCoverData cover(nullptr);
  EXPECT_FLOAT_EQ(cover.GetQual(), 10.8f);
  EXPECT_FLOAT_EQ(cover.GetGreen().GetQualStart(), 10.8f);
  EXPECT_FLOAT_EQ(cover.GetDead().GetQualFinish(), 10.8f);
  cover.GetGreen().GetDM().SetTotal(10);
  cover.GetGreen().GetME().SetTotal(115);
  // Once the pool holds dry matter, its own ratio replaces the default: 115 / 10 = 11.5.
  EXPECT_FLOAT_EQ(cover.GetGreen().GetQual(), 11.5f);
  EXPECT_EQ(cover.GetChildCount(), 5);
  EXPECT_EQ(cover.GetChildName(4), "Dead");
}

TEST(InputData, TargetGreenWeightsTheEndTargetBy005OnTheFirstDayOfTenDays) {
  TModelData data(nullptr);
  data.SetDays(10);
  TInputData& input = data.GetInput();
  input.GetStartCtrl().SetGreen(1000);
  input.GetStartUnCtrl().SetGreen(2000);
  input.GetEndCtrl().SetGreen(3000);
  input.GetEndUnCtrl().SetGreen(4000);
  input.GetEndCtrl().SetStem(500);
  // start = 0.5 × 1000 + 0.5 × 2000 = 1500, end = 3500; a = 0.05.
  EXPECT_FLOAT_EQ(input.TargetGreen(0, 0.5f), 1500 * 0.95f + 3500 * 0.05f);
  // Each day is taken at its middle, so day 9 of ten has a weight of 9.5 / 10 = 0.95. A controlled
  // share of 1 leaves out the uncontrolled targets, and the start stem is 0, which gives 475.
  EXPECT_FLOAT_EQ(input.TargetStem(9, 1), 500 * 0.95f);
  TModelData none(nullptr);
  none.GetInput().GetStartCtrl().SetGreen(700);
  EXPECT_FLOAT_EQ(none.GetInput().TargetGreen(0, 1), 700);  // no days: the start target
}

TEST(PastureGSD, PercentagesOfAnEmptySplitAreZero) {
  TPastureGSD split;
  EXPECT_EQ(split.GetPctGreen(), 0);
  split.SetGreen(6);
  split.SetStem(3);
  split.SetDead(1);
  EXPECT_FLOAT_EQ(split.GetTotal(), 10);
  // Non-stem is green plus dead, 6 + 1, and not green alone.
  EXPECT_FLOAT_EQ(split.GetNonStem(), 7);
  EXPECT_FLOAT_EQ(split.GetPctStem(), 30);
  split.Clear();
  EXPECT_EQ(split.GetTotal(), 0);
}

TEST(GrowthData, ChildrenFollowTheGrowthTypes) {
  TGrowthData growth(nullptr);
  ASSERT_EQ(growth.GetChildCount(), 10);
  // The growth type's value doubles as the child index, so the order of the types and the order in
  // which the children are built must change together.
  EXPECT_EQ(growth.GetChildName(pgrNBoost), "NBoost");
  EXPECT_EQ(growth.GetChild(pgrDecay2), &growth.GetByType(pgrDecay2));
}

TEST(ModelData, TheInputIsNotClearedOrCopiedWithTheResults) {
  TModelData data(nullptr);
  data.SetDays(10);
  data.GetInput().SetPGR(30);
  data.GetFeed().GetDMNet().SetTotal(5);
  data.SetIntact(true);
  data.Clear();
  EXPECT_FALSE(data.GetIntact());
  EXPECT_EQ(data.GetFeed().GetDMNet().GetTotal(), 0);
  // Clearing wipes results and the intact mark but keeps the inputs, so a record can be emptied
  // and filled again from the same inputs.
  EXPECT_FLOAT_EQ(data.GetInput().GetPGR(), 30);
  TModelData other(nullptr);
  other.SetDays(10);
  other.CopyFrom(data);
  // Copying a record leaves the target's inputs alone. Code that needs them in the copy must carry
  // them over itself, as a period split does.
  EXPECT_EQ(other.GetInput().GetPGR(), 0);
}
