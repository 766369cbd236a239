// The plot-and-table pasture pages on the demo farm: the cover report, the minimum cover page and the land use page.
// Their tabs and the tab a new page opens on, the foot note of the farm set, the ten-day rows, the smoothing menu and
// its setting, the planning view's flag, the exported rows, and renders of each plot probed for their colours.
#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QMenu>

#include <algorithm>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "common/app/tovrel_persist.h"
#include "common/day_number.h"
#include "common/series/monthly_string.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_id.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/pages/page_cells.h"
#include "frames/title/frame_title.h"
#include "model/land/cover_log.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "platform/canvas/qt/qt_text_measurer.h"
#include "reports/pasture/frames/frame_cover_report.h"
#include "reports/pasture/frames/frame_land_use.h"
#include "reports/pasture/frames/frame_min_cover.h"
#include "reports/pasture/pasture_pages_scene.h"
#include "reports/pasture/plot_table_pattern.h"
#include "support/open_farms.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using demo_farm::Day;
using page_cells::Ask;

const QColor kPagePastureLayer(197, 215, 185);
const QColor kPageCoverLine(46, 139, 87);
const QColor kPageMeasured(0, 0, 255);

class PlotTablePagesTest : public ::testing::Test {
protected:
  ~PlotTablePagesTest() override { GetPersist().SetAsInt("smoothmincov", 0); }

  TPastoralBlock& Block(int AIndex) { return *S.Plan().GetPastoralBlocks().GetPastoralBlock(AIndex); }
  TMob& Ewes() { return *S.Plan().GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0); }
  static std::string Text(TFramePlotReport& APage, TBandType ABand, int ACol, int ARow) {
    return Ask(*APage.QuorReport, 1, ABand, ACol, ARow)->Text();
  }
  static void ClickHeader(TFramePlotReport& APage, int ACol) {
    TQuorReport& grid = *APage.QuorReport;
    TReportCellID cell(&grid);
    cell.SetBandType(btColHeader);
    cell.SetGroup(1);
    cell.SetCol(ACol);
    cell.SetRow(0);
    grid.GetGroups(1).ColHeader().Events().OnClick(grid, cell);
  }
  static QImage GrabPlot(TFramePlotReport& APage, const std::string& AName) {
    APage.QuorReport->SetSelGroup(0);
    return GrabWidget(APage, 900, 560, AName);
  }
  // The plot area of the last paint, in the grab's pixels.
  static QRect PlotArea(TFramePlotReport& APage) {
    const TRect plot = APage.Plot().PlotRect();
    const QPoint at = APage.QuorReport->PaintPanel().mapTo(&APage, QPoint(plot.Left, plot.Top));
    return QRect(at.x(), at.y(), plot.Width(), plot.Height());
  }
  static QRect CellArea(TFramePlotReport& APage, int AGroup, int ACol, int ARow) {
    const TRect rect = APage.QuorReport->GetBand(AGroup, btData)->GetCellRect(ACol, ARow, true);
    const QPoint at = APage.QuorReport->PaintPanel().mapTo(&APage, QPoint(rect.Left, rect.Top));
    return QRect(at.x(), at.y(), rect.Width(), rect.Height());
  }
  static std::string Export(TFramePlotReport& APage) {
    std::ostringstream rows;
    APage.ExportToFile(rows, true);
    return rows.str();
  }

  TPasturePagesScene S;
};

