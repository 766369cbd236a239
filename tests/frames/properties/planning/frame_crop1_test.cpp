// The planning view's crop plot: the scale a crop is shown on, its rectangle and hover zones, each kind of drag and its
// bounds, the drawn rectangle and labels, one undo entry and one notice a drag, a locked plan, and the extra-feed
// warning; on the feed pages' Hill Farm with a feed crop on its first pastoral block.
#include "frames/properties/planning/frame_crop1.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <cmath>
#include <string>

#include "common/app/undo_log.h"
#include "common/app/undo_log_item.h"
#include "common/day_number.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "controls/plot/plot_panel.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "frames/properties/feeds/feed_scene.h"
#include "support/fake_timer_factory.h"
#include "support/qt/widget_grab.h"

namespace {

void SendCropMouse(QWidget& AWidget, QEvent::Type AType, QPoint AAt, bool AHeld = true) {
  const Qt::MouseButton button = AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held = AType == QEvent::MouseButtonRelease || !AHeld ? Qt::MouseButtons()
                                                                              : Qt::MouseButtons(Qt::LeftButton);
  QMouseEvent event(AType, QPointF(AAt), QPointF(AWidget.mapToGlobal(AAt)), button, held, Qt::NoModifier);
  QApplication::sendEvent(&AWidget, &event);
}

class FrameCrop1Test : public ::testing::Test {
protected:
  FrameCrop1Test()
      : Block(*S.Plan().GetPastoralBlocks().GetBlock(0)),
        Crop(*Block.GetCrops().GetCrop(Block.GetCrops().GetCount() - 1)) {}

  QImage Show(const std::string& AName) {
    Frame.SetSelObject(&Crop);
    Frame.Refresh();
    return GrabWidget(Frame, 800, 400, AName);
  }
  QPoint OnFrame(int AX, int AY) const { return Frame.PlotPanel1->mapTo(&Frame, QPoint(AX, AY)); }
  // Hovers at the point, then presses, moves to ATo (through a step on the way) and releases.
  void Drag(QPoint AFrom, QPoint ATo) {
    QWidget& panel = *Frame.PlotPanel1;
    SendCropMouse(panel, QEvent::MouseMove, AFrom, false);
    SendCropMouse(panel, QEvent::MouseButtonPress, AFrom);
    SendCropMouse(panel, QEvent::MouseMove, (AFrom + ATo) / 2);
    SendCropMouse(panel, QEvent::MouseMove, ATo);
    SendCropMouse(panel, QEvent::MouseButtonRelease, ATo);
  }

  // The change notices that have reached the set of open farms: each one starts its change timer again.
  int Notices() {
    int starts = 0;
    for (const TFakeSingleShotTimer* timer : S.Env.Timers().Timers()) starts += timer->Starts();
    return starts;
  }
  QPoint CropCentre() {
    const TRect r = Frame.CropRect();
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }

  TFeedScene S;
  TPastoralBlock& Block;
  TCrop& Crop;  // "Feed Crop 1": 5 ha, 1 September to 1 December 2025
  TFrameCrop1 Frame;
};

// Block 90 ha: a crop of 2 ha on a scale of 10 centred 4 ha down, one of 0.5 ha on 3.33; one taking half keeps it.
TEST_F(FrameCrop1Test, TheScaleIsCutByThirdsUntilTheCropTakesATenth) {
  Block.SetArea(90);
  const struct {
    float area, maxBefore, maxArea, mapPos;
  } kCases[] = {{2, 0, 10, 4}, {0.5f, 0, 10.0f / 3, 1.41667f}, {5, 10, 10, 99}, {9, 10, 90, 40.5f}, {0, 0, 90, 45}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.area) + " ha");
    Crop.SetArea(c.area);
    Crop.SetMaxArea(c.maxBefore);
    Crop.MapPosTemp = 99;
    SetCropScale(Crop);
    EXPECT_NEAR(Crop.GetMaxArea(), c.maxArea, 1e-4);
    EXPECT_NEAR(Crop.MapPosTemp, c.mapPos, 1e-4);
  }
  const struct {
    float area, scale;
    bool keeps;
  } kShares[] = {{5, 10, true}, {1, 10, true}, {8, 10, true}, {0.9f, 10, false}, {8.5f, 10, false}, {0, 10, false},
                 {1, 0, false}};
  for (const auto& c : kShares) EXPECT_EQ(CropKeepsScale(c.area, c.scale), c.keeps) << c.area << " of " << c.scale;
  EXPECT_FLOAT_EQ(CropScaleFor(0, 2), 0);
}

