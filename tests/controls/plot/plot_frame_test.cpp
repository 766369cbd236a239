/*
 * Checks how TPlotFrame lays out its plot rectangle and axes, and what its drawing primitives
 * leave on a canvas and in the canvas's state. Layout tests set a canvas and a paint rectangle,
 * call Paint and then read PlotRect, since the rectangle is worked out while painting. Primitive
 * tests use the FramePrimitives fixture, a 100 by 100 image on which value x lies at pixel 10 * x
 * and value y at 100 - 10 * y. The rest cover change notices, errors without a canvas, and copies
 * that must give the frame its own canvas back.
 */
#include "controls/plot/plot_frame.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/fake_clipboard.h"
#include "support/qt/failing_canvas.h"
#include "support/qt/painted_plot.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {


// Primitives drawn on a painted plot's white image (see TPaintedPlot).
class FramePrimitives : public ::testing::Test {
protected:
  TQtCanvas& Canvas() { return FImage.Canvas(); }
  QColor At(int AX, int AY) const { return PixelAt(FImage.Image(), AX, AY); }
  // How many pixels of the area have the colour.
  int Count(const TRect& AArea, QColor AColor) const {
    // Right and Bottom are left out of the count, so TRect{12, 52, 29, 99} covers 17 by 47 pixels.
    int n = 0;
    for (int y = AArea.Top; y < AArea.Bottom; ++y)
      for (int x = AArea.Left; x < AArea.Right; ++x) n += At(x, y) == AColor;
    return n;
  }

  // FPainted must stay the first of these members: they are initialised in order of declaration,
  // and the two references below bind to parts of it.
  TPaintedPlot FPainted;
  TPlotFrame& FFrame = FPainted.Frame;
  TImageCanvas& FImage = FPainted.Image;
};

}  // namespace

TEST(PlotFrame, LayoutLeavesMarginsAndAxisSpaces) {
  TImageCanvas image(300, 200);
  TPlotFrame frame;
  frame.SetCanvas(&image.Canvas());
  frame.SetPaintRect(TRect{0, 0, 300, 200});
  frame.SetColorBackground(clWhite);
  frame.AxisLeft().SetMaxValue(1000);
  frame.AxisLeft().SetCaption1("kg DM/ha");
  frame.AxisBottom().SetCaption1("Month");
  frame.Paint();
  WriteTestPng(image.Image(), "frame_layout");
  const int a = frame.AxisLeft().AxisSpace();
  const int b = frame.AxisBottom().AxisSpace();
  EXPECT_GT(a, 20);
  EXPECT_GT(b, 20);
  const TRect r = frame.PlotRect();
  // The margin of 10 and one more pixel lie on each side, here 300 - 11 = 289 on the right. The
  // axis spaces come on top of that at the left and the bottom only, because the top and right
  // axes show no labels.
  EXPECT_EQ(r.Left, 11 + a);
  EXPECT_EQ(r.Top, 11);
  EXPECT_EQ(r.Right, 289);
  EXPECT_EQ(r.Bottom, 189 - b);
  // The axes stand on the plot rectangle's sides.
  for (TPlotAxis* axis : {&frame.AxisBottom(), &frame.AxisTop()}) {
    EXPECT_EQ(axis->GetMinPosition(), r.Left);
    EXPECT_EQ(axis->GetMaxPosition(), r.Right);
  }
  for (TPlotAxis* axis : {&frame.AxisLeft(), &frame.AxisRight()}) {
    EXPECT_EQ(axis->GetMinPosition(), r.Top);
    EXPECT_EQ(axis->GetMaxPosition(), r.Bottom);
  }
  EXPECT_EQ(frame.AxisBottom().GetLocation(), r.Bottom);
  EXPECT_EQ(frame.AxisTop().GetLocation(), r.Top);
  EXPECT_EQ(frame.AxisLeft().GetLocation(), r.Left);
  EXPECT_EQ(frame.AxisRight().GetLocation(), r.Right);
  // The inside is the plot colour; the axis line is black.
  const QColor face(240, 240, 240);
  EXPECT_EQ(PixelAt(image.Image(), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2), face);
  EXPECT_EQ(PixelAt(image.Image(), (r.Left + r.Right) / 2, r.Bottom), kBlack);

  // A source rectangle a fifth as wide scales the horizontal margin by five.
  frame.SetSourceRect(TRect{0, 0, 60, 200});
  frame.Paint();
  // The margin becomes 10 * 300 / 60 = 50, so the left side is at 51 + a and the right at 300 - 51
  // = 249. The heights are both 200, so the top stays at 11.
  EXPECT_EQ(frame.PlotRect().Left, 51 + a);
  EXPECT_EQ(frame.PlotRect().Right, 249);
  EXPECT_EQ(frame.PlotRect().Top, 11);

  // With the bound rectangle off, neither margins nor axis spaces are taken from the paint
  // rectangle. Aspect ratio 1 then cuts its 200 by 100 down to a centred 100 by 100, from 20 + 50
  // = 70 to 170. Ratio 0 stands for no fixed ratio and fills the whole rectangle.
  frame.SetBoundRect(false);
  frame.SetAspectRatio(1);
  frame.SetPaintRect(TRect{20, 10, 220, 110});
  frame.Paint();
  EXPECT_EQ(frame.PlotRect().Left, 70);
  EXPECT_EQ(frame.PlotRect().Right, 170);
  frame.SetAspectRatio(0);
  frame.Paint();
  EXPECT_EQ(frame.PlotRect().Left, 20);
  EXPECT_EQ(frame.PlotRect().Bottom, 110);
}

