// The supply and demand rules on the demo farm: the units label, the value cells, the table's rows and headings, the
// smoothed daily lines with their axis and deficit shading, the farm set's coverage note and a selection it does not
// serve.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/grid/report_cell.h"
#include "frames/plot/smooth_line_list.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_set.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "reports/pasture/pasture_pages_scene.h"
#include "reports/pasture/supply_demand_report.h"
#include "support/open_farms.h"

namespace {

std::unique_ptr<TReportCell> CellAt(int ACol, int ARow) {
  auto cell = std::make_unique<TReportCell>(nullptr);
  cell->SetCol(ACol);
  cell->SetRow(ARow);
  return cell;
}

class SupplyDemandReportTest : public ::testing::Test {
protected:
  std::unique_ptr<TReportCell> HeaderAt(int ACol, int ARow) {
    auto cell = CellAt(ACol, ARow);
    R.HeaderCell(*cell);
    return cell;
  }
  std::string Header(int ACol, int ARow) { return HeaderAt(ACol, ARow)->Text(); }
  std::unique_ptr<TReportCell> Data(int ACol, int ARow) {
    auto cell = CellAt(ACol, ARow);
    R.DataCell(*cell);
    return cell;
  }
  std::unique_ptr<TReportCell> Total(int ACol, int ARow) {
    auto cell = CellAt(ACol, ARow);
    R.TotalCell(*cell);
    return cell;
  }

