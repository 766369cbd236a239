// The physical summary of a plan: its rows over the display range by feed measure and area, and the months and
// plans that add nothing.
#include <gtest/gtest.h>

#include "common/app/tovrel_persist.h"

#include <memory>
#include <string>
#include <vector>

#include "reports/summary/plansumm/plan_summ_compare.h"
#include "reports/summary/plansumm/plan_summ_farm.h"
#include "reports/summary/rows/report_row.h"
#include "reports/summary/plansumm/plan_summ_fixture.h"

namespace {

// One expected row. Header marks the row that opens its category.
struct TRowWant {
  int Category;
  std::string Caption;
  float Value;
  int Decimals;
  bool Header;
};

std::vector<TRowWant> Rows(const TPlanSummFarm& ARows) {
  std::vector<TRowWant> rows;
  for (int i = 0; i < ARows.Count(); ++i) {
    const TReportRow& row = ARows.GetRow(i);
    rows.push_back({row.GetCategory(), row.GetCaption(1), row.GetValue(), row.GetDecimals(), row.GetIsHeader()});
  }
  return rows;
}

// Takes the first row with the caption. A missing caption is recorded as a failure and gives -1,
// which no test here expects as a value, so the caller goes on without a crash.
float Value(const TPlanSummFarm& ARows, const std::string& ACaption) {
  for (int i = 0; i < ARows.Count(); ++i)
    if (ARows.GetRow(i).GetCaption(1) == ACaption) return ARows.GetRow(i).GetValue();
  ADD_FAILURE() << "no row " << ACaption;
  return -1;
}

// The calendar is set before Fill, which works over its display range. ADM picks the feed measure
// and ADenom the area: 'A' total, 'E' effective, 'G' grazing. The two captions are passed
// separately and only end up in the row captions, so a caller has to keep them in step with the
// codes.
std::unique_ptr<TPlanSummFarm> Filled(TPlanSummFixture& AF, char ADM, char ADenom, const std::string& ADMCaption,
                                      const std::string& ADenomCaption) {
  auto rows = std::make_unique<TPlanSummFarm>();
  rows->SetCal(AF.Plan().GetCal());
  rows->Fill(AF.Plan(), -1, false, ADM, ADenom, ADMCaption, ADenomCaption);
  return rows;
}

TEST(PlanSummFarm, TheRowsOfAPlanPerTotalHectare) {
  TPlanSummFixture f;
  const auto filled = Filled(f, 'D', 'A', "DM", "/Total ha");
  const TPlanSummFarm& rows = *filled;
  // The amounts are sums over three months. Pasture is 3 × 30 000 kg = 90 t, over 100 ha 0.90;
  // supplement is 18 t, giving 0.18. The margin is 3 × 15 000 = 45 000, or 450 per ha. Feed
  // conversion is 108 000 kg eaten over 2 700 kg of product = 40, and sheep ate 72 000 of the 108
  // 000 kg, two thirds.
  const std::vector<TRowWant> want = {
      {1, "Total Area (ha)", 100, 0, true},
      {1, "Farm Area (ha)", 100, 0, false},
      {1, "Grazing Area (ha)", 80, 0, false},
      {2, "Pasture Eaten (t DM/Total ha)", 0.90f, 2, true},
      {2, "Supplements Eaten (t DM/Total ha)", 0.18f, 2, false},
      {2, "Total Eaten (t DM/Total ha)", 1.08f, 2, false},
      {3, "Nitrogen Boost (tDM/Total ha)", 0.09f, 2, true},
      {3, "Stocking Rate (SU/Total ha)", 108000.0f / 100 / 550, 1, false},
      {3, "Feed Conversion Efficiency (kg DM/ kg Product)", 40, 1, false},
      {3, "Gross Margin ($/Total ha)", 450, 0, false},
      {4, "Sheep (%)", 200.0f / 3, 0, true},
      {4, "Beef (%)", 100.0f / 3, 0, false},
      {4, "Deer (%)", 0, 0, false},
  };
  const std::vector<TRowWant> got = Rows(rows);
  // Asserted because the loop indexes got by the size of want.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i].Caption);
    EXPECT_EQ(got[i].Category, want[i].Category);
    EXPECT_EQ(got[i].Caption, want[i].Caption);
    EXPECT_NEAR(got[i].Value, want[i].Value, 1e-3);
    EXPECT_EQ(got[i].Decimals, want[i].Decimals);
    EXPECT_EQ(got[i].Header, want[i].Header);
  }
  // No row may be deleted, which is why RemoveEmptyRows leaves a summary of zeros whole in a later
  // test.
  for (int i = 0; i < rows.Count(); ++i) EXPECT_FALSE(rows.GetRow(i).GetCanDelete());
}

