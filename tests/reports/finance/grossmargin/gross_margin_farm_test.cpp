// The gross margin statements filled from the month results of the two-farm fixture: a plan's whole farm and its
// farmlets, an enterprise's stock with its share of the plan's charged costs, and the comparisons of farms and of
// farmlets with their total and difference.
#include "reports/finance/grossmargin/gross_margin_farm.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "reports/finance/grossmargin/gross_margin_compare.h"
#include "support/finance_report_farm.h"

namespace gross_margin_farm_test {

std::vector<int> Tags(const TReportFarm& ARows) {
  std::vector<int> tags;
  for (int i = 0; i < ARows.Count(); ++i) tags.push_back(ARows.GetRow(i).GetTag());
  return tags;
}

// The row with that tag; nullptr when it was removed.
const TReportRow* Find(const TReportFarm& ARows, int ATag) {
  for (int i = 0; i < ARows.Count(); ++i)
    if (ARows.GetRow(i).GetTag() == ATag) return &ARows.GetRow(i);
  return nullptr;
}

float Value(const TReportFarm& ARows, int ATag) {
  const TReportRow* row = Find(ARows, ATag);
  return row ? row->GetValue() : std::numeric_limits<float>::quiet_NaN();
}

class GrossMarginFarmTest : public ::testing::Test {
protected:
  TFinanceReportFarm F;
};

TEST_F(GrossMarginFarmTest, APlansWholeFarmSumsRevenueDirectCostsAndModelInterest) {
  F.Set().BuildCompareNames();
  TGrossMarginFarm rows;
  EXPECT_FALSE(rows.IsUnit());
  rows.SetCal(F.HillPlan().GetCal());
  rows.FillFromPlan(F.HillPlan(), false, false, -1, 'F');
  EXPECT_FALSE(rows.IsUnit());
  EXPECT_EQ(rows.Count(), 38);
  EXPECT_EQ(rows.GetName1(), "Hill");
  EXPECT_EQ(rows.GetName2(), "Base");
  rows.RemoveEmptyRows();
  EXPECT_EQ(Tags(rows), (std::vector<int>{0, 3, 4, 5, 6, 9, 10, 18, 20, 21, 26, 27, 29, 30, 31, 33, 34, 35, 36, 37}));
  const struct {
    int Tag;
    const char* Caption;
    float Value;
    float DM;
  } kRows[] = {
      {0, "Sales - Purchases", 45000, 0},
      {5, "Total Sheep", 57000, 300000},
      {10, "Total Beef", -9000, 200000},
      {20, "Total Feed", 1200, 500000},
      {21, "Total Revenue", 49200, 500000},
      {29, "Total Crop & Feed", 5500, 0},
      {33, "Total Stock Costs", 3500, 0},
      {34, "Interest on Capital (livestock & feed)", 3000, 0},
      {35, "Total Variable Expenses", 12000, 500000},
      {36, "Gross Margin", 37200, 500000},
  };
  for (const auto& c : kRows) {
    SCOPED_TRACE(c.Caption);
    const TReportRow* row = Find(rows, c.Tag);
    ASSERT_NE(row, nullptr);
    const TReportRow& r = *row;
    EXPECT_TRUE(r.GetCaption(1) == c.Caption || r.GetCaption(2) == c.Caption || r.GetCaption(3) == c.Caption);
    EXPECT_NEAR(r.GetValue(), c.Value, 1e-2);
    EXPECT_NEAR(r.GetDM(), c.DM, 1);
  }
  // Species and feed totals become totals with data; the wool and capital rows stay plain.
  for (int tag : {5, 10, 20, 29, 21, 33, 35, 36}) EXPECT_TRUE(Find(rows, tag)->GetIsTotal()) << tag;
  EXPECT_FALSE(Find(rows, 3)->GetIsTotal());
  EXPECT_EQ(rows.GetRow(rows.Count() - 1).GetCategory(), 16);
}

TEST_F(GrossMarginFarmTest, WithoutMonthsOnlyTheRowsThatCannotGoRemain) {
  // A display range the financial list does not reach: every month is skipped.
  TCalendar& cal = *F.HillPlan().GetCal();
  cal.GetDisplay().SetStart1Code(202001);
  TGrossMarginFarm rows;
  rows.SetCal(&cal);
  rows.FillFromPlan(F.HillPlan(), false, false, -1, 'F');
  rows.RemoveEmptyRows();
  EXPECT_EQ(Tags(rows), (std::vector<int>{21, 33, 35, 36, 37}));
  for (int i = 0; i < rows.Count(); ++i) EXPECT_EQ(rows.GetRow(i).GetValue(), 0.0f);
  // A plan that has no financial periods at all.
  TFinanceReportFarm::FillFinancial(F.HillPlan(), nullptr);
  cal.GetDisplay().SetStart1Code(202307);
  rows.FillFromPlan(F.HillPlan(), false, false, -1, 'F');
  rows.RemoveEmptyRows();
  EXPECT_EQ(Tags(rows), (std::vector<int>{21, 33, 35, 36, 37}));
}

TEST_F(GrossMarginFarmTest, AComparisonAddsTheMarginPerAreaOfTheDenominatorsKind) {
  const struct {
    char Code;
    const char* Caption;
    float PerArea;
  } kCases[] = {
      {'F', "Gross Margin per Farm ha", 372},   {'A', "Gross Margin per Total ha", 297.6f},
      {'G', "Gross Margin per Graze ha", 465},  {'E', "Gross Margin per Effective ha", 37200.0f / 90},
      {'T', "Gross Margin per ha", 0},          {'H', "Gross Margin per ha", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Code);
    TGrossMarginFarm rows;
    rows.SetCal(F.HillPlan().GetCal());
    rows.FillFromPlan(F.HillPlan(), true, false, -1, c.Code);
    ASSERT_EQ(rows.Count(), 39);
    const TReportRow& last = rows.GetRow(38);
    EXPECT_EQ(last.GetCaption(1), c.Caption);
    EXPECT_EQ(last.GetCategory(), 17);
    EXPECT_TRUE(last.GetIsTotal());
    EXPECT_NEAR(last.GetValue(), c.PerArea, 0.05);
  }
}

TEST_F(GrossMarginFarmTest, AFarmletOrSystemIsAUnitNamedByItsFarmlet) {
  TGrossMarginFarm rows;
  rows.SetCal(F.HillPlan().GetCal());
  rows.FillFromPlan(F.HillPlan(), false, false, 1, 'F');
  EXPECT_TRUE(rows.IsUnit());
  EXPECT_EQ(rows.GetName1(), "South");
  EXPECT_EQ(rows.GetName2(), "");
  EXPECT_FLOAT_EQ(Value(rows, 0), 5000);
  EXPECT_FLOAT_EQ(Value(rows, 36), 5000);
  // A mob system's unit reads the system's own list (which the fixture leaves without money) and takes the name of
  // the whole-farm unit.
  rows.FillFromPlan(F.HillPlan(), false, false, 1000, 'F');
  EXPECT_TRUE(rows.IsUnit());
  EXPECT_EQ(rows.GetName1() + rows.GetName2(), F.HillPlan().GetFarmlets().GetWholeFarm().GetName());
  EXPECT_FLOAT_EQ(Value(rows, 36), 0);
}

TEST_F(GrossMarginFarmTest, AnEnterpriseTakesItsModelCostsAtThePlansRatios) {
  TGrossMarginFarm rows;
  rows.SetCal(F.HillPlan().GetCal());
  rows.FillFromEnterprise(*F.Ewes, -1);
  EXPECT_EQ(rows.Count(), 39);
  EXPECT_TRUE(rows.GetRow(22).GetIsHeader());
  EXPECT_EQ(rows.GetRow(22).GetCaption(1), "Expenses");
  rows.RemoveEmptyRows();
  // Sheep revenue, the heading, health, shearing, the stock total, interest, the expense total and the margin.
  EXPECT_EQ(Tags(rows), (std::vector<int>{0, 3, 4, 5, 21, 22, 31, 32, 34, 35, 36, 37, 38}));
  const struct {
    int Tag;
    float Value;
  } kRows[] = {{5, 57000}, {21, 57000}, {31, 900}, {32, 2000}, {34, 2900}, {35, 2000}, {36, 4900}, {37, 52100}};
  for (const auto& c : kRows) EXPECT_NEAR(Value(rows, c.Tag), c.Value, 1e-2) << c.Tag;
  for (int i = 0; i < rows.Count(); ++i) EXPECT_EQ(rows.GetRow(i).GetDM(), 0.0f);
  EXPECT_TRUE(Find(rows, 5)->GetIsTotal());
  EXPECT_TRUE(Find(rows, 21)->GetIsTotal());

  // The cattle: beef rows; a plan-level model cost of 0 (velveting, grazing off) passes the enterprise's at ratio 1.
  F.Cattle->GetFinancialPeriods().SetOnFill([](TPeriodList& AList) {
    auto& list = static_cast<TStockFinancialPeriodList&>(AList);
    list.Clear();
    TStockFinancialPeriod& period = list.Add();
    period.SetStartDate(SubMonthStartDay(202309, 0));
    period.SetEndDate(SubMonthEndDay(202309, 0));
    TFinanceReportFarm::BeefMonth(period.GetData(), 202309);
    period.GetData().GetModelVelveting().SetDollars(300);
    period.GetData().GetModelGrazingOff().SetDollars(200);
    list.RefreshSets();
  });
  F.Cattle->GetFinancialPeriods().Touch();
  rows.FillFromEnterprise(*F.Cattle, -1);
  EXPECT_NEAR(Value(rows, 30), 200, 1e-3);  // off-farm grazing
  EXPECT_NEAR(Value(rows, 31), 600, 1e-3);  // health: 400 at 1.5
  EXPECT_NEAR(Value(rows, 33), 300, 1e-3);  // velveting
  EXPECT_TRUE(rows.GetRow(10).GetIsTotal());
  EXPECT_FALSE(rows.GetRow(5).GetIsTotal());
}

TEST_F(GrossMarginFarmTest, AnEnterpriseOfAnotherSpeciesFillsNoSpeciesRowAndEmptyMonthsAddNothing) {
  TEnterprise& dairy = TFinanceReportFarm::AddEnterprise(F.HillPlan(), spDairy, "Milkers");
  TFinanceReportFarm::FillEnterprise(dairy, TFinanceReportFarm::SheepMonth);
  TGrossMarginFarm rows;
  rows.SetCal(F.HillPlan().GetCal());
  rows.FillFromEnterprise(dairy, -1);
  rows.RemoveEmptyRows();
  EXPECT_EQ(Tags(rows), (std::vector<int>{21, 22, 31, 32, 34, 35, 36, 37, 38}));
  EXPECT_NEAR(Value(rows, 21), 57000, 1e-2);
  // A farmlet whose list holds no period (South) leaves every value at 0.
  rows.FillFromEnterprise(*F.Ewes, 1);
  EXPECT_TRUE(rows.IsUnit());
  rows.RemoveEmptyRows();
  EXPECT_EQ(Tags(rows), (std::vector<int>{22, 34, 36, 37, 38}));
}

TEST_F(GrossMarginFarmTest, FarmsAreComparedWithTheirDifference) {
  TGrossMarginCompare compare;
  compare.FillWithFarms(F.Set(), 'F');
  ASSERT_EQ(compare.Count(), 3);
  EXPECT_EQ(compare.GetFarm(0).GetName1(), "Hill");
  EXPECT_EQ(compare.GetFarm(1).GetName1(), "Downs");
  EXPECT_EQ(compare.GetFarm(2).GetName1(), "Difference");
  EXPECT_EQ(compare.Enabledcount(), 3);
  const int last = compare.RowCount() - 1;
  EXPECT_EQ(compare.GetFarm(0).GetRow(last).GetCaption(1), "Gross Margin per Farm ha");
  // Row 0, sheep sales: Hill 45 000, Downs (its own year, by the offset) 10 000.
  EXPECT_FLOAT_EQ(compare.GetFarm(0).GetRow(0).GetValue(), 45000);
  EXPECT_FLOAT_EQ(compare.GetFarm(1).GetRow(0).GetValue(), 10000);
  EXPECT_FLOAT_EQ(compare.GetFarm(2).GetRow(0).GetValue(), -35000);
  EXPECT_NEAR(compare.GetFarm(0).GetRow(last).GetValue(), 372, 0.01);
  EXPECT_NEAR(compare.GetFarm(1).GetRow(last).GetValue(), 200, 0.01);
  EXPECT_NEAR(compare.GetFarm(2).GetRow(last).GetValue(), -172, 0.01);
  // A farm left out of reports leaves one column and no difference.
  F.Downs->SetIncludeInReports(false);
  compare.FillWithFarms(F.Set(), 'F');
  EXPECT_EQ(compare.Count(), 1);
}

TEST_F(GrossMarginFarmTest, FarmletsAreComparedWithTheirTotalAndForTwoTheirDifference) {
  TPlan& hill = F.HillPlan();
  TGrossMarginCompare compare;
  const struct {
    const char* Name;
    bool SouthIncluded;
    std::vector<bool> Enabled;
    float TotalMargin;
    float TotalPerArea;
  } kCases[] = {
      // Three farmlets: North, South and Runoff, then the total; no difference.
      {"all included", true, {true, true, true, true}, 42200, 42200.0f / 100},
      {"South left out", false, {true, false, true, true}, 37200, 37200.0f / 60},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    hill.GetFarmlets().GetUnit(1)->SetIncludeInReport(c.SouthIncluded);
    compare.FillWithUnits(hill, 'F');
    ASSERT_EQ(compare.Count(), 4);
    std::vector<bool> enabled;
    for (int i = 0; i < compare.Count(); ++i) enabled.push_back(compare.GetFarm(i).GetEnabled());
    EXPECT_EQ(enabled, c.Enabled);
    EXPECT_EQ(compare.GetFarm(0).GetName1(), "North");
    EXPECT_EQ(compare.GetFarm(0).GetColor(), hill.GetFarmlets().GetUnit(0)->TreeColor());
    const TGrossMarginFarm& total = compare.GetFarm(3);
    EXPECT_EQ(total.GetName1(), "Total");
    const int rows = total.Count();
    EXPECT_NEAR(total.GetRow(rows - 3).GetValue(), c.TotalMargin, 0.01);
    // The margin over the enabled area, not the sum of the farmlets' margins per hectare.
    EXPECT_NEAR(total.GetRow(rows - 1).GetValue(), c.TotalPerArea, 0.01);
  }

  // Two farmlets: every column enabled whatever the flag, and the difference of the second less the first.
  TPlan& downs = F.DownsPlan();
  static_cast<TFarmlet*>(downs.GetFarmlets().GetList().AddItem())->SetName("East Block");
  downs.GetFarmlets().GetUnit(1)->SetIncludeInReport(false);
  compare.FillWithUnits(downs, 'T');
  ASSERT_EQ(compare.Count(), 4);
  EXPECT_EQ(compare.GetFarm(1).GetName1(), "East");
  EXPECT_EQ(compare.GetFarm(1).GetName2(), "Block");
  EXPECT_TRUE(compare.GetFarm(1).GetEnabled());
  EXPECT_EQ(compare.GetFarm(2).GetName1(), "Total");
  EXPECT_EQ(compare.GetFarm(3).GetName1(), "Difference");
  EXPECT_EQ(compare.Enabledcount(), 4);
  // With no area of the code's kind, the total keeps the summed per-area values (all 0 here).
  EXPECT_EQ(compare.GetFarm(2).GetRow(compare.RowCount() - 1).GetCaption(1), "Gross Margin per ha");
  EXPECT_FLOAT_EQ(compare.GetFarm(2).GetRow(compare.RowCount() - 1).GetValue(), 0);
}

}  // namespace gross_margin_farm_test
