// The furniture of print blocks and the picture helpers, probed on images.
#include "frames/base/print_drawing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "frames/base/display_images.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "support/qt/image_canvas.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

const QColor kFill(0, 0, 255);

// The bounding box of the pixels of a colour; an empty rectangle when there are none.
QRect BoxOf(const QImage& AImage, const QColor& AColor) {
  QRect box;
  for (int y = 0; y < AImage.height(); ++y)
    for (int x = 0; x < AImage.width(); ++x)
      if (PixelAt(AImage, x, y) == AColor) box |= QRect(x, y, 1, 1);
  return box;
}

// The runs of black pixels along a column, as (first, length).
std::vector<std::pair<int, int>> BlackRunsDown(const QImage& AImage, int AX, int AFrom, int ATo) {
  std::vector<std::pair<int, int>> runs;
  for (int y = AFrom; y < ATo; ++y) {
    if (PixelAt(AImage, AX, y) != kBlack) continue;
    if (!runs.empty() && runs.back().first + runs.back().second == y)
      ++runs.back().second;
    else
      runs.push_back({y, 1});
  }
  return runs;
}

TEST(PrintDrawing, TheFrameAt600DotsPerInchHasSixPixelLinesAndAShadow) {
  TPrintBlockParts parts;
  parts.Version = true;
  const TPrintRects rects = LayoutPrintRects(1200, 400, 600, parts);
  TImageCanvas image(rects.BoundWidth(), rects.BoundHeight(), Qt::white);
  image.Canvas().SetPixelsPerInch(600);
  TPrintFurniture furniture;
  furniture.Version = true;
  DrawPrintFrame(image.Canvas(), 600, rects, furniture);
  const QImage& picture = image.Image();
  WriteTestPng(picture, "print_frame_600");

  // Down a column in the middle: the header's top edge and the frame's (one line 6 wide, the grown outline one
  // pixel outside it), the header's bottom edge, then the frame's bottom edge merged with the shadow's seven lines.
  const int x = (rects.Frame.Left + rects.Frame.Right) / 2;
  const auto runs = BlackRunsDown(picture, x, 0, picture.height());
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].second, 7);  // 6 for the edge and one for the outline grown by one pixel
  EXPECT_LE(runs[0].first, rects.Frame.Top - 1);
  EXPECT_EQ(runs[1].second, 6);  // the header's bottom edge alone
  EXPECT_GE(runs[2].second, 12);  // the bottom edge with the shadow lines from d = -3 to 3
  EXPECT_GE(runs[2].first + runs[2].second, rects.Frame.Bottom + 3 + 2);
  // Across the right edge in the middle of the content: the edge and the shadow, black for 13 pixels and more.
  int black = 0;
  for (int dx = -8; dx <= 8; ++dx)
    if (PixelAt(picture, rects.Frame.Right + dx, (rects.Client.Top + rects.Client.Bottom) / 2) == kBlack) ++black;
  EXPECT_GE(black, 12);
  // The shadow's lines reach from d = -3 to d = 3: 3 pixels beyond the frame's corner, and not at its top.
  EXPECT_EQ(PixelAt(picture, rects.Frame.Right + 4, rects.Frame.Bottom + 4), kBlack);
  EXPECT_EQ(PixelAt(picture, rects.Frame.Right + 6, rects.Frame.Top - 6), kWhite);
  // The logo in its rectangle: the product name's green on white; the stamp's grey-green text below it.
  EXPECT_GT(CountOtherPixels(picture, QRect(rects.Logo1.Left, rects.Logo1.Top, rects.Logo1.Width(), rects.Logo1.Height()),
                             kWhite),
            500);
  EXPECT_GT(CountOtherPixels(picture, QRect(rects.Version.Left, rects.Version.Top, rects.Version.Width(),
                                            rects.Version.Height()),
                             kWhite),
            20);
  EXPECT_EQ(CountOtherPixels(picture, QRect(rects.Version.Left, rects.Version.Bottom, rects.Version.Width(), 5), kWhite),
            0);
}

TEST(PrintDrawing, WithoutAHeaderNoLogoOrStampIsDrawn) {
  TPrintBlockParts parts;
  parts.Header = false;
  const TPrintRects rects = LayoutPrintRects(1200, 400, 600, parts);
  TImageCanvas image(rects.BoundWidth(), rects.BoundHeight(), Qt::white);
  TPrintFurniture furniture;
  furniture.Header = false;
  furniture.Version = true;
  DrawPrintFrame(image.Canvas(), 600, rects, furniture);
  const TRect& logo = rects.Logo1;
  EXPECT_EQ(CountOtherPixels(image.Image(), QRect(logo.Left + 10, logo.Top + 10, logo.Width() - 20, logo.Height() - 20),
                             kWhite),
            0);
}

