// The net pasture growth report on the demo farm: title, the four tabs and their buttons, the tab a new page opens on,
// the inert denominator button, ten-day rows, the export without the plots, and renders of each plot probed for the
// bar colours, the negative net growth below the zero line included.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <sstream>
#include <string>
#include <vector>

#include "common/app/feature_set.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_id.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/pages/page_cells.h"
#include "frames/title/frame_title.h"
#include "reports/pasture/frames/frame_net_growth1.h"
#include "reports/pasture/pasture_pages_scene.h"
#include "support/open_farms.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using page_cells::Ask;

const QColor kNGGreen(192, 220, 192);
const QColor kNGTan(222, 184, 135);
const QColor kNGOrange(255, 191, 128);
const QColor kNGBlue(166, 202, 240);

class FrameNetGrowth1Test : public ::testing::Test {
protected:
  ~FrameNetGrowth1Test() override {
    S.Env.Set().GetFeatures().Diagnostic().SetActive(false);
    S.Env.Set().GetFeatures().DgnReports().SetActive(false);
  }
  static std::string Export(TFrameNetGrowth1& APage, bool ADataOnly) {
    std::ostringstream out;
    APage.ExportToFile(out, ADataOnly);
    return out.str();
  }
  static QRect PlotArea(TFrameNetGrowth1& APage) {
    const TRect plot = APage.Plot().PlotRect();
    const QPoint at = APage.QuorReport->PaintPanel().mapTo(&APage, QPoint(plot.Left, plot.Top));
    return QRect(at.x(), at.y(), plot.Width(), plot.Height());
  }
  // The part of the plot area below the zero line.
  static QRect BelowZero(TFrameNetGrowth1& APage) {
    const QRect area = PlotArea(APage);
    const QPoint zero = APage.QuorReport->PaintPanel().mapTo(&APage, QPoint(0, APage.Plot().AxisLeft().Position(0)));
    return QRect(area.left(), zero.y() + 1, area.width(), area.bottom() - zero.y());
  }
  static void Click(TFrameNetGrowth1& APage, TPanelButton& AButton) {
    for (TPanelButton* button : {APage.btnPlot, APage.btnPot, APage.btnNet, APage.btnTable})
      button->SetDown(button == &AButton);
    APage.SubButtonClick();
  }

  TPasturePagesScene S;
};

