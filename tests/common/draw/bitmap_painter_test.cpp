/*
 * Draws on small bitmaps and compares the pixels as rows of letters. Pen and brush colours are
 * painter state that stays set between calls, and the pen position carries over from one line to
 * the next. Rectangles and lines both leave out their far end, which lets shapes join without
 * drawing a pixel twice.
 */
#include "common/draw/bitmap_painter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/bitmap_text.h"

using ::testing::ElementsAre;

namespace {

// Colours keep red in the lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
const std::map<TColour, char> kKey = {{0x000000, '.'}, {0x0000FF, 'r'}, {0x00FF00, 'g'}, {0xFF0000, 'b'}};

}  // namespace

TEST(BitmapPainter, RectangleOutlinesWithThePenAndFillsWithTheBrushRightAndBottomExcluded) {
  TBitmap bitmap(6, 5);
  TBitmapPainter painter(bitmap);
  painter.SetPenColour(0x0000FF);
  painter.SetBrushColour(0x00FF00);
  painter.Rectangle({1, 0, 5, 4});
  EXPECT_THAT(BitmapRows(bitmap, kKey), ElementsAre(".rrrr.", ".rggr.", ".rggr.", ".rrrr.", "......"));
}

TEST(BitmapPainter, FillRectUsesTheBrushOnlyAndEmptyRectanglesDrawNothing) {
  TBitmap bitmap(4, 3);
  TBitmapPainter painter(bitmap);
  painter.SetPenColour(0x0000FF);
  painter.SetBrushColour(0xFF0000);
  painter.FillRect({1, 1, 3, 3});
  // Left equals right here, and in the next call the bottom lies above the top; neither may leave
  // a pixel.
  painter.Rectangle({2, 0, 2, 3});
  painter.Rectangle({0, 2, 3, 1});
  EXPECT_THAT(BitmapRows(bitmap, kKey), ElementsAre("....", ".bb.", ".bb."));
}

TEST(BitmapPainter, LinesLeaveTheirEndPointUndrawnAndChainFromThePenPosition) {
  TBitmap bitmap(6, 5);
  TBitmapPainter painter(bitmap);
  painter.SetPenColour(0x0000FF);
  painter.MoveTo(0, 4);
  // Draws (0,4), (1,3) and (2,2); the end point (3,1) is painted only by the next line, which
  // starts there.
  painter.LineTo(3, 1);  // 45° up
  painter.LineTo(5, 1);  // horizontal
  painter.SetPenColour(0x00FF00);
  painter.LineTo(5, 4);  // vertical down
  painter.MoveTo(0, 0);
  painter.LineTo(0, 0);  // nothing at all
  EXPECT_EQ(painter.GetPenPos(), (TPoint{0, 0}));
  EXPECT_THAT(BitmapRows(bitmap, kKey), ElementsAre("......", "...rrg", "..r..g", ".r...g", "r....."));
}

TEST(BitmapPainter, LinesRunRightToLeftAndBottomToTopAsWell) {
  TBitmap bitmap(4, 4);
  TBitmapPainter painter(bitmap);
  painter.SetPenColour(0x0000FF);
  painter.MoveTo(3, 0);
  painter.LineTo(0, 0);
  painter.MoveTo(3, 3);
  painter.LineTo(3, 1);
  EXPECT_THAT(BitmapRows(bitmap, kKey), ElementsAre(".rrr", "....", "...r", "...r"));
}

TEST(BitmapPainter, DrawingOutsideTheBitmapIsClipped) {
  TBitmap bitmap(3, 3);
  TBitmapPainter painter(bitmap);
  painter.SetPenColour(0x0000FF);
  painter.SetBrushColour(0x00FF00);
  // Columns and rows -2 to 1 are covered, so just the right and bottom edges at 1 and the fill at
  // (0,0) are visible.
  painter.Rectangle({-2, -2, 2, 2});
  painter.MoveTo(-5, 2);
  painter.LineTo(10, 2);
  EXPECT_THAT(BitmapRows(bitmap, kKey), ElementsAre("gr.", "rr.", "rrr"));
}
