// The growth diagnostic rules: the denominator captions, the small values shown as 0, the "Default" mix of farm and
// grazed hectares, the decimals by denominator, the totals, ten-day rows and the selections the page serves.
#include "reports/pasture/growth_diagnostic_report.h"

#include <gtest/gtest.h>

#include <string>

#include "controls/grid/report_cell.h"
#include "model/periods/growth_data.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/periods/simple_field1.h"
#include "reports/pasture/pasture_pages_scene.h"

TEST(GrowthDiagnosticRules, CaptionsAndSmallValues) {
  const struct {
    int denom;
    const char* want;
  } kCaptions[] = {{0, "Total"}, {1, "/Graze ha"}, {2, "/ha (unw.)"}, {3, "/Total ha"}, {4, "/ha (unw.)"}};
  for (const auto& c : kCaptions) EXPECT_EQ(DiagnosticDenomCaption(c.denom, "/ha (unw.)"), c.want) << c.denom;
  EXPECT_EQ(DiagnosticDenomCaption(4, "Total"), "Total");

  const struct {
    float value;
    float want;
  } kShown[] = {{0.04f, 0}, {-0.049f, 0}, {0.05f, 0.05f}, {-0.05f, -0.05f}, {23.46f, 23.46f}};
  for (const auto& c : kShown) EXPECT_FLOAT_EQ(DiagnosticShown(c.value), c.want) << c.value;

  // One decimal for the rates per hectare, none for the total: 23.46 reads 23.5 and 23.
  TReportCell cell(nullptr);
  cell.SetDecimals(1);
  cell.SetAsFloat(23.46);
  EXPECT_EQ(cell.Text(), "23.5");
  cell.SetDecimals(0);
  cell.SetAsFloat(23.46);
  EXPECT_EQ(cell.Text(), "23");
}

TEST(GrowthDiagnosticReport, DenominatorsRowsAndTotals) {
  TPasturePagesScene s;
  TGrowthDiagnosticReport report;
  report.Refresh(&s.Farm, -1, false);
  ASSERT_NE(report.FModelPeriods, nullptr);
  EXPECT_EQ(report.RowCount(), 12);
  const TGrowthData& growth = report.FModelPeriods->GetMonthByCode(202510, 0)->GetData().GetPasture().GetGrowth();
  // "Default": the potential rates per farm hectare, the others per grazed hectare.
  EXPECT_FLOAT_EQ(DiagnosticGrowth(growth, 1, 4, true), growth.GetDailyPerFarmHa(pgrPot1));
  EXPECT_FLOAT_EQ(DiagnosticGrowth(growth, 6, 4, true), growth.GetDailyPerFarmHa(pgrPot2));
  EXPECT_FLOAT_EQ(DiagnosticGrowth(growth, 3, 4, true), growth.GetDailyPerGrazeHa(pgrNet1));
  EXPECT_FLOAT_EQ(DiagnosticGrowth(growth, 5, 4, false), growth.GetByType(pgrAdj2).GetByCode('G'));
  for (int denom = 0; denom < 4; ++denom) {
    SCOPED_TRACE(denom);
    EXPECT_FLOAT_EQ(DiagnosticGrowth(growth, 2, denom, true), growth.GetByType(pgrAdj1).GetDailyByDenom(denom));
    EXPECT_FLOAT_EQ(DiagnosticGrowth(growth, 4, denom, false), growth.GetByType(pgrNet2).GetByDenom(denom));
  }

  const auto data = [&](int ACol, int ARow) {
    TReportCell cell(nullptr);
    cell.SetCol(ACol);
    cell.SetRow(ARow);
    report.DataCell(cell);
    return cell.Decimals();
  };
  const auto total = [&](int ACol) {
    TReportCell cell(nullptr);
    cell.SetCol(ACol);
    cell.SetRow(0);
    report.TotalCell(cell);
    return cell.Text();
  };
  for (int denom = 0; denom <= 4; ++denom) {
    SCOPED_TRACE(denom);
    report.FDenom = denom;
    EXPECT_EQ(data(1, 3), denom == 0 ? 0 : 1);
    EXPECT_EQ(total(0), "Total");
    EXPECT_FALSE(total(1).empty());
    EXPECT_EQ(total(1).find('.'), std::string::npos);
  }

  report.Refresh(&s.Plan(), -1, true);
  EXPECT_EQ(report.RowCount(), 36);
  report.Refresh(&s.Env.Set(), -1, false);
  EXPECT_EQ(report.FCode, 'A');
  EXPECT_NE(report.FModelPeriods, nullptr);
  EXPECT_EQ(report.FPlan, nullptr);
  // A selection the page does not serve: an empty table.
  report.Refresh(nullptr, -1, false);
  EXPECT_EQ(report.RowCount(), 0);
  EXPECT_EQ(total(1), "");
}
