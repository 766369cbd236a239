/*
 * Checks the arithmetic that places axes, labels and the plot rectangle, with pixel positions
 * worked out by hand and no canvas involved. Most checks call a plain function with a table of
 * inputs. TLabelOverlap differs in keeping a cursor between calls: Start sets it for a pass, and
 * each admitted label moves it on. The colour fading used on plots is checked here too.
 */
#include "controls/plot/axis_layout.h"

#include <gtest/gtest.h>

#include "platform/canvas/system_colors.h"

// A range of 0 gets the same step as 1, and a negative range the step of its size, so -12 gives 2
// like 12. StepDecimals gives the digits needed to write the step, and 0 for a step of zero or
// less.
TEST(AxisLayout, AutomaticStepsAndDecimals) {
  const struct {
    float range;
    float step;
    int decimals;
  } kCases[] = {{1, 0.2f, 1}, {2, 0.2f, 1},  {5, 0.5f, 1},   {6, 1, 0},     {12, 2, 0},
                {100, 20, 0}, {365, 50, 0},  {0, 0.2f, 1},   {0.25f, 0.05f, 2}, {-12, 2, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.range);
    EXPECT_FLOAT_EQ(AutoAxisStep(c.range), c.step);
    EXPECT_EQ(StepDecimals(AutoAxisStep(c.range)), c.decimals);
  }
  EXPECT_EQ(StepDecimals(0.05f), 2);
  EXPECT_EQ(StepDecimals(0), 0);
  EXPECT_EQ(StepDecimals(-1), 0);
}

// The second and third sizes each bring a gap of 3 when they are not zero: 4 + 20 + 3 + 30 + 3 =
// 60. The first brings none, so 4 alone stays 4.
TEST(AxisLayout, AxisSpaceAddsGapsOnlyForWhatIsThere) {
  EXPECT_EQ(AxisSpaceFor(4, 20, 0, 3), 27);
  EXPECT_EQ(AxisSpaceFor(4, 20, 30, 3), 60);
  EXPECT_EQ(AxisSpaceFor(0, 20, 0, 3), 23);
  EXPECT_EQ(AxisSpaceFor(4, 0, 0, 3), 4);
  EXPECT_EQ(AxisSpaceFor(0, 0, 12, 3), 15);
}

TEST(AxisLayout, OverlapDropsTheSecondOfAPassInItsDirection) {
  // Two labels 10 pixels apart with half-sizes of 6: too close in either direction.
  const struct {
    const char* name;
    TAxisOrient orient;
    TMarkPass pass;
    int first;
    int second;
    int cursorAfterFirst;
  } kCases[] = {
      {"bottom up", aoBottom, mpUp, 50, 60, 57},   {"bottom down", aoBottom, mpDown, 60, 50, 53},
      {"top up", aoTop, mpUp, 50, 60, 57},         {"top down", aoTop, mpDown, 60, 50, 53},
      {"left up", aoLeft, mpUp, 60, 50, 53},       {"left down", aoLeft, mpDown, 50, 60, 57},
      {"right up", aoRight, mpUp, 60, 50, 53},     {"right down", aoRight, mpDown, 50, 60, 57},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TLabelOverlap overlap(c.orient, 0, 100);
    overlap.Start(c.pass);
    EXPECT_TRUE(overlap.Admit(c.pass, c.first, 6));
    // The cursor lies one pixel beyond the label's far edge: 50 + 6 + 1 = 57 going up in pixels,
    // or 60 - 6 - 1 = 53 going down. A label at 60 would begin at 54 and is refused; one at 64
    // begins at 58 and fits. A refusal must leave the cursor where it was, or that last label
    // would fail too.
    EXPECT_EQ(overlap.Cursor(), c.cursorAfterFirst);
    EXPECT_FALSE(overlap.Admit(c.pass, c.second, 6));
    // Far enough away it is drawn.
    EXPECT_TRUE(overlap.Admit(c.pass, c.second + (c.second > c.first ? 4 : -4), 6));
  }
  // A pass starts at its own end: upward on a bottom axis from MinPosition, on a left axis from MaxPosition.
  TLabelOverlap bottom(aoBottom, 10, 100);
  bottom.Start(mpUp);
  EXPECT_FALSE(bottom.Admit(mpUp, 12, 5));
  TLabelOverlap left(aoLeft, 10, 100);
  left.Start(mpUp);
  EXPECT_FALSE(left.Admit(mpUp, 98, 5));
  // 95 + 5 = 100 just touches the limit, which is allowed.
  EXPECT_TRUE(left.Admit(mpUp, 95, 5));
}

