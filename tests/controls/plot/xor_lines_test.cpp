/*
 * Checks lines drawn by inverting the pixels under them, so that drawing the same segments a
 * second time gives the picture back. The tests draw on a 100 x 60 image canvas and compare single
 * pixels, or the whole image with a copy taken beforehand. A single line is tested first, for the
 * pen state it leaves and for how its segments join. Then comes the pair of lines that swap roles:
 * one Draw takes the previous line off and puts the current one on, so the order of the calls
 * matters.
 */
#include "controls/plot/xor_lines.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/qt/image_canvas.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// A picture with something under the lines: a grey field with a red block.
void PaintRubberGround(TQtCanvas& ACanvas) {
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  ACanvas.SetBrushColour(RGBColor(200, 200, 200));
  ACanvas.FillRect(TRect{0, 0, 100, 60});
  ACanvas.SetBrushColour(clRed);
  ACanvas.FillRect(TRect{30, 10, 70, 50});
}

// Add appends the segment and the assignment fills it in place through the reference. AAnyPrev
// asks for a join to the segment before, which also needs AAny.
TXORLineSegment& AddRubberSegment(TXORLine& ALine, int AX1, int AY1, int AX2, int AY2, bool AAny, bool AAnyPrev) {
  TXORLineSegment& segment = ALine.Add();
  segment = TXORLineSegment{AX1, AY1, AX2, AY2, AAny, AAnyPrev};
  return segment;
}

}  // namespace

TEST(XORLine, DrawnTwiceLeavesThePictureAndRestoresThePenMode) {
  TImageCanvas image(100, 60);
  TQtCanvas& canvas = image.Canvas();
  PaintRubberGround(canvas);
  const QImage before = image.Image();
  TXORLine line;
  AddRubberSegment(line, 5, 5, 90, 55, true, false);
  AddRubberSegment(line, 0, 0, 90, 5, true, true);  // joined: from (90, 55) up to (0, 0), then to (90, 5)
  AddRubberSegment(line, 10, 30, 95, 30, true, false);
  // The pen mode set here must survive Draw, but the colour need not: the pen is expected to be
  // black afterwards.
  canvas.SetPenColour(clRed);
  canvas.SetPenMode(TPenMode::pmXor);
  line.Draw(canvas);
  WriteTestPng(image.Image(), "xor_line_drawn");
  EXPECT_EQ(canvas.GetPenMode(), TPenMode::pmXor);
  EXPECT_EQ(canvas.GetPenColour(), clBlack);
  // Red inverted is cyan, grey inverted is dark grey.
  EXPECT_EQ(PixelAt(image.Image(), 60, 30), QColor(0, 255, 255));
  // Each channel becomes 255 minus itself: 255 - 200 = 55.
  EXPECT_EQ(PixelAt(image.Image(), 20, 30), QColor(55, 55, 55));
  EXPECT_EQ(PixelAt(image.Image(), 95, 30), QColor(200, 200, 200));  // the end pixel is left out
  // The second Draw starts from another pen mode, so taking the line off must not depend on the
  // mode the caller left.
  canvas.SetPenMode(TPenMode::pmCopy);
  line.Draw(canvas);
  EXPECT_EQ(image.Image(), before);
}

TEST(XORLine, SegmentsJoinOnlyWhenBothFlagsAreSetAndNeverFirst) {
  const struct {
    const char* Name;
    bool Any, AnyPrev;
    bool Joined;
  } kCases[] = {{"both", true, true, true}, {"drawn alone", true, false, false}, {"moved", false, true, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    TImageCanvas image(100, 60);
    TXORLine line;
    // The first segment says it joins: it still starts with a move, from wherever the pen stood.
    image.Canvas().MoveTo(0, 59);
    AddRubberSegment(line, 10, 10, 40, 10, true, true);
    AddRubberSegment(line, 40, 40, 80, 40, c.Any, c.AnyPrev);
    line.Draw(image.Canvas());
    const QImage& picture = image.Image();
    // Covers x 0 to 9 and y 11 to 59, where a stroke from the pen's old place at (0, 59) to (10,
    // 10) would leave its pixels.
    EXPECT_EQ(CountOtherPixels(picture, QRect(0, 11, 10, 49), kWhite), 0);
    EXPECT_EQ(PixelAt(picture, 20, 10), kBlack);
    // The join from (40, 10) down to (40, 40): the shared pixel (40, 10) inverted once.
    EXPECT_EQ(PixelAt(picture, 40, 10), c.Joined ? kBlack : kWhite);
    EXPECT_EQ(PixelAt(picture, 40, 25), c.Joined ? kBlack : kWhite);
    // In the "moved" case Any is unset, so row 40 stays white although AnyPrev is set.
    EXPECT_EQ(PixelAt(picture, 60, 40), c.Any ? kBlack : kWhite);
  }
}

TEST(XORLines, DrawDrawEraseLeavesThePictureAndBothLinesEmpty) {
  TImageCanvas image(100, 60);
  TQtCanvas& canvas = image.Canvas();
  PaintRubberGround(canvas);
  const QImage before = image.Image();
  TXORLines lines;
  EXPECT_EQ(&lines.Current(), &lines.Line2());
  AddRubberSegment(lines.Current(), 0, 20, 99, 20, true, false);
  lines.Draw(canvas);
  EXPECT_EQ(&lines.Previous(), &lines.Line2());
  EXPECT_EQ(lines.Current().Count(), 0);
  const QImage first = image.Image();
  EXPECT_EQ(PixelAt(first, 50, 20), QColor(0, 255, 255));

  AddRubberSegment(lines.Current(), 0, 40, 99, 40, true, false);
  // Row 20 is inverted again, which turns (50, 20) from cyan back to red, and row 40 is inverted
  // for the first time.
  lines.Draw(canvas);
  WriteTestPng(image.Image(), "xor_lines_second");
  EXPECT_EQ(PixelAt(image.Image(), 50, 20), QColor(255, 0, 0));
  EXPECT_EQ(PixelAt(image.Image(), 50, 40), QColor(0, 255, 255));
  EXPECT_EQ(lines.Line2().Count(), 0);
  EXPECT_EQ(lines.Line1().Count(), 1);

  lines.Erase(canvas);
  EXPECT_EQ(image.Image(), before);
  EXPECT_EQ(lines.Line1().Count(), 0);
  EXPECT_EQ(lines.Line2().Count(), 0);

  AddRubberSegment(lines.Current(), 0, 20, 99, 20, true, false);
  AddRubberSegment(lines.Previous(), 0, 30, 99, 30, true, false);
  // Clear drops the segments without drawing. Neither row is on the picture now, so inverting one
  // here would show as a difference from the copy.
  lines.Clear();
  EXPECT_EQ(lines.Line1().Count() + lines.Line2().Count(), 0);
  EXPECT_EQ(image.Image(), before);
}
