#include "frames/plot/hist_panel.h"

#include <gtest/gtest.h>

#include <QImage>

#include <initializer_list>

#include "model/stock/hist.h"
#include "support/qt/image_canvas.h"
#include "support/qt/widget_grab.h"

namespace {

const TColour kRed = 0x0000FF;
const TColour kBlue = 0xFF0000;

// A distribution of AUnit kg bins with the given heights from bin AFirst up.
void Fill(THist& AHist, float AUnit, int AFirst, std::initializer_list<float> AHeights, bool ACentred = false) {
  AHist.SetUnitsPerBin(AUnit);
  AHist.SetCenterBin(ACentred);
  int bin = AFirst;
  for (float height : AHeights) AHist.SetData(bin++, height);
}

// A histogram painted with its plot rectangle on a whole 300 × 200 image (no axis space), white plot, no grid.
class HistogramImage {
public:
  explicit HistogramImage(THistPlot& APlot) : FPlot(APlot), FImage(300, 200) {
    APlot.SetBoundRect(false);
    APlot.SetColorPlot(0xFFFFFF);
  }
  const QImage& Paint() {
    FPlot.SetCanvas(&FImage.Canvas());
    FPlot.SetPaintRect({0, 0, 300, 200});
    FPlot.SetSourceRect({0, 0, 300, 200});
    FPlot.Paint();
    return FImage.Image();
  }
  int X(float AValue) { return FPlot.AxisBottom().Position(AValue); }
  int Y(float AValue) { return FPlot.AxisLeft().Position(AValue); }

private:
  THistPlot& FPlot;
  TImageCanvas FImage;
};

QColor Q(TColour AColour) { return ToQColor(AColour); }

TEST(HistPlot, RangesFollowTheDistributions) {
  // The distributions outlive the plot, as the plot expects.
  THist first;
  THist second;
  THistPlot plot;
  EXPECT_EQ(plot.AxisBottom().GetMinValue(), 0);
  EXPECT_EQ(plot.AxisBottom().GetMaxValue(), 1);
  EXPECT_EQ(plot.AxisLeft().GetMaxValue(), 1);
  plot.SetColor1(kRed);
  QImage empty;
  {
    HistogramImage image(plot);
    empty = image.Paint();
  }
  plot.SetCanvas(nullptr);
  for (int y = 0; y < empty.height(); y += 5)
    for (int x = 0; x < empty.width(); x += 5) ASSERT_NE(PixelAt(empty, x, y), Q(kRed));

  Fill(first, 5, 10, {1, 4, 9, 3, 2});
  plot.SetHist1(&first);
  EXPECT_EQ(plot.AxisBottom().GetMinValue(), 50);
  EXPECT_EQ(plot.AxisBottom().GetMaxValue(), 75);
  EXPECT_FLOAT_EQ(plot.AxisLeft().GetMaxValue(), 10);
  plot.SetGenerousRange(true);  // a setter that does not recompute
  EXPECT_EQ(plot.AxisBottom().GetMinValue(), 50);
  plot.UpdateRanges();
  EXPECT_EQ(plot.AxisBottom().GetMinValue(), 45);
  EXPECT_EQ(plot.AxisBottom().GetMaxValue(), 80);

  Fill(second, 10, 4, {5, 18, 2});
  plot.SetGenerousRange(false);
  plot.SetHist2(&second);
  EXPECT_EQ(plot.AxisBottom().GetMinValue(), 40);
  EXPECT_EQ(plot.AxisBottom().GetMaxValue(), 75);
  EXPECT_FLOAT_EQ(plot.AxisLeft().GetMaxValue(), 20);
  plot.SetGenerousRange(true);
  plot.UpdateRanges();
  EXPECT_EQ(plot.AxisBottom().GetMinValue(), 30);
  EXPECT_EQ(plot.AxisBottom().GetMaxValue(), 85);

  // A change of a distribution updates the ranges; none keeps them.
  second.SetData(5, 27);
  EXPECT_FLOAT_EQ(plot.AxisLeft().GetMaxValue(), 30);
  plot.SetHist2(nullptr);
  EXPECT_FLOAT_EQ(plot.AxisLeft().GetMaxValue(), 30);
}

TEST(HistPlot, BinsSpanTheirWidths) {
  // The distributions outlive the plot, as the plot expects.
  THist negative;
  THist centred;
  THist over;
  THistPlot plot;
  plot.SetFrameBars(false);
  plot.SetAutoXRange(false);
  plot.SetAutoYRange(false);
  plot.AxisBottom().SetMinValue(-3);
  plot.AxisBottom().SetMaxValue(3);
  plot.AxisLeft().SetMinValue(0);
  plot.AxisLeft().SetMaxValue(10);
  plot.SetColor1(kRed);
  plot.SetColor2(kBlue);
  HistogramImage image(plot);

  Fill(negative, 1, -1, {5});
  plot.SetHist1(&negative);
  QImage shot = image.Paint();
  const int y = image.Y(2);
  EXPECT_EQ(PixelAt(shot, image.X(-1.5f), y), Q(kRed));
  EXPECT_EQ(PixelAt(shot, image.X(-0.5f), y), Q(0xFFFFFF));
  plot.SetTovrel(true);
  shot = image.Paint();
  WriteTestPng(shot, "hist_plot_negative_bin");
  EXPECT_EQ(PixelAt(shot, image.X(-1.5f), y), Q(0xFFFFFF));
  EXPECT_EQ(PixelAt(shot, image.X(-0.5f), y), Q(kRed));

  // A centred bin 2 spans 1.5 to 2.5; a second distribution over the same place covers the first.
  Fill(centred, 1, 2, {5}, true);
  Fill(over, 1, 2, {3}, true);
  plot.SetHist1(&centred);
  plot.SetHist2(&over);
  shot = image.Paint();
  WriteTestPng(shot, "hist_plot_centred_bins");
  EXPECT_EQ(PixelAt(shot, image.X(1.4f), image.Y(4)), Q(0xFFFFFF));
  EXPECT_EQ(PixelAt(shot, image.X(1.6f), image.Y(4)), Q(kRed));
  EXPECT_EQ(PixelAt(shot, image.X(2.4f), image.Y(4)), Q(kRed));
  EXPECT_EQ(PixelAt(shot, image.X(2.6f), image.Y(4)), Q(0xFFFFFF));
  EXPECT_EQ(PixelAt(shot, image.X(2), image.Y(1)), Q(kBlue));
}

TEST(HistPlot, MeanArrowAndGridOverTheBars) {
  // The distributions outlive the plot, as the plot expects.
  THist hist;
  THistPlot plot;
  plot.SetFrameBars(false);
  plot.SetColor1(kRed);
  Fill(hist, 1, 0, {2, 8, 2}, true);
  plot.SetHist1(&hist);
  plot.SetMeanArrow1(true);
  plot.AxisLeft().SetShowGrid(true);
  plot.AxisLeft().SetAutoGrid(false);
  plot.AxisLeft().SetGridSpace(1);
  plot.SetSolidGrids(true);
  plot.SetColorGrid(0x00FF00);
  HistogramImage image(plot);
  const QImage shot = image.Paint();
  WriteTestPng(shot, "hist_plot_mean_arrow");

  // The tip 7 % of 200 below the top; ten rows above it, row i from x - i to x + i.
  const int x = image.X(hist.GetMean());
  const int y0 = 14;
  const QColor black = Q(0x000000);
  EXPECT_EQ(PixelAt(shot, x, y0), black);
  EXPECT_NE(PixelAt(shot, x, y0 + 1), black);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(PixelAt(shot, x - i, y0 - i), black) << i;
    EXPECT_EQ(PixelAt(shot, x + i, y0 - i), black) << i;
    EXPECT_NE(PixelAt(shot, x - i - 1, y0 - i), black) << i;
    EXPECT_NE(PixelAt(shot, x + i + 1, y0 - i), black) << i;
  }
  EXPECT_NE(PixelAt(shot, x, y0 - 11), black);

