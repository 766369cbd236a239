/*
 * Checks where a drag handle can be grabbed and what it paints. A small host supplies a plot with
 * known axis ends, and handles are added to a list over that host, given a position, target and
 * style, and then hit-tested or drawn. Drawing goes to an image filled with a background colour
 * the handles do not use, so single pixels and pixel counts show what was painted. Expected sizes
 * are scaled by the measured text height, which lets the same rules be checked at screen and
 * printer resolution.
 */
#include "controls/plot/drag_handle.h"

#include <gtest/gtest.h>

#include <QImage>

#include "common/number_format.h"
#include "controls/plot/drag_handle_list.h"
#include "controls/plot/plot_frame.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/qt/image_canvas.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// A handle list over a plot whose axes' pixel ends are set by hand, recording cursors and notices.
class THandleTestHost : public TDragHandleHost {
public:
  // Pixel y grows downwards, so the left axis has its minimum at 90, below its maximum at 10.
  // These ends limit the line handles: vertical ones run between 90 and 10, horizontal ones
  // between 20 and 150.
  THandleTestHost() {
    FPlot.AxisLeft().SetMinPosition(90);
    FPlot.AxisLeft().SetMaxPosition(10);
    FPlot.AxisBottom().SetMinPosition(20);
    FPlot.AxisBottom().SetMaxPosition(150);
  }
  TPlotFrame& HandlePlot() override { return FPlot; }
  void SetDragCursor(TDragCursor) override {}
  void DragNotice(TDragNotice) override {}

private:
  TPlotFrame FPlot;
};

const QColor kHandleBack(0, 128, 128);

}  // namespace

// A point is near within 11 pixels in x and in y separately, so the corner at 61, 49 counts
// although it is further off in a straight line, while 62 is out. A line is near within 3 pixels
// across it, and the position along it is ignored, even off the plot.
TEST(DragHandle, IsNearTo) {
  THandleTestHost host;
  TDragHandleList list(host);
  TDragHandle& handle = list.Add();
  handle.X = 50;
  handle.Y = 60;
  const struct {
    TDragTarget Target;
    int X, Y;
    bool Near;
  } kCases[] = {
      {TDragTarget::dtPoint, 61, 49, true},   {TDragTarget::dtPoint, 39, 71, true},
      {TDragTarget::dtPoint, 62, 60, false},  {TDragTarget::dtPoint, 50, 48, false},
      {TDragTarget::dtVLine, 53, 500, true},  {TDragTarget::dtVLine, 47, -40, true},
      {TDragTarget::dtVLine, 54, 60, false},  {TDragTarget::dtHLine, 900, 63, true},
      {TDragTarget::dtHLine, -5, 57, true},   {TDragTarget::dtHLine, 50, 64, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.Target) << " at " << c.X << "," << c.Y);
    handle.Target = c.Target;
    EXPECT_EQ(handle.IsNearTo(c.X, c.Y), c.Near);
  }
}