  TPasturePagesScene S;
  TSupplyDemandReport R;
};

TEST(SupplyDemandRules, UnitsLabelAndDecimals) {
  const struct {
    const char* name;
    TIntakeCode code;
    const char* denom;
    char denomCode;
    const char* want;
    int decimals;
  } kCases[] = {
      {"DM in total", icDM, " Total", 'T', "kg DM Daily Total", 0},
      {"standard DM per head", icSM, "/Head", 'H', "kg StdDM Daily/Head", 1},
      {"ME per graze ha", icME, "/Graze ha", 'G', "MJ ME Daily/Graze ha", 1},
      {"stock units omit Daily", icSU, " Total", 'T', "Stock Units Total", 0},
      {"not one denominator", icDM, "Show", 0, "kg DM DailyShow", 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TSupplyDemandReport report;
    report.FData.SetCode(c.code);
    report.FDenomCaption = c.denom;
    report.FDenomCode = c.denomCode;
    EXPECT_EQ(report.UnitsLabel(), c.want);
    EXPECT_EQ(report.Decimals(), c.decimals);
  }
  // The unit tag starts at 3, which reads as DM; ME is kept as 20.
  TSDData data;
  data.SetCode(icME);
  data.SetTag(3);
  EXPECT_EQ(data.GetCode(), icDM);
  data.SetCode(icME);
  EXPECT_EQ(data.GetTag(), 20);
}

TEST(SupplyDemandRules, ValueCells) {
  TSDData data;
  TSDSubData& supply = data.GetSupply();
  supply.SetPast(30);
  supply.SetCrop(2);
  supply.SetSupp(5);
  supply.SetWaste(4);
  TSDSubData& demand = data.GetDemand();
  demand.SetPast(25);
  demand.SetSupp(4);
  demand.SetDeficit(3);
  const auto text = [&](int ACol, float ABought, int ADecimals, bool ABlank) {
    TReportCell cell(nullptr);
    SDValueCell(cell, data, ACol, ABought, ADecimals, ABlank);
    return cell.Text();
  };
  const struct {
    int col;
    const char* want;
  } kCells[] = {{1, "30.0"}, {2, "2.0"}, {3, "5.0"}, {4, "4.0"}, {5, "33.0"}, {6, "25.0"},
                {7, "4.0"},  {8, "3.0"}, {9, "32.0"}, {10, "1.0"}, {11, "1.0"}};
  for (const auto& c : kCells) {
    SCOPED_TRACE(c.col);
    EXPECT_EQ(text(c.col, 0.25f, 1, true), c.want);
  }
  TReportCell difference(nullptr);
  SDValueCell(difference, data, 10, 0, 1, true);
  EXPECT_EQ(difference.TextColor(), 0x000000u);
  EXPECT_EQ(text(11, -1, 1, true), "");  // the totals' bought column stays empty
  EXPECT_EQ(text(5, 0, 0, true), "33");

  demand.SetPast(29);  // demand 36 against supply 33
  SDValueCell(difference, data, 10, 0, 1, true);
  EXPECT_EQ(difference.Text(), "-3.0");
  EXPECT_EQ(difference.TextColor(), kNegativeTextColour);

  supply.SetCrop(0);
  EXPECT_EQ(text(2, 0, 1, true), "");   // data rows blank their zeros
  EXPECT_EQ(text(2, 0, 1, false), "0.0");  // the totals show them
}

// The farm: a row a month, the headings with the units and the farm's supplement label, the totals, and ten-day rows.
TEST_F(SupplyDemandReportTest, TheFarmsTable) {
  R.Refresh(&S.Farm, -1);
  ASSERT_NE(R.FStockPeriods, nullptr);
  ASSERT_NE(R.FModelPeriods, nullptr);
  EXPECT_EQ(R.FRowCount, 12);
  EXPECT_EQ(R.ColCount(), 11);
  EXPECT_EQ(Header(1, 0), "Supply kg DM Daily Total");
  EXPECT_EQ(Header(6, 0), "Demand kg DM Daily Total");
  EXPECT_EQ(Header(3, 1), "Supplements");
  EXPECT_EQ(Header(10, 0), "Difference");
  EXPECT_EQ(HeaderAt(1, 0)->ColSpan(), 5);
  EXPECT_EQ(HeaderAt(0, 0)->RowSpan(), 3);

  EXPECT_EQ(Data(0, 0)->Text(), "Jul 25");
  EXPECT_EQ(Data(5, 0)->Decimals(), 0);
  EXPECT_FALSE(Data(1, 10)->Text().empty());  // spring growth
  EXPECT_EQ(Data(6, 12)->Text(), "");         // past the display months
  EXPECT_EQ(Total(0, 0)->Text(), "Average");
  EXPECT_EQ(Total(0, 1)->Text(), "Total");
  EXPECT_FALSE(Total(9, 1)->Text().empty());
  EXPECT_EQ(Total(2, 1)->BlankZero(), false);
  EXPECT_EQ(Total(1, 1)->Decimals(), 0);

  R.FDenomCode = 'G';
  R.FDenomCaption = "/Graze ha";
  EXPECT_EQ(Data(1, 0)->Decimals(), 1);
  EXPECT_EQ(Total(1, 0)->Decimals(), 1);
  EXPECT_EQ(Total(1, 1)->Decimals(), 0);

  R.FTenDaily = true;
  R.Refresh(&S.Farm, -1);
  EXPECT_EQ(R.FRowCount, 36);
  const auto july = Data(0, 0);
  EXPECT_EQ(july->Text(), "Jul 25");
  EXPECT_EQ(july->RowSpan(), 3);
  EXPECT_EQ(Data(0, 1)->Text(), "");
  const auto august = Data(4, 3);
  EXPECT_TRUE(august->Frame().Top().Visible());
  EXPECT_EQ(august->Frame().Top().Color(), 0x808080u);

  R.FBought = true;
  EXPECT_EQ(R.ColCount(), 12);
  EXPECT_EQ(Header(11, 0), "Bought");
  EXPECT_EQ(Header(11, 1), "Supp");
  EXPECT_EQ(HeaderAt(11, 1)->Frame().Right().Width(), 2);
  EXPECT_EQ(Total(11, 0)->Text(), "");
}

// Every day of every stock period adds a point to each line; monthly smoothing leaves a point a month, at the mean
// date of its days; the axis follows the smoothed values shown; the shading joins each period to the one before.
TEST_F(SupplyDemandReportTest, TheDailyLines) {
  R.Refresh(&S.Farm, -1);
  TSmoothLineList lines;
  R.BuildLines(lines);
  ASSERT_EQ(lines.Count(), 3);
  int days = 0;
  TStockPeriodSet& all = R.FStockPeriods->GetAll();
  for (int i = 0; i < all.GetCount(); ++i) days += all.GetPeriod(i)->GetDays();
  ASSERT_GT(days, 300);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(lines.GetLine(i).Days().Count(), days);
  EXPECT_EQ(lines.GetLine(0).Output()->Count(), days);
  for (int d = 0; d < days; ++d) {
    const float demand = lines.GetLine(0).Days().GetDay(d).Value;
    EXPECT_LE(lines.GetLine(1).Days().GetDay(d).Value, demand + 1e-3f);
  }
  const float daily = R.AxisMax(lines);
  EXPECT_FLOAT_EQ(daily, 1.1f * lines.MaxValue1(*R.FCal));
  EXPECT_GT(daily, 0);
  EXPECT_EQ(static_cast<int>(R.DeficitPolygons(lines).size()), days - 1);

  R.FSmooth = siMonthly;
  R.BuildLines(lines);
  const TSmoothPeriodList& months = *lines.GetLine(2).Output();
  const int runMonths = R.FCal->GetRun().GetCount();
  EXPECT_EQ(months.Count(), runMonths);
  const int julyStart = R.FCal->GetDisplay().GetStartDateInt();
  EXPECT_EQ(months.GetPeriod(0).DateInt(), julyStart + 15);  // 1-31 July: the 16th
  EXPECT_LE(R.AxisMax(lines), daily + 1e-3f);
  const std::vector<TSDDeficitPolygon> shading = R.DeficitPolygons(lines);
  ASSERT_EQ(static_cast<int>(shading.size()), runMonths - 1);
  EXPECT_FLOAT_EQ(shading[0].X[0], 16);
  EXPECT_FLOAT_EQ(shading[0].X[1], R.DayPosition(months.GetPeriod(1).DateInt()));

  const std::vector<TSDLegendRow> legend = R.LegendRows();
  ASSERT_GE(legend.size(), 2u);
  EXPECT_EQ(legend[0].Caption, "Supply");
  EXPECT_EQ(legend[1].Caption, "Demand");
  EXPECT_EQ(legend.size() == 3, R.ShowDeficit());
}

// A pastoral block reads its own lists and its plan's supplement label; a plan reads those of the selected unit.
TEST_F(SupplyDemandReportTest, ABlockAndAPlan) {
  TPastoralBlock& block = *S.Plan().GetPastoralBlocks().GetPastoralBlock(0);
  R.Refresh(&block, -1);
  EXPECT_EQ(R.FCode, 'B');
  EXPECT_EQ(R.FModelPeriods, &block.GetModelPeriods());
  EXPECT_EQ(R.FStockPeriods, &block.GetStockPeriods());
  ASSERT_NE(R.FContext, nullptr);
  EXPECT_EQ(Header(7, 1), "Supplements");
  EXPECT_FALSE(Data(1, 3)->Text().empty());
  TSupplyDemandReport plan;
  plan.Refresh(&S.Plan(), -1);
  EXPECT_EQ(plan.FCode, 'P');
  EXPECT_NE(plan.FModelPeriods, nullptr);
  EXPECT_EQ(plan.CsvText(true), [&] {
    TSupplyDemandReport farm;
    farm.Refresh(&S.Farm, -1);
    return farm.CsvText(true);
  }());
}

// The farm set of two farms, one short of the display range, shows the coverage note; a mob is not served: empty
// rows and no lines.
TEST_F(SupplyDemandReportTest, FarmSetAndOtherSelections) {
  TFarmData& farms = S.Env.Set();
  AddOpenFarm(farms, "Short", 202601, 6);
  ASSERT_TRUE(farms.RangeWarning());
  R.Refresh(&farms, -1);
  EXPECT_EQ(R.FCode, 'A');
  EXPECT_TRUE(R.FRangeWarning);
  const std::string text = R.CsvText(true);
  EXPECT_EQ(text.rfind("\"Month\",\"Supply kg DM Daily Total\",,,,,\"Demand kg DM Daily Total\",,,,\"Difference\"\n", 0), 0u);
  EXPECT_NE(text.find("\n\"Jan 26\","), std::string::npos);
  EXPECT_NE(text.find("\n\"Average\","), std::string::npos);
  EXPECT_EQ(R.CsvText(false).find("Month"), std::string::npos);

  TMob& mob = *S.Plan().GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0);
  TSupplyDemandReport other;
  other.Refresh(&S.Farm, -1);
  other.Refresh(&mob, -1);  // nothing of the farm stays
  EXPECT_EQ(other.FStockPeriods, nullptr);
  const auto cell = CellAt(3, 0);
  other.DataCell(*cell);
  EXPECT_EQ(cell->Text(), "");
  TSmoothLineList lines;
  other.BuildLines(lines);
  EXPECT_EQ(lines.GetLine(0).Days().Count(), 0);
  EXPECT_FLOAT_EQ(other.AxisMax(lines), 0);
}

}  // namespace