TEST(PlotFrame, ReadingAnAxisBindsTheCanvasAndScale) {
  TImageCanvas image(100, 100);
  TPlotFrame frame;
  frame.SetPaintRect(TRect{0, 0, 100, 100});
  EXPECT_EQ(frame.AxisLeft().GetCanvas(), nullptr);
  frame.SetCanvas(&image.Canvas());
  frame.Paint();
  // On the screen the scale is 1 whatever the metrics of the face "Arial" stands for; at twice the pixels per inch, 2.
  EXPECT_FLOAT_EQ(frame.GetPixelScale(), 1.0f);
  TQtCanvas& canvas = image.Canvas();
  canvas.SetPixelsPerInch(192);
  frame.Paint();
  // 192 is twice 96, so the scale doubles; the tolerance leaves room for font metrics that do not
  // double exactly.
  EXPECT_NEAR(frame.GetPixelScale(), 2.0f, 0.1f);
  canvas.SetPixelsPerInch(96);
  TImageCanvas other(50, 50);
  frame.SetCanvas(&other.Canvas());
  // The axis loses its canvas here on purpose. Getting it again through the frame's accessor binds
  // the frame's current canvas and scale, so the null set on this line does not last beyond the
  // next AxisLeft call.
  frame.AxisLeft().SetCanvas(nullptr);
  frame.SetPixelScale(2);
  EXPECT_EQ(frame.AxisLeft().GetCanvas(), &other.Canvas());
  EXPECT_FLOAT_EQ(frame.AxisLeft().GetPixelScale(), 2);
  EXPECT_EQ(frame.AxisLeft().MajorTickSize1(), 8);
}

