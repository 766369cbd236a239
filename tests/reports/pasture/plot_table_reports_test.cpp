// The rules of the plot-and-table pasture pages: the plot layout cells, the table rows by month or ten-day third with
// their shading and rules, and on the demo farm the scope, legend, target text and series of the cover report, the
// minimum cover of stock and the mob-name column, and the land-use areas with their layers and legend.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/draw/color_utils.h"
#include "common/series/monthly_string.h"
#include "controls/grid/report_cell.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/aggregate_plan.h"
#include "model/core/farm_data.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/area_data.h"
#include "model/periods/diet_field.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "pasture_pages_scene.h"
#include "reports/pasture/cover_report.h"
#include "reports/pasture/land_use_report.h"
#include "reports/pasture/min_cover_report.h"
#include "reports/pasture/plot_table_pattern.h"
#include "reports/stock/events/report_cells.h"

namespace {

// The layout is a grid of 7 columns by 20 rows. Cell (0, 0) spans the first 6 columns and all 20
// rows for the drawing, which leaves column 6 to the legend. The plot has no right side of its
// own; the heavy right side of the legend column closes the box around both.
TEST(PlotTablePattern, ThePlotLayoutCells) {
  const auto cell = [](int ACol, int ARow, bool APreview = true) {
    return AskCell([](TReportCell& ACell) { PlotLayoutCell(ACell); }, btData, ACol, ARow, APreview);
  };
  const auto plot = cell(0, 0);
  EXPECT_TRUE(plot->OwnerDraw());
  EXPECT_EQ(plot->Color(), 0xFFFFFFu);
  EXPECT_EQ(plot->ColSpan(), 6);
  EXPECT_EQ(plot->RowSpan(), 20);
  EXPECT_TRUE(plot->Frame().Top().Visible());
  EXPECT_TRUE(plot->Frame().Left().Visible());
  EXPECT_EQ(plot->Frame().Bottom().Width(), 2);
  EXPECT_FALSE(plot->Frame().Right().Visible());
  const auto legendTop = cell(6, 0);
  EXPECT_DOUBLE_EQ(legendTop->ColWidth(), 1.5);
  EXPECT_TRUE(legendTop->Frame().Top().Visible());
  EXPECT_EQ(legendTop->Frame().Right().Width(), 2);
  // The bottom rule belongs to the last legend row, 19. A row in between such as 5 has none, so
  // the column reads as one panel.
  EXPECT_EQ(cell(6, 19)->Frame().Bottom().Width(), 2);
  EXPECT_FALSE(cell(6, 5)->Frame().Bottom().Visible());
  EXPECT_FALSE(cell(6, 5, false)->Frame().Right().Visible());  // printed: no right side
  EXPECT_DOUBLE_EQ(cell(3, 5)->ColWidth(), 1.0);
}

// In ten-day rows the month is the row divided by 3 and the part is the remainder plus 1: row 4
// gives month 1, part 2, and row 35 gives month 11, part 3. Monthly rows carry part 0, which
// stands for the whole month.
TEST(PlotTablePattern, RowsByMonthOrTenDayThird) {
  const struct {
    int Row;
    bool TenDaily;
    int Month;
    int Part;
  } kRows[] = {{0, false, 0, 0}, {5, false, 5, 0}, {0, true, 0, 1}, {4, true, 1, 2}, {35, true, 11, 3}};
  for (const auto& c : kRows) {
    SCOPED_TRACE(c.Row);
    const TTableRowPeriod period = TableRowPeriod(c.Row, c.TenDaily);
    EXPECT_EQ(period.MonthIndex, c.Month);
    EXPECT_EQ(period.Part, c.Part);
  }
  // The result is the last row's index, not a count: 12 − 1 = 11, and 12 × 3 − 1 = 35.
  EXPECT_EQ(TableMaxRow(12, false), 11);
  EXPECT_EQ(TableMaxRow(12, true), 35);
}

TEST(PlotTablePattern, TheTablesShadingAndRules) {
  TFarmSetEnv env;  // the row shading comes from the settings
  const auto look = [](int ACol, int ARow, bool ATenDaily) {
    // The table asked for ends at column 6 and row 35, which is where the heavy right and bottom
    // rules are expected further down.
    return AskCell([ATenDaily](TReportCell& ACell) { TableDataCellLook(ACell, 6, 35, ATenDaily, 0); }, btData, ACol,
                   ARow);
  };
  EXPECT_EQ(look(2, 0, false)->Color(), 0xFFFFFFu);
  EXPECT_EQ(look(2, 1, false)->Color(), GetRowShadingColor(true));
  EXPECT_EQ(look(0, 1, false)->Color(), GetRowShadingColor(true));
  EXPECT_EQ(look(0, 1, true)->Color(), 0xFFFFFFu);  // the month column spans the month's rows
  // Row 3 is part 1 and row 5 is part 3 of the same month, so the grey rules sit above the first
  // and below the third. Row 4, between them, has no top rule.
  const auto first = look(2, 3, true);             // part 1 of the second month
  EXPECT_TRUE(first->Frame().Top().Visible());
  EXPECT_EQ(first->Frame().Top().Color(), kTenDayRuleGrey);
  EXPECT_FALSE(first->Frame().Bottom().Visible());
  const auto third = look(2, 5, true);
  EXPECT_TRUE(third->Frame().Bottom().Visible());
  EXPECT_EQ(third->Frame().Bottom().Color(), kTenDayRuleGrey);
  EXPECT_FALSE(look(2, 4, true)->Frame().Top().Visible());
  // With ten-day rows a rule separates the month column from the part column, set on both cells
  // that meet there. Monthly rows have no such rule.
  EXPECT_TRUE(look(0, 4, true)->Frame().Right().Visible());
  EXPECT_TRUE(look(1, 4, true)->Frame().Left().Visible());
  EXPECT_FALSE(look(1, 4, false)->Frame().Left().Visible());
  EXPECT_EQ(look(6, 7, false)->Frame().Right().Width(), 2);
  EXPECT_EQ(look(3, 35, false)->Frame().Bottom().Width(), 2);
  EXPECT_TRUE(look(0, 7, false)->Frame().Left().Visible());
}

TEST(CoverReportRules, TheTargetText) {
  const struct {
    float Min;
    float Max;
    const char* Want;
  } kCases[] = {{1200, 1600, "1200 - 1600"}, {1400, 1400, "1400"},   {0, 0, ""},
                {0, 900, "0 - 900"},         {1499.6f, 1500.4f, "1500"}, {12000, 15000, "12000 - 15000"}};
  // 1499.6 and 1500.4 both round to 1500, so one figure stands for the range. Two zeros mean no
  // target and give an empty text, while a zero minimum under a real maximum is still written out.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Want);
    EXPECT_EQ(TCoverReport::TargetText(c.Min, c.Max), c.Want);
  }
}