TEST(DragHandle, DrawsDotsDiamondsAndLines) {
  THandleTestHost host;
  TDragHandleList list(host);
  TImageCanvas image(200, 100, kHandleBack);
  TQtCanvas& canvas = image.Canvas();
  // An unusual width, so that the later check shows drawing puts the caller's pen back.
  canvas.SetPenWidth(3);
  const auto add = [&](TDragTarget ATarget, TDragHandleStyle AStyle, int AX, int AY, bool ASelected) {
    TDragHandle& handle = list.Add();
    handle.Target = ATarget;
    handle.Style = AStyle;
    handle.X = AX;
    handle.Y = AY;
    handle.Selected = ASelected;
    handle.Draw(canvas);
    return &handle;
  };
  add(TDragTarget::dtPoint, TDragHandleStyle::dsDefault, 30, 30, true);
  add(TDragTarget::dtPoint, TDragHandleStyle::dsDefault, 60, 30, false);
  add(TDragTarget::dtPoint, TDragHandleStyle::dsDiamond, 100, 30, false);
  add(TDragTarget::dtPoint, TDragHandleStyle::dsInvisible, 130, 30, false);
  add(TDragTarget::dtVLine, TDragHandleStyle::dsDefault, 170, 0, false);
  add(TDragTarget::dtHLine, TDragHandleStyle::dsDefault, 0, 70, false);
  // Off the plot to the left or above: nothing.
  add(TDragTarget::dtPoint, TDragHandleStyle::dsDefault, -1, 50, true);
  add(TDragTarget::dtVLine, TDragHandleStyle::dsDefault, 5, -1, false);
  WriteTestPng(image.Image(), "drag_handles");
  const QImage& picture = image.Image();

  EXPECT_EQ(canvas.GetPenWidth(), 3);
  EXPECT_EQ(canvas.GetFont().Name, "Arial");
  EXPECT_EQ(canvas.GetFont().Size, 9);
  // Measured after the drawing, with the font just checked, because the text height depends on it.
  // A height of 15 gives a scale of 1.
  const double q = canvas.TextHeight("A") / 15.0;

  // Selected: red over black; unselected: grey.
  const QRect selected(22, 22, 17, 17);
  const QRect unselected(52, 22, 17, 17);
  EXPECT_EQ(PixelAt(picture, 30, 30), kRed);
  // Red, black and background together must fill the whole 17 by 17 square, so no blended edge
  // colours are allowed.
  EXPECT_EQ(CountPixels(picture, selected, kRed) + CountPixels(picture, selected, kBlack) +
                CountPixels(picture, selected, kHandleBack),
            17 * 17);
  EXPECT_EQ(PixelAt(picture, 60, 30), kFrameGrey);
  EXPECT_EQ(CountPixels(picture, unselected, kFrameGrey) + CountPixels(picture, unselected, kHandleBack), 17 * 17);
  // Diamonds: white, black, black, white, white, black from the inside out.
  const QColor rings[] = {kWhite, kBlack, kBlack, kWhite, kWhite, kBlack};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    // The probe moves out by k scaled units, once upwards and once to the right. The loop starts
    // at 1, so the centre entry of the table is not probed.
    const int r = RoundToInt32(k * q);
    EXPECT_EQ(PixelAt(picture, 100, 30 - r), rings[k]);
    EXPECT_EQ(PixelAt(picture, 100 + r, 30), rings[k]);
  }
  // The invisible handle at 130, 30 must leave its surroundings untouched.
  EXPECT_EQ(CountOtherPixels(picture, QRect(120, 15, 25, 30), kHandleBack), 0);
  // Line handles from one pixel end of the other axis to the other (the far end left out).
  EXPECT_EQ(PixelAt(picture, 170, 90), kBlack);
  // The line is drawn from 90 towards 10 and stops short of it, so 11 is the last pixel painted
  // and 9 is clear.
  EXPECT_EQ(PixelAt(picture, 170, 11), kBlack);
  EXPECT_EQ(PixelAt(picture, 170, 9), kHandleBack);
  EXPECT_EQ(PixelAt(picture, 20, 70), kBlack);
  EXPECT_EQ(PixelAt(picture, 149, 70), kBlack);
  EXPECT_EQ(PixelAt(picture, 151, 70), kHandleBack);
  // Covers the part of the image that a dot centred at x = -1 would reach, so the whole handle is
  // skipped and not just clipped.
  EXPECT_EQ(CountOtherPixels(picture, QRect(0, 40, 12, 20), kHandleBack), 0);
  EXPECT_EQ(CountOtherPixels(picture, QRect(0, 0, 10, 20), kHandleBack), 0);
}

TEST(DragHandle, SelectedDotIsRedOverBlackAtPrinterResolution) {
  // At 300 pixels an inch the dots are about three times a screen's: the black one shows round the red one.
  THandleTestHost host;
  TDragHandleList list(host);
  TImageCanvas image(80, 80, kHandleBack);
  // Set before drawing, since the handle takes its size from the canvas's text height.
  image.Canvas().SetPixelsPerInch(300);
  TDragHandle& handle = list.Add();
  handle.X = 40;
  handle.Y = 40;
  handle.Selected = true;
  handle.Draw(image.Canvas());
  WriteTestPng(image.Image(), "drag_handle_selected_print");
  const double q = image.Canvas().TextHeight("A") / 15.0;
  // Guards the probes below: with too small a scale the black rim would be too thin to tell from
  // the red dot.
  ASSERT_GT(q, 2.5);
  // Halving the scaled diameters gives the radii. With q = 3, red is 18 / 2 = 9 and black 24 / 2 =
  // 12, so the probes above the centre are at 8 for red, 11 for black and 14 for the background,
  // each clear of the edges.
  const int red = RoundToInt32(6 * q) / 2;
  const int black = RoundToInt32(8 * q) / 2;
  EXPECT_EQ(PixelAt(image.Image(), 40, 40), kRed);
  EXPECT_EQ(PixelAt(image.Image(), 40, 40 - red + 1), kRed);
  EXPECT_EQ(PixelAt(image.Image(), 40, 40 - black + 1), kBlack);
  EXPECT_EQ(PixelAt(image.Image(), 40, 40 - black - 2), kHandleBack);
}