// The pattern: two tabs, each class opening on the tab of its last page freed, the foot note only for a farm set
// that a farm does not cover, ten-day rows by a click on the month header.
TEST_F(PlotTablePagesTest, TabsFootNoteAndTenDayRows) {
  {
    TFrameLandUse land;
    EXPECT_EQ(land.GetGroupCount(), 2);
    EXPECT_EQ(land.GetGroupCaption(0), "Plot");
    EXPECT_EQ(land.GetGroupCaption(1), "Table");
    EXPECT_EQ(land.QuorReport->SelGroup(), 0);
    land.GoToTab(1);
  }
  {
    TFrameLandUse next;
    EXPECT_EQ(next.QuorReport->SelGroup(), 1);
    TFrameMinCover other;
    EXPECT_EQ(other.QuorReport->SelGroup(), 0);
    next.GoToTab(0);
  }

  TFrameCoverReportA page;
  EXPECT_EQ(page.Title().GetPageName(), "Pasture Cover");
  EXPECT_EQ(page.Title().GetHelpPage(), "coverrep");
  EXPECT_EQ(page.Title().UID, 242);
  EXPECT_TRUE(page.FUnitAware);
  page.SetSelObject(&S.Farm);
  TQuorReport& grid = *page.QuorReport;
  EXPECT_EQ(grid.GetGroups(1).FootNote().RowCount(), 0);
  EXPECT_EQ(grid.GetGroups(1).Data().RowCount(), 12);
  EXPECT_EQ(Text(page, btData, 0, 0), "Jul 25");
  EXPECT_EQ(Text(page, btData, 0, 11), "Jun 26");

  ClickHeader(page, 0);
  EXPECT_TRUE(page.FTenDaily);
  EXPECT_EQ(grid.GetGroups(1).Data().RowCount(), 36);
  const auto july = Ask(grid, 1, btData, 0, 0);
  EXPECT_EQ(july->Text(), "Jul 25");
  EXPECT_EQ(july->RowSpan(), 3);
  EXPECT_EQ(Text(page, btData, 0, 1), "");
  const auto august = Ask(grid, 1, btData, 3, 3);
  EXPECT_TRUE(august->Frame().Top().Visible());
  EXPECT_EQ(august->Frame().Top().Color(), 0x808080u);
  EXPECT_EQ(Ask(grid, 1, btData, 0, 33)->Frame().Bottom().Width(), 2);
  grid.SetSelGroup(1);
  GrabWidget(page, 900, 700, "cover_report_ten_day_table");
  ClickHeader(page, 3);  // beyond the month column: nothing
  EXPECT_TRUE(page.FTenDaily);
  ClickHeader(page, 0);
  EXPECT_EQ(grid.GetGroups(1).Data().RowCount(), 12);

  // The farm set: combined, the foot note while a farm does not cover the range, no target column, "mmm" months.
  TFarmData& farms = S.Env.Set();
  page.SetSelObject(&farms);
  EXPECT_TRUE(page.Title().GetCombined());
  EXPECT_EQ(grid.GetGroups(1).FootNote().RowCount(), 0);
  AddOpenFarm(farms, "Short", 202601, 6);
  ASSERT_TRUE(farms.RangeWarning());
  page.Refresh();
  EXPECT_EQ(grid.GetGroups(1).FootNote().RowCount(), 1);
  EXPECT_EQ(grid.GetGroups(0).FootNote().RowCount(), 1);
  EXPECT_EQ(Ask(grid, 1, btFootNote, 0, 0)->Text(), "NB: One or more farms do not cover the whole reporting period.");
  EXPECT_DOUBLE_EQ(Ask(grid, 1, btColHeader, 2, 0)->ColWidth(), 0);
  EXPECT_DOUBLE_EQ(Ask(grid, 1, btData, 2, 0)->ColWidth(), 0);
  farms.SetAlignYears(true);
  page.Refresh();
  EXPECT_EQ(Text(page, btData, 0, 0), "Jul");
  page.SetSelObject(&S.Farm);
  EXPECT_FALSE(page.Title().GetCombined());
  EXPECT_EQ(grid.GetGroups(1).FootNote().RowCount(), 0);
}

