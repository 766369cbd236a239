// The growth comparison page, and the pasture reports that hold it, on the demo farm with a curve and a band: title and button, the table's columns, ten-day
// rows, a close box that removes a curve, the tab a new page opens on, and a render probed for the farm's own line
// and the curve.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "controls/buttons/panel_button.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_id.h"
#include "controls/plot/plot_frame.h"
#include "common/series/daily_single.h"
#include "frames/pages/page_cells.h"
#include "frames/title/frame_title.h"
#include "model/land/pasture_site.h"
#include "model/land/pasture_site_list.h"
#include "common/app/tovrel_persist.h"
#include "frames/pages/frame_quality.h"
#include "reports/pasture/frames/frame_cover_report.h"
#include "reports/pasture/frames/frame_net_growth1.h"
#include "reports/pasture/frames/frame_pasture_history.h"
#include "reports/pasture/frames/frame_pasture_reports.h"
#include "reports/pasture/pasture_pages_scene.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using page_cells::Ask;

// Checks the growth comparison page, alone and as the last tab of the pasture reports, on a farm
// given two curves. The fixture adds a flat curve and then a spread band, and the tests count on
// that order for table columns and legend rows. Cell texts are read through Ask, and header and
// close box clicks are made by calling the grid's click events with a cell id. The selected group
// and tab outlive a page, so first pages sit in inner scopes and are gone before a second one is
// opened.
const QColor kThisFile(64, 64, 255);
// Must match the colour given to the flat curve in the fixture, or the render probe finds nothing.
const QColor kCurve(200, 0, 0);

class FramePastureHistoryTest : public ::testing::Test {
protected:
  FramePastureHistoryTest() {
    auto* flat = static_cast<TPastureSite*>(S.Farm.GetPastureCurves().AddItem());
    flat->SetCaption("Waikato Dairy Mean");
    // The integer holds red in its low byte: 0x0000C8 is red 200, green 0, blue 0, the same as
    // kCurve.
    flat->SetColor(0x0000C8);
    std::array<float, 12> values{};
    values.fill(45);
    flat->InitByMonth(values, "");
    auto* band = static_cast<TPastureSite*>(S.Farm.GetPastureCurves().AddItem());
    band->SetCaption("Waikato Range");
    band->SetStatus(ssSpread);
    band->SetColor(0x00A000);
    for (int m = 1; m <= 12; ++m) {
      // The middle value 20 lies between a minimum of 10 and a maximum of 30; the table shows the
      // two limits.
      band->SetByMonth(m, 0, 20);
      band->GetRangeMin().SetDailyByMonth(m, 0, 10);
      band->GetRangeMax().SetDailyByMonth(m, 0, 30);
    }
  }
  // The plot rectangle is relative to the paint panel, so its corner is mapped to the page, whose
  // coordinates the grabbed image uses. Call it after the grab, when the page has been laid out.
  // Limiting the count to this area keeps legend colours out of it.
  static QRect PlotArea(TFramePastureHistory& APage) {
    const TRect plot = APage.Plot().PlotRect();
    const QPoint at = APage.QuorReport->PaintPanel().mapTo(&APage, QPoint(plot.Left, plot.Top));
    return QRect(at.x(), at.y(), plot.Width(), plot.Height());
  }

  TPasturePagesScene S;
};

