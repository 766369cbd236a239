// The supply and demand page on the demo farm: its title, buttons and menus, the unit and tab a new page opens with,
// the "smoothsd" setting, ten-day rows, the bought column, the comma text against the rules' own, and renders of the
// plot and the table probed for the line, shading and difference colours.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <sstream>
#include <string>

#include "common/app/feature_set.h"
#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_id.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/pages/page_cells.h"
#include "frames/title/frame_title.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "reports/pasture/frames/frame_net_growth1.h"
#include "reports/pasture/frames/frame_supply_demand2.h"
#include "reports/pasture/pasture_pages_scene.h"
#include "reports/summary/select/denom_select.h"
#include "reports/summary/select/select_item.h"
#include "support/golden_text.h"
#include "support/open_farms.h"
#include "support/plan_enterprises.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using page_cells::Ask;

// The colours are written out here and not read from the page, so a change to the page's own
// colours shows up in the pixel counts.
const QColor kSDSupply(46, 139, 87);
const QColor kSDDemand(240, 128, 128);
const QColor kSDDeficit(240, 192, 192);

class FrameSupplyDemand2Test : public ::testing::Test {
protected:
  // The smoothing setting and the diagnostic feature are put back after each test, also when an
  // assertion ended it early. The scene is still alive here, because members are destroyed after
  // the destructor's body.
  ~FrameSupplyDemand2Test() override {
    GetPersist().SetAsInt("smoothsd", 0);
    S.Env.Set().GetFeatures().DgnReports().SetActive(false);
  }

  // Group 1 is the Table tab and group 0 the Plot tab, so this helper reads table cells whichever
  // tab is selected.
  static std::string Text(TFrameSupplyDemand2& APage, TBandType ABand, int ACol, int ARow) {
    return Ask(*APage.QuorReport, 1, ABand, ACol, ARow)->Text();
  }
  // Calls the month header's click handler directly. It works as a toggle: one call opens the
  // ten-day rows and the next closes them.
  static void ClickMonthHeader(TFrameSupplyDemand2& APage) {
    TQuorReport& grid = *APage.QuorReport;
    TReportCellID cell(&grid);
    cell.SetBandType(btColHeader);
    cell.SetGroup(1);
    cell.SetCol(0);
    cell.SetRow(0);
    grid.GetGroups(1).ColHeader().Events().OnClick(grid, cell);
  }
  // The cell's rectangle is relative to the grid's paint panel, so its corner is mapped to the
  // page, whose grab the pixels are read from. It looks in group 0, the plot's tab. QRect takes a
  // width and a height, not a right and bottom edge.
  static QRect CellArea(TFrameSupplyDemand2& APage, int ACol, int ARow) {
    const TRect rect = APage.QuorReport->GetBand(0, btData)->GetCellRect(ACol, ARow, true);
    const QPoint at = APage.QuorReport->PaintPanel().mapTo(&APage, QPoint(rect.Left, rect.Top));
    return QRect(at.x(), at.y(), rect.Width(), rect.Height());
  }
  // Uses the same mapping for the plot's inner rectangle, which leaves the legend cells to
  // CellArea.
  static QRect PlotArea(TFrameSupplyDemand2& APage) {
    const TRect plot = APage.Plot().PlotRect();
    const QPoint at = APage.QuorReport->PaintPanel().mapTo(&APage, QPoint(plot.Left, plot.Top));
    return QRect(at.x(), at.y(), plot.Width(), plot.Height());
  }
  static std::string Export(TFrameSupplyDemand2& APage, bool ADataOnly) {
    std::ostringstream out;
    APage.ExportToFile(out, ADataOnly);
    return out.str();
  }
  // The page's export holds the rules' own lines, with the header and without it (data only).
  static void ExpectRulesLines(TFrameSupplyDemand2& APage) {
    // The rules' text is searched for within the export, not compared with all of it, so other
    // lines may stand around the table.
    EXPECT_NE(Export(APage, false).find(APage.Report().CsvText(true)), std::string::npos);
    EXPECT_NE(Export(APage, true).find(APage.Report().CsvText(false)), std::string::npos);
  }

