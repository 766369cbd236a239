/*
 * Checks that TPlotLegend sizes its box to its captions, paints its rows where its layout says,
 * and leaves the canvas as it was. CalculateSizes picks a font size and fills the layout;
 * PrintToCanvas and Paint then draw from it. The drawing tests therefore paint first and read
 * Layout afterwards, asking it for the pixels to look at instead of fixing coordinates that depend
 * on font metrics. Further tests cover change notices and copies made without a canvas.
 */
#include "controls/plot/plot_legend.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/qt/image_canvas.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

const QColor kLegendGrey(128, 128, 128);
const QColor kLegendBlue(0, 0, 255);
const QColor kLegendBack(255, 255, 204);

// A legend of the given rows on a canvas, in a rectangle, with a pale background and a black frame.
void SetUpLegendRows(TPlotLegend& ALegend, const std::vector<std::string>& ACaptions) {
  ALegend.SetColorBackground(RGBColor(255, 255, 204));
  ALegend.SetColorFrame(clBlack);
  for (const std::string& caption : ACaptions) ALegend.Add(caption, RGBColor(0, 0, 255));
}

// The text height of Arial at a size on an image canvas, as the legend measures it.
int ArialHeight(TQtCanvas& ACanvas, int ASize) {
  TFont font;
  font.Name = "Arial";
  font.Size = ASize;
  // The font stays set on the canvas afterwards. The legend's sizes are already stored by then, so
  // measuring here does not disturb them.
  ACanvas.SetFont(font);
  return ACanvas.TextHeight("Ewes");
}

}  // namespace

TEST(PlotLegend, FontShrinksToTheFirstSizeWhoseBoxFits) {
  TImageCanvas image(400, 300);
  TPlotLegend legend;
  SetUpLegendRows(legend, {"Ewes", "Hoggets and two-tooths", "Rams"});
  // The rectangle is far larger than needed, so the search stops at its starting size, 10.
  legend.CalculateSizes(&image.Canvas(), TRect{0, 0, 1000, 1000});
  EXPECT_EQ(legend.DrawFontSize(), 10);
  // The box is what the captions need, not the rectangle.
  const int fullWidth = legend.DrawFrameX();
  EXPECT_LT(fullWidth, 300);
  EXPECT_EQ(legend.DrawMargin(), legend.DrawHeight() / 3);
  // Three rows have a margin above, between and below them, four in all. A text height of 15 gives
  // a margin of 5 and a box height of 3 * 15 + 4 * 5 = 65.
  EXPECT_EQ(legend.DrawFrameY(), 3 * legend.DrawHeight() + 4 * legend.DrawMargin());

  // Only the width is short, at seven tenths of what size 10 needs; the height of 1000 cannot be
  // what forces the smaller font.
  const TRect narrow{0, 0, fullWidth * 7 / 10, 1000};
  legend.CalculateSizes(&image.Canvas(), narrow);
  const int fitted = legend.DrawFontSize();
  EXPECT_LT(fitted, 10);
  EXPECT_GE(fitted, 2);
  EXPECT_LE(legend.DrawFrameX(), narrow.Width());
  // One point larger did not fit.
  legend.SetMaxFontSize(fitted + 1);
  // The maximum is where the search starts, so in a roomy rectangle this gives the box of exactly
  // that size. It being wider than the narrow rectangle shows that the fitted size was the largest
  // possible.
  legend.CalculateSizes(&image.Canvas(), TRect{0, 0, 1000, 1000});
  EXPECT_GT(legend.DrawFrameX(), narrow.Width());

  // Not even size 2 fits: the size ends at 1 with the metrics of size 2.
  legend.SetMaxFontSize(10);
  legend.CalculateSizes(&image.Canvas(), TRect{0, 0, 3, 3});
  EXPECT_EQ(legend.DrawFontSize(), 1);
  EXPECT_EQ(legend.DrawHeight(), ArialHeight(image.Canvas(), 2));

  // Without a canvas only the size is reset.
  legend.SetMaxFontSize(8);
  legend.CalculateSizes(nullptr, narrow);
  EXPECT_EQ(legend.DrawFontSize(), 8);
  // The height is still the one measured at size 2 by the call before, so after a call without a
  // canvas the size and the metrics do not belong together.
  EXPECT_EQ(legend.DrawHeight(), ArialHeight(image.Canvas(), 2));
}

