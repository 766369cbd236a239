// The net growth rules on the demo farm: the common axis top, the table's columns with and without the diagnostic
// switches, the totals, the plots' ranges and bar series, and a selection without a model period list.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/grid/report_cell.h"
#include "model/periods/growth_data.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "reports/pasture/net_growth_report.h"
#include "reports/pasture/pasture_pages_scene.h"
#include "support/open_farms.h"

namespace {

class NetGrowthReportTest : public ::testing::Test {
protected:
  template <class F>
  std::unique_ptr<TReportCell> Cell(F AFill, int ACol, int ARow) {
    auto cell = std::make_unique<TReportCell>(nullptr);
    cell->SetCol(ACol);
    cell->SetRow(ARow);
    std::invoke(AFill, R, *cell);
    return cell;
  }
  std::string Header(int ACol, int ARow) { return Cell(&TNetGrowthReport::HeaderCell, ACol, ARow)->Text(); }
  std::unique_ptr<TReportCell> Data(int ACol, int ARow) { return Cell(&TNetGrowthReport::DataCell, ACol, ARow); }
  std::unique_ptr<TReportCell> Total(int ACol, int ARow) { return Cell(&TNetGrowthReport::TotalCell, ACol, ARow); }

  TPasturePagesScene S;
  TNetGrowthReport R;
};

TEST(NetGrowthRules, AxisTop) {
  const struct {
    const char* name;
    std::vector<float> rates;
    float want;
  } kCases[] = {
      {"17 then 18.5: 18.7, then 20", {17, 18.5f}, 20},
      {"one rate of 20 / 1.1", {20 / 1.1f}, 30},
      {"small rates: at least 20", {3, 5}, 20},
      {"55: 60.5, then 70", {55}, 70},
      {"no list", {}, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(NetGrowthYMax(c.rates), c.want);
  }
}

// The farm's table: 8 columns, potential growth per farm hectare and the rest per grazed hectare, a total row; the
// "Diagnostic" switch adds the magenta loss columns, "Diagnostic Reports" the kilogram totals.
TEST_F(NetGrowthReportTest, TheFarmsTable) {
  R.Refresh(&S.Farm, -1);
  ASSERT_NE(R.FModelPeriods, nullptr);
  EXPECT_EQ(R.ColCount(), 8);
  EXPECT_EQ(R.RowCount(), 12);
  EXPECT_EQ(R.FMaxTotRow, 0);
  EXPECT_GE(R.FYMax, 20);
  EXPECT_EQ(static_cast<int>(R.FYMax) % 10, 0);
  EXPECT_EQ(Header(0, 0), "kgDM/ha/d");
  EXPECT_EQ(Cell(&TNetGrowthReport::HeaderCell, 0, 0)->RowSpan(), 2);
  EXPECT_EQ(Header(1, 0), "Potential");
  EXPECT_EQ(Header(1, 1), "Growth");
  EXPECT_EQ(Header(6, 0), "Decay");
  EXPECT_EQ(Header(7, 1), "Growth");
  EXPECT_EQ(Cell(&TNetGrowthReport::HeaderCell, 7, 0)->Frame().Right().Width(), 2);

  EXPECT_EQ(Data(0, 0)->Text(), "Jul 25");
  // October: column 1 per farm hectare, columns 2-7 per grazed hectare, 4 = 2 + 3.
  TModelPeriodSet& october = *R.FModelPeriods->GetMonthByCode(202510, 0);
  const TGrowthData& growth = october.GetData().GetPasture().GetGrowth();
  TReportCell expect(nullptr);
  expect.SetDecimals(1);
  expect.SetAsFloat(growth.GetDailyPerFarmHa(pgrPot2));
  EXPECT_EQ(Data(1, 3)->Text(), expect.Text());
  expect.SetAsFloat(growth.GetDailyPerGrazeHa(pgrNet2));
  EXPECT_EQ(Data(7, 3)->Text(), expect.Text());
  expect.SetAsFloat(static_cast<float>(double{growth.GetDailyPerGrazeHa(pgrAdj2)} + growth.GetDailyPerGrazeHa(pgrNBoost)));
  EXPECT_EQ(Data(4, 3)->Text(), expect.Text());
  EXPECT_EQ(Total(0, 0)->Text(), "Total (kg DM/ha)");
  EXPECT_EQ(Total(1, 0)->Decimals(), 0);
  EXPECT_FALSE(Total(7, 0)->Text().empty());

  R.FDiagnostic = true;
  R.FDgnReports = true;
  R.FTenDaily = true;
  R.Refresh(&S.Farm, -1);
  EXPECT_EQ(R.ColCount(), 10);
  EXPECT_EQ(R.RowCount(), 36);
  EXPECT_EQ(R.FMaxTotRow, 1);
  EXPECT_EQ(Header(8, 0), "LAI");
  EXPECT_EQ(Header(9, 1), "Loss");
  EXPECT_EQ(Data(8, 9)->TextColor(), kDiagnosticMagenta);
  EXPECT_EQ(Data(9, 9)->TextColor(), kDiagnosticMagenta);
  EXPECT_EQ(Data(0, 0)->RowSpan(), 3);
  EXPECT_EQ(Total(0, 1)->Text(), "Total (kg DM)");
  EXPECT_EQ(Total(3, 1)->TextColor(), kDiagnosticMagenta);
  EXPECT_EQ(Total(8, 0)->Text(), "");  // the loss columns' totals stay empty
  EXPECT_EQ(Cell(&TNetGrowthReport::TotalCell, 9, 1)->Frame().Right().Width(), 2);
  const std::string csv = R.CsvText(true);
  EXPECT_EQ(csv.rfind("\"kgDM/ha/d\",\"Potential\",\"Adjusted for\"", 0), 0u);
  EXPECT_NE(csv.find("\n\"Total (kg DM)\","), std::string::npos);
}

// Each plot's range and bars: potential plus boost under adjusted growth; losses, decay and net growth with its
// negative bars in the decay colour; net growth alone. Bars run day by day over the display periods.
TEST_F(NetGrowthReportTest, ThePlots) {
  R.Refresh(&S.Farm, -1);
  const struct {
    int group;
    size_t series;
  } kGroups[] = {{0, 2}, {1, 3}, {2, 1}};
  for (const auto& c : kGroups) {
    SCOPED_TRACE(c.group);
    const std::vector<std::vector<TNetGrowthBar>> series = R.GroupSeries(c.group);
    ASSERT_EQ(series.size(), c.series);
    const std::vector<TNetGrowthBar>& last = series.back();
    ASSERT_FALSE(last.empty());
    EXPECT_FLOAT_EQ(last.front().X0, 0);
    EXPECT_FLOAT_EQ(last.back().X1, static_cast<float>(R.FCal->GetDisplay().GetDays()));
    const TNetGrowthRange range = R.GroupRange(c.group);
    EXPECT_GE(range.Max, R.FYMax);
    EXPECT_LE(range.Min, 0);
  }
  EXPECT_EQ(R.GroupSeries(0)[0].front().Colour, kNitrogenBoostOrange);
  EXPECT_EQ(R.GroupSeries(0)[1].front().Colour, kNetGrowthGreen);
  bool negative = false;
  const std::vector<std::vector<TNetGrowthBar>> losses = R.GroupSeries(1);
  for (const TNetGrowthBar& bar : losses[2]) {
    EXPECT_EQ(bar.Colour, bar.Value < 0 ? kDecayTan : kNetGrowthGreen);
    negative = negative || bar.Value < 0;
  }
  EXPECT_TRUE(negative) << "the demo farm's late summer has negative net growth";
  EXPECT_LT(R.GroupRange(2).Min, 0);
  const std::vector<std::vector<TNetGrowthBar>> net = R.GroupSeries(2);
  for (const TNetGrowthBar& bar : net[0]) EXPECT_EQ(bar.Colour, kNetGrowthGreen);
  ASSERT_EQ(TNetGrowthReport::LegendRows(1).size(), 3u);
  EXPECT_EQ(TNetGrowthReport::LegendRows(1)[1].Caption, "Decay");
}

// A pastoral block reads its own list and names its plan; a plan for all units reads the farm's rows.
TEST_F(NetGrowthReportTest, ABlockAndAPlan) {
  TPastoralBlock& block = *S.Plan().GetPastoralBlocks().GetPastoralBlock(0);
  R.Refresh(&block, -1);
  EXPECT_EQ(R.FCode, 'B');
  EXPECT_EQ(R.FBlock, &block);
  EXPECT_EQ(R.FPlan, &S.Plan());
  EXPECT_EQ(R.FModelPeriods, &block.GetModelPeriods());
  EXPECT_FALSE(Data(1, 3)->Text().empty());
  TNetGrowthReport plan;
  plan.Refresh(&S.Plan(), -1);
  TNetGrowthReport farm;
  farm.Refresh(&S.Farm, -1);
  EXPECT_EQ(plan.FPlan, &S.Plan());
  EXPECT_EQ(plan.CsvText(true), farm.CsvText(true));
}

// A mob has no model periods: the first showing is empty with axes only; the farm set names its coverage.
TEST_F(NetGrowthReportTest, OtherSelections) {
  TMob& mob = *S.Plan().GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0);
  R.Refresh(&S.Farm, -1);
  R.Refresh(&mob, -1);  // nothing of the farm stays
  EXPECT_EQ(R.FModelPeriods, nullptr);
  EXPECT_FLOAT_EQ(R.FYMax, 0);
  EXPECT_TRUE(R.GroupSeries(0).empty());
  EXPECT_EQ(Data(3, 0)->Text(), "");

  TFarmData& farms = S.Env.Set();
  AddOpenFarm(farms, "Short", 202601, 6);
  R.Refresh(&farms, -1);
  EXPECT_EQ(R.FCode, 'A');
  EXPECT_EQ(R.FPlan, nullptr);
  EXPECT_TRUE(R.FRangeWarning);
  EXPECT_EQ(Data(0, 0)->Text(), "Jan 26");
}

}  // namespace
