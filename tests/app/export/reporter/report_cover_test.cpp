// The off-screen pasture-cover report: what its creation sets, the reporter's group captions, row heights and page
// footer, the group a new report opens on, the table's comma lines of Flat Farm and a render of its plot.
#include "app/export/reporter/report_cover.h"

#include <gtest/gtest.h>

#include <QAction>

#include <algorithm>
#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "common/day_number.h"
#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/palette/tovrel_palette.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "controls/plot/plot_legend.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/cover_log.h"
#include "support/cover_table_lines.h"
#include "support/fake_clock.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/flat_farm.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

class ReportCoverTest : public ::testing::Test {
protected:
  ReportCoverTest() { SetGlobalPalette(&Palette); }
  ~ReportCoverTest() override { SetGlobalPalette(nullptr); }

  TFakeClock Clock{EncodeDate(2026, 3, 10) + 0.5};
  TFarmSetEnv Env;
  TTovrelPalette Palette;
  TFakeScreen Screen{1920, 1080};
  TFarm& Flat = Env.Set().AddFarm();
  TPastoralBlock& Paddocks = flat_farm::BuildCovered(Flat);
};

TEST_F(ReportCoverTest, CreationSetsThePagesGroupsGridAndPlot) {
  reporter::TReportCover report;
  EXPECT_EQ(report.Title().GetPageName(), "Pasture Cover");
  EXPECT_EQ(report.Title().GetHelpPage(), "coverrep");
  const TQuorReport& grid = *report.QuorReport;
  ASSERT_EQ(grid.GroupCount(), 2);
  EXPECT_EQ(grid.GetGroups(0).Caption(), "Plot");
  EXPECT_EQ(grid.GetGroups(1).Caption(), "Table");
  EXPECT_EQ(grid.Paging(), rpNone);
  EXPECT_TRUE(grid.ReadOnly());
  EXPECT_EQ(grid.MaxColWidth(), 100);
  EXPECT_EQ(grid.GetGroups(1).Data().RowCount(), 13);
  TPlotAxis& left = report.Plot().AxisLeft();
  EXPECT_EQ(left.GetMinValue(), 0);
  EXPECT_EQ(left.GetMaxValue(), 4200);
  EXPECT_EQ(left.GetCaption1(), "kgDM/ha");
  EXPECT_FLOAT_EQ(report.Plot().GetAspectRatio(), 1.618f);
  EXPECT_TRUE(report.GetInclTarget() || !report.Rules().Bound());
  EXPECT_FALSE(report.GetCorvith());

  EXPECT_EQ(report.GetGroupCount(), 2);
  EXPECT_EQ(report.GetGroupCaption(1), "Table");
  report.QuorReport->GetGroups(0).SetCaption("Group 0");
  EXPECT_EQ(report.GetGroupCaption(0), "Default");
  EXPECT_EQ(report.GetGroupCaption(2), "");
  EXPECT_EQ(reporter::TReportCover::PageFooterText(2, 5), "Page 2 of 5");

  for (const auto& c : {std::pair{9, 16}, std::pair{11, 20}}) {
    const TTovrelPersist::TScreenTextOverride size(GetPersist(), c.first);
    report.RefreshScale();
    EXPECT_EQ(report.QuorReport->GetGroups(1).Data().RowHeight(), c.second) << c.first;
  }
}

TEST_F(ReportCoverTest, ANewReportOpensOnTheGroupOfTheLastOneDestroyed) {
  {
    reporter::TReportCover first;
    EXPECT_EQ(first.QuorReport->SelGroup(), 0);
    first.btnPlot->SetDown(false);
    first.btnTable->SetDown(true);
    first.SubButtonClick();
    EXPECT_EQ(first.QuorReport->SelGroup(), 1);
  }
  reporter::TReportCover second;
  EXPECT_EQ(second.QuorReport->SelGroup(), 1);
  second.SetSelObject(&Flat);
  second.Refresh();
  EXPECT_TRUE(second.btnTable->GetDown());
  EXPECT_FALSE(second.btnPlot->GetDown());
  second.GoToTab(0);
}

// Every month line is the cover table's line of the month with its quotes removed and its zero items empty.
TEST_F(ReportCoverTest, TheTableLinesAreTheCoverTablesWithZerosEmpty) {
  reporter::TReportCover report;
  report.SetSelObject(&Flat);
  report.Refresh();
  ASSERT_TRUE(report.Rules().Bound());
  EXPECT_EQ(report.Legend().Count(), static_cast<int>(report.Rules().Legend().size()));
  std::vector<std::string> lines;
  report.GetTableCSV(lines);
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0], "Month,Minimum,Target Range,Start,Finish,Average,Grazing Area");
  EXPECT_EQ(lines[1], ",kgDM/ha,kgDM/ha,kgDM/ha,kgDM/ha,kgDM/ha,ha");
  const std::vector<std::string> cover3 = CoverTableLines(Flat);
  for (size_t i = 0; i < 12; ++i) {
    const std::vector<std::string> items = CoverTableItems(cover3[i + 2]);
    // The minimum and the target (items 1 and 2) are the month's end on the Cover page and its start in the
    // console's table: the others must agree.
    std::vector<std::string> want;
    for (std::string item : items) {
      std::erase(item, '"');
      want.push_back(item == "0" ? std::string() : item);
    }
    ASSERT_EQ(want.size(), 7u);
    const std::string& line = lines[i + 2];
    EXPECT_EQ(line.substr(0, line.find(',')), want[0]);
    const std::string covers = "," + want[3] + "," + want[4] + "," + want[5] + "," + want[6];
    EXPECT_EQ(line.substr(line.size() - std::min(line.size(), covers.size())), covers);
  }
  EXPECT_EQ(lines[2].rfind("Jul 25,,", 0), 0u) << lines[2];

  // Smoothing hidden: no minimum in the legend, kept in the setting.
  QAction hide;
  hide.setCheckable(true);
  hide.setData(3);
  report.itmSmoothClick(hide);
  EXPECT_TRUE(hide.isChecked());
  EXPECT_EQ(GetPersist().GetAsInt("smoothmincov"), 3);
  EXPECT_FALSE(report.Rules().InclMinimum());
  GetPersist().SetAsInt("smoothmincov", 0);
}

// The plot group drawn into a grab: the target band and two measurements in blue beside the legend.
TEST_F(ReportCoverTest, ThePlotDrawsTheTargetAndTheMeasurements) {
  Flat.GetPlan()->GetCovers().SetMassOn(static_cast<int>(EncodeDate(2025, 9, 15)), 1750);
  Flat.GetPlan()->GetCovers().SetMassOn(static_cast<int>(EncodeDate(2026, 3, 31)), 1950);
  reporter::TReportCover report;
  report.GoToTab(0);
  report.SetSelObject(&Flat);
  report.Refresh();
  const QImage image = GrabWidget(*report.PanelFrame, 800, 600, "report_cover_plot");
  const QRect all(0, 0, image.width(), image.height());
  EXPECT_GT(CountPixels(image, all, QColor(197, 215, 185)), 2000);  // the target band
  EXPECT_GT(CountPixels(image, all, QColor(0, 0, 255)), 10);        // the measurements' dots
  report.SetSelObject(&Paddocks);
  report.Refresh();
  const QImage block = GrabWidget(*report.PanelFrame, 800, 600, "report_cover_plot_block");
  EXPECT_LT(CountPixels(block, all, QColor(197, 215, 185)), 200);  // only the legend's swatch
}

}  // namespace