TEST(PlotLegend, PaintsBoxRowsAndFrameWhereTheLayoutSaysOrNothing) {
  TImageCanvas empty(200, 100);
  // A QImage copy keeps its pixels when the image it came from is drawn on. Comparing the two
  // shows that a legend without rows paints nothing, not even its box.
  const QImage blank = empty.Image();
  TPlotLegend legend;
  legend.PrintToCanvas(empty.Canvas(), TRect{0, 0, 200, 100});
  EXPECT_EQ(empty.Image(), blank);

  SetUpLegendRows(legend, {"Ewes", "Lambs"});
  legend.GetItem(1).SetShape(lsLine);
  legend.SetAlignment(laBottomRight);
  TImageCanvas image(200, 100);
  legend.PrintToCanvas(image.Canvas(), TRect{10, 10, 190, 90});
  WriteTestPng(image.Image(), "plot_legend_two_rows");
  const TLegendLayout& layout = legend.Layout();
  const TPoint origin = layout.Origin(laBottomRight, TRect{10, 10, 190, 90});
  // Bottom-right alignment puts the far corner of the box on that of the rectangle, at (190, 90).
  EXPECT_EQ(origin.X + layout.FrameX, 190);
  EXPECT_EQ(origin.Y + layout.FrameY, 90);
  const TRect box = layout.Box(origin);
  EXPECT_EQ(PixelAt(image.Image(), box.Left, box.Top + 1), kBlack);
  // Right and Bottom lie just outside the box, so the frame's last column is Right - 1.
  EXPECT_EQ(PixelAt(image.Image(), box.Right - 1, box.Bottom - 2), kBlack);
  EXPECT_EQ(PixelAt(image.Image(), box.Left + 1, box.Top + 1), kLegendBack);
  EXPECT_EQ(PixelAt(image.Image(), box.Left - 1, box.Top), kWhite);
  const TRect square = layout.Square(layout.Row(origin, 0));
  EXPECT_EQ(PixelAt(image.Image(), (square.Left + square.Right) / 2, (square.Top + square.Bottom) / 2), kLegendBlue);
  const TRect bar = layout.Bar(layout.Row(origin, 1));
  // The count equals the area of the bar, so the line symbol fills it without a gap.
  EXPECT_EQ(CountPixels(image.Image(), QRect(bar.Left, bar.Top, bar.Width(), bar.Height()), kLegendBlue),
            bar.Width() * bar.Height());
  // Captions in black over the legend's background.
  const TPoint caption = layout.Caption(layout.Row(origin, 0));
  EXPECT_GT(CountDarkPixels(image.Image(), QRect(caption.X, caption.Y, 40, layout.DrawHeight), 100), 5);

  // Faded: the filled box alone.
  legend.SetFaded(true);
  TImageCanvas faded(200, 100);
  legend.PrintToCanvas(faded.Canvas(), TRect{10, 10, 190, 90});
  const QRect qbox(box.Left, box.Top, box.Width(), box.Height());
  EXPECT_EQ(CountPixels(faded.Image(), qbox, kLegendBack), qbox.width() * qbox.height());
  // The first count shows the box filled completely with the background colour. This one shows
  // that nothing else on the image is coloured, so the frame, symbols and captions are all left
  // out.
  EXPECT_EQ(CountOtherPixels(faded.Image(), QRect(0, 0, 200, 100), kWhite), qbox.width() * qbox.height());
}

TEST(PlotLegend, OnlyMarginAndColoursNotify) {
  TPlotLegend legend;
  int changes = 0;
  legend.OnChange = [&](TPlotLegend& ASender) {
    EXPECT_EQ(&ASender, &legend);
    ++changes;
  };
  legend.SetMargin(12);
  // The same margin again gives no notice, so the four setters count three changes.
  legend.SetMargin(12);
  legend.SetColorFrame(clRed);
  legend.SetColorBackground(clWhite);
  EXPECT_EQ(changes, 3);
  // None of the calls from here to Clear gives a notice, not even adding or removing rows. Code
  // that changes them has to ask for the repaint itself.
  legend.SetMaxFontSize(7);
  legend.SetAlignment(laCenter);
  legend.SetFaded(true);
  legend.Add("Ewes", clRed).SetShape(lsDot);
  legend.SetPaintRect(TRect{0, 0, 10, 10});
  legend.Clear();
  EXPECT_EQ(changes, 3);
  EXPECT_FALSE(legend.Any());
}