// A label passes the end only when its far edge is beyond it: 98 + 5 = 103 does, 95 + 5 = 100 does
// not.
TEST(AxisLayout, OnlyTheBottomAxisDropsLabelsPastItsEnd) {
  EXPECT_TRUE(LabelPassesEnd(aoBottom, 98, 5, 100));
  EXPECT_FALSE(LabelPassesEnd(aoBottom, 95, 5, 100));
  for (const TAxisOrient orient : {aoTop, aoLeft, aoRight}) EXPECT_FALSE(LabelPassesEnd(orient, 98, 5, 100));
}

// Each side loses its axis space, the margin of 10 and one more pixel, so the first left edge is
// 30 + 10 + 1 = 41. Margins grow with the paint width over the source width: 300 / 60 makes 10
// into 50, hence 51 and 249. A source without width leaves them unscaled.
TEST(AxisLayout, PlotRectangleLeavesMarginsAndAxisSpaces) {
  const TRect paint{0, 0, 300, 200};
  const struct {
    const char* name;
    TRect source;
    TAxisSpaces spaces;
    TRect want;
  } kCases[] = {
      {"no source", {}, {30, 0, 0, 20}, {41, 11, 289, 169}},
      {"same source", paint, {7, 0, 0, 9}, {18, 11, 289, 180}},
      {"source a fifth as wide", {0, 0, 60, 200}, {0, 0, 0, 0}, {51, 11, 249, 189}},
      {"source with only a top", {0, 5, 0, 100}, {0, 0, 0, 0}, {11, 11, 289, 189}},
      {"all four", {}, {5, 6, 7, 8}, {16, 17, 282, 181}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const TRect r = BoundPlotRect(paint, c.source, 10, c.spaces);
    EXPECT_EQ(r.Left, c.want.Left);
    EXPECT_EQ(r.Top, c.want.Top);
    EXPECT_EQ(r.Right, c.want.Right);
    EXPECT_EQ(r.Bottom, c.want.Bottom);
  }
}

// The ratio is width over height. A 200 by 100 plot at ratio 1 narrows to 100 and is centred from
// 70 to 170; a 100 by 400 one at 0.5 keeps its top and shortens to 200. A zero height or ratio
// returns the rectangle unchanged, avoiding a division by zero.
TEST(AxisLayout, AspectRatioCentresAWidePlotAndShortensATallOne) {
  const struct {
    TRect rect;
    float ratio;
    TRect want;
  } kCases[] = {
      {{20, 10, 220, 110}, 1, {70, 10, 170, 110}},
      {{0, 0, 100, 400}, 0.5f, {0, 0, 100, 200}},
      {{0, 0, 100, 100}, 1, {0, 0, 100, 100}},
      {{0, 0, 100, 0}, 1, {0, 0, 100, 0}},
      {{0, 0, 100, 50}, 0, {0, 0, 100, 50}},
  };
  for (const auto& c : kCases) {
    const TRect r = FitAspectRatio(c.rect, c.ratio);
    EXPECT_EQ(r.Left, c.want.Left);
    EXPECT_EQ(r.Top, c.want.Top);
    EXPECT_EQ(r.Right, c.want.Right);
    EXPECT_EQ(r.Bottom, c.want.Bottom);
  }
}

TEST(AxisLayout, FadingMovesFourFifthsToWhite) {
  EXPECT_EQ(FadeColor(clBlack), RGBColor(204, 204, 204));
  EXPECT_EQ(FadeColor(RGBColor(100, 0, 255)), RGBColor(224, 204, 255));
  EXPECT_EQ(FadeColor(clWhite), clWhite);
  // A system colour has to be resolved to real channels before it can be blended.
  EXPECT_EQ(FadeColor(clBtnFace), RGBColor(252, 252, 252));
}