// GoogleTest builds a new fixture for each test, so renamed mobs and calendar changes do not carry
// over. Within a test the one report is refreshed again and again, and its options such as
// FBlockMean, FSmooth and FCorvith keep their values until set back.
class CoverReportTest : public ::testing::Test {
protected:
  TPastoralBlock& Block(int AIndex) { return *S.Plan().GetPastoralBlocks().GetPastoralBlock(AIndex); }
  // Found by position, not by name: the tests rely on the ewes being the first mob of the first
  // enterprise.
  TMob& Ewes() { return *S.Plan().GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0); }

  TPasturePagesScene S;
  // Declared after the scene so that it is destroyed first, while the farm its pointers refer to
  // still exists.
  TCoverReport FReport;
};

// Refresh takes the selected object, a unit index with -1 for all units, and whether rows are
// ten-day thirds. The scope is compared by address, so a copy of the right period list would fail.
TEST_F(CoverReportTest, TheScopeOfEachSelection) {
  TPlan& plan = S.Plan();
  TModelPeriodListSet& models = *plan.GetModelPeriods();

  FReport.Refresh(&S.Farm, -1, false);
  EXPECT_EQ(FReport.FPlan, &plan);
  EXPECT_EQ(FReport.FModelPeriods, models.GetAllUnits());
  EXPECT_EQ(FReport.FModelPeriodsForMinCover, models.GetAllUnits());
  EXPECT_EQ(FReport.FLandPeriods, plan.GetLandPeriods()->GetAllUnits());
  EXPECT_TRUE(FReport.FInclTarget);
  EXPECT_EQ(FReport.FTargetStatus, tsRange);
  EXPECT_TRUE(FReport.DrawTargetRange());
  EXPECT_EQ(FReport.FMaxRow, 11);
  EXPECT_DOUBLE_EQ(FReport.TargetColWidth(), 1);
  EXPECT_EQ(FReport.HeaderText(2, 0), "Target Range");
  EXPECT_EQ(FReport.HeaderText(6, 1), "ha");
  // Both farm measurements, at their day of the display range.
  const std::vector<TCoverMark> marks = FReport.GetMeasurements();
  ASSERT_EQ(marks.size(), 2u);
  // The mark counts its own day: 31 for July, 31 for August and 15 make 77.
  EXPECT_FLOAT_EQ(marks[0].X, 15 + 31 + 31);  // 15 September from 1 July
  EXPECT_FLOAT_EQ(marks[0].Y, 1750);
  EXPECT_EQ(marks[0].Colour, kMeasuredBlue);
  EXPECT_EQ(FReport.FLegend.back().Caption, "Measurements");

  // The block mean of a farm: the cover from the blocks combined, the minimum still from the whole farm.
  FReport.FBlockMean = true;
  // The option is set before Refresh because that is where the period lists are chosen.
  FReport.Refresh(&S.Farm, -1, false);
  EXPECT_EQ(FReport.FModelPeriods, models.GetAllUnitsAvg());
  EXPECT_EQ(FReport.FModelPeriodsForMinCover, models.GetAllUnits());
  FReport.FBlockMean = false;

  // A unit of a plan: no target or measurements drawn, the target column still filled, the legend by the farm.
  FReport.Refresh(&plan, 0, false);
  EXPECT_EQ(FReport.FModelPeriods, models.GetByUnit(0));
  EXPECT_EQ(FReport.FLandPeriods, plan.GetLandPeriods()->GetByUnit(0));
  EXPECT_FALSE(FReport.FInclTarget);
  EXPECT_FALSE(FReport.DrawTargetRange());
  EXPECT_TRUE(FReport.GetTargetBand().empty());
  EXPECT_TRUE(FReport.GetMeasurements().empty());
  EXPECT_EQ(FReport.TargetCellText(0), "1400 - 1900");
  EXPECT_EQ(FReport.FLegend.front().Caption, "Target Range");
  // With -1 the plan stands for the whole farm again, so the target and both measurements return.
  FReport.Refresh(&plan, -1, false);
  EXPECT_TRUE(FReport.FInclTarget);
  EXPECT_EQ(FReport.GetMeasurements().size(), 2u);

  // A block: its own periods, no target.
  FReport.Refresh(&Block(0), -1, true);
  EXPECT_EQ(FReport.FBlock, &Block(0));
  EXPECT_EQ(FReport.FModelPeriods, &Block(0).GetModelPeriods());
  EXPECT_EQ(FReport.FLandPeriods, Block(0).GetLandPeriods().GetAllUnits());
  EXPECT_FALSE(FReport.DrawTargetRange());
  EXPECT_EQ(FReport.FMaxRow, 35);

  // Another kind keeps the scope.
  FReport.Refresh(&Ewes(), -1, false);
  EXPECT_EQ(FReport.FBlock, &Block(0));
}

