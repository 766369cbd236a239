/*
 * Checks dashed lines, the hatched fill, bitmap resampling and the drawing of a stretched image.
 * The canvas records its calls as text, so the tests compare what was asked of it and in which
 * order. Dashed lines share a phase that lives on between calls, and the hatched fill borrows
 * canvas settings that it has to put back. The stretched image is compared with what
 * ResampleBitmap yields, so it relies on the resampling tests before it.
 */
#include "common/draw/draw_utils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/fake_image_list.h"
#include "support/recording_canvas.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The dash phase is shared by every call; each test starts its pattern from the beginning.
class DashedLine : public ::testing::Test {
protected:
  void SetUp() override { SetDashPhase(0); }
  void TearDown() override { SetDashPhase(0); }
  TRecordingCanvas FCanvas;
};

// Pixels are given row by row from the top. The list must hold at least AWidth × AHeight entries,
// as the iterator is not checked against its end.
TBitmap MakeBitmap(int AWidth, int AHeight, std::initializer_list<TColour> APixels) {
  TBitmap bitmap(AWidth, AHeight);
  auto it = APixels.begin();
  for (int y = 0; y < AHeight; ++y)
    for (int x = 0; x < AWidth; ++x) bitmap.SetPixel(x, y, *it++);
  return bitmap;
}

}  // namespace

TEST_F(DashedLine, TenPixelsDrawThreeOnTwoOffAndEndAtPhaseZero) {
  // With a pen of width 1 the pattern repeats every 5 pixels. After 10 pixels a new dash is due
  // exactly at the end, which is why a line of no length is recorded at 10,0 and the phase is back
  // at 0.
  DashedLineTo(FCanvas, 10, 0, true);
  EXPECT_THAT(FCanvas.Calls, ElementsAre("LineTo 0,0-3,0", "MoveTo 5,0", "LineTo 5,0-8,0", "MoveTo 10,0",
                                         "LineTo 10,0-10,0", "MoveTo 10,0"));
  EXPECT_EQ(GetDashPhase(), 0.0f);
  EXPECT_EQ(FCanvas.GetPenPos(), (TPoint{10, 0}));
}

TEST_F(DashedLine, PatternRunsOnAcrossSegments) {
  // The 4 pixels use up the dash of 3 and one pixel of the gap. The next call first finishes the
  // gap up to 5 and then starts its dash.
  DashedLineTo(FCanvas, 4, 0, true);
  EXPECT_EQ(GetDashPhase(), 4.0f);
  DashedLineTo(FCanvas, 10, 0, true);
  EXPECT_THAT(FCanvas.Lines(), ElementsAre("0,0-3,0", "5,0-8,0", "10,0-10,0"));
  EXPECT_EQ(GetDashPhase(), 0.0f);
}

