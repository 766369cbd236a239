// The gross margin comparison of the farmlets of a plan and of the farm set, and the physical summary of the farm
// set, on the two-farm financial fixture; painted offscreen, probed and exported after one paint.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "frames/title/frame_title.h"
#include "reports/stock/report_scene.h"
#include "reports/summary/frames/frame_compare_gross_margin.h"
#include "reports/summary/frames/frame_compare_plan_summ.h"
#include "reports/summary/select/denom_select.h"
#include "reports/summary/select/select_item.h"
#include "support/finance_report_farm.h"
#include "support/open_farms.h"
#include "support/qt/mouse_input.h"
#include "support/qt/pixel_count.h"
#include "support/qt/report_page_lines.h"
#include "support/qt/widget_grab.h"

namespace compare_gross_margin_frame_test {

// Checks which columns the comparison pages build for a plan or a farm set and what a tick box
// does to them. SetSelObject decides the layout: the kind of object and the number of farmlets or
// farms settle whether Total, Difference and tick boxes appear. The results are read from the
// frame's data, from exported lines and from painted pixels. One test clicks through the real
// window, so the path from mouse to farmlet, data and text is covered as a whole.
class CompareGrossMarginTest : public ::testing::Test {
protected:
  // Row shading is a stored setting and would change the painted cells, so it is fixed before any
  // page is built. Hill is made the current farm of the set.
  CompareGrossMarginTest() {
    GetPersist().SetAsInt("RowShading", 3);
    F.Set().SetCurrent(F.Hill);
  }
  // The texts of a grid column's value cells, one per data row, as the cells give them on screen.
  static int ColumnOf(const std::vector<std::string>& AHeader, const std::string& AName) {
    for (size_t i = 0; i < AHeader.size(); ++i)
      if (AHeader[i] == AName) return static_cast<int>(i);
    return -1;
  }

  // Declared before the scene, so the farms are built first and destroyed last.
  TFinanceReportFarm F;
  TReportScene FScene;
};

TEST_F(CompareGrossMarginTest, TheFarmletsOfAPlanWithTickBoxesAndTheirTotal) {
  TFrameCompareGrossMargin frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Gross Margin");
  EXPECT_TRUE(frame.Title().GetCompare());
  EXPECT_EQ(frame.Title().GetHelpPage(), "grossmargin");
  EXPECT_EQ(frame.Title().UID, 225);
  EXPECT_EQ(frame.GetDenom().GetSelCode(), 'F');
  // These two denominators exist in the selector but are hidden on this page, so they are looked
  // up by code and asked for their visibility.
  EXPECT_FALSE(frame.GetDenom().GetByCode('T')->GetVisible());
  EXPECT_FALSE(frame.GetDenom().GetByCode('H')->GetVisible());
  frame.SetSelObject(&F.HillPlan());
  // Three farmlets and their total. The grid has three leading columns before them, which gives
  // the seven below, and farmlet i stands in grid column 3 + i.
  ASSERT_EQ(frame.GetData().Count(), 4);
  EXPECT_EQ(frame.GetColCount(), 7);
  EXPECT_TRUE(frame.GetShowTickBoxes());
  // The third header row holds the tick boxes. Without them the header has two rows, as the plan
  // of two farmlets shows.
  EXPECT_EQ(frame.QuorReport->GetGroups(0).ColHeader().RowCount(), 3);
  EXPECT_EQ(frame.GetData().GetFarm(3).GetName1(), "Total");
  const std::vector<std::string> before = ExportedLines(frame, "compare_gm_farmlets");
  ExpectLinesInOrder(before, {R"x(,,,"North","South","Runoff","Total")x"});

  // Unticking Runoff: no undo step, no change of the farm; greyed on screen, left out of the total and the text.
  const int undoCount = F.Env.UndoLog().GetCount();
  const bool changed = F.Hill->GetSaved();
  // The page has been laid out and painted once before a cell's rectangle is asked for and
  // clicked.
  const QImage grab = GrabWidget(frame, 1000, 700, "compare_gm_tick");
  // Column 5 is 3 leading columns plus farmlet 2, Runoff, and row 2 is the row of tick boxes. The
  // click goes to the middle of that cell.
  const TRect tick = frame.QuorReport->GetBand(0, btColHeader)->GetCellRect(5, 2, true);
  ClickThroughWindow(frame.QuorReport->PaintPanel(), QPoint((tick.Left + tick.Right) / 2, (tick.Top + tick.Bottom) / 2));
  // The click must reach both the farmlet's own flag and the column the frame has built from it.
  EXPECT_FALSE(F.HillPlan().GetFarmlets().GetUnit(2)->GetIncludeInReport());
  EXPECT_FALSE(frame.GetData().GetFarm(2).GetEnabled());
  EXPECT_EQ(F.Env.UndoLog().GetCount(), undoCount);
  EXPECT_EQ(F.Hill->GetSaved(), changed);
  const QImage image = GrabWidget(frame, 1000, 700, "compare_gm_unticked");
  // Inside the borders: North's figures are black, Runoff's grey.
  const QRect runoffCell = CellInGrab(frame, btData, 5, 0).adjusted(3, 2, -3, -2);
  // The margins of 3 and 2 pixels keep the cell's border lines out of the counts. Grid column 3 is
  // North, the first after the leading columns.
  const QRect northCell = CellInGrab(frame, btData, 3, 0).adjusted(3, 2, -3, -2);
  EXPECT_GT(CountDarkPixels(image, northCell, 60), 0);
  EXPECT_EQ(CountDarkPixels(image, runoffCell, 60), 0);
  // No dark pixels would also be true of an empty cell. Some pixels that aren't white show that
  // the figure is still drawn, in a lighter colour.
  EXPECT_GT(CountOtherPixels(image, runoffCell, QColor(255, 255, 255)), 0);
  const std::vector<std::string> after = ExportedLines(frame, "compare_gm_unticked_text");
  EXPECT_TRUE(HasLine(after, R"x(,,,"North","South","Total")x"));
}

TEST_F(CompareGrossMarginTest, APlanOfTwoFarmletsHasTotalAndDifference) {
  TFarmletData& farmlets = F.HillPlan().GetFarmlets();
  // Item 2 is Runoff, so North and South remain. It is removed before the frame sees the plan.
  farmlets.GetList().DeleteItem(2);
  TFrameCompareGrossMargin frame;
  frame.SetSelObject(&F.HillPlan());
  EXPECT_FALSE(frame.GetShowTickBoxes());
  EXPECT_EQ(frame.QuorReport->GetGroups(0).ColHeader().RowCount(), 2);
  // Again four columns, but now two farmlets, their total and their difference. The difference
  // appears with two to compare, while three farmlets get tick boxes instead.
  ASSERT_EQ(frame.GetData().Count(), 4);
  EXPECT_EQ(frame.GetData().GetFarm(2).GetName1(), "Total");
  EXPECT_EQ(frame.GetData().GetFarm(3).GetName1(), "Difference");
}

TEST_F(CompareGrossMarginTest, TheFarmSetComparesItsFarms) {
  TFrameCompareGrossMargin frame;
  frame.SetSelObject(&F.Set());
  // Two farms and their difference. Unlike the farmlets of a plan, the farms of a set get no
  // Total.
  ASSERT_EQ(frame.GetData().Count(), 3);
  EXPECT_FALSE(frame.GetShowTickBoxes());
  EXPECT_EQ(frame.GetData().GetFarm(2).GetName1(), "Difference");
  const std::vector<std::string> lines = ExportedLines(frame, "compare_gm_farms");
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& ALine) {
    // A match at position 0 means the line starts with this text. The label is followed by two
    // empty leading cells, so 37200 stands in the first farm's column, Hill; what follows is left
    // open.
    return ALine.rfind(R"x("Gross Margin",,,37200,)x", 0) == 0;
  }));
  EXPECT_EQ(frame.GetData().GetFarm(0).GetName1(), "Hill");
  EXPECT_EQ(frame.GetData().GetFarm(1).GetName1(), "Downs");
}