TEST_F(CoverReportTest, TheFarmSetShowsNoTargetDashesOrMeasurements) {
  TFarmData& farms = S.Env.Set();
  FReport.Refresh(&farms, -1, false);
  EXPECT_TRUE(FReport.IsFarmSet());
  EXPECT_EQ(FReport.FModelPeriods, &farms.GetCombined().GetModelPeriods());
  EXPECT_EQ(FReport.FLandPeriods, &farms.GetCombined().GetLandPeriods());
  // A width of 0 takes the target column out of the table.
  EXPECT_DOUBLE_EQ(FReport.TargetColWidth(), 0);
  EXPECT_EQ(FReport.FTargetStatus, tsNone);
  EXPECT_FALSE(FReport.DrawTargetRange());
  EXPECT_FALSE(FReport.DrawTargetLine());
  EXPECT_TRUE(FReport.GetMeasurements().empty());
  const std::vector<TCoverStep> line = FReport.GetCoverLine();
  ASSERT_FALSE(line.empty());
  for (const TCoverStep& step : line) EXPECT_FALSE(step.Dashed);
  EXPECT_FALSE(FReport.FIsOffset);
  // The setting belongs to the farm set; the report takes it up at its next Refresh.
  farms.SetAlignYears(true);
  FReport.Refresh(&farms, -1, false);
  EXPECT_TRUE(FReport.FIsOffset);
  // A monitored farm's own page dashes its future months, and tells actual from forecast in its legend.
  TCalendar& cal = *S.Farm.GetCal();
  cal.SetMonitoring(true);
  // January 2026 lies inside the display range of July 2025 to June 2026, so the line has months
  // on both sides of it. The count must therefore be above zero yet below the number of steps.
  cal.SetCurrent1Code(202601);
  FReport.Refresh(&S.Farm, -1, false);
  int dashed = 0;
  for (const TCoverStep& step : FReport.GetCoverLine()) dashed += step.Dashed ? 1 : 0;
  EXPECT_GT(dashed, 0);
  EXPECT_LT(dashed, static_cast<int>(FReport.GetCoverLine().size()));
  EXPECT_TRUE(FReport.FActual);
  EXPECT_TRUE(FReport.FForecast);
  EXPECT_EQ(FReport.FLegend[1].Caption, "Actual Cover");
  EXPECT_EQ(FReport.FLegend[2].Caption, "Forecast Cover");
  EXPECT_EQ(FReport.FLegend[2].Shape, lsDashed);
  // The farm is still monitored here, which shows that the solid line comes from selecting the set
  // and not from the calendar.
  FReport.Refresh(&farms, -1, false);
  for (const TCoverStep& step : FReport.GetCoverLine()) EXPECT_FALSE(step.Dashed);
  cal.SetMonitoring(false);
}