TEST(PlotFrame, DefaultsAndChangeNotices) {
  TPlotFrame frame;
  EXPECT_EQ(frame.GetMargin(), 10);
  EXPECT_EQ(frame.GetColorPlot(), clBtnFace);
  EXPECT_EQ(frame.GetColorBackground(), clBlack);
  EXPECT_FALSE(frame.AxisTop().GetShowLabels());
  EXPECT_FALSE(frame.AxisRight().GetShowCaptions());
  EXPECT_TRUE(frame.AxisBottom().GetShowLabels());
  EXPECT_FALSE(frame.AxisBottom().GetShowGrid());
  EXPECT_EQ(frame.AxisBottom().GetLabelFont().Name, "Arial");
  EXPECT_EQ(frame.AxisBottom().GetLabelFont().Size, 8);
  int changes = 0;
  frame.OnChange = [&](TPlotFrame&) { ++changes; };
  // Setting the margin to the value it already has gives no notice. A new paint rectangle or
  // trial-run flag gives none either, although the flag is handed on to the axes.
  frame.SetMargin(10);
  frame.SetPaintRect(TRect{0, 0, 5, 5});
  frame.SetTrialRun(true);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(frame.AxisLeft().GetTrialRun());
  frame.SetColorFrame(clRed);
  EXPECT_EQ(frame.AxisLeft().GetAxisColor(), clRed);
  frame.AxisLeft().SetMaxValue(7);  // an axis's change is the frame's
  // Only a lower bound is checked: the frame colour is passed to the axes as well, and an axis's
  // change counts as the frame's, so one setter may give several notices.
  EXPECT_GE(changes, 2);
  frame.SetFaded(true);
  // Fading maps each colour channel v to 204 + v / 5: 0 becomes 204, 100 becomes 224 and 255 stays
  // 255. White is therefore unchanged and black turns light grey.
  EXPECT_EQ(frame.ProcessColor(clBlack), RGBColor(204, 204, 204));
  EXPECT_EQ(frame.ProcessColor(RGBColor(100, 0, 255)), RGBColor(224, 204, 255));
  EXPECT_EQ(frame.ProcessColor(clWhite), clWhite);
}

TEST_F(FramePrimitives, DottedGridLinesPaintOddPixelsOnly) {
  TImageCanvas layout(100, 100);
  FFrame.SetCanvas(&layout.Canvas());
  FFrame.SetPaintRect(TRect{10, 30, 90, 37});
  // Paint settles the plot rectangle that the grid lines use. The loop then draws on new images
  // without painting again, so the grid lines are the only thing on them.
  FFrame.Paint();
  FFrame.SetColorGrid(clRed);
  const QColor red(255, 0, 0);
  for (const bool solid : {false, true}) {
    SCOPED_TRACE(solid ? "solid" : "dotted");
    TImageCanvas image(100, 100);
    FFrame.SetCanvas(&image.Canvas());
    FFrame.SetSolidGrids(solid);
    FFrame.AxisBottom().DrawGridLine(50);
    // The position is taken as given: y 60 lies below the plot rectangle, which ends at 37, so
    // this line does not cross the vertical one.
    FFrame.AxisLeft().DrawGridLine(60);
    std::vector<int> painted;
    for (int y = 25; y < 45; ++y)
      if (PixelAt(image.Image(), 50, y) == red) painted.push_back(y);
    // A solid line stops before the rectangle's bottom at 37. A dotted one starts one pixel in and
    // paints every second pixel, which brings it to 37 itself.
    EXPECT_EQ(painted, solid ? (std::vector<int>{30, 31, 32, 33, 34, 35, 36}) : (std::vector<int>{31, 33, 35, 37}));
    // The horizontal line of the left axis runs across the plot at y 60.
    EXPECT_EQ(PixelAt(image.Image(), 11, 60), red);
    EXPECT_EQ(PixelAt(image.Image(), 12, 60) == red, solid);
    WriteTestPng(image.Image(), solid ? "frame_grid_solid" : "frame_grid_dotted");
  }
}