// The cover report of the farm: header, the rows the page exports, the smoothing menu and its setting, and the plot.
TEST_F(PlotTablePagesTest, TheCoverReportOfTheFarm) {
  TFrameCoverReportA page;
  page.SetSelObject(&S.Farm);
  TQuorReport& grid = *page.QuorReport;
  EXPECT_EQ(Text(page, btColHeader, 0, 0), "Month");
  EXPECT_EQ(Ask(grid, 1, btColHeader, 0, 0)->RowSpan(), 2);
  EXPECT_EQ(Text(page, btColHeader, 2, 0), "Target Range");
  EXPECT_EQ(Text(page, btColHeader, 6, 0), "Grazing Area");
  EXPECT_EQ(Text(page, btColHeader, 3, 1), "kgDM/ha");
  EXPECT_EQ(Text(page, btData, 2, 0), "1400 - 1900");
  EXPECT_EQ(Text(page, btData, 6, 0), "300.0");
  EXPECT_NE(Text(page, btData, 3, 0).find(','), std::string::npos);  // thousands separators

  const QImage image = GrabPlot(page, "cover_report_farm");
  const QRect area = PlotArea(page);
  EXPECT_GT(CountPixels(image, area, kPageCoverLine), 50);
  EXPECT_GT(CountPixels(image, area, kPagePastureLayer), 200);  // the target range
  EXPECT_GE(CountPixels(image, area, QColor(0, 0, 255)), 10);  // the two measurements

  // "Hide" writes its menu tag and takes the minimum out of the legend; a new page reads it.
  QAction* hide = page.mnuSmooth->actions().back();
  ASSERT_EQ(hide->text().toStdString(), "Hide");
  page.itmSmoothClick(*hide);
  EXPECT_EQ(GetPersist().GetAsInt("smoothmincov"), 3);
  EXPECT_TRUE(hide->isChecked());
  EXPECT_FALSE(page.Report().FInclMinimum);
  EXPECT_FALSE(Text(page, btData, 1, 0).empty());
  QAction* tenDaily = page.mnuSmooth->actions()[1];
  ASSERT_EQ(tenDaily->text().toStdString(), "10-Daily");
  page.itmSmoothClick(*tenDaily);
  EXPECT_EQ(GetPersist().GetAsInt("smoothmincov"), 1);
  TFrameCoverReportB next;
  EXPECT_EQ(next.Title().UID, 243);
  EXPECT_FALSE(next.FUnitAware);
  EXPECT_TRUE(next.mnuSmooth->actions()[1]->isChecked());
  EXPECT_EQ(next.Report().FSmooth, siTenDaily);
}

// In the planning view the farm's "hide minimum cover" hides the minimum line; the farm's own page still draws it.
TEST_F(PlotTablePagesTest, ThePlanningViewsFlagHidesTheMinimum) {
  S.Farm.SetHideMinCover(true);
  TFrameCoverReport panel;
  EXPECT_EQ(panel.Title().UID, 241);
  EXPECT_FALSE(panel.GetCorvith());
  EXPECT_TRUE(panel.GetInclTarget());
  static_cast<TFrameDisplay&>(panel).SetCorvith(true);
  EXPECT_TRUE(panel.GetCorvith());
  panel.SetSelObject(S.Farm.GetPlan());
  EXPECT_FALSE(panel.Report().FInclMinimum);
  for (const TCoverLegendEntry& entry : panel.Report().FLegend) EXPECT_NE(entry.Colour, kMinCoverFeasible);
  TFrameCoverReportA page;
  page.SetSelObject(&S.Farm);
  EXPECT_TRUE(page.Report().FInclMinimum);
  S.Farm.SetHideMinCover(false);
}

