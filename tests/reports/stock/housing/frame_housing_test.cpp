// The housing page on a real plan: its title and parts, the render with the hatched shed under the bars, a node
// dragged up and back with the mouse, a cancelled drag, a locked page, a mob grazed off the farm and the clearing of
// a newly shown mob's fixed start weights.
#include <gtest/gtest.h>

#include <QApplication>

#include <string>

#include "common/app/undo_log.h"
#include "common/app/undo_log_item.h"
#include "controls/grid/quor_report.h"
#include "controls/plot/drag_panel.h"
#include "controls/plot/legend_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/events/list/frame_all_events_display.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/events/mob_event_type.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "model/stock/ownership.h"
#include "reports/stock/frames/frame_housing.h"
#include "reports/stock/housing/housing_plan.h"
#include "support/fake_busy_cursor.h"
#include "support/qt/widget_grab.h"

namespace {

class FrameHousingTest : public ::testing::Test, public THousingPlan {
protected:
  QImage Show(TMob& AMob, const std::string& AName) {
    Page.SetSelObject(&AMob);
    Page.Refresh();
    // The grid's paint places the plot panel over its cell; the second grab shows the panel where it now lies.
    GrabWidget(Page, 1000, 700, AName + "_first");
    QApplication::processEvents();
    return GrabWidget(Page, 1000, 700, AName);
  }
  TDragPanel& Plot() { return *Page.pltLocation; }
  QPoint OnPage(int AX, int AY) { return Plot().mapTo(&Page, QPoint(AX, AY)); }
  int IndexOf(double ADate) {
    const TLocationPeriod* period = Page.Data().FindByStartDay(static_cast<int>(ADate));
    for (int i = 0; period && i < Page.Data().Count(); ++i)
      if (&Page.Data().GetPeriod(i) == period) return i;
    return -1;
  }
  const TDragHandle* HandleOf(int AIndex) {
    for (int i = 0; i < Plot().Handles().Count(); ++i)
      if (Plot().Handles().GetHandle(i).Code == AIndex) return &Plot().Handles().GetHandle(i);
    return nullptr;
  }
  // A drag of the node of period AIndex to AHead head.
  void Drag(int AIndex, float AHead) {
    const TDragHandle* handle = HandleOf(AIndex);
    ASSERT_NE(handle, nullptr);
    const QPoint from(handle->X, handle->Y);
    const QPoint to(handle->X, Plot().Plot().AxisLeft().Position(AHead));
    SendLwtMouse(Plot(), QEvent::MouseButtonPress, from);
    SendLwtMouse(Plot(), QEvent::MouseMove, from + QPoint(0, to.y() < from.y() ? -5 : 5));
    SendLwtMouse(Plot(), QEvent::MouseMove, to);
    EXPECT_EQ(S.Farm->GetSuspended(), !Page.GetLocked());
    SendLwtMouse(Plot(), QEvent::MouseButtonRelease, to);
    EXPECT_FALSE(S.Farm->GetSuspended());
  }
  // The log's "Housing" entries (an entry the program has not confirmed gives way to the next one).
  int HousingEntries() {
    int count = 0;
    for (int i = 0; i < S.Env.UndoLog().GetCount(); ++i)
      if (S.Env.UndoLog().GetItem(i)->Element() == "Housing") ++count;
    return count;
  }
  int ShedAt(int ACode) {
    const TMobPeriodSet& set = *Steers.GetMobPeriods().GetByUnit(-1)->GetMonthByCode(ACode, 0);
    return set.GetPeriod(set.GetCount() - 1)->GetNumShed();
  }