TEST_F(FramePastureHistoryTest, TableCloseBoxesAndTab) {
  {
    TFramePastureHistory page;
    EXPECT_EQ(page.Title().GetPageName(), "Pasture Growth");
    EXPECT_EQ(page.Title().GetHelpPage(), "pasturehistory");
    EXPECT_EQ(page.Title().UID, 339);
    EXPECT_TRUE(page.Title().GetCompare());
    EXPECT_EQ(page.btnLibrary->GetCaption(), "Add...");
    page.SetSelObject(&S.Farm);
    TQuorReport& grid = *page.QuorReport;
    // Column 0 holds the months, column 2 the flat curve and column 3 the band.
    EXPECT_EQ(grid.GetGroups(1).Data().ColCount(), 4);
    EXPECT_EQ(grid.GetGroups(1).Data().RowCount(), 12);
    // The caption is broken over two header rows: "Waikato" above "Dairy Mean".
    EXPECT_EQ(Ask(grid, 1, btColHeader, 2, 1)->Text(), "Waikato");
    EXPECT_EQ(Ask(grid, 1, btColHeader, 2, 2)->Text(), "Dairy Mean");
    // The yearly total of the flat curve: 45 a day * 365 days = 16,425. The band has no total, so
    // its cell is empty.
    EXPECT_EQ(Ask(grid, 1, btTotal, 2, 0)->Text(), "16,425");
    EXPECT_EQ(Ask(grid, 1, btData, 3, 0)->Text(), "10.0 - 30.0");
    EXPECT_EQ(Ask(grid, 1, btTotal, 3, 0)->Text(), "");

    // The month header switches to ten-day rows.
    TReportCellID header(&grid);
    header.SetBandType(btColHeader);
    header.SetGroup(1);
    header.SetCol(0);
    header.SetRow(1);
    // The click toggles: three ten-day rows for each of 12 months give 36, and a second click
    // returns to 12.
    grid.GetGroups(1).ColHeader().Events().OnClick(grid, header);
    EXPECT_EQ(grid.GetGroups(1).Data().RowCount(), 36);
    grid.GetGroups(1).ColHeader().Events().OnClick(grid, header);
    EXPECT_EQ(grid.GetGroups(1).Data().RowCount(), 12);

    // The close box of the first curve (legend row 2) removes it and renumbers the columns.
    TReportCellID close(&grid);
    close.SetBandType(btData);
    close.SetGroup(0);
    close.SetCol(7);
    close.SetRow(2);
    grid.GetGroups(0).Data().Events().OnClick(grid, close);
    EXPECT_EQ(S.Farm.GetPastureCurves().GetCount(), 1);
    // With the flat curve gone the band moves from column 3 to column 2, so the header there now
    // ends in "Range".
    EXPECT_EQ(grid.GetGroups(1).Data().ColCount(), 3);
    EXPECT_EQ(Ask(grid, 1, btColHeader, 2, 1)->Text(), "Waikato");
    EXPECT_EQ(Ask(grid, 1, btColHeader, 2, 2)->Text(), "Range");
    // The row of the "This File" entry has no close box.
    close.SetRow(1);
    grid.GetGroups(0).Data().Events().OnClick(grid, close);
    EXPECT_EQ(S.Farm.GetPastureCurves().GetCount(), 1);
    // Selected last, just before the page is destroyed, so that the next page has a stored choice
    // to open on.
    grid.SetSelGroup(1);
  }
  TFramePastureHistory next;
  EXPECT_EQ(next.QuorReport->SelGroup(), 1);
  // Puts the stored group back to 0, because the choice would otherwise carry over to pages made
  // later.
  next.QuorReport->SetSelGroup(0);
}

TEST_F(FramePastureHistoryTest, RendersTheLines) {
  TFramePastureHistory page;
  // Chosen explicitly, so the render does not depend on the group an earlier page left behind.
  // Group 0 shows the plot and group 1 the table.
  page.QuorReport->SetSelGroup(0);
  page.SetSelObject(&S.Farm);
  const QImage plot = GrabWidget(page, 1000, 620, "pasture_history_plot");
  EXPECT_GT(CountPixels(plot, PlotArea(page), kThisFile), 100);
  EXPECT_GT(CountPixels(plot, PlotArea(page), kCurve), 50);
  page.QuorReport->SetSelGroup(1);
  GrabWidget(page, 1000, 620, "pasture_history_table");
}

// The pasture reports: four tabs in order, the comparison last, and the tab chosen kept under "pastureindex".
TEST_F(FramePastureHistoryTest, TheReportsContainer) {
  {
    TFramePastureReports page;
    EXPECT_EQ(page.Title().GetHelpPage(), "pasture");
    // An assertion, because the loop and the frame checks below index tabs 0 to 3.
    ASSERT_EQ(page.Count(), 4);
    const char* const kCaptions[] = {"Growth", "Cover", "Quality", "Compare Growth"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(page.GetButton(i).GetCaption(), kCaptions[i]);
    // Casting a pointer yields null for a wrong type instead of throwing, so each tab's frame
    // class is checked by a plain comparison.
    EXPECT_NE(dynamic_cast<TFrameNetGrowth1*>(&page.GetFrame(0)), nullptr);
    EXPECT_NE(dynamic_cast<TFrameCoverReportA*>(&page.GetFrame(1)), nullptr);
    EXPECT_NE(dynamic_cast<TFrameQuality*>(&page.GetFrame(2)), nullptr);
    EXPECT_NE(dynamic_cast<TFramePastureHistory*>(&page.GetFrame(3)), nullptr);
    page.SetSelObject(&S.Farm);
    page.TabClick(3);
    // The container answers with the help page of the open tab, while its own title keeps
    // "pasture".
    EXPECT_EQ(page.GetHelpPage(), "pasturehistory");
    GrabWidget(page, 1000, 660, "pasture_reports_compare");
  }
  // Read after the first container is destroyed; the second must then open on tab 3 without a
  // click.
  EXPECT_EQ(GetPersist().GetAsInt("pastureindex"), 3);
  TFramePastureReports again;
  again.SetSelObject(&S.Farm);
  EXPECT_EQ(again.GetSelIndex(), 3);
}

}  // namespace