TEST(PlotLegend, HatchedSquareThenDotBothShowAndLeaveTheCanvasAsFound) {
  TImageCanvas image(160, 60);
  TQtCanvas& canvas = image.Canvas();
  TPlotLegend legend;
  SetUpLegendRows(legend, {"Crop", "Pasture"});
  legend.GetItem(0).SetStyle(TBrushStyle::bsDiagCross);
  legend.GetItem(1).SetShape(lsDot);
  legend.SetCanvas(&canvas);
  legend.SetPaintRect(TRect{0, 0, 160, 60});
  legend.Paint();
  WriteTestPng(image.Image(), "plot_legend_hatch_and_dot");
  const TLegendLayout& layout = legend.Layout();
  const TRect square = layout.Square(layout.Row({0, 0}, 0));
  // One pixel is taken off each side to keep the black outline out of the counts.
  const QRect inside(square.Left + 1, square.Top + 1, square.Width() - 2, square.Height() - 2);
  // Hatching needs two colours in the square, grey and the row's blue; a plain fill would leave
  // one of the counts at 0.
  EXPECT_GT(CountPixels(image.Image(), inside, kLegendGrey), 5);
  EXPECT_GT(CountPixels(image.Image(), inside, kLegendBlue), 5);
  EXPECT_EQ(PixelAt(image.Image(), square.Left, square.Top), kBlack);
  // Dot gives more than one disc; the one at index 1 carries the row's colour at its centre.
  const TLegendDisc dot = layout.Dot(layout.Row({0, 0}, 1))[1];
  EXPECT_EQ(PixelAt(image.Image(), dot.Centre.X, dot.Centre.Y), kLegendBlue);

  // One row at a time on a canvas set up otherwise.
  canvas.SetBrushStyle(TBrushStyle::bsCross);
  // These values are ones that the row's own drawing would hardly leave behind, so finding them
  // again afterwards means that they were put back.
  canvas.SetBackgroundColour(clRed);
  canvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  canvas.SetPenStyle(TPenStyle::psDash);
  legend.GetItem(0).Draw(canvas, layout.Row({0, 0}, 0));
  EXPECT_EQ(canvas.GetBrushStyle(), TBrushStyle::bsCross);
  EXPECT_EQ(canvas.GetBackgroundColour(), clRed);
  EXPECT_EQ(canvas.GetBackgroundMode(), TBackgroundMode::bmTransparent);
  EXPECT_EQ(canvas.GetPenStyle(), TPenStyle::psDash);
  legend.GetItem(1).Draw(canvas, layout.Row({0, 0}, 1));
  EXPECT_EQ(canvas.GetBrushStyle(), TBrushStyle::bsCross);
}

TEST(PlotLegend, EveryShapeInItsSymbolArea) {
  TImageCanvas image(200, 140);
  TPlotLegend legend;
  SetUpLegendRows(legend, {"Square", "Dashed", "Line", "Circle", "Dot"});
  const TLegendShape shapes[] = {lsSquare, lsDashed, lsLine, lsCircle, lsDot};
  for (int i = 0; i < 5; ++i) legend.GetItem(i).SetShape(shapes[i]);
  legend.PrintToCanvas(image.Canvas(), TRect{0, 0, 200, 140});
  WriteTestPng(image.Image(), "plot_legend_shapes");
  const TLegendLayout& layout = legend.Layout();
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const TRect row = layout.Row({0, 0}, i);
    // The symbol area starts one margin into the row and is three margins and a pixel wide. With a
    // margin of 5 it covers columns 5 to 20, and the caption starts further right.
    const QRect symbols(row.Left + layout.DrawMargin, row.Top, 3 * layout.DrawMargin + 1, row.Height());
    EXPECT_GT(CountPixels(image.Image(), symbols, kLegendBlue), 3);
    // Nothing of the symbol reaches the caption.
    const TPoint caption = layout.Caption(row);
    EXPECT_EQ(CountPixels(image.Image(), QRect(row.Left + 4 * layout.DrawMargin, row.Top,
                                               caption.X - row.Left - 4 * layout.DrawMargin, row.Height()),
                          kLegendBlue),
              0);
  }
  const TLegendDisc circle = layout.Circle(layout.Row({0, 0}, 3))[0];
  EXPECT_EQ(PixelAt(image.Image(), circle.Centre.X, circle.Centre.Y), kLegendBlue);
  // Half a diameter above the centre lies the rim, which is black around the coloured disc.
  EXPECT_EQ(PixelAt(image.Image(), circle.Centre.X, circle.Centre.Y - circle.Diameter / 2), kBlack);
}

TEST(PlotLegend, ImageCopies) {
  TPlotLegend legend;
  SetUpLegendRows(legend, {"Ewes"});
  QImage copy;
  legend.FillBitmap(copy, 120, 40);
  EXPECT_EQ(copy.size(), QSize(120, 40));
  EXPECT_EQ(copy.format(), QImage::Format_RGB32);
  // The last pixel is outside the box, which takes only the room that its one caption needs.
  EXPECT_EQ(PixelAt(copy, 119, 39), kWhite);
  const TRect square = legend.Layout().Square(legend.Layout().Row({0, 0}, 0));
  EXPECT_EQ(PixelAt(copy, (square.Left + square.Right) / 2, (square.Top + square.Bottom) / 2), kLegendBlue);
  // The legend had no canvas before the copy, and the one used for the copy must not stay bound,
  // since it does not outlast the call.
  EXPECT_EQ(legend.GetCanvas(), nullptr);
}
