/*
 * Checks the range that TPlotLines works out for an axis and the way its lines are drawn on a
 * TPlotFrame. The range comes from the Y1 and Y2 of the points, widened by a tenth, while drawing
 * uses the middle of the two. Pixel checks rely on the painted plot, where value x lies at pixel
 * 10 * x and y at 100 - 10 * y. Draw sets a clip on the canvas and must remove it on success and
 * on failure alike.
 */
#include "controls/plot/plot_lines.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <stdexcept>

#include "controls/plot/plot_frame.h"
#include "platform/canvas/system_colors.h"
#include "support/qt/failing_canvas.h"
#include "support/qt/painted_plot.h"
#include "support/qt/widget_grab.h"

namespace {

void AddLine(TPlotLines& ALines, std::initializer_list<float> AValues) {
  TPlotLine& line = ALines.Add();
  float x = 0;
  for (const float y : AValues) {
    TPlotPoint& point = line.Add();
    point.SetX(x++);
    point.SetY(y);
  }
}

}  // namespace

TEST(PlotLines, AxisRangeLeavesATenthFree) {
  const struct {
    const char* name;
    // With a zero baseline 2..10 spans 0 to 10, so a tenth, 1, goes on top, and the axis starts at
    // 0. Without it the span is 8 and 0.8 goes on both ends, giving 1.2 and 10.8. For -8..-2 the
    // maximum is 0, not -2, and the axis reaches 0.8 above it.
    std::initializer_list<float> values;
    bool zeroBase;
    float min, max, axisMin, axisMax;
  } kCases[] = {
      {"2..10", {2, 10, 6}, true, 2, 10, 0, 11},
      {"2..10 free", {2, 10, 6}, false, 2, 10, 1.2f, 10.8f},
      {"-5..15", {-5, 15}, true, -5, 15, -7, 17},
      {"-5..15 free", {-5, 15}, false, -5, 15, -7, 17},
      {"-8..-2", {-8, -2}, true, -8, 0, -8.8f, 0.8f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TPlotLines lines;
    lines.ZeroBaseline = c.zeroBase;
    AddLine(lines, c.values);
    EXPECT_FLOAT_EQ(lines.Min(), c.min);
    EXPECT_FLOAT_EQ(lines.Max(), c.max);
    EXPECT_FLOAT_EQ(lines.AxisMin(), c.axisMin);
    EXPECT_FLOAT_EQ(lines.AxisMax(), c.axisMax);
  }
  TPlotLines empty;
  EXPECT_FLOAT_EQ(empty.Max(), 0);
  EXPECT_FLOAT_EQ(empty.Min(), 0);
  EXPECT_FLOAT_EQ(empty.AxisMax(), 0);
  EXPECT_FLOAT_EQ(empty.AxisMin(), 0);
  empty.Add();
  // A line without points leaves the range at 0.
  EXPECT_FLOAT_EQ(empty.Min(), 0);
}

TEST(PlotLines, ARangePointCountsItsEndsAndIsDrawnAtItsMiddle) {
  TPlotLines lines;
  TPlotLine& line = lines.Add();
  line.Color = clRed;
  TPlotPoint& a = line.Add();
  a.SetX(2);
  a.Y1 = 3;
  a.Y2 = 9;
  TPlotPoint& b = line.Add();
  b.SetX(8);
  b.SetY(6);
  // The first point is read through its reference after a second Add, so adding points must not
  // move the earlier ones in memory.
  EXPECT_FLOAT_EQ(a.Y(), 6);
  EXPECT_FLOAT_EQ(lines.Min(), 3);
  EXPECT_FLOAT_EQ(lines.Max(), 9);

  TPaintedPlot painted;
  lines.Draw(painted.Image.Canvas(), painted.Frame);
  WriteTestPng(painted.Image.Image(), "plot_lines_range_point");
  const QColor red(255, 0, 0);
  // The middle of 3 and 9 is 6, the other point's value, so the line runs level at y 40 from x 20
  // up to, but not including, 80.
  for (int x = 21; x < 80; ++x) EXPECT_EQ(PixelAt(painted.Image.Image(), x, 40), red) << x;
  EXPECT_FALSE(painted.Image.Canvas().Painter().hasClipping());

  TPlotLine copy;
  copy.Assign(line);
  EXPECT_EQ(copy.Count(), 2);
  EXPECT_FLOAT_EQ(copy.GetPoint(0).Y2, 9);
  EXPECT_EQ(copy.Color, clRed);
}

TEST(PlotLines, BlobLinesDrawMarkersAndOnePointDrawsNothing) {
  TPlotLines lines;
  TPlotLine& blobs = lines.Add();
  blobs.Style = plsBlob;
  blobs.Color = RGBColor(0, 0, 255);
  for (const float x : {2.0f, 8.0f}) {
    TPlotPoint& p = blobs.Add();
    p.SetX(x);
    p.SetY(5);
  }
  TPlotLine& single = lines.Add();
  single.Color = clRed;
  // One point has nothing to be joined to, and this line is not of the blob style, so no red pixel
  // may appear.
  single.Add().SetY(2);
  TPaintedPlot painted;
  lines.Draw(painted.Image.Canvas(), painted.Frame);
  WriteTestPng(painted.Image.Image(), "plot_lines_blobs");
  const QImage& image = painted.Image.Image();
  const QColor blue(0, 0, 255);
  EXPECT_EQ(PixelAt(image, 20, 50), blue);
  EXPECT_EQ(PixelAt(image, 80, 50), blue);
  EXPECT_EQ(PixelAt(image, 50, 50), QColor(255, 255, 255));  // markers only, no line between
  int red = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) red += PixelAt(image, x, y) == QColor(255, 0, 0);
  EXPECT_EQ(red, 0);
}

TEST(PlotLines, ClipIsRemovedWhenDrawingFails) {
  TPaintedPlot painted;
  QImage target(100, 100, QImage::Format_RGB32);
  QPainter painter(&target);
  TFailingCanvas failing(painter);
  TPlotLines lines;
  AddLine(lines, {1, 2, 3});
  EXPECT_THROW(lines.Draw(failing, painted.Frame), std::runtime_error);
  // A clip left on the painter would cut off whatever is drawn next.
  EXPECT_FALSE(painter.hasClipping());
  lines.Clear();
  EXPECT_EQ(lines.Count(), 0);
}