TEST(PlanSummFarm, TheAreaAndFeedMeasureChangeTheDivisorAndTheEatenSums) {
  TPlanSummFixture f;
  const auto effectiveRows = Filled(f, 'D', 'E', "DM", "/Effective ha");
  // The same 90 t over 90 effective ha is 1.00, and the margin of 45 000 gives 500 per effective
  // ha and 562.5 over the 80 ha of grazing.
  EXPECT_NEAR(Value(*effectiveRows, "Pasture Eaten (t DM/Effective ha)"), 1.00f, 1e-4);
  EXPECT_NEAR(Value(*effectiveRows, "Gross Margin ($/Effective ha)"), 500, 1e-2);
  const auto grazeRows = Filled(f, 'D', 'G', "DM", "/Graze ha");
  EXPECT_NEAR(Value(*grazeRows, "Gross Margin ($/Graze ha)"), 562.5f, 1e-2);
  // Energy adds nothing to the eaten sums; the species shares still read dry matter.
  const auto energyRows = Filled(f, 'M', 'A', "ME", "/Total ha");
  EXPECT_EQ(Value(*energyRows, "Total Eaten (t ME/Total ha)"), 0);
  // The stocking rate is worked out from the feed eaten, so it falls to 0 along with that sum.
  EXPECT_EQ(Value(*energyRows, "Stocking Rate (SU/Total ha)"), 0);
  EXPECT_NEAR(Value(*energyRows, "Sheep (%)"), 200.0f / 3, 1e-3);
  // A code of no area divides nothing: the margin keeps its total.
  EXPECT_NEAR(Value(*Filled(f, 'D', 'T', "DM", " Total"), "Gross Margin ($ Total)"), 45000, 1e-1);
}

TEST(PlanSummFarm, AnEffectiveAreaOfZeroLeavesThePerAreaRowsAtZeroAndTheMarginWhole) {
  // Cash crop on all 100 ha leaves no effective area, so the divisor is 0.
  TPlanSummFixture f(100);
  const auto filled = Filled(f, 'D', 'E', "DM", "/Effective ha");
  const TPlanSummFarm& rows = *filled;
  for (const char* caption : {"Pasture Eaten (t DM/Effective ha)", "Supplements Eaten (t DM/Effective ha)",
                              "Total Eaten (t DM/Effective ha)", "Nitrogen Boost (tDM/Effective ha)",
                              "Stocking Rate (SU/Effective ha)"}) {
    SCOPED_TRACE(caption);
    EXPECT_EQ(Value(rows, caption), 0);
  }
  // Unlike the rows above, the margin is left undivided when the area is 0: 3 × 15 000.
  EXPECT_NEAR(Value(rows, "Gross Margin ($/Effective ha)"), 45000, 1e-1);
}

