/*
 * Checks how one period's diet and feed become a supply side and a demand side. TSDData::Fill
 * reads a TDietField and a TFeedData and writes two TSDSubData; the housing and the unit set
 * beforehand decide what counts and in which measure. The fixture's amounts are per day and stored
 * as ten-day totals, so one set of expected values serves both daily and period results. The same
 * TSDData is filled repeatedly, so a fill may keep nothing of the one before.
 */
#include "reports/summary/supplydemand/sd_data.h"

#include <gtest/gtest.h>

#include "model/periods/diet_field.h"
#include "model/periods/feed_data.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/simple_field1.h"

namespace {

constexpr float kDays = 10;

// One ten-day period's intake and feed, in kg DM and MJ ME per day (totals ten times as much): net growth 30, crop
// residue 2, supplement removed 5 and eaten 4, pasture removed 28 and eaten 25, a deficit of 3. Energy is 10.8 MJ
// a kg throughout.
class SDDataTest : public ::testing::Test {
protected:
  SDDataTest() {
    FDiet.SetDays(kDays);
    FFeed.SetDays(kDays);
    SetDaily(FDiet.GetPasture().GetEaten(), 25);
    SetDaily(FDiet.GetPasture().GetRemoved(), 28);
    SetDaily(FDiet.GetSupplement().GetEaten(), 4);
    SetDaily(FDiet.GetSupplement().GetRemoved(), 5);
    SetDaily(FDiet.GetDeficit().GetEaten(), 3);
    SetDaily(FDiet.GetDeficit().GetRemoved(), 3);
    FFeed.SetLeafTotal(TFeedData::flNetGrowth1DM, 30 * kDays);
    FFeed.SetLeafTotal(TFeedData::flNetGrowth1ME, 30 * kDays * 10.8f);
    FFeed.SetLeafTotal(TFeedData::flCropResidual1DM, 2 * kDays);
    FFeed.SetLeafTotal(TFeedData::flCropResidual1ME, 2 * kDays * 10.8f);
  }
  // Sets mass and energy together so that they agree: 4 kg a day gives totals of 40 kg and 432 MJ.
  static void SetDaily(TIntakeSubField& AField, float ADM) {
    AField.GetDM().SetTotal(ADM * kDays);
    AField.GetME().SetTotal(ADM * kDays * 10.8f);
  }
  // The case tables fill these by position, so the order of the fields is part of each table.
  struct TSides {
    float Past, Supp, Waste, Crop, Deficit, Total;
  };
  static void ExpectSide(const TSDSubData& ASide, const TSides& AWant, float AScale) {
    EXPECT_FLOAT_EQ(ASide.GetPast(), AWant.Past * AScale);
    EXPECT_FLOAT_EQ(ASide.GetSupp(), AWant.Supp * AScale);
    EXPECT_FLOAT_EQ(ASide.GetWaste(), AWant.Waste * AScale);
    EXPECT_FLOAT_EQ(ASide.GetCrop(), AWant.Crop * AScale);
    EXPECT_FLOAT_EQ(ASide.GetDeficit(), AWant.Deficit * AScale);
    EXPECT_FLOAT_EQ(ASide.Total(), AWant.Total * AScale);
  }

  TDietField FDiet{nullptr};
  TFeedData FFeed{nullptr};
  TSDData FData;
};

}  // namespace

TEST(SDSubData, TotalAddsAllButWasteInDoubleAndClearZeroesEveryField) {
  TSDSubData side;
  side.SetPast(16777216);  // 2^24: adding 1 in single precision would be lost
  side.SetSupp(1);
  side.SetCrop(1);
  side.SetDeficit(0.5f);
  side.SetWaste(0.5f);
  // Waste counts against the total: 16777216 + 1 + 1 + 0.5 - 0.5 = 16777218. Summed in single
  // precision, each 1 would be rounded away and the result would stay at 16777216.
  EXPECT_EQ(side.Total(), 16777218.0f);
  side.Clear();
  EXPECT_EQ(side.GetPast() + side.GetSupp() + side.GetWaste() + side.GetCrop() + side.GetDeficit(), 0);
  EXPECT_EQ(side.Total(), 0);
}