// Left edge at 100 (x 98..100 sizes, 97 nothing, 101 moves); right edge at 200 exclusive; top 50, bottom 80 exclusive.
TEST_F(FrameCrop1Test, EachEdgeIsPickedUpOverItsPixelAndTheTwoBefore) {
  const TRect r{100, 50, 200, 80};
  const struct {
    int x, y;
    TCropDragging want;
    TCropCursor cursor;
  } kCases[] = {{97, 60, cdNone, TCropCursor::ccDefault},           {98, 60, cdStretchLeft, TCropCursor::ccSizeHorizontal},
                {100, 60, cdStretchLeft, TCropCursor::ccSizeHorizontal}, {101, 60, cdTranslate, TCropCursor::ccHand},
                {197, 60, cdTranslate, TCropCursor::ccHand},         {198, 60, cdStretchRight, TCropCursor::ccSizeHorizontal},
                {200, 60, cdStretchRight, TCropCursor::ccSizeHorizontal}, {201, 60, cdNone, TCropCursor::ccDefault},
                {150, 47, cdNone, TCropCursor::ccDefault},           {150, 48, cdStretchTop, TCropCursor::ccSizeVertical},
                {150, 50, cdStretchTop, TCropCursor::ccSizeVertical}, {150, 51, cdTranslate, TCropCursor::ccHand},
                {150, 78, cdStretchBottom, TCropCursor::ccSizeVertical}, {150, 80, cdStretchBottom, TCropCursor::ccSizeVertical},
                {150, 81, cdNone, TCropCursor::ccDefault},           {99, 45, cdNone, TCropCursor::ccDefault},
                {99, 80, cdNone, TCropCursor::ccDefault}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    EXPECT_EQ(AreaTimeHoverZone(r, c.x, c.y, true), c.want);
    EXPECT_EQ(CropHoverCursor(c.want), c.cursor);
  }
}

// The name is written at 8 pt when it fits, else at 7, else at 6 (clipped); smaller sizes are not tried once one fits.
TEST_F(FrameCrop1Test, TheNameShrinksToSevenOrSixPointsWhenItDoesNotFit) {
  const struct {
    int largestFitting;  // 0: none fits
    int want;
  } kCases[] = {{8, 8}, {7, 7}, {6, 6}, {0, 6}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.largestFitting);
    std::string asked;
    const int size = CropNameFontSize([&](int APoints) {
      asked += std::to_string(APoints);
      return APoints <= c.largestFitting;
    });
    EXPECT_EQ(size, c.want);
    EXPECT_EQ(asked, c.want == 8 ? "8" : "87");
  }
}