TEST_F(FrameNetGrowth1Test, TabsButtonsAndExport) {
  {
    TFrameNetGrowth1 page;
    EXPECT_EQ(page.Title().GetPageName(), "Pasture Growth");
    EXPECT_EQ(page.Title().GetHelpPage(), "netgrowth");
    EXPECT_EQ(page.Title().UID, 321);
    EXPECT_TRUE(page.FUnitAware);
    EXPECT_EQ(page.GetGroupCount(), 4);
    EXPECT_EQ(page.GetGroupCaption(0), "Pasture Growth");
    EXPECT_EQ(page.GetGroupCaption(3), "Table");
    EXPECT_EQ(page.btnPlot->GetCaption(), "Potential");
    EXPECT_EQ(page.btnPot->GetCaption(), "Losses");
    EXPECT_EQ(page.btnNet->GetCaption(), "Net");
    EXPECT_EQ(page.btnDenom->GetCaption(), "(/Graze Ha)");
    EXPECT_EQ(page.btnDenom->GetPopupMenu(), nullptr);
    EXPECT_TRUE(page.itmPerGrazeHa->isChecked());
    page.SetSelObject(&S.Farm);
    EXPECT_TRUE(page.btnPlot->GetDown());
    TQuorReport& grid = *page.QuorReport;
    EXPECT_EQ(grid.GetGroups(1).FootNote().RowCount(), 1);
    EXPECT_EQ(grid.GetGroups(3).Data().RowCount(), 12);
    EXPECT_EQ(grid.GetGroups(3).Data().ColCount(), 8);

    Click(page, *page.btnNet);
    EXPECT_EQ(grid.SelGroup(), 2);
    Click(page, *page.btnTable);
    EXPECT_EQ(grid.SelGroup(), 3);
    GrabWidget(page, 1000, 600, "net_growth_table");
    EXPECT_LT(page.btnPlot->x(), page.btnPot->x());
    EXPECT_LT(page.btnPot->x(), page.btnNet->x());
    EXPECT_LT(page.btnNet->x(), page.btnTable->x());
    EXPECT_EQ(Ask(grid, 3, btData, 0, 0)->Text(), "Jul 25");

    // The comma text (what the data dump writes) leaves the plots out; the file export writes every group, of which
    // the plots give only their notes.
    EXPECT_EQ(grid.CSV().find("Net Pasture Demand"), std::string::npos);
    EXPECT_NE(grid.CSV().find("Total (kg DM/ha)"), std::string::npos);
    const std::string all = Export(page, false);
    EXPECT_NE(all.find(page.Report().CsvText(true)), std::string::npos);
    EXPECT_NE(Export(page, true).find(page.Report().CsvText(false)), std::string::npos);

    // Ten-day rows by a click on the month header.
    TReportCellID cell(&grid);
    cell.SetBandType(btColHeader);
    cell.SetGroup(3);
    cell.SetCol(0);
    cell.SetRow(0);
    grid.GetGroups(3).ColHeader().Events().OnClick(grid, cell);
    EXPECT_TRUE(page.FTenDaily);
    EXPECT_EQ(grid.GetGroups(3).Data().RowCount(), 36);
    EXPECT_EQ(Ask(grid, 3, btData, 0, 0)->RowSpan(), 3);
    GrabWidget(page, 1000, 900, "net_growth_ten_day_table");
    grid.GetGroups(3).ColHeader().Events().OnClick(grid, cell);
    EXPECT_EQ(grid.GetGroups(3).Data().RowCount(), 12);
  }
  TFrameNetGrowth1 next;
  EXPECT_EQ(next.QuorReport->SelGroup(), 3);
  next.SetSelObject(&S.Farm);
  EXPECT_TRUE(next.btnTable->GetDown());
  next.QuorReport->SetSelGroup(0);

  S.Env.Set().GetFeatures().Diagnostic().SetActive(true);
  S.Env.Set().GetFeatures().DgnReports().SetActive(true);
  next.Refresh();
  EXPECT_EQ(next.QuorReport->GetGroups(3).Data().ColCount(), 10);
  EXPECT_EQ(next.QuorReport->GetGroups(3).Total().RowCount(), 2);
  EXPECT_EQ(Ask(*next.QuorReport, 3, btTotal, 0, 1)->Text(), "Total (kg DM)");

  TFarmData& farms = S.Env.Set();
  AddOpenFarm(farms, "Short", 202601, 6);
  next.SetSelObject(&farms);
  EXPECT_TRUE(next.Title().GetCombined());
  EXPECT_EQ(next.QuorReport->FootNote().RowCount(), 1);
  EXPECT_NE(Export(next, false).find("NB: One or more farms do not cover the whole reporting period."),
            std::string::npos);
}

// The three plots: their bars in the legend's colours, net growth below zero in the decay colour on the losses plot
// and in green on the net plot.
TEST_F(FrameNetGrowth1Test, ThePlots) {
  TFrameNetGrowth1 page;
  page.SetSelObject(&S.Farm);
  page.QuorReport->SetSelGroup(0);
  const QImage potential = GrabWidget(page, 1000, 620, "net_growth_potential");
  EXPECT_GT(CountPixels(potential, PlotArea(page), kNGGreen), 500);
  // The boost shows above the adjusted growth only where nitrogen adds to it.
  bool boost = false;
  const std::vector<std::vector<TNetGrowthBar>> series = page.Report().GroupSeries(0);
  for (size_t i = 0; i < series[0].size(); ++i) boost = boost || series[0][i].Value > series[1][i].Value + 0.5f;
  EXPECT_EQ(CountPixels(potential, PlotArea(page), kNGOrange) > 20, boost);
  EXPECT_GE(page.Plot().AxisLeft().GetMaxValue(), page.Report().FYMax);

  page.QuorReport->SetSelGroup(1);
  const QImage losses = GrabWidget(page, 1000, 660, "net_growth_losses");
  EXPECT_GT(CountPixels(losses, PlotArea(page), kNGBlue), 100);
  EXPECT_LT(page.Plot().AxisLeft().GetMinValue(), 0);
  EXPECT_GT(CountPixels(losses, BelowZero(page), kNGTan), 20);
  EXPECT_EQ(CountPixels(losses, BelowZero(page), kNGGreen), 0);

  page.QuorReport->SetSelGroup(2);
  const QImage net = GrabWidget(page, 1000, 660, "net_growth_net");
  EXPECT_GT(CountPixels(net, BelowZero(page), kNGGreen), 20);
  EXPECT_EQ(CountPixels(net, BelowZero(page), kNGTan), 0);
}

}  // namespace
