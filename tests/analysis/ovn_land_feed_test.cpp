// The land and feed step of the Oresvane fill, over hand-built land events, supplements and stock results.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "analysis/ovn_data.h"
#include "common/day_number.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/stock/exclusions.h"
#include "support/ovn_fields.h"
#include "support/ovn_plan.h"

namespace {

using namespace analysis_events;

// A year from July 2024 on 100 ha with a sheep mob that eats pasture and supplement and is shorn, a nitrogen
// application, a cash crop and a conserved crop in the year and a bought and made supplement; the reference year is
// 2025.
class OvnLandFeed : public ::testing::Test {
protected:
  void SetUp() override {
    Block = &F.F.AddBlock("Flats", 100);
    TAnalysisFarm::AddNitrogen(*Block, D(2024, 9, 15), 500, ftUrea);
    AddCrop("Barley", fcCashCrop, D(2024, 10, 1), 10);
    AddCrop("Silage", fcConserved, D(2024, 11, 1), 5);
    std::map<int, TAnalysisFarm::TStockMonth> months;
    int code = 202407;
    // Each month 10 stock units' worth of pasture and supplement: 120 sheep stock units in the year.
    for (int m = 0; m < 12; ++m, code = NextMonthCode(code))
      months[code] = {20000, 10 * kOvnMEPerSU - 5000, 100, 0, 0, 500, 5000};
    TTestMob& ewes = F.F.AddMob(F.F.Farm.AddEnterprise(spSheep, "Sheep"), "Ewes");
    F.F.HandFillStock(ewes, months);
    AddShearing(ewes, D(2024, 12, 1), 100, 4.5f);
    // 10 bales bought (800 kg DM) and 6 of them fed; 5 made (400 kg DM).
    F.AddSupplement("Hay", fcConserved, {10, 5, 6, 0});
  }
  TCrop& AddCrop(const std::string& AName, TFeedClass AClass, int ADay, float AArea, TPastoralBlock* ABlock = nullptr) {
    TFeed& feed = F.Farm().GetFeeds().AddFeed(AName, AClass, "tonnes", 1000, 85, 12, 100, 80, 30, 0, 0, 0, 0, 0, 0);
    auto& crop = *static_cast<TCrop*>((ABlock ? ABlock : Block)->GetCrops().AddItem());
    crop.SetFeed(&feed);
    crop.SetDate1(ADay);
    crop.SetArea(AArea);
    return crop;
  }
  std::set<int> Filled() { return FillOvn(Data, F.Plan()); }
  const TOvnField& Get(int AIndex) const { return GetOvn(Data, AIndex); }

  TOvnPlan F{202407, 12};
  TPastoralBlock* Block = nullptr;
  TOvnData Data;
};

std::set<int> Without(std::set<int> AAll, std::initializer_list<int> AGone) {
  for (const int index : AGone) AAll.erase(index);
  return AAll;
}

TEST_F(OvnLandFeed, EveryIndicatorFromItsData) {
  const std::set<int> filled = Filled();
  for (const int index : {301, 302, 310, 549, 601, 602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 612, 613})
    EXPECT_TRUE(filled.count(index)) << index;
  const struct {
    int index;
    float value;
    const char* hint;
  } kCases[] = {
      {301, 100, ""},
      {302, 100, ""},
      {310, 5, " 500.0 / 100.0 "},
      {549, 450 / 120.0f, " 450.0 / 120.0 "},
      {601, 800, ""},
      {602, 0.004f, " 400.0 / (1000 * 100.0 )"},
      {603, 10, "100 * 10.00 / 100.0 "},
      {605, 2.4f, " 240.0 / 100.0 "},
      {606, 10, " 8000 / 800.0 "},
      {607, 80, "100 * ( 640.0 / 800.0 )"},
      {608, 480 / 246000.0f * 100, "100 * ( 480.0 / 246000 )"},
      {609, 2.4048f, " 240.5 / 100.0 "},
      {610, 0.0048f, " 0.48 / 100.0 "},
      {611, 5, "100 * 5.00 / 100.0 "},
      {612, 600, " 60000 / 100.0 "},
      {613, 6000 / 246000.0f * 100, "100 * ( 6000 / 246000 )"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.index);
    EXPECT_NEAR(Get(c.index).Value, c.value, 1e-4 * std::max(1.0f, c.value));
    EXPECT_EQ(Get(c.index).Hint, c.hint);
  }
}

TEST_F(OvnLandFeed, ExcludedSupplyOrDemandRemovesItsIndicators) {
  const std::set<int> all = Filled();
  F.Farm().GetExclusions().SetSupplyByYear(2025, true);
  EXPECT_EQ(Filled(), Without(all, {310, 601, 602, 603, 606, 607, 608, 611}));
  F.Farm().GetExclusions().SetSupplyByYear(2025, false);
  F.Farm().GetExclusions().SetDemandByYear(2025, true);
  EXPECT_EQ(Filled(), Without(all, {605, 608, 609, 610, 612, 613}));
}

TEST_F(OvnLandFeed, LandEventsCountFromTheirFirstDateOnlyAndCropsByTheirFeedsClass) {
  TAnalysisFarm::AddNitrogen(*Block, D(2024, 6, 25), 300, ftUrea);
  AddCrop("Late barley", fcCashCrop, D(2025, 7, 1), 20);
  AddCrop("Meal", fcBought, D(2024, 10, 1), 7);
  AddCrop("Calf meal", fcCalfFeed, D(2024, 10, 1), 9);
  AddCrop("Kale", fcForage, D(2024, 12, 1), 4);
  AddCrop("Oats", fcFeed, D(2025, 1, 1), 3);
  Filled();
  EXPECT_FLOAT_EQ(Get(310).Value, 5);
  EXPECT_FLOAT_EQ(Get(603).Value, 17);
  EXPECT_FLOAT_EQ(Get(611).Value, 5);
}

TEST(OvnLand, AreasStandWithoutLandAndWoolNeedsSheep) {
  TOvnPlan bare{202407, 12};
  TOvnData data;
  data.Fill(bare.Plan(), false);
  for (const int index : {301, 302, 604}) {
    SCOPED_TRACE(index);
    ASSERT_NE(FindOvn(data, index), nullptr);
  }
  EXPECT_FLOAT_EQ(FindOvn(data, 301)->Value, 0);
  EXPECT_FLOAT_EQ(FindOvn(data, 302)->Value, 0);
  EXPECT_EQ(FindOvn(data, 549), nullptr);
  // Cattle shorn of nothing and no sheep: no wool per sheep stock unit.
  std::map<int, TAnalysisFarm::TStockMonth> months{{202407, {100, kOvnMEPerSU, 10}}};
  bare.F.HandFillStock(bare.F.AddMob(bare.F.Farm.AddEnterprise(spBeef, "Beef"), "Steers"), months);
  data.Fill(bare.Plan(), false);
  EXPECT_EQ(FindOvn(data, 549), nullptr);
  EXPECT_GT(data.FSU, 0);
  EXPECT_EQ(data.FSSU, 0);
}

}  // namespace