TEST(PrintDrawing, APictureFittedIntoARectangleKeepsItsShape) {
  const struct {
    const char* name;
    int width, height;
    bool centreHorizontally, centreVertically;
    QRect want;
  } kCases[] = {
      {"wide, centred vertically", 300, 100, false, true, QRect(QPoint(20, 23), QPoint(179, 75))},
      {"wide, at the top", 300, 100, false, false, QRect(QPoint(20, 10), QPoint(179, 62))},
      {"square, centred horizontally", 100, 100, true, false, QRect(QPoint(60, 10), QPoint(139, 89))},
      {"square, at the left", 100, 100, false, false, QRect(QPoint(20, 10), QPoint(99, 89))},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QImage picture(c.width, c.height, QImage::Format_RGB32);
    picture.fill(kFill);
    TImageCanvas image(200, 100, Qt::white);
    DrawPictureFitted(image.Canvas(), TRect{0, 0, 200, 100}, 0.1, c.centreHorizontally, c.centreVertically, picture);
    EXPECT_EQ(BoxOf(image.Image(), kFill), c.want);
    EXPECT_EQ(CountPixels(image.Image(), c.want, kFill), c.want.width() * c.want.height());
  }
}

TEST(PrintDrawing, APictureFittedKeepsWhatItLeavesUnpaintedAndNeedsHeight) {
  QImage picture(100, 100, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter(&picture).fillRect(0, 0, 50, 100, kFill);
  TImageCanvas image(100, 100, kRed);
  DrawPictureFitted(image.Canvas(), TRect{0, 0, 100, 100}, 0, false, false, picture);
  EXPECT_EQ(PixelAt(image.Image(), 10, 50), kFill);
  EXPECT_EQ(PixelAt(image.Image(), 90, 50), kRed);

  TImageCanvas flat(100, 100, kRed);
  DrawPictureFitted(flat.Canvas(), TRect{0, 0, 100, 100}, 0, false, false, QImage());
  DrawPictureFitted(flat.Canvas(), TRect{0, 50, 100, 50}, 0, false, false, picture);
  EXPECT_EQ(CountOtherPixels(flat.Image(), QRect(0, 0, 100, 100), kRed), 0);
}

TEST(PrintDrawing, AStretchedBitmapIsCopiedAsItIs) {
  TBitmap bitmap(2, 1);
  bitmap.SetPixel(0, 0, 0xFF00FF);  // no transparent colour: magenta stays magenta
  bitmap.SetPixel(1, 0, 0x00FF00);
  TImageCanvas image(40, 10, Qt::white);
  DrawBitmapStretched(image.Canvas(), TRect{0, 0, 40, 10}, bitmap);
  EXPECT_EQ(PixelAt(image.Image(), 5, 5), QColor(255, 0, 255));
  EXPECT_EQ(PixelAt(image.Image(), 35, 5), QColor(0, 255, 0));
}

// The drawn pictures, written for a person to look at, with their sizes and the glyphs that must not be empty.
TEST(PrintDrawing, TheDisplayFramesPictures) {
  const TBitmapImageList expand = MakeExpandImages();
  const TBitmapImageList print = MakePrintMenuImages();
  ASSERT_EQ(expand.Count(), 8);
  ASSERT_EQ(print.Count(), 4);
  QImage sheet(16 * 12 + 22, 120, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  {
    QPainter painter(&sheet);
    TQtCanvas canvas(painter);
    for (int i = 0; i < 8; ++i) canvas.DrawImageListImage(expand, i, i * 20, 0, true);
    for (int i = 0; i < 4; ++i) canvas.DrawImageListImage(print, i, i * 20, 20, true);
    painter.drawImage(0, 40, MakeExpandPicture());
    painter.drawImage(30, 45, MakePrintArrowPicture());
    painter.drawImage(QRect(0, 60, 210, 60), MakeSecondLogo());
  }
  WriteTestPng(sheet, "display_frame_pictures");
  for (int i : {2, 3, 6, 7}) {
    SCOPED_TRACE(i);
    EXPECT_GT(CountPixels(sheet, QRect(i * 20, 0, 16, 16), QColor(40, 80, 200)), 10);
  }
  for (int i : {0, 1, 4, 5}) EXPECT_EQ(CountOtherPixels(sheet, QRect(i * 20, 0, 16, 16), kWhite), 0);
  EXPECT_EQ(MakeExpandPicture().size(), QSize(17, 17));
  EXPECT_EQ(MakeSecondLogo().size(), QSize(700, 200));
}

}  // namespace
