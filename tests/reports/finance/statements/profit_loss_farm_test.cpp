// The profit and loss and cash statements of a plan filled from its month results: the rows that stay, their totals
// taken from the model, the rows that become totals only with data, the per-hectare row of a comparison, the
// footnotes, and the farm set's statement summed with each farm's year offset.
#include "reports/finance/statements/profit_loss_farm.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "reports/finance/statements/profit_loss_compare.h"
#include "reports/finance/statements/statement_lines.h"
#include "support/finance_report_farm.h"

namespace profit_loss_farm_test {

std::vector<int> Tags(const TReportFarm& ARows) {
  std::vector<int> tags;
  for (int i = 0; i < ARows.Count(); ++i) tags.push_back(ARows.GetRow(i).GetTag());
  return tags;
}

// The value of the row with that second (or, when empty, first) caption; NaN when there is none.
float Value(const TReportFarm& ARows, const std::string& ACaption) {
  for (int i = 0; i < ARows.Count(); ++i) {
    const TReportRow& row = ARows.GetRow(i);
    if (row.GetCaption(2) == ACaption || (row.GetCaption(2).empty() && row.GetCaption(1) == ACaption))
      return row.GetValue();
  }
  return std::numeric_limits<float>::quiet_NaN();
}

const TReportRow* Find(const TReportFarm& ARows, int ATag) {
  for (int i = 0; i < ARows.Count(); ++i)
    if (ARows.GetRow(i).GetTag() == ATag) return &ARows.GetRow(i);
  return nullptr;
}

class ProfitLossFarmTest : public ::testing::Test {
protected:
  TFinanceReportFarm F;
  TProfitLossFarm Rows;
};

TEST_F(ProfitLossFarmTest, TheStatementOfHillFarmKeepsItsRowsAndTheModelsTotals) {
  TPlan& plan = F.HillPlan();
  F.Set().BuildCompareNames();
  Rows.SetCal(plan.GetCal());
  Rows.Fill(*plan.GetCal(), plan, false, false);
  EXPECT_EQ(Rows.Count(), 53);
  EXPECT_EQ(Rows.GetName1(), "Hill");
  EXPECT_EQ(Rows.GetName2(), "Base");
  Rows.RemoveEmptyRows();
  EXPECT_EQ(Tags(Rows), (std::vector<int>{0,  2,  3,  4,  5,  7,  8,  15, 17, 18, 19, 21,
                                          22, 28, 30, 31, 41, 45, 46, 47, 48, 50, 51, 52}));
  EXPECT_FLOAT_EQ(Value(Rows, "Total Revenue"), 49200);
  EXPECT_FLOAT_EQ(Value(Rows, "Total Farm Working Expense"), 29400);
  EXPECT_FLOAT_EQ(Value(Rows, "Total Farm Expenses"), 33000);
  EXPECT_FLOAT_EQ(Value(Rows, "Economic Farm Surplus (EFS)"), 16200);
  EXPECT_FLOAT_EQ(Value(Rows, "Farm Profit before Tax"), 8200);
  EXPECT_FLOAT_EQ(Find(Rows, 0)->GetValue(), 45000);
  EXPECT_FLOAT_EQ(Find(Rows, 3)->GetValue(), 4000);
  EXPECT_FLOAT_EQ(Find(Rows, 4)->GetValue(), 57000);
  EXPECT_FLOAT_EQ(Find(Rows, 8)->GetValue(), -9000);
  EXPECT_TRUE(Find(Rows, 4)->GetIsTotal());
  EXPECT_TRUE(Find(Rows, 17)->GetIsTotal());
  EXPECT_FALSE(Find(Rows, 0)->GetIsTotal());
  EXPECT_EQ(Find(Rows, 50)->GetCaption(3), "Interest");
  EXPECT_EQ(Find(Rows, 52)->GetCategory(), 20);
  EXPECT_TRUE(TProfitLossFarm::GetFootNote(2).empty());
  EXPECT_EQ(TProfitLossFarm::GetFootNote(0).rfind("EFS is a measure", 0), 0u);
  EXPECT_EQ(TProfitLossFarm::GetFootNote(1).rfind("EFS should include", 0), 0u);
}

// Without results only the lines that always stay are left, and the species totals stay plain.
TEST_F(ProfitLossFarmTest, AnEmptyPlanKeepsOnlyTheTotalsDepreciationAndTheSpacer) {
  TPlan& plan = F.HillPlan();
  TFinanceReportFarm::FillFinancial(plan, nullptr);
  Rows.Fill(*plan.GetCal(), plan, false, false);
  EXPECT_FALSE(Rows.GetRow(4).GetIsTotal());
  Rows.RemoveEmptyRows();
  EXPECT_EQ(Tags(Rows), (std::vector<int>{18, 45, 46, 47, 48, 51, 52}));
}

TEST_F(ProfitLossFarmTest, AComparisonAddsTheProfitPerHectareOfTheBlockArea) {
  TPlan& plan = F.HillPlan();
  Rows.Fill(*plan.GetCal(), plan, true, false);
  ASSERT_EQ(Rows.Count(), 54);
  const TReportRow& last = Rows.GetRow(53);
  EXPECT_EQ(last.GetCaption(1), "Farm Profit per ha before Tax");
  EXPECT_TRUE(last.GetIsTotal());
  EXPECT_NEAR(last.GetValue(), 8200.0f / 125, 1e-3);  // all blocks, forestry included

  TPlan& bare = *AddOpenFarm(F.Set(), "Bare", 202307, 12).GetPlan();
  TFinanceReportFarm::FillFinancial(
      bare, [](TPlanFinancialData& AData, int) { AData.GetExpenses().GetWages().SetDollars(100); });
  TProfitLossFarm noBlocks;
  noBlocks.Fill(*bare.GetCal(), bare, true, false);
  EXPECT_FLOAT_EQ(noBlocks.GetRow(53).GetValue(), 0);
  EXPECT_FLOAT_EQ(noBlocks.GetRow(51).GetValue(), -1200);
}

TEST_F(ProfitLossFarmTest, TheCashStatementOfHillFarm) {
  TPlan& plan = F.HillPlan();
  Rows.FillCash(*plan.GetCal(), plan, false, false);
  EXPECT_EQ(Rows.Count(), 46);
  EXPECT_EQ(Rows.GetRow(38).GetCaption(3), "Rent/Lease");
  Rows.RemoveEmptyRows();
  EXPECT_EQ(Rows.Count(), 19);
  EXPECT_FLOAT_EQ(Value(Rows, "Total Cash Revenue"), 48200);
  EXPECT_FLOAT_EQ(Value(Rows, "Total Cash Expenses"), 60400);
  EXPECT_FLOAT_EQ(Value(Rows, "Cash Surplus/Deficit"), -12200);
  EXPECT_FALSE(Find(Rows, 10)->GetIsTotal());  // the crop and feed total is never bold
  EXPECT_FLOAT_EQ(Find(Rows, 10)->GetValue(), 1200);
  EXPECT_FLOAT_EQ(Find(Rows, 41)->GetValue(), 18000);
}

// A lease shows under its own caption in each statement; the month figure of a line is the one the fill adds.
TEST_F(ProfitLossFarmTest, RentIsCaptionedPerStatementAndMonthValuesMatchTheFill) {
  TPlan& plan = F.HillPlan();
  TFinanceReportFarm::FillFinancial(plan, [](TPlanFinancialData& AData, int ACode) {
    TFinanceReportFarm::HillMonth(AData, ACode);
    AData.GetExpenses().GetLease().SetDollars(250);
  });
  Rows.FillCash(*plan.GetCal(), plan, false, false);
  Rows.RemoveEmptyRows();
  ASSERT_NE(Find(Rows, 38), nullptr);
  EXPECT_EQ(Find(Rows, 38)->GetCaption(3), "Rent/Lease");
  EXPECT_FLOAT_EQ(Find(Rows, 38)->GetValue(), 3000);
  TProfitLossFarm statement;
  statement.Fill(*plan.GetCal(), plan, false, false);
  EXPECT_EQ(statement.GetRow(49).GetCaption(3), "Rent/Leases");
  EXPECT_FLOAT_EQ(statement.GetRow(51).GetValue(), 8200 - 3000);

  TPlanFinancialData& september = plan.GetFinancialPeriods()->GetAllUnits()->GetMonthByCode(202309, 0)->GetData();
  EXPECT_FLOAT_EQ(StatementLineValue(CashLines(), 0, september), 45000);
  EXPECT_FLOAT_EQ(StatementLineValue(CashLines(), 44, september), 45000 + 8000 - 1000 - 200 - 1500 - 1500 - 2000 - 250);
  EXPECT_FLOAT_EQ(StatementLineValue(CashLines(), 99, september), 0);
}

// The farm set's statement: each farm's months looked up with its year offset and the sets added row by row.
TEST_F(ProfitLossFarmTest, FarmsAreSummedWithTheirYearOffsets) {
  TFarmData& set = F.Set();
  EXPECT_EQ(F.Downs->GetCalendar().GetOffsetYears(), 1);
  TProfitLossFarm sum;
  for (TFarm* farm : {F.Hill, F.Downs}) {
    TProfitLossFarm statement;
    statement.Fill(set.GetCal(), *farm->GetPlan(), false, true);
    sum.AddFrom(statement);
  }
  EXPECT_FLOAT_EQ(sum.GetRow(0).GetValue(), 55000);
  EXPECT_FLOAT_EQ(sum.GetRow(19).GetValue(), 12000 + 6000);

  TProfitLossCompare compare;
  for (TFarm* farm : {F.Hill, F.Downs}) compare.Add().Fill(set.GetCal(), *farm->GetPlan(), true, true);
  compare.RemoveEmptyRows();
  compare.FillDifference(compare.Add());
  EXPECT_EQ(compare.Count(), 3);
  EXPECT_TRUE(compare.GetFarm(2).GetIsDifference());
  EXPECT_FLOAT_EQ(compare.GetFarm(2).GetRow(0).GetValue(), 10000 - 45000);
}

}  // namespace profit_loss_farm_test