// A block's measurements with a mass are blue; a block draws no target.
TEST_F(PlotTablePagesTest, TheCoverReportOfABlock) {
  Block(1).GetCovers().SetMassOn(demo_farm::Day(2025, 11, 10), 2400);
  TFrameCoverReportA page;
  page.SetSelObject(&Block(1));
  const std::vector<TCoverMark> marks = page.Report().GetMeasurements();
  ASSERT_FALSE(marks.empty());
  const QImage image = GrabPlot(page, "cover_report_block");
  const auto measured =
      std::find_if(marks.begin(), marks.end(), [](const TCoverMark& AMark) { return AMark.Y == 2400; });
  ASSERT_NE(measured, marks.end());
  const TCoverMark& mark = *measured;
  EXPECT_EQ(mark.Colour, kMeasuredBlue);
  const QPoint at = page.QuorReport->PaintPanel().mapTo(
      &page, QPoint(page.Plot().AxisBottom().Position(mark.X), page.Plot().AxisLeft().Position(mark.Y)));
  EXPECT_EQ(PixelAt(image, at.x(), at.y()), kPageMeasured);
  EXPECT_EQ(CountPixels(image, PlotArea(page), kPagePastureLayer), 0);
}

// The minimum cover page: the fixed axis, the legend swatch, a mob's name column and its dashed lines.
TEST_F(PlotTablePagesTest, TheMinimumCoverPage) {
  TFrameMinCover page;
  EXPECT_EQ(page.Title().GetPageName(), "Minimum Cover");
  EXPECT_EQ(page.Title().GetHelpPage(), "mincover");
  EXPECT_EQ(page.Title().UID, 297);
  EXPECT_EQ(page.FMonthHeaderCol, 1);
  page.SetSelObject(&S.Farm);
  EXPECT_TRUE(page.FUnitAware);
  TQuorReport& grid = *page.QuorReport;
  EXPECT_DOUBLE_EQ(Ask(grid, 1, btColHeader, 0, 0)->ColWidth(), 0);
  EXPECT_EQ(Text(page, btColHeader, 1, 0), "Date");
  EXPECT_EQ(Text(page, btColHeader, 2, 0), "Minimum Cover");
  EXPECT_EQ(Text(page, btData, 1, 0), "Jul 25");
  EXPECT_FALSE(Text(page, btData, 2, 0).empty());
  const QImage image = GrabPlot(page, "min_cover_farm");
  EXPECT_FLOAT_EQ(page.Plot().AxisLeft().GetMaxValue(), 3000);
  EXPECT_GT(CountPixels(image, PlotArea(page), kPagePastureLayer), 500);
  const QRect swatch = CellArea(page, 0, 6, 1);
  EXPECT_GT(CountPixels(image, swatch, kPagePastureLayer), 20);

  Ewes().GetNames().SetByCode(202510, "Two-tooth Ewes");
  Ewes().GetNames().SetByCode(202603, "Mixed Age Ewes");
  page.SetSelObject(&Ewes());
  EXPECT_FALSE(page.FUnitAware);
  EXPECT_DOUBLE_EQ(Ask(grid, 1, btColHeader, 0, 0)->ColWidth(), 0.5);
  EXPECT_EQ(Text(page, btColHeader, 0, 0), "Date");
  const auto name = Ask(grid, 1, btData, 0, 3);
  EXPECT_EQ(name->Text(), "Two-tooth Ewes");
  EXPECT_EQ(name->RowSpan(), 5);
  EXPECT_TRUE(name->RotateText());
  ClickHeader(page, 1);
  EXPECT_EQ(grid.GetGroups(1).Data().RowCount(), 36);
  EXPECT_EQ(Ask(grid, 1, btData, 0, 9)->RowSpan(), 15);
  GrabPlot(page, "min_cover_mob_renamed");
  grid.SetSelGroup(1);
  GrabWidget(page, 600, 900, "min_cover_mob_table");
}