TEST_F(DashedLine, LinesByPenWidthAndDirection) {
  // The pattern grows with the pen: width 2 draws 6 pixels and skips 4. The diagonal to 6,8 is 10
  // long, so the dash ends 3 along at (1.8, 2.4), rounded to 2,2, and the next begins 5 along at
  // 3,4. Going upwards, the second dash is cut short at the end point.
  const struct {
    const char* name;
    int width, x, y;
    std::vector<std::string> lines;
  } kCases[] = {
      {"width 0 draws as width 1", 0, 10, 0, {"0,0-3,0", "5,0-8,0", "10,0-10,0"}},
      {"width 2", 2, 10, 0, {"0,0-6,0", "10,0-10,0"}},
      {"diagonal, rounded points", 1, 6, 8, {"0,0-2,2", "3,4-5,6", "6,8-6,8"}},
      {"upwards", 1, 0, -7, {"0,0-0,-3", "0,-5-0,-7"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TRecordingCanvas canvas;
    canvas.SetPenWidth(c.width);
    SetDashPhase(0);
    DashedLineTo(canvas, c.x, c.y, true);
    EXPECT_EQ(canvas.Lines(), c.lines);
    EXPECT_EQ(canvas.GetPenPos(), (TPoint{c.x, c.y}));
  }
}

TEST_F(DashedLine, CallToThePenPositionDrawsNothingAndKeepsThePhase) {
  FCanvas.MoveTo(7, 7);
  FCanvas.Calls.clear();
  // A phase in the middle of a dash would reveal both a reset and an advance.
  SetDashPhase(1.5f);
  DashedLineTo(FCanvas, 7, 7, true);
  EXPECT_THAT(FCanvas.Calls, IsEmpty());
  EXPECT_EQ(GetDashPhase(), 1.5f);
}

TEST_F(DashedLine, PlainLineIsOneLineAndLeavesThePhase) {
  SetDashPhase(2.0f);
  DashedLineTo(FCanvas, 10, 4, false);
  EXPECT_THAT(FCanvas.Calls, ElementsAre("LineTo 0,0-10,4"));
  EXPECT_EQ(GetDashPhase(), 2.0f);
}

// Records the settings in force when the polygon is filled.
class TStateCanvas : public TRecordingCanvas {
public:
  TBrushStyle StyleAtFill = TBrushStyle::bsSolid;
  TBackgroundMode ModeAtFill = TBackgroundMode::bmOpaque;
  TColour BackgroundAtFill = 0;
  // The settings have to be read during the call, because they are put back before
  // DrawHatchedTriangle returns.
  void Polygon(const std::vector<TPoint>& APoints) override {
    StyleAtFill = GetBrushStyle();
    ModeAtFill = GetBackgroundMode();
    BackgroundAtFill = GetBackgroundColour();
    TRecordingCanvas::Polygon(APoints);
  }
};

TEST(DrawHatchedTriangle, FillsTheRectangleWithAHatchAndRestoresTheCanvas) {
  TStateCanvas canvas;
  canvas.SetBackgroundColour(0x123456);
  DrawHatchedTriangle(canvas, TRect{1, 2, 9, 8}, 0x0000FF, 0x00FF00);
  // Four corners are expected: the hatch covers the whole rectangle, not a triangle.
  EXPECT_THAT(canvas.Calls, ElementsAre("Polygon 1,2 1,8 9,8 9,2"));
  EXPECT_EQ(canvas.StyleAtFill, TBrushStyle::bsBDiagonal);
  EXPECT_EQ(canvas.ModeAtFill, TBackgroundMode::bmTransparent);
  EXPECT_EQ(canvas.BackgroundAtFill, 0x00FF00u);
  EXPECT_EQ(canvas.GetBrushStyle(), TBrushStyle::bsSolid);
  EXPECT_EQ(canvas.GetBackgroundMode(), TBackgroundMode::bmOpaque);
  EXPECT_EQ(canvas.GetBackgroundColour(), 0x123456u);
  // The brush colour and the clear pen stay as the call left them; only the brush style,
  // background mode and background colour are restored. A caller that draws on must set pen and
  // brush again.
  EXPECT_EQ(canvas.GetBrushColour(), 0x0000FFu);
  EXPECT_EQ(canvas.GetPenStyle(), TPenStyle::psClear);
}

TEST(DrawHatchedTriangle, RestoresTheCanvasWhenTheFillThrows) {
  TRecordingCanvas canvas;
  // A style other than solid shows that the earlier value returns and not a default.
  canvas.SetBrushStyle(TBrushStyle::bsClear);
  canvas.SetBackgroundColour(0x123456);
  canvas.FailPolygon = true;
  EXPECT_THROW(DrawHatchedTriangle(canvas, TRect{0, 0, 5, 5}, 0x0000FF, 0x00FF00), std::runtime_error);
  EXPECT_EQ(canvas.GetBrushStyle(), TBrushStyle::bsClear);
  EXPECT_EQ(canvas.GetBackgroundMode(), TBackgroundMode::bmOpaque);
  EXPECT_EQ(canvas.GetBackgroundColour(), 0x123456u);
}

TEST(ResampleBitmap, TwoByTwoToFourByFourBlendsFromTheTopLeftAndRoundsHalvesToEven) {
  // Red 1, 2 / 3, 4; green ten times that; blue 100-103.
  TBitmap bitmap = MakeBitmap(2, 2, {0x640A01, 0x651402, 0x661E03, 0x672804});
  // The step through the source is (2 - 1) / 4 = 0.25 pixels, so the last target pixel sits at
  // 0.75 and does not reach the source's last one. At (3,3) red is 1 + 0.75 × 1 + 0.75 × 2 = 3.25,
  // stored as 3.
  ResampleBitmap(bitmap, 4, 4);
  ASSERT_EQ(bitmap.Width(), 4);
  ASSERT_EQ(bitmap.Height(), 4);
  const struct {
    int x, y;
    TColour want;
  } kCases[] = {
      {0, 0, 0x640A01},  // the source's top-left pixel
      {1, 0, 0x640C01},  // 1.25, 12.5, 100.25
      {2, 0, 0x640F02},  // 1 and 2 at weight 0.5 give 2; 15; 100.5 gives 100
      {3, 0, 0x651202},  // 1.75, 17.5 gives 18, 100.75
      {0, 2, 0x651402},  // 2, 20, 101
      {2, 2, 0x661902},  // 2.5 gives 2, 25, 101.5 gives 102
      {3, 3, 0x662003},  // 3.25, 32.5 gives 32, 102.25
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(bitmap.Pixel(c.x, c.y), c.want);
  }
}

TEST(ResampleBitmap, SingleColumnOrRowRepeatsItsEdge) {
  TBitmap column = MakeBitmap(1, 3, {0x000010, 0x000020, 0x000030});
  // A single column has no neighbour to blend with, so it is repeated across. Down the column the
  // step is (3 - 1) / 6, a third of a pixel, which puts row 3 exactly on the second source pixel.
  ResampleBitmap(column, 3, 6);
  ASSERT_EQ(column.Width(), 3);
  for (int y = 0; y < 6; ++y)
    for (int x = 1; x < 3; ++x) EXPECT_EQ(column.Pixel(x, y), column.Pixel(0, y));
  EXPECT_EQ(column.Pixel(0, 0), 0x000010u);
  EXPECT_EQ(column.Pixel(0, 1), 0x000015u);  // a third of the way from 16 to 32
  EXPECT_EQ(column.Pixel(0, 3), 0x000020u);

  TBitmap dot = MakeBitmap(1, 1, {0xABCDEF});
  ResampleBitmap(dot, 2, 2);
  EXPECT_EQ(dot, MakeBitmap(2, 2, {0xABCDEF, 0xABCDEF, 0xABCDEF, 0xABCDEF}));
}

TEST(ResampleBitmap, EmptySizesGiveEmptyOrBlackPictures) {
  TBitmap bitmap = MakeBitmap(2, 1, {1, 2});
  // A negative size counts as 0. The bitmap left empty by this call is then the source of the
  // next, which has no pixel to read and must still give a picture of the requested size.
  ResampleBitmap(bitmap, 0, -3);
  EXPECT_EQ(bitmap.Width(), 0);
  EXPECT_EQ(bitmap.Height(), 0);
  ResampleBitmap(bitmap, 2, 2);
  EXPECT_EQ(bitmap, TBitmap(2, 2));
}

TEST(DrawImageStretched, DrawsTheChosenImageResampledAtTheTopLeftCorner) {
  TFakeImageList images;
  images.Images.push_back(MakeBitmap(2, 2, {0xFF, 0xFF, 0xFF, 0xFF}));
  images.Images.push_back(MakeBitmap(2, 2, {0x640A01, 0x651402, 0x661E03, 0x672804}));
  TRecordingCanvas canvas;
  // The rectangle supplies the corner 5,6 and the size 9 - 5 by 10 - 6. Image 0 is all red, so
  // picking the wrong index would show.
  DrawImageStretched(images, 1, canvas, TRect{5, 6, 9, 10});
  EXPECT_THAT(canvas.Calls, ElementsAre("Draw 5,6 4x4"));
  // ResampleBitmap changes its argument in place, so the expected picture starts from a copy.
  TBitmap want = images.Images[1];
  ResampleBitmap(want, 4, 4);
  ASSERT_EQ(canvas.Bitmaps.size(), 1u);
  EXPECT_EQ(canvas.Bitmaps[0], want);
  EXPECT_EQ(canvas.Bitmaps[0].Pixel(0, 0), 0x640A01u);
  EXPECT_THROW(DrawImageStretched(images, 2, canvas, TRect{0, 0, 1, 1}), std::out_of_range);
}