  TPasturePagesScene S;
};

TEST_F(FrameSupplyDemand2Test, TitleButtonsAndRememberedChoices) {
  {
    // This page is closed at the end of the block, before the next one opens, so what the next
    // page shows has been remembered beyond its owner.
    TFrameSupplyDemand2 page;
    EXPECT_EQ(page.Title().GetPageName(), "Supply/Demand");
    EXPECT_EQ(page.Title().GetHelpPage(), "supplydemand");
    EXPECT_EQ(page.Title().UID, 365);
    EXPECT_TRUE(page.FUnitAware);
    EXPECT_EQ(page.FTag1, 3);
    EXPECT_EQ(page.GetGroupCount(), 2);
    EXPECT_EQ(page.GetGroupCaption(0), "Plot");
    EXPECT_EQ(page.GetGroupCaption(1), "Table");
    // isHidden reports the button's own hide flag, so it tells a hidden button from one whose page
    // has simply not been shown yet.
    EXPECT_EQ(page.btnHousing->isHidden(), true);
    EXPECT_FALSE(page.itmSU->isVisible());
    EXPECT_FALSE(page.itmShed->isVisible());
    page.SetSelObject(&S.Farm);
    EXPECT_EQ(page.Report().FData.GetHousing(), ihField);
    EXPECT_EQ(page.btnUnits->GetCaption(), "DM");
    EXPECT_TRUE(page.itmDM->isChecked());
    EXPECT_EQ(page.btnDenom->GetCaption(), " Total");
    EXPECT_EQ(Text(page, btColHeader, 1, 0), "Supply kg DM Daily Total");

    page.itmUnitsClick(*page.itmME);
    EXPECT_EQ(page.FTag1, 20);
    EXPECT_EQ(page.btnUnits->GetCaption(), "ME");
    EXPECT_EQ(Text(page, btColHeader, 6, 0), "Demand MJ ME Daily Total");
    // Choosing all housing leaves the data on the field, in line with the hidden housing button.
    page.itmHousingClick(*page.itmAllHousing);
    EXPECT_EQ(page.Report().FData.GetHousing(), ihField);

    // "Monthly" stores its menu tag.
    page.itmSmoothClick(*page.itmMonthly);
    EXPECT_EQ(GetPersist().GetAsInt("smoothsd"), 2);
    EXPECT_TRUE(page.itmMonthly->isChecked());
    page.GoToTab(1);

    // Selecting a denominator takes effect at once: the report's code, the header and the figures
    // follow without a new selection of the farm.
    page.Denom().GetByCode('G')->SetSelected(true);
    EXPECT_EQ(page.Report().FDenomCode, 'G');
    EXPECT_EQ(Text(page, btColHeader, 1, 0), "Supply MJ ME Daily/Graze ha");
    EXPECT_NE(Text(page, btData, 1, 0).find('.'), std::string::npos);
    // Puts the total back before the page closes, so the per-hectare choice does not stay behind.
    page.Denom().GetByCode('T')->SetSelected(true);
  }
  TFrameSupplyDemand2 next;
  // Unit, tab and smoothing are checked before any farm is selected, which shows that the page
  // takes them up when it is built.
  EXPECT_EQ(next.FTag1, 20);
  EXPECT_EQ(next.QuorReport->SelGroup(), 1);
  EXPECT_EQ(next.Report().FSmooth, siMonthly);
  next.SetSelObject(&S.Farm);
  EXPECT_TRUE(next.itmME->isChecked());
  // The unit and the tab are remembered in turn, so DM and the first tab are chosen again for the
  // pages that follow.
  next.itmUnitsClick(*next.itmDM);
  next.GoToTab(0);

  // A stored Hide (never chosen here) reads as Daily.
  GetPersist().SetAsInt("smoothsd", 3);
  // The page is built after the value is stored, because it reads its smoothing on construction.
  TFrameSupplyDemand2 hidden;
  EXPECT_EQ(hidden.Report().FSmooth, siDaily);
  EXPECT_TRUE(hidden.itmDaily->isChecked());
}