TEST_F(CoverReportTest, TheMinimumLineFollowsSmoothingAndThePlanningView) {
  // Looks for the entry by its colour rather than its caption. The answer reflects the legend as
  // of the last Refresh.
  const auto hasMinimum = [this] {
    for (const TCoverLegendEntry& entry : FReport.FLegend)
      if (entry.Colour == kMinCoverFeasible) return true;
    return false;
  };
  FReport.Refresh(&S.Farm, -1, false);
  EXPECT_TRUE(FReport.FInclMinimum);
  EXPECT_TRUE(hasMinimum());
  EXPECT_FALSE(FReport.GetMinCoverPath().empty());
  // Kept to show later that hiding the line leaves the table's July figure alone.
  const float minimum = FReport.CellValue(1, 0);
  EXPECT_GT(minimum, 0);

  S.Farm.SetHideMinCover(true);
  FReport.Refresh(&S.Farm, -1, false);
  EXPECT_TRUE(FReport.FInclMinimum);  // only the planning view hides it
  // Hiding takes both the farm's setting and this flag on the report; the setting alone has just
  // left the line in place.
  FReport.FCorvith = true;
  FReport.Refresh(&S.Farm, -1, false);
  EXPECT_FALSE(FReport.FInclMinimum);
  EXPECT_FALSE(hasMinimum());
  EXPECT_TRUE(FReport.GetMinCoverPath().empty());
  EXPECT_FLOAT_EQ(FReport.CellValue(1, 0), minimum);
  S.Farm.SetHideMinCover(false);
  FReport.FCorvith = false;

  for (TSmoothInterval interval : {siTenDaily, siMonthly}) {
    FReport.FSmooth = interval;
    FReport.Refresh(&S.Farm, -1, false);
    EXPECT_FALSE(FReport.GetMinCoverPath().empty());
  }
  // This choice removes the path and its legend entry, while the table still gives the same
  // minimum.
  FReport.FSmooth = siHide;
  FReport.Refresh(&S.Farm, -1, false);
  EXPECT_FALSE(hasMinimum());
  EXPECT_TRUE(FReport.GetMinCoverPath().empty());
  EXPECT_FLOAT_EQ(FReport.CellValue(1, 0), minimum);
}

// Inherits the scene and its Block and Ewes helpers. The report added here is destroyed before the
// base's scene, so its pointers do not outlive the farm.
class MinCoverReportTest : public CoverReportTest {
protected:
  TMinCoverReport FMin;
};