TEST_F(FramePrimitives, AdjacentBarsShareOneSteppedOutline) {
  const QColor red(255, 0, 0), green(0, 255, 0), yellow(255, 255, 0);
  // yPrev carries the pixel height of the previous bar's top from call to call, so the bars of a
  // run must share it and be drawn from left to right. Value 5 gives 100 - 50 = 50. The two flags
  // mark the first and the last bar: the first draws the left side, the last the right side, and a
  // bar in between only steps from yPrev to its own top.
  int yPrev = 0;
  FFrame.DrawBar(1, 3, 5, clRed, TBrushStyle::bsClear, true, false, yPrev);
  EXPECT_EQ(yPrev, 50);
  FFrame.DrawBar(3, 5, 7, RGBColor(0, 255, 0), TBrushStyle::bsClear, false, false, yPrev);
  FFrame.DrawBar(5, 7, 3, RGBColor(255, 255, 0), TBrushStyle::bsClear, false, true, yPrev);
  WriteTestPng(FImage.Image(), "frame_bars");
  EXPECT_EQ(At(20, 80), red);
  EXPECT_EQ(At(40, 80), green);
  EXPECT_EQ(At(60, 80), yellow);
  // The outline: up the first bar's left side, over the tops, steps between bars, down only at the far end.
  for (int y = 51; y < 100; ++y) EXPECT_EQ(At(10, y), kBlack) << y;
  for (int x = 10; x < 30; ++x) EXPECT_EQ(At(x, 50), kBlack) << x;
  // The step from the first top at 50 up to the second at 30 starts at 50 and takes in the pixels
  // down to 31; pixel 30 belongs to the second bar's top.
  for (int y = 31; y <= 50; ++y) EXPECT_EQ(At(30, y), kBlack) << y;
  for (int y = 30; y < 70; ++y) EXPECT_EQ(At(50, y), kBlack) << y;
  for (int y = 70; y < 100; ++y) EXPECT_EQ(At(70, y), kBlack) << y;
  EXPECT_EQ(At(30, 80), green);  // no closing edges between bars
  EXPECT_EQ(At(50, 85), yellow);
  EXPECT_EQ(yPrev, 70);
}

TEST_F(FramePrimitives, BarFillsByBrushStyle) {
  const QColor red(255, 0, 0), blue(0, 0, 255);
  int yPrev = 0;
  FFrame.DrawBar1(1, 3, 5, clRed, RGBColor(0, 0, 255), TBrushStyle::bsClear, true, true, yPrev);
  FFrame.DrawBar1(4, 6, 5, clRed, RGBColor(0, 0, 255), TBrushStyle::bsSolid, true, true, yPrev);
  FFrame.DrawBar1(7, 9, 5, clRed, RGBColor(0, 0, 255), TBrushStyle::bsBDiagonal, true, true, yPrev);
  WriteTestPng(FImage.Image(), "frame_bar_styles");
  // bsClear: the bar colour; bsSolid: the line colour; a hatch: line-coloured hatching over the bar colour.
  EXPECT_EQ(Count(TRect{12, 52, 29, 99}, red), 17 * 47);
  // The bars stand at x 10 to 30, 40 to 60 and 70 to 90 with their tops at y 50. The counted areas
  // lie inside the outlines, so a plain fill must cover all 17 * 47 = 799 pixels.
  EXPECT_EQ(Count(TRect{42, 52, 59, 99}, blue), 17 * 47);
  // How many pixels a hatch covers depends on its pattern, so only bounds are checked: more than
  // 399 pixels in the bar colour and more than 79 in the line colour.
  EXPECT_GT(Count(TRect{72, 52, 89, 99}, red), 17 * 47 / 2);
  EXPECT_GT(Count(TRect{72, 52, 89, 99}, blue), 17 * 47 / 10);
  // Outlines in the line colour.
  EXPECT_EQ(At(10, 70), blue);
  EXPECT_EQ(At(20, 50), blue);
}

TEST_F(FramePrimitives, SlopedBarHatchesOverWhite) {
  int yPrev = 0;
  // The numbers are two points, (1, 5) and (6, 8). The top slopes from pixel (10, 50) to (60, 20),
  // and yPrev comes back as the height of the right end, 20.
  FFrame.DrawPolyBar(1, 5, 6, 8, clRed, TBrushStyle::bsBDiagonal, true, true, yPrev);
  WriteTestPng(FImage.Image(), "frame_polybar");
  EXPECT_EQ(Count(TRect{0, 0, 100, 100}, QColor(255, 0, 0)), 0);
  EXPECT_GT(Count(TRect{15, 60, 55, 95}, kBlack), 40);
  EXPECT_EQ(yPrev, 20);
  // A solid-filled piece takes the back colour, and its outline continues from where the pen stands.
  FFrame.DrawPolyBar(6, 8, 9, 4, clRed, TBrushStyle::bsClear, false, true, yPrev);
  // Halfway along this piece the top is at value 6, pixel 40, so (75, 80) lies well inside the
  // fill.
  EXPECT_EQ(At(75, 80), QColor(255, 0, 0));
  EXPECT_EQ(At(60, 50), kBlack);  // the join at x 60 from y 100 (pen left there) up to the previous top
}

