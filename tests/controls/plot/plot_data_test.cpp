/*
 * Checks the value range that TPlotData reports over both values of its items, and the line that
 * it draws through a TPlotFrame. The range test goes from an empty list through items set by hand
 * to a table of cases. The drawing test reads pixels back from a painted plot on which x lies at
 * pixel 10 * x and y at 100 - 10 * y.
 */
#include "controls/plot/plot_data.h"

#include <gtest/gtest.h>

#include "controls/plot/plot_frame.h"
#include "platform/canvas/system_colors.h"
#include "support/qt/painted_plot.h"
#include "support/qt/widget_grab.h"

TEST(PlotData, RangeOfTheSegments) {
  TPlotData data;
  EXPECT_FLOAT_EQ(data.HighestValue(), 0);
  EXPECT_FLOAT_EQ(data.LowestValue(false), 0);
  EXPECT_FLOAT_EQ(data.LowestValue(true), 0);
  TPlotDataItem& first = data.Add();
  EXPECT_FLOAT_EQ(first.Y1, 0);
  first.Y1 = 4;
  data.Add().Y1 = 2;
  data.GetItem(1).Y2 = 5;
  EXPECT_EQ(data.Count(), 2);
  EXPECT_FLOAT_EQ(data.HighestValue(), 5);
  EXPECT_FLOAT_EQ(data.LowestValue(false), 0);
  // The items are now {4, 0} and {2, 5}. The Y2 that was never set counts as 0, which makes the
  // plain minimum 0, while the smallest value above zero is 2.
  EXPECT_FLOAT_EQ(data.LowestValue(true), 2);

  // A zero among the values stays the least; a negative first value is no value above zero.
  const struct {
    const char* name;
    std::vector<std::pair<float, float>> items;
    float lowest;
    float lowestAboveZero;
    float highest;
  } kCases[] = {
      {"3 0 5", {{3, 0}, {5, 5}}, 0, 3, 5},
      {"negative first", {{-2, 6}, {4, 4}}, -2, 4, 6},
      {"all negative", {{-2, -6}}, -6, 0, -2},
      {"zeros", {{0, 0}}, 0, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TPlotData list;
    for (const auto& [y1, y2] : c.items) {
      TPlotDataItem& item = list.Add();
      item.Y1 = y1;
      item.Y2 = y2;
    }
    EXPECT_FLOAT_EQ(list.LowestValue(false), c.lowest);
    EXPECT_FLOAT_EQ(list.LowestValue(true), c.lowestAboveZero);
    EXPECT_FLOAT_EQ(list.HighestValue(), c.highest);
  }
  data.Clear();
  EXPECT_EQ(data.Count(), 0);
}

TEST(PlotData, DrawLineMovesOnceAndJoinsEverySegment) {
  TPaintedPlot painted;
  TPlotFrame& frame = painted.Frame;
  TImageCanvas& image = painted.Image;
  frame.SetFaded(true);  // the list's colour is drawn as given
  // A line from this pen position to (10, 80) would pass through (5, 40), the pixel checked below,
  // so a missing move to the first point shows.
  image.Canvas().MoveTo(0, 0);

  TPlotData data;
  const TPlotDataItem segments[] = {{1, 3, 2, 2}, {5, 7, 2, 2}};
  for (const TPlotDataItem& segment : segments) data.Add() = segment;
  data.DrawLine(frame, clRed);
  WriteTestPng(image.Image(), "plot_data_line");
  const QColor red(255, 0, 0);
  // (10, 80) to (30, 80), joined to (50, 80), on to (70, 80) which is not painted.
  for (int x = 10; x < 70; ++x) EXPECT_EQ(PixelAt(image.Image(), x, 80), red) << x;
  EXPECT_EQ(PixelAt(image.Image(), 70, 80), QColor(255, 255, 255));
  // Nothing from where the pen stood before.
  EXPECT_EQ(PixelAt(image.Image(), 5, 40), QColor(255, 255, 255));
  EXPECT_EQ(image.Canvas().GetPenPos(), (TPoint{70, 80}));
}