TEST_F(MinCoverReportTest, TheMinimumCoverOfStock) {
  FMin.Refresh(&S.Plan(), -1, false);
  ASSERT_NE(FMin.FStockPeriods, nullptr);
  EXPECT_EQ(FMin.FStockPeriods, S.Plan().GetStockPeriods()->GetAllUnits());
  EXPECT_TRUE(FMin.UnitAware());
  // Month codes are the year times 100 plus the month, and part 0 asks for the whole month.
  TStockPeriodSet* july = FMin.FStockPeriods->GetMonthByCode(202507, 0);
  ASSERT_NE(july, nullptr);
  const TStockSubData& onFarm = july->GetData().GetOnFarm();
  const double stdDM = onFarm.GetDemandInclShed().GetTotal().GetEaten().GetME().GetTotal() / 10.8;
  // Stops the test before the division below if the stock ate nothing in July.
  ASSERT_GT(stdDM, 0);
  EXPECT_NEAR(FMin.CellValue(0), onFarm.GetMinCovX().GetTotal() / stdDM, 0.01);
  EXPECT_GT(FMin.CellValue(0), 0);
  const std::vector<TMinCoverStep> steps = FMin.Steps();
  ASSERT_FALSE(steps.empty());
  // The steps must fill the axis from its first day to its last.
  EXPECT_FLOAT_EQ(steps.front().X0, 0);
  EXPECT_FLOAT_EQ(steps.back().X1, FMin.AxisDays());

  // Nothing eaten: 0, no division by zero.
  TStockData nothing(nullptr);
  EXPECT_FLOAT_EQ(MinCoverOf(nothing, false), 0);
  EXPECT_FLOAT_EQ(MinCoverOf(nothing, true), 0);

  // The farm uses all units whatever the unit selected; an enterprise the selected one.
  FMin.Refresh(&S.Farm, 0, false);
  EXPECT_EQ(FMin.FStockPeriods, S.Plan().GetStockPeriods()->GetAllUnits());
  TEnterprise& sheep = *S.Plan().GetEnterprises().GetEnterprise(0);
  FMin.Refresh(&sheep, 0, false);
  EXPECT_EQ(FMin.FStockPeriods, sheep.GetStockPeriods().GetByUnit(0));
  FMin.Refresh(&S.Env.Set(), -1, true);
  EXPECT_EQ(FMin.FStockPeriods, &S.Env.Set().GetCombined().GetStockPeriods());
  // Ten-day rows again give three per month, counted on the farm set's own calendar: 12 months
  // would end at row 35.
  EXPECT_EQ(FMin.FMaxRow, S.Env.Set().GetCal().GetDisplay().GetCount() * 3 - 1);
}

TEST_F(MinCoverReportTest, AMobRenamedTwice) {
  FMin.Refresh(&Ewes(), -1, false);
  EXPECT_FALSE(FMin.UnitAware());
  EXPECT_FALSE(FMin.FDynamicMobName);
  EXPECT_TRUE(FMin.NameChanges().empty());
  // Read before the renaming, since this is the name the first rows must go on showing.
  const std::string name = Ewes().GetNames().GetMostRecent(202507);

  Ewes().GetNames().SetByCode(202510, "Two-tooth Ewes");
  Ewes().GetNames().SetByCode(202603, "Mixed Age Ewes");
  FMin.Refresh(&Ewes(), -1, false);
  EXPECT_TRUE(FMin.FDynamicMobName);
  const std::vector<TMobNameChange> changes = FMin.NameChanges();
  ASSERT_EQ(changes.size(), 2u);
  // A change falls at the start of its month, so 1 October is the 92 days gone by since 1 July. A
  // measurement made that day would count as 93.
  EXPECT_FLOAT_EQ(changes[0].Day, 31 + 31 + 30);  // 1 October
  EXPECT_EQ(changes[1].MonthCode, 202603);
  const TMobNameCell first = FMin.NameCell(0);
  EXPECT_TRUE(first.Starts);
  EXPECT_EQ(first.Name, name);
  EXPECT_EQ(first.RowSpan, 3);
  // Row 1 lies under the cell that began at row 0 and spans July to September, so it starts no
  // cell of its own.
  EXPECT_FALSE(FMin.NameCell(1).Starts);
  EXPECT_EQ(FMin.NameCell(3).Name, "Two-tooth Ewes");
  // October to February are rows 3 to 7, five in all; the next name takes over at row 8.
  EXPECT_EQ(FMin.NameCell(3).RowSpan, 5);
  EXPECT_EQ(FMin.NameCell(8).RowSpan, 4);  // March to June

  FMin.Refresh(&Ewes(), -1, true);
  // Each span is three times the monthly one: 3 × 3 = 9, then 5 × 3 = 15 from row 9 on.
  EXPECT_EQ(FMin.NameCell(0).RowSpan, 9);
  EXPECT_TRUE(FMin.NameCell(9).Starts);
  EXPECT_EQ(FMin.NameCell(9).RowSpan, 15);
}