TEST_F(FramePrimitives, MarkersAreDiscsSizedFromTheLetterHeight) {
  // The width of 3 must survive the marker, which sets a pen of its own. The font is not put back:
  // Arial 9 stays on the canvas, and the text measured below relies on that.
  Canvas().SetPenWidth(3);
  FFrame.DrawMarker(5, 5, msDot, clRed);
  WriteTestPng(FImage.Image(), "frame_marker");
  EXPECT_EQ(Canvas().GetPenWidth(), 3);
  EXPECT_EQ(Canvas().GetFont().Name, "Arial");
  EXPECT_EQ(Canvas().GetFont().Size, 9);
  // The outer disc is half a letter height across and the inner one three quarters of that, both
  // rounded. With a letter height of 14, f is 7, the outer diameter 7 and the inner 5.25, rounded
  // to 5. The row through the centre at (50, 50) crosses both discs at their full width, so
  // counting its pixels measures the diameters.
  const float f = Canvas().TextHeight("A") / 2.0f;
  const int outer = static_cast<int>(std::nearbyint(f));
  const int inner = static_cast<int>(std::nearbyint(0.75f * f));
  int inked = 0, red = 0;
  for (int x = 30; x < 70; ++x) {
    inked += At(x, 50) != kWhite;
    red += At(x, 50) == QColor(255, 0, 0);
  }
  EXPECT_NEAR(inked, outer, 1);
  EXPECT_NEAR(red, inner, 1);
  EXPECT_EQ(At(50, 50), QColor(255, 0, 0));
}

TEST_F(FramePrimitives, ClipKeepsDrawingOffTheAxisLines) {
  TImageCanvas image(200, 150);
  FFrame.SetBoundRect(true);
  FFrame.SetCanvas(&image.Canvas());
  FFrame.SetPaintRect(TRect{0, 0, 200, 150});
  FFrame.Paint();
  const TRect r = FFrame.PlotRect();
  FFrame.SetClippingRegion(image.Canvas());
  image.Canvas().SetBrushColour(clRed);
  // Filling the whole image makes any pixel that the clip lets through show up red.
  image.Canvas().FillRect(TRect{0, 0, 200, 150});
  FFrame.ClearClippingRegion(image.Canvas());
  WriteTestPng(image.Image(), "frame_clipped");
  const QColor red(255, 0, 0);
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 200; ++x) {
      const bool inside = x > r.Left && x < r.Right && y > r.Top && y < r.Bottom;
      // ASSERT ends the test at the first wrong pixel; with EXPECT a shifted clip could report
      // thousands of the 30,000 pixels.
      ASSERT_EQ(PixelAt(image.Image(), x, y) == red, inside) << x << "," << y;
    }
  EXPECT_EQ(PixelAt(image.Image(), (r.Left + r.Right) / 2, r.Bottom), kBlack);
  EXPECT_EQ(PixelAt(image.Image(), r.Left, (r.Top + r.Bottom) / 2), kBlack);
}

