#include "controls/plot/legend_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void ExpectRect(const TRect& AActual, const TRect& AWant) {
  EXPECT_EQ(AActual.Left, AWant.Left);
  EXPECT_EQ(AActual.Top, AWant.Top);
  EXPECT_EQ(AActual.Right, AWant.Right);
  EXPECT_EQ(AActual.Bottom, AWant.Bottom);
}

// Three rows at a text height of 15 with a widest caption of 50.
TLegendLayout ThreeRowLegend() {
  TLegendLayout layout;
  layout.Measure(TLegendMeasure{15, 50}, 3);
  return layout;
}

}  // namespace

TEST(LegendLayout, BoxOfThreeRowsAndItsPlaces) {
  const TLegendLayout layout = ThreeRowLegend();
  EXPECT_EQ(layout.DrawMargin, 5);
  EXPECT_EQ(layout.FrameY, 65);
  EXPECT_EQ(layout.FrameX, 80);
  const TRect paint{10, 20, 150, 120};
  const struct {
    TLegendAlign Align;
    TPoint Want;
  } kCases[] = {{laTopLeft, {10, 20}}, {laTopRight, {70, 20}}, {laBottomLeft, {10, 55}},
                {laBottomRight, {70, 55}}, {laCenter, {40, 37}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Align);
    EXPECT_EQ(layout.Origin(c.Align, paint), c.Want);
  }
}

TEST(LegendLayout, RowsAndSymbols) {
  const TLegendLayout layout = ThreeRowLegend();
  const TPoint origin{40, 37};
  ExpectRect(layout.Row(origin, 0), {40, 42, 120, 57});
  const TRect row = layout.Row(origin, 1);
  ExpectRect(row, {40, 62, 120, 77});
  ExpectRect(layout.Row(origin, 2), {40, 82, 120, 97});
  ExpectRect(layout.Square(row), {45, 63, 59, 77});
  EXPECT_EQ(layout.Caption(row), (TPoint{65, 62}));
  const auto dashes = layout.Dashes(row);
  ExpectRect(dashes[0], {45, 67, 47, 72});
  ExpectRect(dashes[1], {50, 67, 55, 72});
  ExpectRect(dashes[2], {57, 67, 60, 72});
  ExpectRect(layout.Bar(row), {45, 67, 60, 72});
  // The dot: d = (72 - 67 + 1) div 2 = 3 about (48, 68); the circle inside L + M .. L + 4M, clear of the caption.
  const auto dot = layout.Dot(row);
  EXPECT_EQ(dot[0].Centre, (TPoint{48, 68}));
  EXPECT_EQ(dot[0].Diameter, 5);
  EXPECT_EQ(dot[1].Diameter, 3);
  const auto circle = layout.Circle(row);
  EXPECT_EQ(circle[0].Centre, (TPoint{52, 69}));
  EXPECT_EQ(circle[0].Diameter, 6);
  EXPECT_EQ(circle[1].Diameter, 4);  // 4.5 to even
  EXPECT_GE(circle[0].Centre.X - circle[0].Diameter / 2, row.Left + layout.DrawMargin);
  EXPECT_LE(circle[0].Centre.X + circle[0].Diameter / 2, row.Left + 4 * layout.DrawMargin);
  EXPECT_LT(circle[0].Centre.X + circle[0].Diameter / 2, layout.Caption(row).X);
}

TEST(LegendLayout, FontShrinksToTheFirstSizeThatFits) {
  // Text 2 pixels high a point and captions 10 pixels wide a point: size s gives a box 10s + 2s + 3 (2s div 3) wide.
  std::vector<int> measured;
  const auto measure = [&](int ASize) {
    measured.push_back(ASize);
    return TLegendMeasure{2 * ASize, 10 * ASize};
  };
  TLegendLayout layout;
  layout.Calculate(10, 1, 90, 100, measure);
  // Size 7 is 70 + 14 + 12 = 96 wide, size 6 is 60 + 12 + 12 = 84.
  EXPECT_EQ(layout.DrawFontSize, 6);
  EXPECT_EQ(measured, (std::vector<int>{10, 9, 8, 7, 6}));
  EXPECT_LE(layout.FrameX, 90);

  measured.clear();
  layout.Calculate(10, 1, 5, 5, measure);
  // Even size 2 does not fit: the size ends at 1 with the metrics of 2.
  EXPECT_EQ(layout.DrawFontSize, 1);
  EXPECT_EQ(measured.back(), 2);
  EXPECT_EQ(layout.DrawHeight, 4);

  layout.Calculate(10, 1, 1000, 1000, measure);
  EXPECT_EQ(layout.DrawFontSize, 10);
}