  // A grid line at 4 runs across the middle bar.
  EXPECT_EQ(PixelAt(shot, x, image.Y(4)), Q(0x00FF00));
  EXPECT_EQ(PixelAt(shot, x, image.Y(4) + 2), Q(kRed));
}

TEST(HistPanel, PaintsThePlotButNotWhilePrinting) {
  // The distribution outlives the panel's plot, as the plot expects.
  THist hist;
  THistPanel panel;
  EXPECT_EQ(panel.height(), 160);
  panel.SetColor(0xE0E0E0);
  EXPECT_EQ(panel.Plot().GetColorBackground(), static_cast<TColour>(0xE0E0E0));
  Fill(hist, 5, 10, {1, 4, 9, 3, 2});
  panel.Plot().SetHist1(&hist);
  panel.Plot().SetColor1(kRed);
  panel.show();
  const QImage shown = GrabWidget(panel, 300, 160, "hist_panel");
  int red = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) red += PixelAt(shown, x, y) == Q(kRed) ? 1 : 0;
  EXPECT_GT(red, 1000);

  // A screen paint during the print shows the panel face alone.
  QImage duringPrint;
  panel.Plot().OnPaint = [&](const void*, TQtCanvas&, const TRect&) { duringPrint = panel.grab().toImage(); };
  TImageCanvas printed(600, 320);
  panel.Print(printed.Canvas(), {0, 0, 600, 320});
  panel.Plot().OnPaint = nullptr;
  ASSERT_FALSE(duringPrint.isNull());
  // Inside the bevel.
  for (int y = 3; y < duringPrint.height() - 3; y += 7)
    for (int x = 3; x < duringPrint.width() - 3; x += 7) ASSERT_EQ(PixelAt(duringPrint, x, y), Q(0xE0E0E0)) << x << "," << y;
  WriteTestPng(printed.Image(), "hist_panel_printed");
  EXPECT_EQ(PixelAt(printed.Image(), 0, 0), Q(0xFFFFFF));

  QImage bitmap;
  panel.FillBitmap(bitmap, 200, 100);
  WriteTestPng(bitmap, "hist_panel_bitmap");
  EXPECT_EQ(bitmap.size(), QSize(200, 100));
  EXPECT_EQ(PixelAt(bitmap, 0, 0), Q(0xE0E0E0));
  const TRect plot = panel.Plot().PlotRect();
  EXPECT_EQ(PixelAt(bitmap, plot.Left, (plot.Top + plot.Bottom) / 2), Q(0x000000));
  EXPECT_EQ(PixelAt(bitmap, (plot.Left + plot.Right) / 2, plot.Bottom), Q(0x000000));
}

}  // namespace
