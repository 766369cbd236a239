// The planning view's live-weight plot: its scale, legend, bands, weighings, name-change line and the months' handles,
// a sold-out mob, dragging and clicking a month's handle (one undo entry, notices held to the release), a locked plan,
// and a new mob freeing every fixed month; on mobs of a real plan run for real.
#include "frames/properties/planning/frame_live_weights1.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>

#include <string>

#include "common/app/undo_log.h"
#include "common/app/undo_log_item.h"
#include "common/day_number.h"
#include "common/series/daily_single.h"
#include "controls/palette/tovrel_palette.h"
#include "controls/plot/drag_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "model/events/sale_rule.h"
#include "model/events/weight.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "support/enterprise_plan.h"
#include "support/fake_screen.h"
#include "support/fake_timer_factory.h"
#include "support/qt/widget_grab.h"

namespace {

void SendLwtMouse(QWidget& AWidget, QEvent::Type AType, QPoint AAt) {
  const Qt::MouseButton button = AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held =
      AType == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(Qt::LeftButton);
  QMouseEvent event(AType, QPointF(AAt), QPointF(AWidget.mapToGlobal(AAt)), button, held, Qt::NoModifier);
  QApplication::sendEvent(&AWidget, &event);
}

// An open farm run and shown July 2022 - June 2023 with sheep "Ewes" (100 head of 60 kg with 3 kg of wool).
class FrameLiveWeights1Test : public ::testing::Test {
protected:
  FrameLiveWeights1Test() : FEwes(S.AddMob(S.AddEnterprise(spSheep, "Sheep"), "Ewes")) {
    SetGlobalPalette(&FPalette);
    TAcquireAge& adults = FEwes.GetEvents().GetInitialEvent().GetAdult();
    adults.SetNumber(100);
    adults.SetLiveWt(60);
    adults.SetLiveCV(0.1f);
    adults.SetWoolWt(3);
    FEwes.SetMixedAge(false);
    FEwes.SetStartAge(30);
  }
  ~FrameLiveWeights1Test() override { SetGlobalPalette(nullptr); }

  // The frame on the mob, grabbed (which paints it and lays its handles out).
  QImage Show(const std::string& AName) {
    Frame.SetSelObject(&FEwes);
    Frame.Refresh();
    return GrabWidget(Frame, 900, 500, AName);
  }
  QPoint OnPanel(int AX, int AY) const { return Frame.pltLwt->mapTo(&Frame, QPoint(AX, AY)); }
  float OpeningWeight(int ACode) {
    return FEwes.GetMobPeriods().GetByUnit(-1)->GetMonthByCode(ACode, 0)->StartLiveWt();
  }
  const TDragHandle* HandleOf(int ACode) {
    TDragHandleList& handles = Frame.pltLwt->Handles();
    for (int i = 0; i < handles.Count(); ++i)
      if (handles.GetHandle(i).Code == ACode) return &handles.GetHandle(i);
    return nullptr;
  }
  // Dark pixels down the panel's column AX between the plot's top and a few pixels above its zero line.
  int DarkInColumn(const QImage& AImage, int AX) const {
    const TPlotAxis& left = Frame.pltLwt->Plot().AxisLeft();
    int dark = 0;
    for (int y = left.Position(left.GetMaxValue()) + 2; y < left.Position(0) - 3; ++y)
      if (PixelAt(AImage, OnPanel(AX, y).x(), OnPanel(AX, y).y()).lightness() < 60) ++dark;
    return dark;
  }

  // The change notices that have reached the set of open farms: each one starts its change timer again.
  int Notices() {
    int starts = 0;
    for (const TFakeSingleShotTimer* timer : S.Env.Timers().Timers()) starts += timer->Starts();
    return starts;
  }