// Display and run July 2025 - June 2026; scale 10 ha, the crop 5 ha, 2.5 ha down. The plot gives a day 4 pixels and
// a hundredth of a hectare one, so the cases read in days and hectares; the mouse goes to the middle of a day and is
// pressed a quarter into one, as whole days are cut from the axis values.
TEST_F(FrameCrop1Test, DragsKeepTheEdgesApartAndWithinTheirRanges) {
  const double s = EncodeDate(2025, 7, 1);
  const double e = EncodeDate(2026, 6, 30);
  TPlotAxis bottom;
  bottom.SetAxisOrientation(aoBottom);
  bottom.SetMaxValue(365);
  bottom.SetMaxPosition(4 * 365);
  TPlotAxis left;
  left.SetAxisOrientation(aoLeft);
  left.SetMaxValue(10);
  left.SetMaxPosition(1000);
  const auto x = [](float ADay) { return static_cast<int>(4 * ADay) + 2; };
  const auto y = [](float AArea) { return static_cast<int>(std::lround((10 - AArea) * 100)); };
  TAreaTimeEditor editor(PlanningCropSettings());
  editor.SetPlot(bottom, left, {s, e, s, e});
  const double sep1 = EncodeDate(2025, 9, 1);
  const double dec1 = EncodeDate(2025, 12, 1);
  const struct {
    const char* name;
    TCropDragging kind;
    float day, area;
    double date1, date2;
    float cropArea, mapPos;
  } kCases[] = {
      {"left edge to October", cdStretchLeft, float(EncodeDate(2025, 10, 10) - s), 0, EncodeDate(2025, 10, 10), dec1, 5, 2.5f},
      {"left edge past the right", cdStretchLeft, 300, 0, dec1 - 1, dec1, 5, 2.5f},
      {"left edge before the display", cdStretchLeft, -40, 0, s, dec1, 5, 2.5f},
      {"right edge before the left", cdStretchRight, 10, 0, sep1, sep1 + 1, 5, 2.5f},
      {"right edge past the display", cdStretchRight, 500, 0, sep1, e, 5, 2.5f},
      {"top edge up 1 ha", cdStretchTop, 0, 8.5f, sep1, dec1, 6, 1.5f},
      {"top edge past the bottom", cdStretchTop, 0, 0, sep1, dec1, 0.1f, 7.4f},
      {"bottom edge down 1 ha", cdStretchBottom, 0, 1.5f, sep1, dec1, 6, 2.5f},
      {"bottom edge past the top", cdStretchBottom, 0, 9.9f, sep1, dec1, 0.1f, 2.5f},
      {"moved a month later and 1 ha up", cdTranslate, 31 + 62, 7.5f + 1, sep1 + 31, dec1 + 31, 5, 1.5f},
      {"moved past the run's end", cdTranslate, 62 + 300, 7.5f, e - 91, e, 5, 2.5f},
      {"moved before the run's start", cdTranslate, 0, 7.5f, s, dec1 - 62, 5, 2.5f},
      {"moved off the top", cdTranslate, 62, 20, sep1, dec1, 5, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Crop.SetDate1(sep1);
    Crop.SetDate2(dec1);
    Crop.SetArea(5);
    Crop.SetMaxArea(10);
    Crop.MapPosTemp = 2.5f;
    editor.BeginDrag(Crop, c.kind, x(62) - 1, y(7.5f));
    editor.DragStep(x(c.day), y(c.area));
    editor.EndDrag();
    EXPECT_DOUBLE_EQ(Crop.GetDate1(), c.date1);
    EXPECT_DOUBLE_EQ(Crop.GetDate2(), c.date2);
    EXPECT_NEAR(Crop.GetArea(), c.cropArea, 1e-4);
    EXPECT_NEAR(Crop.MapPosTemp, c.mapPos, 1e-4);
  }
}

TEST_F(FrameCrop1Test, TheCropIsDrawnAsAYellowRectangleWithItsNameAndArea) {
  const QImage image = Show("crop1");
  EXPECT_EQ(Frame.Title().GetPageName(), "Crops");
  EXPECT_EQ(Frame.Title().GetHelpPage(), "crops");
  EXPECT_EQ(Frame.lblHeader->text().toStdString(), Crop.GetName());
  EXPECT_TRUE(Frame.lblWarning->isHidden());
  for (QAction* output : {Frame.actPrintPreview, Frame.actExportCSV, Frame.actCopyImage, Frame.actCopyText}) {
    EXPECT_FALSE(output->isEnabled());
  }
  EXPECT_FLOAT_EQ(Frame.PlotPanel1->Plot().AxisLeft().GetMaxValue(), Crop.GetMaxArea());
  const TRect r = Frame.CropRect();
  ASSERT_GT(r.Width(), 20);
  ASSERT_GT(r.Height(), 20);
  EXPECT_EQ(PixelAt(image, OnFrame(r.Left + 3, r.Top + 3).x(), OnFrame(r.Left + 3, r.Top + 3).y()), QColor(255, 255, 128));
  EXPECT_EQ(PixelAt(image, OnFrame(r.Left, (r.Top + r.Bottom) / 2).x(), OnFrame(r.Left, (r.Top + r.Bottom) / 2).y()),
            QColor(0, 0, 0));
  EXPECT_EQ(PixelAt(image, OnFrame(2, 2).x(), OnFrame(2, 2).y()), QColor(232, 232, 232));
  // The name fits at 8 pt; the area label "5.0 ha" is written below the middle, inside the rectangle.
  EXPECT_EQ(Frame.GetNameFontSize(), 8);
  EXPECT_EQ(Frame.GetAreaLabel(), "5.0 ha");
  const TRect label = Frame.GetLabelRect();
  EXPECT_GE(label.Top, (r.Top + r.Bottom) / 2 - 2);
  EXPECT_LE(label.Bottom, r.Bottom);
  int dark = 0;
  for (int y = label.Top; y < label.Bottom; ++y)
    for (int x = label.Left; x < label.Right; ++x)
      if (PixelAt(image, OnFrame(x, y).x(), OnFrame(x, y).y()).lightness() < 80) ++dark;
  EXPECT_GT(dark, 10);

  // Two days wide: the name fits at no size and is written at 6 pt.
  Crop.SetDate2(Crop.GetDate1() + 1);
  Show("crop1_narrow");
  EXPECT_LT(Frame.CropRect().Width(), 12);
  EXPECT_EQ(Frame.GetNameFontSize(), 6);
  Crop.SetDate2(EncodeDate(2025, 12, 1));

  // No area: nothing drawn, nothing to pick up.
  Crop.SetArea(0);
  const QImage empty = Show("crop1_no_area");
  const QPoint inside = OnFrame(r.Left + 3, r.Top + 3);
  EXPECT_NE(PixelAt(empty, inside.x(), inside.y()), QColor(255, 255, 128));
  SendCropMouse(*Frame.PlotPanel1, QEvent::MouseMove, QPoint(r.Left + 3, r.Top + 3), false);
  EXPECT_EQ(Frame.GetDragOption(), cdNone);
}

TEST_F(FrameCrop1Test, ADragIsOneUndoEntryAndOneNotice) {
  Show("crop1_before_drag");
  const TRect r = Frame.CropRect();
  const int entries = S.Env.UndoLog().GetCount();
  const double days = Crop.GetDays();
  const QPoint inside((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  QWidget& panel = *Frame.PlotPanel1;
  const int notices = Notices();
  SendCropMouse(panel, QEvent::MouseMove, inside, false);
  EXPECT_EQ(Frame.GetDragOption(), cdTranslate);
  SendCropMouse(panel, QEvent::MouseButtonPress, inside);
  EXPECT_EQ(Frame.GetDragging(), cdTranslate);
  EXPECT_TRUE(Crop.GetSuspended());
  SendCropMouse(panel, QEvent::MouseMove, inside + QPoint(40, 0));
  EXPECT_TRUE(Crop.GetSuspended());
  GrabWidget(Frame, 800, 400, "crop1_dragging");
  SendCropMouse(panel, QEvent::MouseMove, inside + QPoint(80, 0));
  EXPECT_EQ(Notices(), notices) << "nothing announced while dragging";
  SendCropMouse(panel, QEvent::MouseButtonRelease, inside + QPoint(80, 0));
  EXPECT_FALSE(Crop.GetSuspended());
  EXPECT_EQ(Notices(), notices + 1) << "one notice at the release";
  EXPECT_EQ(Frame.GetDragging(), cdNone);
  EXPECT_GT(Crop.GetDate1(), EncodeDate(2025, 9, 1));
  EXPECT_EQ(Crop.GetDays(), days);
  ASSERT_EQ(S.Env.UndoLog().GetCount(), entries + 1);
  const TUndoLogItem& entry = *S.Env.UndoLog().GetItem(entries);
  EXPECT_EQ(entry.GetAction(), "Edit");  // an entry without an action
  EXPECT_EQ(entry.Element(), "Plot");
  EXPECT_EQ(entry.Operand(), Crop.GetName());
  GrabWidget(Frame, 800, 400, "crop1_after_drag");

  // A move with no button held ends a drag.
  const TRect moved = Frame.CropRect();
  const QPoint centre((moved.Left + moved.Right) / 2, (moved.Top + moved.Bottom) / 2);
  SendCropMouse(panel, QEvent::MouseMove, centre, false);
  SendCropMouse(panel, QEvent::MouseButtonPress, centre);
  SendCropMouse(panel, QEvent::MouseMove, centre + QPoint(10, 0), false);
  EXPECT_EQ(Frame.GetDragging(), cdNone);
  EXPECT_FALSE(Crop.GetSuspended());
}

TEST_F(FrameCrop1Test, ALockedPlotStartsNoDrag) {
  Frame.SetLocked(true);
  Show("crop1_locked");
  const TRect r = Frame.CropRect();
  const double date1 = Crop.GetDate1();
  const int entries = S.Env.UndoLog().GetCount();
  const QPoint inside((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  Drag(inside, inside + QPoint(60, 0));
  EXPECT_EQ(Crop.GetDate1(), date1);
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries);
  EXPECT_FALSE(Crop.GetSuspended());
}

// The warning shown after an earlier drag goes at the next press; a drag that buys nothing more leaves it hidden.
TEST_F(FrameCrop1Test, TheExtraFeedWarningIsHiddenAtThePress) {
  Show("crop1_warning_before");
  Frame.lblWarning->show();
  const TRect r = Frame.CropRect();
  const QPoint inside((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  SendCropMouse(*Frame.PlotPanel1, QEvent::MouseMove, inside, false);
  SendCropMouse(*Frame.PlotPanel1, QEvent::MouseButtonPress, inside);
  EXPECT_TRUE(Frame.lblWarning->isHidden());
  SendCropMouse(*Frame.PlotPanel1, QEvent::MouseMove, inside + QPoint(30, 0));
  SendCropMouse(*Frame.PlotPanel1, QEvent::MouseButtonRelease, inside + QPoint(30, 0));
  EXPECT_TRUE(Frame.lblWarning->isHidden());
  EXPECT_EQ(Frame.lblWarning->text().toStdString(), "Warning: Extra feed has been purchased.");
}

// The plan buys 12 more big bales of the crop's feed while the crop is dragged: the warning shows after the release,
// and goes at the next press.
TEST_F(FrameCrop1Test, ExtraFeedBoughtDuringADragIsWarnedOfAfterTheRelease) {
  TSupplement* supplement = S.Plan().GetSupps().FindByFeed(S.FeedCrop);
  ASSERT_NE(supplement, nullptr);
  const float bought = supplement->GetTotalBought();
  Show("crop1_warning_drag");
  QWidget& panel = *Frame.PlotPanel1;
  const QPoint inside = CropCentre();
  SendCropMouse(panel, QEvent::MouseMove, inside, false);
  SendCropMouse(panel, QEvent::MouseButtonPress, inside);
  SendCropMouse(panel, QEvent::MouseMove, inside + QPoint(30, 0));
  supplement->SetBought(202510, 0, 12);
  ASSERT_GT(supplement->GetTotalBought(), bought);
  EXPECT_TRUE(Frame.lblWarning->isHidden()) << "not before the release";
  SendCropMouse(panel, QEvent::MouseButtonRelease, inside + QPoint(30, 0));
  EXPECT_FALSE(Frame.lblWarning->isHidden());
  const QImage image = GrabWidget(Frame, 800, 400, "crop1_warning_shown");
  EXPECT_EQ(Frame.lblWarning->text().toStdString(), "Warning: Extra feed has been purchased.");
  // Red text in the tool bar.
  const QRect warning = Frame.lblWarning->geometry().translated(Frame.lblWarning->parentWidget()->mapTo(&Frame, QPoint()));
  int red = 0;
  for (int y = warning.top(); y <= warning.bottom(); ++y)
    for (int x = warning.left(); x <= warning.right(); ++x) {
      const QColor pixel = PixelAt(image, x, y);
      if (pixel.red() > 150 && pixel.green() < 100 && pixel.blue() < 100) ++red;
    }
  EXPECT_GT(red, 20);

  // Less bought, or a press that starts no drag: no new warning; the next drag's press hides the old one.
  const QPoint moved = CropCentre();
  SendCropMouse(panel, QEvent::MouseMove, moved, false);
  SendCropMouse(panel, QEvent::MouseButtonPress, moved);
  EXPECT_TRUE(Frame.lblWarning->isHidden());
  SendCropMouse(panel, QEvent::MouseMove, moved + QPoint(-30, 0));
  supplement->SetBought(202510, 0, 0);
  SendCropMouse(panel, QEvent::MouseButtonRelease, moved + QPoint(-30, 0));
  EXPECT_TRUE(Frame.lblWarning->isHidden());
}

}  // namespace
