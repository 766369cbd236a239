/*
 * Fills the indicator list from small hand-made farms and checks totals, row order and display
 * range against figures worked out by hand. TOvnPlan holds the farm with its calendar and plan;
 * Fill reads that plan into a TOvnData, whose rows are then looked up by number through FindOvn.
 * The stock has to be in the farm before Fill, and a changed display range or feature shows after
 * the next Fill. The helpers for hint numbers, days of the year and empty rates are tested without
 * a farm.
 */
#include "analysis/ovn_data.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/app/feature_set.h"
#include "common/day_number.h"
#include "model/core/farm_data.h"
#include "support/ovn_fields.h"
#include "support/ovn_plan.h"

namespace {

// The pattern is chosen from the signed value before rounding. 999.96 is still below 1000, so it
// keeps one decimal and prints as 1000.0, while 1000 itself has none. Negative numbers take two
// decimals whatever their size, as -1500 shows, and zero is written bare.
TEST(OvnShared, HintNumbersTakeTheirPatternFromTheSize) {
  const struct {
    double value;
    const char* want;
  } kCases[] = {
      {0, " 0 "},          {1234.4, " 1234 "}, {1000, " 1000 "},  {999.96, " 1000.0 "}, {150, " 150.0 "},
      {12, " 12.00 "},     {-5, " -5.00 "},    {-1500, " -1500.00 "}, {0.125, " 0.13 "}, {99.995, " 100.00 "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FormatHintNumber(c.value), c.want);
  }
}

// 29 February shares day 59 with the 28th, so from 1 March on a date has the same number in leap
// and common years: 7 March is 31 + 28 + 7 = 66.
TEST(OvnShared, DaysOfTheYearCountA365DayYear) {
  const struct {
    int year, month, day, want;
  } kCases[] = {
      {2023, 12, 31, 365}, {2024, 12, 31, 365}, {2024, 2, 28, 59}, {2024, 2, 29, 59}, {2023, 2, 28, 59},
      {2023, 3, 1, 60},    {2024, 3, 1, 60},    {2024, 1, 1, 1},   {2023, 3, 7, 66},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
    EXPECT_EQ(DayOfYear365(EncodeDate(c.year, c.month, c.day)), c.want);
  }
}

TEST(OvnShared, EmptyRatesFollowTheFittedLitterShares) {
  const struct {
    float scanning, want;
  } kCases[] = {{0, 100}, {50, 51.25f}, {95, 7.375f}, {100, 2.94f}, {150, 1.075f}, {200, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.scanning);
    EXPECT_NEAR(EmptyRateFromScanning(c.scanning), c.want, 1e-4);
  }
  // The fits for a full flock take over at 100: the rate jumps up there though the scanning rises.
  EXPECT_GT(EmptyRateFromScanning(100), EmptyRateFromScanning(99.9f) + 0.3f);
}

// A sheep enterprise of one mob eating ASU stock units a month from July 2024 for a year, on 100 ha.
class OvnBase : public ::testing::Test {
protected:
  void SetUp() override {
    F.F.AddBlock("Flats", 100);
    TEnterprise& sheep = F.F.Farm.AddEnterprise(spSheep, "Sheep");
    TEnterprise& beef = F.F.Farm.AddEnterprise(spBeef, "Beef");
    std::map<int, TAnalysisFarm::TStockMonth> ewes, cows;
    int code = 202407;
    // Month codes are year * 100 + month, so the step goes through NextMonthCode; adding one would
    // leave the calendar after 202412.
    for (int m = 0; m < 12; ++m, code = NextMonthCode(code)) {
      ewes[code] = {1000, 10 * kOvnMEPerSU, 100};
      cows[code] = {1000, 5 * kOvnMEPerSU, 10};
    }
    F.F.HandFillStock(F.F.AddMob(sheep, "Ewes"), ewes);
    F.F.HandFillStock(F.F.AddMob(beef, "Cows"), cows);
  }