TEST_F(CompareGrossMarginTest, TheDenominatorIsSharedWithTheGrossMarginPage) {
  {
    TFrameCompareGrossMargin frame;
    // No plan or farm set is given: choosing the denominator is enough to have it stored. The key
    // is read after the frame has gone.
    frame.GetDenom().GetByCode('G')->SetSelected(true);
  }
  EXPECT_EQ(GetPersist().GetAsString("grossmargindenom"), "G");
}

TEST_F(CompareGrossMarginTest, ThePhysicalSummaryOfTheFarmSet) {
  TFrameComparePlanSumm frame;
  frame.SetSelObject(&F.Set());
  ASSERT_EQ(frame.GetData().Count(), 3);
  EXPECT_EQ(frame.GetData().GetFarm(0).GetName1(), "Hill");
  // For a farm in a set the second name is the plan it is compared on.
  EXPECT_EQ(frame.GetData().GetFarm(0).GetName2(), "Base");
  EXPECT_EQ(frame.GetData().GetFarm(0).GetColor(), 0xE0E0E0u);
  EXPECT_EQ(frame.GetData().GetFarm(2).GetName1(), "Difference");
  const std::vector<std::string> lines = ExportedLines(frame, "physsumm_farms");
  // The difference is the second farm less the first: 60 - 125 = -65.
  EXPECT_TRUE(HasLine(lines, R"x("Area","Total Area (ha)",125,60,-65)x"));
}

TEST_F(CompareGrossMarginTest, ThreeFarmsHaveNeitherDifferenceNorTotal) {
  // A third farm takes away the single pair a difference could be drawn from, so three columns are
  // expected and not four.
  AddOpenFarm(F.Set(), "Third Farm", 202307, 12);
  TFrameComparePlanSumm summary;
  summary.SetSelObject(&F.Set());
  EXPECT_EQ(summary.GetData().Count(), 3);
  for (int i = 0; i < summary.GetData().Count(); ++i) EXPECT_TRUE(summary.GetData().GetFarm(i).IsData());
  TFrameCompareGrossMargin margin;
  margin.SetSelObject(&F.Set());
  // Equal counts mean that no column is a computed one, the same rule the loop above checks column
  // by column.
  EXPECT_EQ(margin.GetData().DataCount(), margin.GetData().Count());
}

}  // namespace compare_gross_margin_frame_test