// The land use page: columns, the average row, the plot's pasture layer and the effective-area setting.
TEST_F(PlotTablePagesTest, TheLandUsePage) {
  TFrameLandUse page;
  EXPECT_EQ(page.Title().GetPageName(), "Land Use");
  EXPECT_EQ(page.Title().GetHelpPage(), "landuse");
  EXPECT_EQ(page.Title().UID, 282);
  page.SetSelObject(&S.Farm);
  TQuorReport& grid = *page.QuorReport;
  EXPECT_EQ(Text(page, btColHeader, 0, 0), "(ha)");
  EXPECT_EQ(Text(page, btColHeader, 7, 0), "Other");
  EXPECT_EQ(Text(page, btColHeader, 11, 1), "Area");
  EXPECT_EQ(Ask(grid, 1, btColHeader, 2, 0)->TextColor(), 0x808080u);
  EXPECT_DOUBLE_EQ(Ask(grid, 1, btColHeader, 7, 0)->ColWidth(), 0);
  EXPECT_DOUBLE_EQ(Ask(grid, 1, btData, 9, 0)->ColWidth(), 0);
  EXPECT_EQ(Text(page, btData, 11, 0), "300.0");
  EXPECT_EQ(Text(page, btTotal, 0, 0), "Average");
  EXPECT_EQ(Text(page, btTotal, 11, 0), "300.0");
  const QImage image = GrabPlot(page, "land_use_farm");
  EXPECT_GT(CountPixels(image, PlotArea(page), kPagePastureLayer), 2000);
  EXPECT_NEAR(page.Plot().AxisLeft().GetMaxValue(), 300, 0.01);
  grid.SetSelGroup(1);
  GrabWidget(page, 1000, 520, "land_use_table");

  GetPersist().SetAsBool("ShowEffectiveArea", true);
  page.Refresh();
  EXPECT_DOUBLE_EQ(Ask(grid, 1, btData, 9, 0)->ColWidth(), 1);
  GetPersist().SetAsBool("ShowEffectiveArea", false);

  // No land in range: the axis keeps its scale.
  TFarm& bare = S.Env.Set().AddFarm();
  page.SetSelObject(&bare);
  GrabPlot(page, "land_use_no_land");
  EXPECT_GT(page.Plot().AxisLeft().GetMaxValue(), 0);
}

// The rows the page exports for the demo farm file, data band only, after one full paint: the file the console's
// page dump of "Cover" is checked against (tests/export/console).
TEST(CoverReportExport, TheDemoFarmsRowsAreTheKeptPageDump) {
  TPasturePagesScene scene;
  TFarm& farm = scene.Env.Set().AddFarm();
  farm.LoadFromFile(std::string(TOVREL_TEST_DATA) + "/../../data/demo-farm.tvx");
  TFrameCoverReportA page;
  page.SetSelObject(&farm);
  page.QuorReport->SetSelGroup(1);
  GrabWidget(page, 900, 600, "cover_report_demo_file");
  std::ostringstream rows;
  page.ExportToFile(rows, true);
  const std::filesystem::path file = std::filesystem::path(TOVREL_TEST_DATA) / "export" / "pages" / "demo-cover.csv";
  // Set to write the kept file afresh, on purpose only.
  if (std::getenv("TOVREL_REWRITE_PAGE_DUMPS")) std::ofstream(file, std::ios::binary) << rows.str();
  std::ifstream kept(file, std::ios::binary);
  ASSERT_TRUE(kept.is_open());
  EXPECT_EQ(rows.str(), std::string(std::istreambuf_iterator<char>(kept), {}));
}

}  // namespace

