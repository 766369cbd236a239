// The target cover editor: its title, columns by display range, the edits of the "Start" column and of a month with
// their undo entry, zeros shown, a locked page, the band and line in a grab, the legend panel of a miniature, and an
// editor opened before any farm.
#include "reports/pasture/frames/frame_target_cover2.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/plot/drag_panel.h"
#include "controls/plot/legend_panel.h"
#include "controls/plot/plot_frame.h"
#include "frames/pages/page_cells.h"
#include "model/calendar/month_range.h"
#include "model/land/target.h"
#include "reports/pasture/cover_scene.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using page_cells::Ask;

const QColor kTargetLineGreen(46, 139, 87);
const QColor kTargetBandGreen(197, 215, 185);

class FrameTargetCover2Test : public ::testing::Test {
protected:
  TQuorReport& Grid() { return *FFrame.QuorReport; }
  std::string Text(int ACol, int ARow) { return Ask(Grid(), 0, btTotal, ACol, ARow)->Text(); }
  // Types AText into a cell of the table as the in-cell editor commits it; false when the cell takes no edit.
  bool Type(int ACol, int ARow, const std::string& AText) {
    std::unique_ptr<TReportCell> cell = Ask(Grid(), 0, btTotal, ACol, ARow);
    if (cell->State() != csEditable) return false;
    cell->SetText(AText);
    FFrame.TableAfterEdit(*cell);
    return true;
  }
  QRect PlotArea() {
    const TRect plot = FFrame.pltCover->Plot().PlotRect();
    const QPoint topLeft = Grid().PaintPanel().mapTo(&FFrame, QPoint(plot.Left, plot.Top));
    return QRect(topLeft.x(), topLeft.y(), plot.Width(), plot.Height());
  }

  TCoverScene S;
  TFrameTargetCover2 FFrame;
};

TEST_F(FrameTargetCover2Test, ColumnsFollowTheDisplayRange) {
  EXPECT_EQ(FFrame.Title().GetPageName(), "Target Cover");
  EXPECT_EQ(FFrame.Title().GetHelpPage(), "targetcover");
  EXPECT_EQ(FFrame.Title().UID, 367);
  EXPECT_TRUE(FFrame.GetEditable());
  // Before the first farm or plan: labels and no values; the plot cell keeps its "(kg)".
  EXPECT_EQ(Text(0, 1), "Target");
  EXPECT_EQ(Text(2, 1), "");
  EXPECT_EQ(Ask(Grid(), 0, btData, 0, 0)->Text(), "(kg)");
  GrabWidget(FFrame, 900, 420, "target_cover_empty");

  FFrame.SetSelObject(&S.Farm);
  EXPECT_EQ(Grid().GetGroups(0).Total().ColCount(), 14);
  EXPECT_EQ(Grid().GetGroups(0).Total().RowCount(), 4);
  EXPECT_EQ(Text(1, 0), "Start");
  EXPECT_EQ(Text(2, 0), "J");
  EXPECT_EQ(Text(0, 2), "Range Above");
  EXPECT_EQ(Text(0, 3), "Range Below");
  EXPECT_EQ(Text(1, 1), "1,600");  // June 2025
  EXPECT_EQ(Text(7, 1), "2,200");  // December
  S.Cal().GetDisplay().SetCount(24);
  FFrame.SetSelObject(S.Farm.GetPlan());
  EXPECT_EQ(Grid().GetGroups(0).Total().ColCount(), 26);
}

// "Start" writes the month before the display range; 0 is stored and shown; each edit is an undo step; a locked
// page takes none.
TEST_F(FrameTargetCover2Test, EditsWriteTheFarmsTargetAtOnce) {
  FFrame.SetSelObject(&S.Farm);
  ASSERT_TRUE(Type(1, 1, "2500"));
  EXPECT_EQ(S.LastUndo(), "Edit|Target Cover|");
  EXPECT_FLOAT_EQ(S.Farm.GetTarget().GetTargetCover(202506), 2500);
  EXPECT_FLOAT_EQ(S.Farm.GetTarget().GetTargetCover(202507), 1600);
  EXPECT_EQ(Text(1, 1), "2,500");
  ASSERT_TRUE(Type(4, 2, "0"));
  EXPECT_FLOAT_EQ(S.Farm.GetTarget().GetRangeAbove(202509), 0);
  EXPECT_EQ(Text(4, 2), "0");
  EXPECT_EQ(Ask(Grid(), 0, btTotal, 4, 2)->Color(), 0xFFFFFFu);
  EXPECT_FALSE(Type(0, 1, "10"));
  EXPECT_FALSE(Type(4, 0, "10"));
  FFrame.SetLocked(true);
  FFrame.Refresh();
  EXPECT_FALSE(Type(4, 3, "10"));
  EXPECT_EQ(Text(4, 3), "200");
}

// The band in pale green under the target line in cover green; the legend sits in the plot's label margin, or in
// the legend panel of a miniature.
TEST_F(FrameTargetCover2Test, TheBandAndLineFollowTheTarget) {
  FFrame.SetSelObject(&S.Farm);
  const QImage image = GrabWidget(FFrame, 900, 420, "target_cover_farm");
  const QRect area = PlotArea();
  ASSERT_GT(area.width(), 300);
  const int band = CountPixels(image, area, kTargetBandGreen);
  EXPECT_GT(band, 500);
  EXPECT_GT(CountPixels(image, area, kTargetLineGreen), 50);
  const QRect margin(0, area.top(), area.left() - 40, area.height() / 2);
  EXPECT_GT(CountPixels(image, margin, kTargetLineGreen), 5);  // the legend's line swatch
  EXPECT_FALSE(FFrame.LegendPanel1->isVisibleTo(&FFrame));

  // A range of 0 above and below everywhere leaves no band.
  TTarget& target = S.Farm.GetTarget();
  for (int code = 202506; code <= 202706; code = code % 100 == 12 ? code + 89 : code + 1) {
    target.SetRangeAbove(code, 0);
    target.SetRangeBelow(code, 0);
  }
  FFrame.Refresh();
  const QImage line = GrabWidget(FFrame, 900, 420, "target_cover_line");
  EXPECT_LT(CountPixels(line, PlotArea(), kTargetBandGreen), band / 10);
  EXPECT_GT(CountPixels(line, PlotArea(), kTargetLineGreen), 50);

  FFrame.SetMiniature(true);
  FFrame.Refresh();
  GrabWidget(FFrame, 900, 420, "target_cover_miniature");
  EXPECT_TRUE(FFrame.LegendPanel1->isVisibleTo(&FFrame));
  EXPECT_EQ(FFrame.LegendPanel1->Legend().Count(), 2);
}

}  // namespace
