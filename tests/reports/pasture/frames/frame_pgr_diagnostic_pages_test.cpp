// The growth-rate targets and growth diagnostic pages: titles, the table-only tool bar, the rows, the "Denom" menu
// with the caption "Default" keeps, the denominator the next page opens with, the farm set's coverage note and
// ten-day rows, each grabbed and probed.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>

#include "controls/buttons/panel_button.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_id.h"
#include "frames/pages/page_cells.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "reports/pasture/frames/frame_net_growth2.h"
#include "reports/pasture/frames/frame_pgr_targets.h"
#include "reports/pasture/pasture_pages_scene.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using page_cells::Ask;

}  // namespace

TEST(FramePGRTargetsTest, ATableOfTheModelPeriods) {
  TPasturePagesScene s;
  TFramePGRTargets page;
  EXPECT_EQ(page.Title().GetPageName(), "Pasture Targets");
  EXPECT_EQ(page.Title().GetHelpPage(), "netgrowth");
  EXPECT_EQ(page.Title().UID, 343);
  EXPECT_TRUE(page.FUnitAware);
  // isVisibleTo asks whether the button would show if the page did, so it gives a useful answer
  // before the page has ever been shown.
  EXPECT_FALSE(page.btnPlot->isVisibleTo(&page));
  EXPECT_FALSE(page.btnTable->isVisibleTo(&page));
  page.SetSelObject(&s.Farm);
  TQuorReport& grid = *page.QuorReport;
  // The grid is compared with the report's own row count, so the check holds for any number of
  // model periods.
  EXPECT_EQ(grid.GetGroups(0).Data().RowCount(), page.Report().RowCount());
  const QImage image = GrabWidget(page, 1000, 600, "pgr_targets");
  EXPECT_EQ(Ask(grid, 0, btColHeader, 1, 0)->Text(), "Target %");
  EXPECT_EQ(Ask(grid, 0, btData, 0, 0)->Text(), "01 Jul 25");
  // The header's grey and the dark figures of the first rows.
  const QRect header = s.CellInGrab(page, grid, btColHeader, 7, 0);
  // The cell's rectangle is asked for after the grab, when the grid has the layout that the image
  // shows.
  EXPECT_GT(CountPixels(image, header, QColor(224, 224, 224)), 50);
  EXPECT_GT(CountDarkPixels(image, s.CellInGrab(page, grid, btData, 4, 0), 90), 5);
  // The table lists the periods of a single farm, so selecting the farm set marks the title as
  // combined and leaves no data rows.
  page.SetSelObject(&s.Env.Set());
  EXPECT_TRUE(page.Title().GetCombined());
  EXPECT_EQ(grid.GetGroups(0).Data().RowCount(), 0);
}

TEST(FrameNetGrowth2Test, DenominatorsFootNoteAndTenDayRows) {
  TPasturePagesScene s;
  {
    // The inner block destroys this page before the next one opens, while the scene outlives both.
    // That way the last check shows a denominator that survived its page.
    TFrameNetGrowth2 page;
    EXPECT_EQ(page.Title().GetPageName(), "Pasture Growth");
    EXPECT_EQ(page.Title().GetHelpPage(), "netgrowth");
    EXPECT_EQ(page.Title().UID, 323);
    EXPECT_EQ(page.btnDenom->GetCaption(), "Denom");
    EXPECT_EQ(page.btnDenom->GetPopupMenu(), page.mnuDenom);
    EXPECT_EQ(page.itmDenom[2]->text().toStdString(), "Per Grazing Ha (unw)");
    EXPECT_FALSE(page.btnPlot->isVisibleTo(&page));
    page.SetSelObject(&s.Farm);
    EXPECT_EQ(page.btnDenom->GetCaption(), "Total");
    TQuorReport& grid = *page.QuorReport;
    EXPECT_EQ(grid.GetGroups(0).Data().RowCount(), 12);
    EXPECT_EQ(Ask(grid, 0, btColHeader, 6, 1)->Text(), "Pot2");
    // Farm totals are shown as whole numbers; the per-hectare denominator chosen below brings one
    // decimal.
    EXPECT_EQ(Ask(grid, 0, btData, 1, 3)->Decimals(), 0);

    page.itmDenom[2]->trigger();
    EXPECT_EQ(page.Report().FDenom, 2);
    EXPECT_EQ(page.btnDenom->GetCaption(), "/ha (unw.)");
    EXPECT_EQ(Ask(grid, 0, btData, 1, 3)->Decimals(), 1);
    page.itmDenom[4]->trigger();
    EXPECT_EQ(page.Report().FDenom, 4);
    // Item 4 changes the report's denominator but keeps the caption of the item chosen before it,
    // here that of item 2.
    EXPECT_EQ(page.btnDenom->GetCaption(), "/ha (unw.)");
    // The button's click handler brings the check marks up to date, so it runs before they are
    // read.
    page.btnDenomClick();
    EXPECT_TRUE(page.itmDenom[4]->isChecked());
    EXPECT_FALSE(page.itmDenom[2]->isChecked());
    const QImage image = GrabWidget(page, 1000, 600, "pgr_diagnostic");
    EXPECT_GT(CountDarkPixels(image, s.CellInGrab(page, grid, btData, 1, 3), 90), 5);
    EXPECT_EQ(Ask(grid, 0, btTotal, 0, 0)->Text(), "Total");

    TReportCellID cell(&grid);
    cell.SetBandType(btColHeader);
    cell.SetGroup(0);
    cell.SetCol(0);
    cell.SetRow(0);
    // Calls the header's click handler directly. Twelve months of three ten-day rows make 36, and
    // the second click folds them back.
    grid.GetGroups(0).ColHeader().Events().OnClick(grid, cell);
    EXPECT_EQ(grid.GetGroups(0).Data().RowCount(), 36);
    grid.GetGroups(0).ColHeader().Events().OnClick(grid, cell);

    // Two open farms of which one does not cover the reporting period: the red note.
    TFarm& other = s.Env.Set().AddFarm();
    BuildDemoFarm(other);
    other.SetName("Totara Flats");
    // Run and display are both cut to six months before the calendars are aligned, so this farm
    // covers only part of the set's reporting period and the range warning comes on.
    other.GetCalendar().GetRun().SetCount(6);
    other.GetCalendar().GetDisplay().SetCount(6);
    s.Env.Set().AlignCalendars();
    page.SetSelObject(&s.Env.Set());
    EXPECT_TRUE(page.Title().GetCombined());
    ASSERT_TRUE(s.Env.Set().RangeWarning());
    EXPECT_EQ(grid.FootNote().RowCount(), 1);
    const QImage note = GrabWidget(page, 1000, 700, "pgr_diagnostic_farm_set");
    // The whole image is searched for pure red, so the check does not depend on where the note is
    // placed.
    EXPECT_GT(CountPixels(note, QRect(0, 0, 1000, 700), QColor(255, 0, 0)), 20);
  }
  TFrameNetGrowth2 next;
  EXPECT_EQ(next.Report().FDenom, 4);
  // The choice outlives the page, so item 0 is picked at the end to keep later pages from opening
  // with 4.
  next.itmDenom[0]->trigger();
}
