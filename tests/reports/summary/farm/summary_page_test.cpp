/*
 * Refreshes the farm and pasture summary pages from the fixture's farm and checks the layout, the
 * look of single cells and the plot scales, without drawing a window. Refresh places the blocks
 * and works out the grid size; PageCell then asks the page for one cell and copies its look into a
 * plain struct. The plots take the top 15 rows and the blocks follow below them. Changes to the
 * fixture come before Refresh, since the page reads the periods there.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "model/core/farm_data.h"
#include "platform/canvas/system_colors.h"
#include "reports/summary/farm/farm_summary_page.h"
#include "reports/summary/farm/pasture_summary_page.h"
#include "reports/summary/farm/summary_fixture.h"

namespace {

struct TPageCellLook {
  std::string Text;
  int ColSpan, RowSpan;
  bool OwnerDraw;
  TColour Color;
  bool Left, Top, Right, Bottom;
  int BottomWidth, RightWidth;
};

// The look the page gives the cell at (ACol, ARow) on screen, with the basic look's sides shown first.
TPageCellLook PageCell(const TSummaryPage& APage, int ACol, int ARow) {
  // The position has to be set before GetCell, which reads it from the cell. The sides are shown
  // first so that a hidden side in the result is the page's doing.
  TReportCell cell(nullptr);
  cell.SetCol(ACol);
  cell.SetRow(ARow);
  cell.SetPreview(true);
  cell.Frame().Show();
  APage.GetCell(cell);
  TCellFrame& frame = cell.Frame();
  // The values follow the member order of TPageCellLook, in which the bottom width stands before
  // the right width.
  return {cell.Text(), cell.ColSpan(), cell.RowSpan(), cell.OwnerDraw(), cell.Color(), frame.Left().Visible(),
          frame.Top().Visible(), frame.Right().Visible(), frame.Bottom().Visible(), frame.Bottom().Width(),
          frame.Right().Width()};
}

}  // namespace

TEST(FarmSummaryPage, LaysOutThePlotsLegendAndBlocksByTheDisplayMonths) {
  const struct {
    const char* name;
    int months;
    int block1Cols, graphW, maxCol;
  } kCases[] = {
      {"a year", 12, 32, 14, 31},
      {"one month, 4.5 to even", 1, 10, 4, 9},
      {"eleven months, 13.5 to even", 11, 30, 14, 29},
      {"three months", 3, 14, 6, 13},
  };
  // Block 1 has 8 + 2 x months columns. The plot widths fit 0.45 of that, with halves rounded to
  // the even number: 10 columns give 4.5 and so 4, 30 give 13.5 and so 14.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TSummaryFarm farm(100, 10, 5, c.months);
    TFarmSummaryPage page;
    page.Refresh(&farm.GetPlan());
    EXPECT_EQ(page.FBlock1.ColCount(), c.block1Cols);
    EXPECT_EQ(page.FGraphW, c.graphW);
    EXPECT_EQ(page.FMaxCol, c.maxCol);
    // Block 1 fills rows 15 to 19, row 20 stays empty and block 2 fills rows 21 to 23.
    EXPECT_EQ(page.FMaxRow, 23);
    EXPECT_EQ(page.FBlock1.X1(), 0);
    EXPECT_EQ(page.FBlock1.Y1(), 15);
    EXPECT_EQ(page.FBlock2.X1(), 0);
    EXPECT_EQ(page.FBlock2.Y1(), 21);
    // Block 2 is 10 columns wide and one empty column follows, so block 3 starts at 11; block 4
    // starts another 11 columns on.
    EXPECT_EQ(page.FBlock3.X1(), 11);
    EXPECT_EQ(page.FBlock4.X1(), 22);
    EXPECT_EQ(page.FBlock4.Y1(), 21);
    const TPageCellLook legend = PageCell(page, 2 * c.graphW, 3);
    EXPECT_TRUE(legend.OwnerDraw);
    // The legend gets what two plots leave over: 32 - 2 x 14 = 4 columns for a year.
    EXPECT_EQ(legend.ColSpan, c.maxCol - 2 * c.graphW + 1);
    EXPECT_FALSE(page.RangeWarning());
  }
}

TEST(FarmSummaryPage, CellsTakeThePlotSpansTheBlocksAndTheOuterLines) {
  TSummaryFarm farm(100, 10, 5, 12);
  TFarmSummaryPage page;
  page.Refresh(&farm.GetPlan());
  const TPageCellLook cover = PageCell(page, 0, 0);
  EXPECT_EQ(cover.ColSpan, 14);
  EXPECT_EQ(cover.RowSpan, 15);
  EXPECT_TRUE(cover.OwnerDraw);
  EXPECT_TRUE(cover.Top && cover.Left);
  const TPageCellLook growth = PageCell(page, 14, 0);
  EXPECT_EQ(growth.ColSpan, 14);
  EXPECT_TRUE(growth.OwnerDraw);
  // A block cell: the module's text and look.
  const TPageCellLook month = PageCell(page, 8, 15);
  EXPECT_EQ(month.Text, "Jan 24");
  EXPECT_EQ(month.Color, RGBColor(224, 224, 224));
  // The empty row under block 1 shows the block's outline above it, on the row-shading fill.
  const TPageCellLook gap = PageCell(page, 3, 20);
  EXPECT_EQ(gap.Text, "");
  EXPECT_TRUE(gap.Top);
  EXPECT_FALSE(gap.Left || gap.Right);
  EXPECT_EQ(gap.Color, GetRowShadingColor(true));
  // The column between blocks 2 and 3 outlines both.
  const TPageCellLook between = PageCell(page, 10, 22);
  EXPECT_TRUE(between.Left && between.Right);
  // The last row and column carry the page's shadow.
  const TPageCellLook corner = PageCell(page, 31, 23);
  EXPECT_EQ(corner.BottomWidth, 2);
  EXPECT_EQ(corner.RightWidth, 2);
}

TEST(FarmSummaryPage, AFarmSetWithNoFarmInReportsIsOneBlankCell) {
  TSummaryFarm farm;
  farm.GetFarm().SetIncludeInReports(false);
  TFarmSummaryPage page;
  page.Refresh(&farm.Farm.Farm.Env.Set());
  EXPECT_EQ(page.FBlock1.ColCount(), 0);
  EXPECT_EQ(page.FGraphW, 0);
  EXPECT_EQ(page.FMaxRow, 15);
  const TPageCellLook cell = PageCell(page, 0, 0);
  // One cell spans the full width, as without a farm there is nothing to split between plots and
  // legend.
  EXPECT_EQ(cell.ColSpan, page.FMaxCol + 1);
  EXPECT_EQ(cell.RowSpan, 15);
  EXPECT_TRUE(cell.OwnerDraw);
}

TEST(FarmSummaryPage, ScalesFollowGrowthTargetsAndCovers) {
  {
    TSummaryFarm farm;
    TFarmSummaryPage page;
    page.Refresh(&farm.GetPlan());
    // Growth of 30 and a tenth more would be 33, so 55 is a lower limit here; the 60 of the next
    // case gives 66.
    EXPECT_FLOAT_EQ(page.FMaxPGR, 55);
    EXPECT_FLOAT_EQ(page.FMaxCov, 2310);  // the finish covers of 2 100
    EXPECT_FLOAT_EQ(page.FMinCov, 1111.1111f);
  }
  {
    TSummaryFarm farm;
    farm.Pot2 = 60;
    farm.StartCover = 1500;
    // These targets reach the land periods of January and February; March has no maximum target.
    farm.MaxTargets = {{202401, 2400}, {202402, 1000}};
    TFarmSummaryPage page;
    page.Refresh(&farm.GetPlan());
    EXPECT_FLOAT_EQ(page.FMaxPGR, 66);
    // The highest target of 2 400 plus a tenth, as it lies above the covers of 2 100.
    EXPECT_FLOAT_EQ(page.FMaxCov, 2640);
    EXPECT_FLOAT_EQ(page.FMinCov, 1000);
  }
  TSummaryFarm farm;
  farm.StartCover = 0;
  TFarmSummaryPage page;
  page.Refresh(&farm.GetPlan());
  EXPECT_FLOAT_EQ(page.FMinCov, 0);
}

TEST(FarmSummaryPage, ItemsStartAtTheirOwnRunStart) {
  TSummaryFarm farm;
  farm.Farm.SetDisplay(202312, 5);
  TFarmSummaryPage page;
  page.Refresh(&farm.GetPlan());
  // The display starts in December 2023 and the farm's run in January 2024, so the item begins
  // after December's 31 days.
  EXPECT_EQ(page.ItemStartDay(0), 31);
}

TEST(PastureSummaryPage, PlacesItsBlockUnderThePlots) {
  {
    TSummaryFarm farm;
    TPastureSummaryPage page;
    page.Refresh(&farm.GetPlan());
    EXPECT_EQ(page.FBlock1.Y1(), 15);
    // Eight block rows from row 15 on end at row 22.
    EXPECT_EQ(page.FMaxRow, 22);
    EXPECT_EQ(page.FMaxCol, 13);
    EXPECT_EQ(page.FGraphW, 6);
    EXPECT_FLOAT_EQ(page.FMaxPGR, 55);
  }
  TSummaryFarm farm;
  farm.GetFarm().SetIncludeInReports(false);
  TPastureSummaryPage page;
  page.Refresh(&farm.Farm.Farm.Env.Set());
  // No block rows are left, just the plot rows 0 to 14.
  EXPECT_EQ(page.FMaxRow, 14);
  EXPECT_EQ(page.FGraphW, 0);
}
