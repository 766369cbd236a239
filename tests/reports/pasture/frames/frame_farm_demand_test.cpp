// The farm demand page on the demo farm: title, tabs, the table with its total row, ten-day rows by a click on the
// header of the second column, and the plot's render probed for the net demand area and its legend swatch.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_id.h"
#include "frames/pages/page_cells.h"
#include "frames/title/frame_title.h"
#include "reports/pasture/frames/frame_farm_demand.h"
#include "reports/pasture/pasture_pages_scene.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using page_cells::Ask;

// The same colour as the report's 0xB9D7C5, whose lowest byte is red: C5 is 197, D7 is 215 and B9
// is 185.
const QColor kNetDemand(197, 215, 185);

}  // namespace

TEST(FrameFarmDemandTest, PlotTableAndTenDayRows) {
  // The scene owns the farm that the page shows, so it is declared outside the block and outlives
  // the page.
  TPasturePagesScene s;
  {
    // The block destroys this page before the next one is built, so the tab that the next page
    // opens on must come from a choice kept outside the page.
    TFrameFarmDemand page;
    EXPECT_EQ(page.Title().GetPageName(), "Farm Demand");
    EXPECT_EQ(page.Title().GetHelpPage(), "farmdemand");
    EXPECT_EQ(page.Title().UID, 263);
    EXPECT_TRUE(page.FUnitAware);
    page.SetSelObject(&s.Farm);
    TQuorReport& grid = *page.QuorReport;
    const QImage plot = GrabWidget(page, 1000, 600, "farm_demand_plot");
    const QRect area = s.CellInGrab(page, grid, btData, 0, 0);
    // The pixel counts are lower bounds, leaving room for small differences in rendering.
    EXPECT_GT(CountPixels(plot, area, kNetDemand), 1000);
    const QRect swatch = s.CellInGrab(page, grid, btData, 6, 1);
    EXPECT_GT(CountPixels(plot, swatch, kNetDemand), 10);
    EXPECT_EQ(page.Report().Legend()[0].Caption, "Net Demand");

    grid.SetSelGroup(1);
    GrabWidget(page, 1000, 600, "farm_demand_table");
    TQuorReportGroup& table = grid.GetGroups(1);
    EXPECT_EQ(table.Data().RowCount(), 12);
    EXPECT_EQ(table.Total().RowCount(), 1);
    EXPECT_EQ(Ask(grid, 1, btColHeader, 4, 0)->Text(), "Net");
    EXPECT_EQ(Ask(grid, 1, btColHeader, 5, 1)->Text(), "Demand");
    EXPECT_EQ(Ask(grid, 1, btData, 0, 0)->Text(), "Jul 25");
    EXPECT_EQ(Ask(grid, 1, btTotal, 0, 0)->Text(), "Total");
    EXPECT_NE(Ask(grid, 1, btTotal, 5, 0)->Text(), "");

    // The click handler is called directly with a cell ID, without a mouse event. The same ID
    // serves all three clicks, with only its column changed.
    TReportCellID cell(&grid);
    cell.SetBandType(btColHeader);
    cell.SetGroup(1);
    cell.SetCol(1);
    cell.SetRow(0);
    table.ColHeader().Events().OnClick(grid, cell);
    EXPECT_TRUE(page.FTenDaily);
    EXPECT_EQ(table.Data().RowCount(), 36);
    // A click on column 2 leaves the ten-day rows as they are, and one on column 0 brings the
    // monthly rows back.
    cell.SetCol(2);
    table.ColHeader().Events().OnClick(grid, cell);
    EXPECT_TRUE(page.FTenDaily);
    cell.SetCol(0);
    table.ColHeader().Events().OnClick(grid, cell);
    EXPECT_FALSE(page.FTenDaily);
  }
  TFrameFarmDemand next;
  EXPECT_EQ(next.QuorReport->SelGroup(), 1);
  // The chosen tab outlives the page, so the first tab is selected again to keep this test from
  // changing where later pages open.
  next.QuorReport->SetSelGroup(0);
}
