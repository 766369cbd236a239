/*
 * Checks how point sizes become pixels, points * ppi / 72, with two roundings.
 */
#include "platform/canvas/font.h"

#include <gtest/gtest.h>

TEST(Font, PointsBecomePixelsAtTheCanvasResolution) {
  const struct {
    double points;
    int ppi;
    int fontPixels;    // MulDiv, halves up
    int pointsPixels;  // truncated
  } kCases[] = {{8, 96, 11, 10}, {8, 600, 67, 66}, {7, 96, 9, 9}, {7, 600, 58, 58}, {9, 96, 12, 12}, {6, 72, 6, 6}};
  // 8 points at 96 ppi are 10.67 pixels: 11 as a font size, 10 when truncated. At 7 points, 9.33
  // gives 9 both ways.
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.points) + " at " + std::to_string(c.ppi));
    EXPECT_EQ(FontPixelSize(static_cast<int>(c.points), c.ppi), c.fontPixels);
    EXPECT_EQ(PointsToPixels(c.points, c.ppi), c.pointsPixels);
  }
  EXPECT_EQ(PointsToPixels(1.5, 96), 2);
  EXPECT_DOUBLE_EQ(PixelsPerPoint(96), 96.0 / 72.0);
  EXPECT_DOUBLE_EQ(PixelsPerPoint(600), 600.0 / 72.0);
}