// Supply's waste is what was removed but not eaten, (28 - 25) + (5 - 4) = 4, and its total is 30 +
// 5 + 2 - 4 = 33. Demand's pasture is the pasture eaten less the deficit, 25 - 3 = 22, and its
// total is 22 + 4 + 3 = 29.
TEST_F(SDDataTest, FillSumsSupplyAndDemandDailyOrForThePeriod) {
  const struct {
    const char* name;
    TIntakeHousing housing;
    float deficit;  // kg DM a day
    TSides supply, demand;
  } kCases[] = {
      {"all", ihAll, 3, {30, 5, 4, 2, 0, 33}, {22, 4, 0, 0, 3, 29}},
      {"field", ihField, 3, {30, 5, 4, 2, 0, 33}, {22, 4, 0, 0, 3, 29}},
      // In the shed only the supplement counts: supply 5 − 4, demand 4 + 3.
      {"shed", ihShed, 3, {0, 5, 4, 0, 0, 1}, {0, 4, 0, 0, 3, 7}},
      // A deficit above the pasture eaten leaves demand's pasture at 0, not below.
      {"deficit above pasture", ihAll, 30, {30, 5, 4, 2, 0, 33}, {0, 4, 0, 0, 30, 34}},
  };
  for (const auto& c : kCases)
    for (bool total : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (total ? " total" : " daily"));
      // Set anew for each case, because a case leaves its own deficit in the fixture.
      SetDaily(FDiet.GetDeficit().GetEaten(), c.deficit);
      FData.SetHousing(c.housing);
      FData.Fill(FDiet, FFeed, total, 'T');
      const float scale = total ? kDays : 1;
      ExpectSide(FData.GetSupply(), c.supply, scale);
      ExpectSide(FData.GetDemand(), c.demand, scale);
    }
}

TEST_F(SDDataTest, ASecondFillKeepsNothingOfTheFirst) {
  // In the cases above Fill leaves these three fields at 0, so a 9 left standing would show that
  // it does not reset them. The supply total would then be 42 instead of 33.
  FData.GetSupply().SetDeficit(9);
  FData.GetDemand().SetWaste(9);
  FData.GetDemand().SetCrop(9);
  FData.Fill(FDiet, FFeed, false, 'T');
  EXPECT_FLOAT_EQ(FData.GetSupply().Total(), 33);

  TDietField empty(nullptr);
  TFeedData noFeed(nullptr);
  // The days are set even though nothing was eaten, so a daily figure is 0 over 10 days and not 0
  // over 0.
  empty.SetDays(kDays);
  noFeed.SetDays(kDays);
  FData.Fill(empty, noFeed, false, 'T');
  for (const TSDSubData* side : {&FData.GetSupply(), &FData.GetDemand()}) {
    EXPECT_EQ(side->GetPast(), 0);
    EXPECT_EQ(side->GetSupp(), 0);
    EXPECT_EQ(side->GetWaste(), 0);
    EXPECT_EQ(side->GetCrop(), 0);
    EXPECT_EQ(side->GetDeficit(), 0);
  }
}

TEST_F(SDDataTest, TheUnitConvertsAsTheIntakeDoesAndTagsAndCaptionsFollowIt) {
  const struct {
    TIntakeCode code;
    const char* caption;
    double perKgDM;  // the unit's value of one kg DM at 10.8 MJ ME
  } kUnits[] = {
      {icDM, "DM", 1}, {icSM, "Std DM", 1}, {icME, "ME", 10.8}, {icSU, "SU", 10.8 * 365 / 5940}};
  for (const auto& u : kUnits) {
    SCOPED_TRACE(u.caption);
    // The unit is the tag divided by ten; the last digit is dropped, and GetTag gives the round
    // tag back.
    FData.SetTag(u.code * 10 + 5);
    EXPECT_EQ(FData.GetCode(), u.code);
    EXPECT_EQ(FData.GetTag(), u.code * 10);
    EXPECT_EQ(FData.CaptionUnits(), u.caption);
    FData.Fill(FDiet, FFeed, false, 'T');
    // The four kg of supplement eaten scale with the unit: 4 for DM, 43.2 for ME and about 2.65
    // for SU.
    EXPECT_NEAR(FData.GetDemand().GetSupp(), 4 * u.perKgDM, 1e-4);
    EXPECT_NEAR(FData.GetSupply().Total(), 33 * u.perKgDM, 1e-3);
    EXPECT_FLOAT_EQ(FData.GetDemand().GetSupp(), FDiet.GetSupplement().GetEaten().GetByCode(u.code, 'T'));
  }
  FData.SetTag(25);
  EXPECT_EQ(FData.GetCode(), icME);
  EXPECT_EQ(FData.GetTag(), 20);
  // A tag of no unit leaves the unit as it was.
  for (int tag : {40, 255, -10}) {
    FData.SetTag(tag);
    EXPECT_EQ(FData.GetCode(), icME) << tag;
    EXPECT_EQ(FData.CaptionUnits(), "ME") << tag;
  }

  const struct {
    TIntakeHousing housing;
    const char* caption;
  } kHousing[] = {{ihAll, "All"}, {ihShed, "Shed"}, {ihField, "Field"}};
  for (const auto& h : kHousing) {
    FData.SetHousing(h.housing);
    EXPECT_EQ(FData.CaptionHousing(), h.caption);
  }
  TSDData fresh;
  EXPECT_EQ(fresh.GetHousing(), ihAll);
  EXPECT_EQ(fresh.GetCode(), icDM);
}