TEST(PlanSummFarm, TheSettingAndTheDiagnosticFeatureAddRows) {
  TPlanSummFixture f;
  // Both switches must be on before Filled makes the rows. They add one area row and two
  // diagnostic rows to the usual 13.
  GetPersist().SetAsBool("ShowEffectiveArea", true);
  TPlanSummFixture::SetDiagnostic(true);
  const auto filled = Filled(f, 'D', 'A', "DM", "/Total ha");
  const TPlanSummFarm& rows = *filled;
  ASSERT_EQ(rows.Count(), 16);
  // The effective area goes in after the farm area, so every later row moves down by one and the
  // diagnostic rows land at 14 and 15, in category 5.
  EXPECT_EQ(rows.GetRow(2).GetCaption(1), "Effective Area (ha)");
  EXPECT_NEAR(rows.GetRow(2).GetValue(), 90, 1e-3);
  EXPECT_EQ(rows.GetRow(14).GetCaption(1), "kg DM");
  EXPECT_NEAR(rows.GetRow(14).GetValue(), 108000, 1e-1);
  EXPECT_TRUE(rows.GetRow(14).GetIsHeader());
  EXPECT_EQ(rows.GetRow(15).GetCaption(1), "kg Product");
  // 100 ewes sold at 27 kg carcass.
  EXPECT_NEAR(rows.GetRow(15).GetValue(), 2700, 1e-2);
  EXPECT_EQ(rows.CategoryCount(5), 2);
  // The switches are reached through free and static functions and not through the fixture object,
  // so they are turned off again for the tests that follow.
  GetPersist().SetAsBool("ShowEffectiveArea", false);
  TPlanSummFixture::SetDiagnostic(false);
}

TEST(PlanSummFarm, MonthsWithoutFinancialPeriodsAddNothingAndNoRowIsEverRemoved) {
  TPlanSummFixture f;
  // April lies past the run: its month adds no days, no area, no feed and no money.
  f.Farm.SetDisplay(202401, 4);
  {
    const auto rows = Filled(f, 'D', 'A', "DM", "/Total ha");
    // The area is an average over the months that have data: 300 / 3 = 100. Counting April as an
    // empty month would give 75.
    EXPECT_NEAR(Value(*rows, "Total Area (ha)"), 100, 1e-3);
    EXPECT_NEAR(Value(*rows, "Pasture Eaten (t DM/Total ha)"), 0.90f, 1e-4);
    EXPECT_NEAR(Value(*rows, "Gross Margin ($/Total ha)"), 450, 1e-2);
  }
  // No month of the display range in the run: 0 everywhere, and every row stays.
  f.Farm.SetDisplay(202501, 3);
  // Here the days and areas are 0 as well, so each row that divides has to give 0 and not an
  // invalid number.
  const auto none = Filled(f, 'D', 'A', "DM", "/Total ha");
  TPlanSummFarm& rows = *none;
  for (int i = 0; i < rows.Count(); ++i) {
    SCOPED_TRACE(rows.GetRow(i).GetCaption(1));
    EXPECT_EQ(rows.GetRow(i).GetValue(), 0);
  }
  rows.RemoveEmptyRows();
  EXPECT_EQ(rows.Count(), 13);
}

// Both columns hold the same plan, so each difference is 0. The difference goes into a column
// added to the same comparison, and is filled last because it needs the other two.
TEST(PlanSummCompare, ColumnsAreSummariesAndTheDifferenceIsOneOfThem) {
  TPlanSummFixture f;
  TPlanSummCompare compare;
  for (int i = 0; i < 2; ++i) {
    TPlanSummFarm& column = compare.Add();
    column.SetCal(f.Plan().GetCal());
    column.Fill(f.Plan(), -1, false, 'D', 'A', "DM", "/Total ha");
  }
  compare.FillDifference(compare.Add());
  ASSERT_EQ(compare.Count(), 3);
  EXPECT_EQ(compare.GetFarm(2).GetName1(), "Difference");
  EXPECT_EQ(compare.GetFarm(2).GetRow(0).GetValue(), 0);
  // Filling the difference leaves the source columns as they were.
  EXPECT_EQ(compare.GetFarm(0).GetRow(0).GetValue(), 100);
}

}  // namespace