  TEnterprisePlan S{202207, 12, true};
  TTovrelPalette FPalette;
  TFakeScreen FScreen{1920, 1080};
  TMob& FEwes;
  TFrameLiveWeights1 Frame;
};

TEST_F(FrameLiveWeights1Test, ThePlotShowsTheMobsWeightsAndAHandleAMonth) {
  const QImage image = Show("live_weights");
  EXPECT_EQ(Frame.Title().GetPageName(), "Live Weights");
  EXPECT_EQ(Frame.Title().GetHelpPage(), "plotlwt");
  EXPECT_TRUE(Frame.GetEditable());
  EXPECT_TRUE(Frame.pltLwt->isVisible());
  for (QAction* output : {Frame.actPrintPreview, Frame.actExportCSV, Frame.actCopyImage, Frame.actCopyText}) {
    EXPECT_FALSE(output->isEnabled());
  }
  const TPlotAxis& left = Frame.pltLwt->Plot().AxisLeft();
  EXPECT_FLOAT_EQ(left.GetMaxValue(), FEwes.GetMatureLwt() * 1.1f);
  EXPECT_EQ(left.GetCaption1(), "kg");
  ASSERT_EQ(Frame.pltLwt->Handles().Count(), 12);
  const TDragHandle& july = Frame.pltLwt->Handles().GetHandle(0);
  EXPECT_EQ(july.Code, 202207);
  EXPECT_EQ(july.Y, left.Position(OpeningWeight(202207)));
  EXPECT_FALSE(july.Selected);
  // The weights' lines run through the middle of July.
  const TPlotAxis& bottom = Frame.pltLwt->Plot().AxisBottom();
  EXPECT_GE(DarkInColumn(image, bottom.Position(15)), 1);

  const struct {
    const char* name;
    bool conceptus, sheep;
    const char* row1;
    const char* row2;
  } kLegends[] = {{"sheep", false, true, "Fleece", ""},
                  {"sheep with a conceptus", true, true, "Fleece", "Conceptus"},
                  {"beef with a conceptus", true, false, "Conceptus", ""},
                  {"beef", false, false, "", ""}};
  for (const auto& c : kLegends) {
    SCOPED_TRACE(c.name);
    const TLiveWeightLegendItem* row1 = LiveWeightLegendItem(1, c.conceptus, c.sheep);
    const TLiveWeightLegendItem* row2 = LiveWeightLegendItem(2, c.conceptus, c.sheep);
    EXPECT_EQ(row1 ? std::string(row1->Caption) : "", c.row1);
    EXPECT_EQ(row2 ? std::string(row2->Caption) : "", c.row2);
    EXPECT_EQ(LiveWeightLegendItem(0, c.conceptus, c.sheep), nullptr);
    EXPECT_EQ(LiveWeightLegendItem(3, c.conceptus, c.sheep), nullptr);
  }
  EXPECT_EQ(LiveWeightLegendItem(1, false, true)->Colour, 0xFFFFFFu);
  EXPECT_EQ(LiveWeightLegendItem(1, true, false)->Colour, 0x0000FFu);
}

// Sold out at the end of September: no handles after it, and nothing drawn above the zero line from October.
TEST_F(FrameLiveWeights1Test, ASoldOutMobDropsToZeroAndHasNoLaterHandles) {
  auto& sale = static_cast<TSale&>(*FEwes.GetEvents().AddEvent(&TSale::ClassInfo()));
  sale.SetEventDate(EncodeDate(2022, 9, 30));
  sale.SetRuleType(rtRandom);
  sale.GetSell().SetVerb(svNumber);
  sale.GetSell().SetNumber(100);
  FEwes.GetEvents().RefreshSets();
  const QImage image = Show("live_weights_sold");
  ASSERT_EQ(Frame.pltLwt->Handles().Count(), 3);
  EXPECT_EQ(Frame.pltLwt->Handles().GetHandle(2).Code, 202209);
  const TPlotAxis& bottom = Frame.pltLwt->Plot().AxisBottom();
  EXPECT_GE(DarkInColumn(image, bottom.Position(75)), 1);
  EXPECT_EQ(DarkInColumn(image, bottom.Position(130)), 0);
}

// A weighing on 15 August at 65 kg: a yellow ringed marker there; a null one draws nothing.
TEST_F(FrameLiveWeights1Test, AWeighingDrawsAYellowMarker) {
  auto& weighing = static_cast<TWeight&>(*FEwes.GetEvents().AddEvent(&TWeight::ClassInfo()));
  weighing.SetEventDate(EncodeDate(2022, 8, 15));
  weighing.SetLiveWeight(65);
  FEwes.GetEvents().RefreshSets();
  const auto yellowNear = [&](const QImage& AImage) {
    const TPlotAxis& left = Frame.pltLwt->Plot().AxisLeft();
    const TPlotAxis& bottom = Frame.pltLwt->Plot().AxisBottom();
    const QPoint at = OnPanel(bottom.Position(45), left.Position(65));
    int yellow = 0;
    for (int dy = -6; dy <= 6; ++dy)
      for (int dx = -6; dx <= 6; ++dx)
        if (PixelAt(AImage, at.x() + dx, at.y() + dy) == QColor(255, 255, 0)) ++yellow;
    return yellow;
  };
  EXPECT_GT(yellowNear(Show("live_weights_weighing")), 4);
  weighing.SetIsNull(true);
  EXPECT_EQ(yellowNear(Show("live_weights_null_weighing")), 0);
}

// Renamed from March: a dashed black line on 1 March.
TEST_F(FrameLiveWeights1Test, ANameChangeDrawsADashedLine) {
  const int march = 243;  // days from 1 July to 1 March
  const int before = DarkInColumn(Show("live_weights_plain"), Frame.pltLwt->Plot().AxisBottom().Position(march));
  FEwes.GetNames().SetByCode(202303, "Old Ewes");
  const int after = DarkInColumn(Show("live_weights_renamed"), Frame.pltLwt->Plot().AxisBottom().Position(march));
  EXPECT_GT(after, before + 40);
}

// The first run month's handle sets the mob's opening weight as it moves: dragged up to 68 kg.
TEST_F(FrameLiveWeights1Test, DraggingAHandleSetsTheMonthsWeightInOneStep) {
  Show("live_weights_before_drag");
  const TDragHandle* handle = HandleOf(202207);
  ASSERT_NE(handle, nullptr);
  const QPoint from(handle->X, handle->Y);
  const TPlotAxis& left = Frame.pltLwt->Plot().AxisLeft();
  const QPoint to(handle->X, left.Position(68));
  TUndoLog& log = S.Env.UndoLog();
  const int entries = log.GetCount();
  TAcquireAge& adults = FEwes.GetEvents().GetInitialEvent().GetAdult();

  SendLwtMouse(*Frame.pltLwt, QEvent::MouseButtonPress, from);
  SendLwtMouse(*Frame.pltLwt, QEvent::MouseMove, from + QPoint(0, -5));
  SendLwtMouse(*Frame.pltLwt, QEvent::MouseMove, (from + to) / 2);
  EXPECT_TRUE(Frame.GetDragging());
  EXPECT_TRUE(S.Farm->GetSuspended());
  EXPECT_GT(adults.GetLiveWt(), 61);
  GrabWidget(Frame, 900, 500, "live_weights_dragging");
  SendLwtMouse(*Frame.pltLwt, QEvent::MouseMove, to);
  SendLwtMouse(*Frame.pltLwt, QEvent::MouseButtonRelease, to);
  EXPECT_FALSE(Frame.GetDragging());
  EXPECT_FALSE(S.Farm->GetSuspended());
  EXPECT_NEAR(adults.GetLiveWt(), left.Value(to.y()), 0.01);
  EXPECT_NEAR(adults.GetLiveWt(), 68, 0.5);

  ASSERT_EQ(log.GetCount(), entries + 1);
  const TUndoLogItem& entry = *log.GetItem(log.GetCount() - 1);
  EXPECT_EQ(entry.GetAction(), "Edit");  // an entry without an action
  EXPECT_EQ(entry.Element(), "Weight Plot");
  EXPECT_EQ(entry.Operand(), "Ewes");
  EXPECT_TRUE(FEwes.GetFixedStartLwt(202207));
  Frame.Refresh();
  GrabWidget(Frame, 900, 500, "live_weights_after_drag");
  ASSERT_NE(HandleOf(202207), nullptr);
  EXPECT_TRUE(HandleOf(202207)->Selected);

  // A click without a drag frees the month, and fixes it again at the next.
  for (bool fixed : {false, true}) {
    const QPoint at(HandleOf(202207)->X, HandleOf(202207)->Y);
    SendLwtMouse(*Frame.pltLwt, QEvent::MouseButtonPress, at);
    SendLwtMouse(*Frame.pltLwt, QEvent::MouseButtonRelease, at);
    EXPECT_EQ(FEwes.GetFixedStartLwt(202207), fixed);
    Frame.Refresh();
    GrabWidget(Frame, 900, 500, "live_weights_clicked");
  }
  EXPECT_EQ(log.GetCount(), entries + 1);

  // Another mob, or the same given again: every month of the run is free.
  FEwes.SetFixedStartLwt(202301, true);
  FEwes.SetFixedStartLwt(202306, true);
  Frame.SetSelObject(nullptr);
  Frame.SetSelObject(&FEwes);
  for (int code : {202207, 202209, 202301, 202306}) EXPECT_FALSE(FEwes.GetFixedStartLwt(code));
}

// September's handle dragged up 4 kg: every move starts again from the gains kept at the start (a gain typed for March
// stays), the farms hear of the drag once, at the release, and undoing back to the drag's entry takes it all back.
TEST_F(FrameLiveWeights1Test, ADragStartsFromTheKeptGainsAndIsOneStepToUndo) {
  FEwes.GetBWG().SetDailyByMonth(202303, 0, 0.05f);
  Show("live_weights_september");
  const float september = OpeningWeight(202209);
  const TDragHandle* handle = HandleOf(202209);
  ASSERT_NE(handle, nullptr);
  const TPlotAxis& left = Frame.pltLwt->Plot().AxisLeft();
  const QPoint from(handle->X, handle->Y);
  const QPoint to(handle->X, left.Position(september + 4));
  const QPoint halfway(handle->X, left.Position(september + 2));
  S.Clock.AdvanceSeconds(10);
  const int notices = Notices();

  SendLwtMouse(*Frame.pltLwt, QEvent::MouseButtonPress, from);
  SendLwtMouse(*Frame.pltLwt, QEvent::MouseMove, from + QPoint(0, -5));
  SendLwtMouse(*Frame.pltLwt, QEvent::MouseMove, halfway);
  SendLwtMouse(*Frame.pltLwt, QEvent::MouseMove, to);
  // Each move's run corrects the gains it passed over, which the next run shows: the weight follows a move behind.
  EXPECT_NEAR(OpeningWeight(202209), left.Value(halfway.y()), 0.3) << "the target is set at every move";
  EXPECT_EQ(Notices(), notices) << "nothing announced while dragging";
  SendLwtMouse(*Frame.pltLwt, QEvent::MouseButtonRelease, to);
  EXPECT_EQ(Notices(), notices + 1);
  // The mob runs again after the release, so the month opens where the handle was let go.
  EXPECT_NEAR(OpeningWeight(202209), left.Value(to.y()), 0.3);
  EXPECT_TRUE(FEwes.GetFixedStartLwt(202209));
  EXPECT_NEAR(FEwes.GetBWG().GetDailyByMonth(202303, 0), 0.05f, 1e-6);

  TUndoLog& log = S.Env.UndoLog();
  const double began = log.GetItem(log.GetCount() - 1)->Began();
  S.Clock.AdvanceSeconds(5);
  S.Env.Set().Undo(began);
  log.Undo(began);
  EXPECT_NEAR(OpeningWeight(202209), september, 0.01);
  EXPECT_NEAR(FEwes.GetBWG().GetDailyByMonth(202303, 0), 0.05f, 1e-6);
}

TEST_F(FrameLiveWeights1Test, ALockedPlotShowsItsHandlesButTakesNoDrag) {
  Frame.SetLocked(true);
  Show("live_weights_locked");
  ASSERT_EQ(Frame.pltLwt->Handles().Count(), 12);
  const float september = OpeningWeight(202209);
  const TDragHandle* handle = HandleOf(202209);
  ASSERT_NE(handle, nullptr);
  const QPoint from(handle->X, handle->Y);
  const QPoint to(handle->X, handle->Y - 40);
  const int entries = S.Env.UndoLog().GetCount();
  SendLwtMouse(*Frame.pltLwt, QEvent::MouseButtonPress, from);
  SendLwtMouse(*Frame.pltLwt, QEvent::MouseMove, to);
  EXPECT_FALSE(S.Farm->GetSuspended());
  SendLwtMouse(*Frame.pltLwt, QEvent::MouseButtonRelease, to);
  SendLwtMouse(*Frame.pltLwt, QEvent::MouseButtonPress, from);
  SendLwtMouse(*Frame.pltLwt, QEvent::MouseButtonRelease, from);
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries);
  EXPECT_FALSE(FEwes.GetFixedStartLwt(202209));
  EXPECT_FLOAT_EQ(OpeningWeight(202209), september);
}

}  // namespace