  TFakeBusyCursor Cursor;
  TFrameHousing Page;
};

TEST_F(FrameHousingTest, ThePageShowsBarsAHatchedShedAndItsMoves) {
  EXPECT_EQ(Page.Title().GetPageName(), "Housing");
  AddMove(Steers, EncodeDate(2022, 8, 1), sdSetTo, smNumber, 30);
  const QImage image = Show(Steers, "housing_page");
  EXPECT_EQ(Page.Title().GetPageName(), "Location");
  EXPECT_EQ(Page.Title().GetHelpPage(), "housing");
  EXPECT_EQ(Page.Title().UID, 278);
  EXPECT_TRUE(Page.GetEditable());
  EXPECT_EQ(Page.FrameEvents().GetFilter(), uint64_t{1} << etShedMove);
  EXPECT_TRUE(Page.pnlEvents->isVisible());
  EXPECT_TRUE(Plot().isVisible());
  EXPECT_EQ(Page.LegendPanel1->Legend().Count(), 2);
  const TPlotAxis& left = Plot().Plot().AxisLeft();
  const TPlotAxis& bottom = Plot().Plot().AxisBottom();
  EXPECT_FLOAT_EQ(left.GetMaxValue(), 88);
  EXPECT_FLOAT_EQ(bottom.GetMaxValue(), 12);
  // A refresh records "Edit" / "Weights" for the mob.
  EXPECT_EQ(LastEntry().GetAction(), "Edit");
  EXPECT_EQ(LastEntry().Element(), "Weights");
  EXPECT_EQ(LastEntry().Operand(), "Steers");

  // In October the shed holds 30 of 80: hatch lines in the grey of the hatch below 30, the bar colour above.
  int hatch = 0;
  for (int dy = 0; dy < 14; ++dy)
    for (int dx = 0; dx < 14; ++dx) {
      const QPoint at = OnPage(bottom.Position(3.5f) + dx, left.Position(15) + dy - 7);
      if (PixelAt(image, at.x(), at.y()) == QColor(128, 128, 128)) ++hatch;
    }
  EXPECT_GT(hatch, 10);
  const QPoint above = OnPage(bottom.Position(3.5f), left.Position(55));
  EXPECT_EQ(PixelAt(image, above.x(), above.y()), QColor(193, 210, 227));
  // July houses nobody: no hatch under its line.
  int julyHatch = 0;
  for (int dx = 0; dx < 14; ++dx) {
    const QPoint at = OnPage(bottom.Position(0.5f) + dx, left.Position(15));
    if (PixelAt(image, at.x(), at.y()) == QColor(128, 128, 128)) ++julyHatch;
  }
  EXPECT_EQ(julyHatch, 0);
  // Above the bars the plot area is white.
  const QPoint high = OnPage(bottom.Position(6.5f), left.Position(85));
  EXPECT_EQ(PixelAt(image, high.x(), high.y()), QColor(255, 255, 255));

  // A refresh sets the axis before any paint, so the labels drawn first already count head.
  Page.Refresh();
  EXPECT_FLOAT_EQ(left.GetMaxValue(), 88);

  // A miniature shows no list.
  Page.SetMiniature(true);
  Show(Steers, "housing_page_miniature");
  EXPECT_FALSE(Page.pnlEvents->isVisible());
}

TEST_F(FrameHousingTest, AFloatingPageKeepsItsTitle) {
  Page.SetIsFloating(true);
  Show(Steers, "housing_page_floating");
  EXPECT_EQ(Page.Title().GetPageName(), "Housing");
}

// The 1 June node dragged from 0 to 40: one undo entry, one move dated 1 June, the shed at 40 to the end; dragged back
// to May's level, the move is deleted.
TEST_F(FrameHousingTest, DraggingANodeWritesAndDeletesTheMove) {
  const QImage before = Show(Steers, "housing_page_before_drag");
  const int june = IndexOf(EncodeDate(2023, 6, 1));
  ASSERT_GE(june, 0);
  EXPECT_EQ(Plot().Handles().Count(), 13);
  Drag(june, 40);
  EXPECT_EQ(HousingEntries(), 1);
  EXPECT_EQ(LastEntry().Element(), "Housing");
  EXPECT_EQ(LastEntry().Operand(), "Steers");
  std::vector<TShedMove*> moves = Moves(Steers);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0]->GetDateInt(), static_cast<int>(EncodeDate(2023, 6, 1)));
  EXPECT_EQ(ShedAt(202306), 40);
  EXPECT_EQ(ShedAt(202305), 0);
  EXPECT_GE(Cursor.Begun, 1);  // the write-back, and the runs of the model it starts
  EXPECT_EQ(Cursor.Depth, 0);

  Show(Steers, "housing_page_after_drag");
  EXPECT_EQ(Page.Data().GetPeriod(june).NumShed, 40);
  Drag(june, 0);
  EXPECT_TRUE(Moves(Steers).empty());
  EXPECT_EQ(ShedAt(202306), 0);
}

