// The cover comparison page: title, tabs and table size for two open farms, the legend of the farms alone, the plot's
// first farm line in the first comparison colour, the tab a new page opens on, and the table's difference column.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "common/draw/color_utils.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/plot/plot_frame.h"
#include "frames/pages/page_cells.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "reports/pasture/frames/frame_compare_cover.h"
#include "reports/pasture/pasture_pages_scene.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using page_cells::Ask;

QColor QtColour(TColour AColour) {
  return QColor(static_cast<int>(AColour & 0xFF), static_cast<int>((AColour >> 8) & 0xFF),
                static_cast<int>((AColour >> 16) & 0xFF));
}

class FrameCompareCoverTest : public ::testing::Test {
protected:
  FrameCompareCoverTest() {
    TFarm& second = S.Env.Set().AddFarm();
    BuildDemoFarm(second);
    second.SetName("Totara Flats");
    // Its run ends after six months, so the first farm's line shows on its own after that.
    second.GetCalendar().GetRun().SetCount(6);
    second.GetCalendar().GetDisplay().SetCount(6);
    S.Env.Set().AlignCalendars();
  }
  TPasturePagesScene S;
};

}  // namespace

TEST_F(FrameCompareCoverTest, TwoFarmsPlotAndTable) {
  {
    TFrameCompareCover page;
    EXPECT_EQ(page.Title().GetPageName(), "Cover");
    EXPECT_EQ(page.Title().GetHelpPage(), "comparecover");
    EXPECT_EQ(page.Title().UID, 219);
    EXPECT_TRUE(page.Title().GetCompare());
    EXPECT_EQ(page.GetGroupCaption(0), "Plot");
    EXPECT_EQ(page.GetGroupCaption(1), "Table");
    page.SetSelObject(&S.Env.Set());
    EXPECT_TRUE(page.Title().GetCombined());
    TQuorReport& grid = *page.QuorReport;
    EXPECT_EQ(grid.GetGroups(1).Data().ColCount(), 4);
    EXPECT_EQ(grid.GetGroups(1).ColHeader().RowCount(), 2);

    const QImage plot = GrabWidget(page, 1000, 600, "compare_cover_plot");
    const QRect area = S.CellInGrab(page, grid, btData, 0, 0);
    EXPECT_GT(CountPixels(plot, area, QtColour(IndexToColor(0))), 50);
    EXPECT_GT(CountPixels(plot, area, QtColour(IndexToColor(1))), 20);
    // The legend names the two farms and not the difference.
    EXPECT_EQ(Ask(grid, 0, btData, 6, 3)->Text(), "");
    const QRect legend1 = S.CellInGrab(page, grid, btData, 6, 1);
    EXPECT_GT(CountPixels(plot, legend1, QtColour(IndexToColor(0))), 10);
    const QRect legend3 = S.CellInGrab(page, grid, btData, 6, 3);
    EXPECT_EQ(CountPixels(plot, legend3, QtColour(IndexToColor(0))), 0);

    grid.SetSelGroup(1);
    EXPECT_EQ(grid.SelGroup(), 1);
    GrabWidget(page, 1000, 600, "compare_cover_table");
    EXPECT_EQ(Ask(grid, 1, btColHeader, 3, 0)->Text(), "Difference");
    EXPECT_EQ(Ask(grid, 1, btData, 0, 0)->Text(), "Jul 25");
    // Past the second farm's run its column and the difference are blank.
    EXPECT_NE(Ask(grid, 1, btData, 1, 8)->Text(), "");
    EXPECT_EQ(Ask(grid, 1, btData, 2, 8)->Text(), "");
    EXPECT_EQ(Ask(grid, 1, btData, 3, 8)->Text(), "");
  }
  TFrameCompareCover next;
  EXPECT_EQ(next.QuorReport->SelGroup(), 1);
  next.QuorReport->SetSelGroup(0);
}