// The pastoral area of 100 contains the crops and the nitrogen area, and forestry is added on top.
// Pasture is what the crops leave: 100 − (10 + 5 + 3) = 82, and the 20 with nitrogen stays counted
// within it.
TEST(LandUseRules, AreasLayersAndLegend) {
  TLandData data(nullptr);
  data.SetDays(10);
  TAreaData& area = data.GetArea();
  area.SetPastoral(100);
  area.SetCashCrop(10);
  area.SetFeedCrop(5);
  area.SetConservation(3);
  area.SetNitrogen(20);
  area.SetForestry(15);
  area.SetUndeveloped(0);
  const struct {
    int Col;
    float Want;
  } kColumns[] = {{1, 82}, {2, 20}, {3, 3}, {4, 5}, {5, 10}, {6, 15}, {7, 0}, {8, 82}, {9, 90}, {10, 100}, {11, 115}};
  for (const auto& c : kColumns) {
    SCOPED_TRACE(c.Col);
    EXPECT_FLOAT_EQ(LandUseColumnArea(area, c.Col), c.Want);
  }
  EXPECT_FLOAT_EQ(area.GetCrop(), 18);
  const std::array<float, 7> tops = LandUseLayerTops(area);
  // The tops run from the uppermost layer down, each including all below it. From the bottom: feed
  // crop 5, cash crop 15, conservation 18, nitrogen 38, pasture up to 100, forestry 115.
  // Undeveloped land adds 0 and so repeats 115.
  const std::array<float, 7> want = {115, 115, 100, 38, 18, 15, 5};
  for (size_t i = 0; i < tops.size(); ++i) EXPECT_FLOAT_EQ(tops[i], want[i]) << i;
  const std::vector<TLandUseLegendEntry> legend = LandUseLegend(area);
  // Entries follow the layers from the top down, and undeveloped land is left out because its area
  // is 0.
  const std::vector<TLandUseLegendEntry> wantLegend = {{"Forestry", kLandForestry},
                                                       {"Pasture", kLandPasture},
                                                       {"Pasture + N", kLandNitrogen},
                                                       {"Conservation", kLandConservation},
                                                       {"Cash Crop", kLandCashCrop},
                                                       {"Feed Crop", kLandFeedCrop}};
  EXPECT_EQ(legend, wantLegend);
}

TEST_F(CoverReportTest, LandUseOfTheDemoFarm) {
  TLandUseReport land;
  land.Refresh(&S.Farm, -1, false, false);
  ASSERT_NE(land.FPeriods, nullptr);
  EXPECT_EQ(land.FPeriods, S.Plan().GetLandPeriods()->GetAllUnits());
  EXPECT_FALSE(land.FShowUndev);
  // Column 7 holds the undeveloped land and closes when there is none to show.
  EXPECT_DOUBLE_EQ(land.ColWidth(7), 0);
  EXPECT_DOUBLE_EQ(land.ColWidth(9), 0);
  EXPECT_DOUBLE_EQ(land.ColWidth(8), 1);
  ASSERT_TRUE(land.AxisMax().has_value());
  EXPECT_NEAR(*land.AxisMax(), 300, 0.01);
  ASSERT_NE(land.DisplayAreas(), nullptr);
  EXPECT_NEAR(land.DisplayAreas()->GetTotal(), 300, 0.01);
  ASSERT_NE(land.RowAreas(0), nullptr);
  // The display range has 12 months, so row 12 is past the end and gives null.
  EXPECT_EQ(land.RowAreas(12), nullptr);
  EXPECT_EQ(land.FLegend.front().Caption, "Pasture");
  // The last argument opens column 9, which was closed above.
  land.Refresh(&S.Farm, -1, false, true);
  EXPECT_DOUBLE_EQ(land.ColWidth(9), 1);

  // A unit of the plan; a block of the plan.
  land.Refresh(&S.Plan(), 1, false, false);
  EXPECT_EQ(land.FPeriods, S.Plan().GetLandPeriods()->GetByUnit(1));
  EXPECT_NEAR(*land.AxisMax(), 135, 0.01);
  land.Refresh(&Block(0), -1, true, false);
  EXPECT_EQ(land.FPeriods, Block(0).GetLandPeriods().GetAllUnits());
  EXPECT_EQ(land.FMaxRow, 35);

  // A farm with no land in range keeps its axis instead of one of no height; a mob leaves no periods.
  TFarm& bare = S.Env.Set().AddFarm();
  land.Refresh(&bare, -1, false, false);
  ASSERT_NE(land.FPeriods, nullptr);
  EXPECT_FALSE(land.AxisMax().has_value());
  EXPECT_TRUE(land.FLegend.empty());
  // Unlike the cover report, which holds on to its former scope when a mob is selected, this one
  // drops its periods.
  land.Refresh(&Ewes(), -1, false, false);
  EXPECT_EQ(land.FPeriods, nullptr);
  EXPECT_FALSE(land.AxisMax().has_value());
}

}  // namespace