// A drag beyond the axis stops at its maximum (88 head), and the shed at the head count.
TEST_F(FrameHousingTest, ADraggedCountIsClampedToTheAxis) {
  Show(Steers, "housing_page_clamp");
  const int august = IndexOf(EncodeDate(2022, 8, 1));
  const TDragHandle* handle = HandleOf(august);
  ASSERT_NE(handle, nullptr);
  const QPoint from(handle->X, handle->Y);
  SendLwtMouse(Plot(), QEvent::MouseButtonPress, from);
  SendLwtMouse(Plot(), QEvent::MouseMove, from + QPoint(0, -5));
  SendLwtMouse(Plot(), QEvent::MouseMove, QPoint(from.x(), -200));
  EXPECT_FLOAT_EQ(Page.Data().GetPeriod(august).EventValue, 88);
  EXPECT_EQ(Page.Data().GetPeriod(august).NumShed, 80);
  GrabWidget(Page, 1000, 700, "housing_page_dragging");
  SendLwtMouse(Plot(), QEvent::MouseButtonRelease, QPoint(from.x(), -200));
  EXPECT_EQ(ShedAt(202208), 80);
  EXPECT_EQ(ShedAt(202210), 70);  // after the sale
}

TEST_F(FrameHousingTest, ACancelledDragResumesTheNoticesAndWritesNothing) {
  Show(Steers, "housing_page_cancel");
  const TDragHandle* handle = HandleOf(IndexOf(EncodeDate(2022, 10, 1)));
  ASSERT_NE(handle, nullptr);
  const QPoint from(handle->X, handle->Y);
  SendLwtMouse(Plot(), QEvent::MouseButtonPress, from);
  SendLwtMouse(Plot(), QEvent::MouseMove, from + QPoint(0, -30));
  EXPECT_TRUE(S.Farm->GetSuspended());
  Plot().DoDragCancel(true);
  EXPECT_FALSE(S.Farm->GetSuspended());
  EXPECT_FALSE(Page.GetDragging());
  EXPECT_TRUE(Moves(Steers).empty());
}

TEST_F(FrameHousingTest, ALockedPageChangesNothing) {
  Page.SetLocked(true);
  Show(Steers, "housing_page_locked");
  EXPECT_FALSE(Page.Table().GetCell(1, 3, Page.GetLocked()).Editable);
  Drag(IndexOf(EncodeDate(2022, 10, 1)), 40);
  EXPECT_EQ(HousingEntries(), 0);
  EXPECT_TRUE(Moves(Steers).empty());
}

TEST_F(FrameHousingTest, AMobGrazedOffShowsAnEmptyPage) {
  Steers.SetOwnership(osGrazedOff);
  Show(Steers, "housing_page_grazed_off");
  EXPECT_FALSE(Page.QuorReport->isVisible());
  EXPECT_FALSE(Plot().isVisible());
  EXPECT_FALSE(Page.pnlEvents->isVisible());
  EXPECT_FALSE(Page.LegendPanel1->isVisible());
}

TEST_F(FrameHousingTest, ShowingAnotherMobClearsItsFixedStartWeights) {
  Show(Steers, "housing_page_anchors");
  Steers.SetFixedStartLwt(202209, true);
  Ewes.SetFixedStartLwt(202209, true);
  Show(Steers, "housing_page_anchors");
  EXPECT_TRUE(Steers.GetFixedStartLwt(202209));
  Show(Ewes, "housing_page_anchors");
  EXPECT_FALSE(Ewes.GetFixedStartLwt(202209));
}

}  // namespace