// The cover panel of the planning view, in the narrow bottom right corner of a small window: the legend column is
// narrow and its captions shrink, yet each ends inside its cell, clear of the cell's shadowed right side.
TEST_F(PlotTablePagesTest, ANarrowPanelsLegendCaptionsEndInsideTheirColumn) {
  TFrameCoverReport panel;
  panel.SetMiniature(true);
  static_cast<TFrameDisplay&>(panel).SetCorvith(true);
  panel.SetSelObject(S.Farm.GetPlan());
  const QImage image = GrabWidget(panel, 300, 330, "cover_panel_narrow_legend");
  ASSERT_EQ(panel.Report().FLegend[2].Caption, "Minimum Cover");
  for (int row = 1; row <= static_cast<int>(panel.Report().FLegend.size()); ++row) {
    const QRect cell = CellArea(panel, 0, kPlotLayoutCols - 1, row);
    const int shadow = cell.right();  // the first of the right side's two black columns
    ASSERT_EQ(PixelAt(image, shadow, cell.center().y()), QColor(Qt::black));
    // The caption: from the swatch's right end (a cell's height in) to the shadow.
    const QRect caption(cell.left() + cell.height(), cell.top() + 1, shadow - cell.left() - cell.height(),
                        cell.height() - 2);
    ASSERT_GT(PixelsOffBackground(image, caption), 10) << row;
    int last = caption.left();
    for (int x = caption.left(); x <= caption.right(); ++x)
      for (int y = caption.top(); y <= caption.bottom(); ++y)
        if (qGray(image.pixel(x, y)) < 200) last = x;
    EXPECT_LT(last, shadow - 2) << row;  // two clear columns at least
  }
}

// The cover panel of the planning view at the size a 1000 × 640 window gives it at 100 %, and at 200 % on a 1280 ×
// 800 screen (the window 640 × 400): the legend's column is laid out from its captions, so each one, "Minimum Cover"
// too, is written whole at the screen's text size, its ink as wide as the font measures it, and ends inside the
// column, the plot keeping at least two fifths of the width. The column kept its sixth of the plot's width, and the
// captions shrank to an unreadable size or were cut.
TEST_F(PlotTablePagesTest, ANarrowPanelsLegendShowsEveryCaptionWholeAtTheScreensTextSize) {
  const struct {
    const char* Name;
    int Width;
    int Height;
    double Ratio;
  } kCases[] = {{"cover_panel_legend_100", 300, 330, 1.0}, {"cover_panel_legend_200", 240, 200, 2.0},
                {"cover_panel_legend_200_narrow", 195, 220, 2.0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    TFrameCoverReport panel;
    panel.SetMiniature(true);
    static_cast<TFrameDisplay&>(panel).SetCorvith(true);
    panel.SetSelObject(S.Farm.GetPlan());
    // Laid out wider first, as a panel that is then narrowed by its splitter.
    GrabWidget(panel, c.Width * 2, c.Height, std::string(c.Name) + "_wide", c.Ratio);
    GrabWidget(panel, c.Width, c.Height, std::string(c.Name) + "_first", c.Ratio);
    const QImage image = GrabWidget(panel, c.Width, c.Height, c.Name, c.Ratio);
    ASSERT_EQ(panel.Report().FLegend[2].Caption, "Minimum Cover");
    const QFontMetrics metrics(MakeQFont(TFont{.Name = "Arial", .Size = TFrameDisplay::ScreenTextSize()}, 96));
    for (int row = 1; row <= static_cast<int>(panel.Report().FLegend.size()); ++row) {
      const std::string& caption = panel.Report().FLegend[static_cast<size_t>(row - 1)].Caption;
      SCOPED_TRACE(caption);
      const QRect cell = CellArea(panel, 0, kPlotLayoutCols - 1, row);
      // Device pixels right of the swatch (a cell's height in) to the shadowed right side.
      const int right = static_cast<int>(cell.right() * c.Ratio);
      const auto [first, last] =
          DarkInkColumns(image, static_cast<int>((cell.left() + cell.height()) * c.Ratio), right,
                         static_cast<int>((cell.top() + 1) * c.Ratio),
                         static_cast<int>(cell.bottom() * c.Ratio));
      ASSERT_GE(first, 0) << "no caption drawn";
      const int ink = last - first + 1;
      const int written = static_cast<int>(metrics.horizontalAdvance(QString::fromStdString(caption)) * c.Ratio);
      EXPECT_GE(ink, written * 9 / 10) << "the caption is shrunk or cut";
      EXPECT_LT(last, right - 1) << "the caption runs into the column's right side";
    }
  }
}