// The table: ten-day rows by a click on the month header, the bought column with "Diagnostic Reports", the farm
// set's note, and the comma text the grid gives away equal to the rules' own.
TEST_F(FrameSupplyDemand2Test, TheTable) {
  TFrameSupplyDemand2 page;
  page.SetSelObject(&S.Farm);
  TQuorReport& grid = *page.QuorReport;
  EXPECT_EQ(grid.GetGroups(1).ColHeader().RowCount(), 3);
  EXPECT_EQ(grid.GetGroups(1).Data().RowCount(), 12);
  EXPECT_EQ(grid.GetGroups(1).Total().RowCount(), 2);
  EXPECT_EQ(grid.GetGroups(1).Data().ColCount(), 11);
  EXPECT_EQ(Text(page, btData, 0, 0), "Jul 25");
  EXPECT_EQ(Text(page, btTotal, 0, 1), "Total");
  // The table's tab is selected first, so that the grab shows the table and not the plot.
  grid.SetSelGroup(1);
  GrabWidget(page, 1000, 700, "supply_demand_table");
  ExpectRulesLines(page);

  ClickMonthHeader(page);
  EXPECT_TRUE(page.FTenDaily);
  EXPECT_EQ(grid.GetGroups(1).Data().RowCount(), 36);
  const auto july = Ask(grid, 1, btData, 0, 0);
  EXPECT_EQ(july->Text(), "Jul 25");
  // Each month has three ten-day rows, and its name is one cell spanning them: 12 months make 36
  // rows.
  EXPECT_EQ(july->RowSpan(), 3);
  // Rows 0 to 2 belong to July, so row 3 is August's first, and its grey top edge separates the
  // two months.
  EXPECT_EQ(Ask(grid, 1, btData, 2, 3)->Frame().Top().Color(), 0x808080u);
  GrabWidget(page, 1000, 900, "supply_demand_ten_day_table");
  // The comma text is compared again here because the ten-day rows change the lines on both sides.
  ExpectRulesLines(page);
  ClickMonthHeader(page);
  EXPECT_EQ(grid.GetGroups(1).Data().RowCount(), 12);

  // The feature is switched on before the second page is built. That page has 12 columns where the
  // first had 11, the new one being at index 11.
  S.Env.Set().GetFeatures().DgnReports().SetActive(true);
  TFrameSupplyDemand2 bought;
  bought.SetSelObject(&S.Farm);
  EXPECT_EQ(bought.QuorReport->GetGroups(1).Data().ColCount(), 12);
  EXPECT_EQ(Text(bought, btColHeader, 11, 0), "Bought");
  EXPECT_EQ(Text(bought, btColHeader, 11, 1), "Supp");
  EXPECT_EQ(Text(bought, btTotal, 11, 0), "");

  TFarmData& farms = S.Env.Set();
  // This farm covers six months from January 2026, while the table starts in July 2025, so the set
  // gets its note in the grid and in the export.
  AddOpenFarm(farms, "Short", 202601, 6);
  page.SetSelObject(&farms);
  EXPECT_TRUE(page.Title().GetCombined());
  EXPECT_EQ(grid.GetGroups(1).FootNote().RowCount(), 1);
  EXPECT_EQ(Ask(grid, 1, btFootNote, 0, 0)->Text(), "NB: One or more farms do not cover the whole reporting period.");
  EXPECT_NE(Export(page, false).find("NB: One or more farms do not cover the whole reporting period."),
            std::string::npos);
  ExpectRulesLines(page);
}

