/*
 * Checks that a legend panel paints its legend over the panel's colour and gives matching pictures
 * when grabbed, copied to a bitmap, JPEG or clipboard, or printed. Where the coloured square
 * should be is not written as fixed coordinates: the helpers repeat the layout calculation on a
 * scratch canvas, so the expected pixel follows the metrics of the font in use. The rectangle
 * given to the helper must therefore match the one the legend was painted in.
 */
#include "controls/plot/legend_panel.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/fake_clipboard.h"
#include "support/qt/image_canvas.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// The layout of a one-row legend in a rectangle, measured in Arial as the legend measures it.
TLegendLayout MeasuredLegendLayout(const std::string& ACaption, int AWidth, int AHeight) {
  // Nothing is drawn on this image; it only supplies a canvas to measure text with, so its size
  // does not matter.
  TImageCanvas image(10, 10);
  TQtCanvas& canvas = image.Canvas();
  TLegendLayout layout;
  layout.Calculate(10, 1, AWidth, AHeight, [&](int ASize) {
    TFont font;
    font.Name = "Arial";
    font.Size = ASize;
    canvas.SetFont(font);
    return TLegendMeasure{canvas.TextHeight(ACaption), canvas.TextWidth(ACaption)};
  });
  return layout;
}

// The row is laid out from (0, 0), so the point is relative to the legend's corner and a caller
// painting elsewhere adds its own offset.
QPoint SquareCentre(const TLegendLayout& ALayout) {
  const TRect square = ALayout.Square(ALayout.Row({0, 0}, 0));
  return QPoint((square.Left + square.Right) / 2, (square.Top + square.Bottom) / 2);
}

}  // namespace

TEST(LegendPanel, ShowsItsLegendOverThePanelColour) {
  TLegendPanel panel;
  EXPECT_EQ(panel.height(), 32);
  EXPECT_EQ(panel.Legend().GetColorBackground(), panel.GetColor());
  panel.Legend().Add("Ewes", clRed);
  const QImage image = GrabWidget(panel, 200, 32, "legend_panel");
  const TLegendLayout layout = MeasuredLegendLayout("Ewes", 200, 32);
  EXPECT_EQ(panel.Legend().DrawFontSize(), layout.DrawFontSize);
  const QPoint centre = SquareCentre(layout);
  EXPECT_EQ(PixelAt(image, centre.x(), centre.y()), kRed);
  EXPECT_EQ(PixelAt(image, layout.FrameX + 20, 16), kFace);
  EXPECT_EQ(PixelAt(image, 190, 16), kFace);
  // The paint's canvas is gone: the legend is not left bound to it.
  EXPECT_EQ(panel.Legend().GetCanvas(), nullptr);

  panel.SetColor(RGBColor(0, 128, 0));
  EXPECT_EQ(panel.Legend().GetColorBackground(), RGBColor(0, 128, 0));
}

TEST(LegendPanel, CopiesAndPrint) {
  TLegendPanel panel;
  panel.resize(200, 32);
  panel.Legend().Add("Ewes", clRed);
  QImage copy;
  panel.FillBitmap(copy, 150, 30);
  EXPECT_EQ(copy.size(), QSize(150, 30));
  EXPECT_EQ(PixelAt(copy, 149, 29), kFace);
  // A copy of 150 by 30 is laid out in 149 by 29, one less each way.
  const QPoint centre = SquareCentre(MeasuredLegendLayout("Ewes", 149, 29));
  EXPECT_EQ(PixelAt(copy, centre.x(), centre.y()), kRed);

  QByteArray jpeg;
  panel.FillJPEG(jpeg, 150, 30);
  const QImage decoded = QImage::fromData(jpeg, "JPEG");
  EXPECT_EQ(decoded.size(), QSize(150, 30));
  // JPEG is lossy, so only a strong red channel is asked for, not the exact colour.
  EXPECT_GT(PixelAt(decoded, centre.x(), centre.y()).red(), 200);

  // Must exist before the copy is made, so that it receives the image.
  TFakeClipboard clipboard;
  panel.Legend().CopyToClipboard(150, 30);
  ASSERT_TRUE(clipboard.HasImage());
  const TBitmap placed = clipboard.GetImage();
  EXPECT_EQ(placed.Width(), 150);
  EXPECT_EQ(placed.Height(), 30);
  // Copied through the legend itself, the ground is white, not the panel's face colour as in
  // FillBitmap.
  EXPECT_EQ(placed.Pixel(149, 29), clWhite);
  EXPECT_EQ(placed.Pixel(centre.x(), centre.y()), clRed);

  // Print paints in the given rectangle with the client rectangle as source; PrintToCanvas takes the given one.
  TImageCanvas target(300, 100);
  panel.Print(target.Canvas(), TRect{100, 50, 300, 100});
  EXPECT_EQ(panel.Legend().GetSourceRect().Right, 200);
  EXPECT_EQ(panel.Legend().GetSourceRect().Bottom, 32);
  // The print rectangle is 200 wide and 50 high, so the layout uses that size and the point is
  // then shifted by (100, 50).
  const QPoint printed = SquareCentre(MeasuredLegendLayout("Ewes", 200, 50));
  EXPECT_EQ(PixelAt(target.Image(), 100 + printed.x(), 50 + printed.y()), kRed);
  panel.Legend().PrintToCanvas(target.Canvas(), TRect{0, 0, 90, 40});
  EXPECT_EQ(panel.Legend().GetSourceRect().Right, 90);
}