TEST_F(FramePrimitives, CanvasStateIsRestoredWhenDrawingFails) {
  QImage target(100, 100, QImage::Format_RGB32);
  // The painter is declared after its image and so is destroyed before it, as QPainter requires of
  // its paint device.
  QPainter painter(&target);
  TFailingCanvas failing(painter);
  failing.SetBackgroundColour(clSilver);
  failing.SetBackgroundMode(TBackgroundMode::bmTransparent);
  failing.SetPenWidth(2);
  FFrame.SetCanvas(&failing);
  int yPrev = 0;
  // A hatch is drawn with a background colour and mode of its own. The caller's two values must
  // come back even when the drawing throws halfway.
  EXPECT_THROW(FFrame.DrawBar(1, 2, 3, clRed, TBrushStyle::bsCross, true, true, yPrev), std::runtime_error);
  EXPECT_EQ(failing.GetBackgroundColour(), clSilver);
  EXPECT_EQ(failing.GetBackgroundMode(), TBackgroundMode::bmTransparent);
  EXPECT_THROW(FFrame.DrawPolyBar(1, 2, 3, 4, clRed, TBrushStyle::bsCross, true, true, yPrev), std::runtime_error);
  EXPECT_EQ(failing.GetBackgroundColour(), clSilver);
  EXPECT_EQ(failing.GetBackgroundMode(), TBackgroundMode::bmTransparent);
  EXPECT_THROW(FFrame.DrawMarker(1, 1, msBullsEye, clRed), std::runtime_error);
  EXPECT_EQ(failing.GetPenWidth(), 2);
}

TEST(PlotFrame, PrimitivesNeedACanvas) {
  TPlotFrame frame;
  int yPrev = 0;
  // Without a canvas the primitives throw std::logic_error, a misuse by the caller, unlike the
  // std::runtime_error that a failing canvas gives.
  EXPECT_THROW(frame.DrawBar(0, 1, 1, clRed, TBrushStyle::bsClear, true, true, yPrev), std::logic_error);
  EXPECT_THROW(frame.PixelsPerMm(), std::logic_error);
}

TEST(PlotFrame, BitmapCopyIsWhiteAroundThePlotAndRestoresTheBinding) {
  TImageCanvas screen(50, 50);
  TPlotFrame frame;
  frame.SetCanvas(&screen.Canvas());
  frame.SetPaintRect(TRect{0, 0, 50, 50});
  frame.SetColorPlot(RGBColor(200, 230, 200));
  int paints = 0;
  frame.OnPaint = [&](const void* ASender, TQtCanvas&, const TRect& ARect) {
    EXPECT_EQ(ASender, &frame);
    EXPECT_EQ(ARect.Right, 199);
    ++paints;
  };
  QImage image;
  frame.FillBitmap(image, 200, 100);
  WriteTestPng(image, "frame_fill_bitmap");
  EXPECT_EQ(image.size(), QSize(200, 100));
  // One FillBitmap call runs the handler twice, so an OnPaint handler must give the same result
  // when it is repeated.
  EXPECT_EQ(paints, 2);
  // The surround is white although the frame's own background colour is black by default.
  EXPECT_EQ(PixelAt(image, 1, 1), kWhite);
  const TRect r = frame.PlotRect();
  EXPECT_EQ(PixelAt(image, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2), QColor(200, 230, 200));
  EXPECT_EQ(frame.GetCanvas(), &screen.Canvas());
  EXPECT_EQ(frame.AxisLeft().GetCanvas(), &screen.Canvas());
  EXPECT_EQ(frame.GetPaintRect().Right, 50);

  TFakeClipboard clipboard;
  // The handler expects a right edge of 199, which a copy 120 pixels wide would not give.
  frame.OnPaint = nullptr;
  frame.CopyToClipboard(120, 80);
  ASSERT_TRUE(clipboard.HasImage());
  EXPECT_EQ(clipboard.GetImage().Width(), 120);
  EXPECT_EQ(clipboard.GetImage().Height(), 80);
  EXPECT_EQ(clipboard.GetImage().Pixel(0, 0), clWhite);
}

TEST(PlotFrame, PixelsPerMmMeasuresArial100) {
  TImageCanvas image(10, 10);
  TPlotFrame frame;
  frame.SetCanvas(&image.Canvas());
  const float perMm = frame.PixelsPerMm();
  EXPECT_EQ(image.Canvas().GetFont().Size, 100);
  // PixelsPerMm leaves its size 100 font on the canvas, so measuring "0" here repeats its own
  // measurement. The result only comes near the nominal 96 / 25.4 = 3.78, hence the wide tolerance
  // below.
  EXPECT_FLOAT_EQ(perMm, image.Canvas().TextHeight("0") / 37.0f);
  EXPECT_NEAR(perMm, 96 / 25.4, 0.6);
}