// The plot: the supply and demand lines and the deficit shading in their colours, the axis over the smoothed values.
TEST_F(FrameSupplyDemand2Test, ThePlot) {
  // Enough stock that the pasture falls short.
  TEnterprise& enterprise = *S.Plan().GetEnterprises().GetEnterprise(0);
  TMob& mob = plan_enterprises::AddNamedMob(enterprise, "Hungry");
  mob.SetMixedAge(true);
  TAcquireAge& adults = mob.GetEvents().GetInitialEvent().GetAdult();
  // A mob of 4000 lifts demand above supply. Without the shortfall there would be no deficit
  // shading to count, and ShowDeficit would have nothing to report.
  adults.SetNumber(4000);
  adults.SetLiveWt(60);
  // Called once age, number and weight are all set and before the page is built, so the page reads
  // the finished mob.
  mob.GetEvents().RefreshSets();
  TFrameSupplyDemand2 page;
  page.SetSelObject(&S.Farm);
  // The plot's tab must be the selected one, or the grab would show the table and the colour
  // counts would fail.
  page.QuorReport->SetSelGroup(0);
  const QImage image = GrabWidget(page, 1000, 620, "supply_demand_plot");
  const QRect area = PlotArea(page);
  EXPECT_GT(CountPixels(image, area, kSDSupply), 100);
  EXPECT_GT(CountPixels(image, area, kSDDemand), 100);
  EXPECT_GT(CountPixels(image, area, kSDDeficit), 20);
  EXPECT_TRUE(page.Report().ShowDeficit());
  // This cell beside the plot holds the legend's sample of the deficit shading.
  const QRect legend = CellArea(page, 6, 3);
  EXPECT_GT(CountPixels(image, legend, kSDDeficit), 10);
  // Kept from the daily plot so that the monthly axis can be compared with it at the end.
  const float top = page.Plot().AxisLeft().GetMaxValue();
  EXPECT_FLOAT_EQ(top, page.Report().AxisMax(page.Lines()));
  EXPECT_EQ(page.Plot().AxisLeft().GetCaption1(), "kg DM Daily Total");

  page.itmSmoothClick(*page.itmMonthly);
  const QImage monthly = GrabWidget(page, 1000, 620, "supply_demand_plot_monthly");
  // Monthly smoothing leaves one point for each month of the run.
  EXPECT_EQ(page.Lines().GetLine(0).Output()->Count(), page.Report().FCal->GetRun().GetCount());
  EXPECT_GT(CountPixels(monthly, PlotArea(page), kSDSupply), 100);
  // Smoothing over months flattens peaks, so the axis may shrink or stay but not grow; the small
  // margin allows for float rounding.
  EXPECT_LE(page.Plot().AxisLeft().GetMaxValue(), top + 1e-3f);
}

}  // namespace

namespace {

// The page's export without the version stamp, which moves with every release.
std::string ExportWithoutVersion(TFrameDisplay& APage) {
  std::ostringstream text;
  APage.ExportToFile(text, false);
  std::istringstream lines(text.str());
  std::string kept;
  // rfind with position 0 matches only at the start of a line, so a line that merely contains the
  // stamp's words is kept. getline drops the line ends, which are added back as plain newlines.
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("Tovrel Quenlar", 0) != 0) kept += line + "\n";
  return kept;
}

// What the plan's data dump writes as "Supply Demand" (in DM) and "Net Growth": the pages' exports for the demo plan.
TEST_F(FrameSupplyDemand2Test, ThePlansExportsAreTheCheckedInFiles) {
  TFarm& farm = S.Env.Set().AddFarm();
  // The demo farm is loaded from its file into a farm of its own, so changes to the farm the scene
  // builds cannot alter the expected files.
  farm.LoadFromFile(std::string(TOVREL_TEST_DATA) + "/../../data/demo-farm.tvx");
  TPlan& plan = *farm.GetPlan();
  TFrameSupplyDemand2 supplyDemand;
  // The unit is set before the plan is selected, so the export is in DM whatever unit an earlier
  // page left remembered. The check on the report's code confirms it before the text is compared.
  supplyDemand.FTag1 = 0;
  supplyDemand.SetSelObject(&plan);
  EXPECT_EQ(supplyDemand.Report().FData.GetCode(), icDM);
  ExpectGolden(ExportWithoutVersion(supplyDemand), "reports/supply_demand_plan.csv");
  TFrameNetGrowth1 netGrowth;
  netGrowth.SetSelObject(&plan);
  ExpectGolden(ExportWithoutVersion(netGrowth), "reports/net_growth_plan.csv");
}

}  // namespace