  TOvnPlan F{202407, 12};
  TOvnData Data;
};

TEST_F(OvnBase, StockUnitsAreScaledToAYearOverTheDisplayRange) {
  F.SetDisplay(202407, 6);
  Data.Fill(F.Plan(), false);
  // Six months of 15 stock units a month eaten: 90, twice that for a year.
  EXPECT_FLOAT_EQ(Data.FSU, 180);
  // Sheep alone: 10 stock units * 6 months * 12 / 6 = 120.
  EXPECT_FLOAT_EQ(Data.FSSU, 120);
  EXPECT_FLOAT_EQ(Data.FArea, 100);
  const TOvnField* rate = FindOvn(Data, 523);
  ASSERT_NE(rate, nullptr);
  EXPECT_FLOAT_EQ(rate->Value, 1.8f);
  EXPECT_EQ(rate->Hint, " 180.0 / 100.0 ");
  F.SetDisplay(202407, 12);
  // With twelve months shown the factor is 1, and 15 * 12 gives the same 180. Filling the same
  // object again also shows that totals start afresh and do not add up over fills.
  Data.Fill(F.Plan(), false);
  EXPECT_FLOAT_EQ(Data.FSU, 180);
}

TEST_F(OvnBase, StockUnitIndicatorsExistOnlyWithTheDiagnosticFeature) {
  Data.Fill(F.Plan(), false);
  EXPECT_EQ(FindOvn(Data, 1), nullptr);
  EXPECT_EQ(FindOvn(Data, 2), nullptr);
  // The feature is read during Fill, so the first fill has to come before the switch and a second
  // one after it.
  GetFarmData().GetFeatures().Diagnostic().SetActive(true);
  Data.Fill(F.Plan(), false);
  ASSERT_NE(FindOvn(Data, 1), nullptr);
  ASSERT_NE(FindOvn(Data, 2), nullptr);
  EXPECT_FLOAT_EQ(FindOvn(Data, 1)->Value, Data.FSU);
  EXPECT_FLOAT_EQ(FindOvn(Data, 2)->Value, Data.FSSU);
  EXPECT_EQ(FindOvn(Data, 1)->Hint, "");
  EXPECT_EQ(Data.Items(0).Index, 1);
}

TEST_F(OvnBase, EveryFillListsEachIndicatorOnceInOrderAndAgainAlike) {
  Data.Fill(F.Plan(), false);
  const std::vector<int> first = OvnIndices(Data);
  ASSERT_FALSE(first.empty());
  // A strict less-than between neighbours proves two things at once: the order rises and no number
  // occurs twice.
  for (size_t i = 1; i < first.size(); ++i) EXPECT_LT(first[i - 1], first[i]);
  std::vector<std::string> texts;
  for (int i = 0; i < Data.Count(); ++i) texts.push_back(Data.Items(i).AsString() + "|" + Data.Items(i).Hint);
  Data.Fill(F.Plan(), false);
  EXPECT_EQ(OvnIndices(Data), first);
  for (int i = 0; i < Data.Count(); ++i) EXPECT_EQ(Data.Items(i).AsString() + "|" + Data.Items(i).Hint, texts[i]);
}

TEST_F(OvnBase, GetByIndexMakesWhatItDoesNotFind) {
  EXPECT_EQ(Data.Count(), 0);
  TOvnField& made = Data.GetByIndex(404);
  EXPECT_EQ(made.Index, 404);
  // Comparing addresses shows that the second call finds the row made by the first; equal contents
  // would not rule out a duplicate.
  EXPECT_EQ(&Data.GetByIndex(404), &made);
  EXPECT_EQ(Data.Count(), 1);
  Data.Clear();
  EXPECT_EQ(Data.Count(), 0);
}

TEST(OvnFirstYear, TheDisplayTakesTheRunsFirstTwelveMonthsOrTheWholeShorterRun) {
  const struct {
    const char* name;
    int runCount, wantCount;
  } kCases[] = {{"18-month run", 18, 12}, {"8-month run", 8, 8}, {"12-month run", 12, 12}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TOvnPlan farm{202401, c.runCount};
    farm.F.AddBlock("Flats", 50);
    // The range starts inside the run and is shorter than it, so both its start and its length
    // must change when the switch is on.
    farm.SetDisplay(202404, 3);
    TOvnData data;
    data.Fill(farm.Plan(), true);
    EXPECT_EQ(farm.Cal().GetDisplay().GetStart1Code(), 202401);
    EXPECT_EQ(farm.Cal().GetDisplay().GetCount(), c.wantCount);
    EXPECT_EQ(farm.Cal().GetRun().GetCount(), c.runCount);
    // Without the switch the range stays as it is.
    farm.SetDisplay(202404, 3);
    data.Fill(farm.Plan(), false);
    EXPECT_EQ(farm.Cal().GetDisplay().GetStart1Code(), 202404);
    EXPECT_EQ(farm.Cal().GetDisplay().GetCount(), 3);
  }
}

TEST_F(OvnBase, APlanOfNoFarmRaisesTheGeneralErrorAndChangesNothing) {
  Data.Fill(F.Plan(), false);
  // Data is filled first so that a Fill which cleared its rows before checking the farm would be
  // caught by the comparison after the throw.
  const std::vector<int> before = OvnIndices(Data);
  F.SetDisplay(202409, 3);
  TPlan orphan(nullptr);
  EXPECT_THROW(Data.Fill(orphan, true), std::runtime_error);
  EXPECT_EQ(OvnIndices(Data), before);
  EXPECT_EQ(F.Cal().GetDisplay().GetStart1Code(), 202409);
  EXPECT_EQ(F.Cal().GetDisplay().GetCount(), 3);
}

}  // namespace
