// The potential pasture growth page in the window: its title, buttons and table, the smoothing setting, a month
// header click expanding the month in the host's cover part too, the diagnostic menu's host switch, and the plot's
// zero line in a grab.
#include "reports/pasture/frames/frame_pasture_growth2.h"

#include <gtest/gtest.h>

#include <QAction>

#include <memory>
#include <string>

#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_id.h"
#include "controls/plot/drag_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/pages/page_cells.h"
#include "model/core/plan.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "reports/pasture/cover_scene.h"
#include "reports/pasture/frames/frame_cover2.h"
#include "reports/pasture/frames/frame_pasture.h"
#include "support/qt/widget_grab.h"

namespace {

using page_cells::Ask;

class FramePastureGrowth2Test : public ::testing::Test {
protected:
  TPastoralBlock& Block() { return *S.Farm.GetPlan()->GetPastoralBlocks().GetBlock(0); }
  static std::string Text(TFramePastureGrowth2& AFrame, int ACol, int ARow) {
    return Ask(*AFrame.QuorReport, 0, btTotal, ACol, ARow)->Text();
  }
  static void ClickHeader(TFramePastureGrowth2& AFrame, int ACol) {
    TReportCellID cell(AFrame.QuorReport);
    cell.SetBandType(btTotal);
    cell.SetGroup(0);
    cell.SetCol(ACol);
    cell.SetRow(0);
    AFrame.TableClick(cell);
  }

  TCoverScene S;
};

TEST_F(FramePastureGrowth2Test, TitleButtonsAndTable) {
  TFramePastureGrowth2 frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Potential Pasture Growth");
  EXPECT_EQ(frame.Title().GetHelpPage(), "pasturegrowth");
  EXPECT_EQ(frame.Title().UID, 338);
  EXPECT_TRUE(frame.GetEditable());
  frame.SetSelObject(&Block());
  EXPECT_TRUE(frame.btnLibrary21->isVisibleTo(&frame));
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Total().RowCount(), 2);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Total().ColCount(), 15);
  EXPECT_EQ(Text(frame, 0, 0), "Potential Growth");
  EXPECT_EQ(Text(frame, 2, 0), "kgDM/ha");
  EXPECT_EQ(Text(frame, 3, 0), "J");
  const std::string july = Text(frame, 3, 1);
  ASSERT_NE(july.find('.'), std::string::npos);
  EXPECT_EQ(july.size() - july.find('.'), 2u);
  EXPECT_TRUE(frame.btnLibrary21->isEnabled());
  frame.SetLocked(true);  // applying a curve would write the block
  EXPECT_FALSE(frame.btnLibrary21->isEnabled());
  frame.SetLocked(false);
  frame.SetSelObject(&S.Farm);
  EXPECT_FALSE(frame.btnLibrary21->isVisibleTo(&frame));
  frame.SetHide(true);
  frame.Refresh();
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Total().RowCount(), 0);

  // The smoothing choice is kept in "smoothpgr".
  frame.itmSmoothClick(*frame.itmMonthly);
  EXPECT_EQ(GetPersist().GetAsInt("smoothpgr"), 2);
  EXPECT_EQ(frame.GetReport().FSmooth, siMonthly);
  TFramePastureGrowth2 second;
  EXPECT_TRUE(second.itmMonthly->isChecked());
  EXPECT_FALSE(second.itmDaily->isChecked());
}

// The plot: the growth line in the adjusted colour and a black line at rate 0 across the plot area.
TEST_F(FramePastureGrowth2Test, ThePlotDrawsTheLineAndTheZeroLine) {
  TFramePastureGrowth2 frame;
  frame.SetSelObject(&Block());
  const QImage image = GrabWidget(frame, 1000, 420, "pasture_growth_page");
  TPlotFrame& chart = frame.pltGrowth->Plot();
  const TRect plot = chart.PlotRect();
  const QPoint topLeft = frame.QuorReport->PaintPanel().mapTo(&frame, QPoint(plot.Left, plot.Top));
  const int zero = topLeft.y() + chart.AxisLeft().Position(0) - plot.Top;
  int black = 0;
  int green = 0;
  for (int x = topLeft.x() + 2; x < topLeft.x() + plot.Width() - 2; ++x) {
    if (PixelAt(image, x, zero) == QColor(0, 0, 0)) ++black;
    for (int y = topLeft.y(); y < zero; ++y)
      if (PixelAt(image, x, y) == QColor(46, 139, 87)) {
        ++green;
        break;
      }
  }
  EXPECT_GT(black, plot.Width() * 9 / 10);
  EXPECT_GT(green, plot.Width() / 2);
}

// In the covers page: a month click expands the month in both tables; the diagnostic item moves the growth part up.
TEST_F(FramePastureGrowth2Test, InTheCoversPageTheHostFollows) {
  TFramePasture page;
  page.resize(1000, 700);
  page.SetSelObject(&S.Farm);
  TFramePastureGrowth2& growth = page.FrameGrowth();
  EXPECT_EQ(growth.Host(), &page);
  ClickHeader(growth, 10);  // February
  EXPECT_TRUE(S.Cal().GetExpanded(202602));
  EXPECT_EQ(growth.QuorReport->GetGroups(0).Total().ColCount(), 17);
  EXPECT_EQ(page.FrameCover().QuorReport->GetGroups(0).Total().ColCount(), 16);
  ClickHeader(growth, 10);
  EXPECT_FALSE(S.Cal().GetExpanded(202602));

  growth.mnuDiagnosticPopup();
  EXPECT_TRUE(growth.itmAlwaysShowPGR->isEnabled());
  EXPECT_FALSE(growth.itmAlwaysShowPGR->isChecked());
  growth.itmAlwaysShowPGRClick();
  EXPECT_TRUE(page.GetAlwaysShowPGR());
  EXPECT_TRUE(page.pnlGrowth->isVisibleTo(&page));
  EXPECT_EQ(growth.parentWidget(), page.pnlGrowth);

  TFramePastureGrowth2 alone;
  alone.mnuDiagnosticPopup();
  EXPECT_FALSE(alone.itmAlwaysShowPGR->isEnabled());
  alone.itmIncludeBaseClick();
  EXPECT_TRUE(alone.GetIncludeBase());
}

}  // namespace
