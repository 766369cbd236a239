/*
 * Keeps the axes in step with up to two borrowed distributions and paints their bars. A change in
 * a distribution runs the handler set by Watch, which refits the ranges and then reports the
 * change. Both slots may hold the same distribution, so its handler is cleared only when neither
 * slot needs it. Painting needs a canvas set beforehand.
 */
#include "frames/plot/hist_plot.h"

#include <algorithm>
#include <cmath>

#include "model/stock/hist.h"
#include "platform/canvas/qt/qt_canvas.h"

namespace {

bool Present(const THist* AHist) { return AHist && AHist->GetCount() != 0; }

}  // namespace

THistPlot::THistPlot() { UpdateRanges(); }

THistPlot::~THistPlot() {
  // The distributions outlive the plot: they must not call back into it.
  if (FHist1) FHist1->SetOnChange(nullptr);
  if (FHist2 && FHist2 != FHist1) FHist2->SetOnChange(nullptr);
}

void THistPlot::Watch(THist* AHist) {
  if (!AHist) return;
  AHist->SetOnChange([this] {
    // The ranges come first, so whoever answers Changed finds the new axes.
    UpdateRanges();
    Changed();
  });
  UpdateRanges();
  Changed();
}

void THistPlot::SetHist1(THist* AHist) {
  // A distribution that also sits in the other slot keeps its handler, or its later changes would
  // go unnoticed.
  if (FHist1 && FHist1 != AHist && FHist1 != FHist2) FHist1->SetOnChange(nullptr);
  FHist1 = AHist;
  Watch(AHist);
}

void THistPlot::SetHist2(THist* AHist) {
  if (FHist2 && FHist2 != AHist && FHist2 != FHist1) FHist2->SetOnChange(nullptr);
  FHist2 = AHist;
  Watch(AHist);
}

void THistPlot::ForgetHists() {
  FHist1 = nullptr;
  FHist2 = nullptr;
  UpdateRanges();
  Changed();
}

void THistPlot::SetAutoXRange(bool AValue) {
  if (FAutoXRange == AValue) return;
  FAutoXRange = AValue;
  // Switching off leaves the axis at its present limits, as UpdateRanges then skips it.
  UpdateRanges();
}

void THistPlot::SetAutoYRange(bool AValue) {
  if (FAutoYRange == AValue) return;
  FAutoYRange = AValue;
  UpdateRanges();
}

void THistPlot::UpdateRanges() {
  const bool present1 = Present(FHist1);
  const bool present2 = Present(FHist2);
  if (FAutoXRange) {
    TPlotAxis& axis = AxisBottom();
    axis.SetMinValue(0);
    axis.SetMaxValue(1);
    if (present1 || present2) {
      // The wider bin of the two distributions, used only as the margin of the generous range:
      // widths 2 and 5 turn 30 to 60 into 25 to 65.
      float unit = present1 && FHist1->GetUnitsPerBin() > 0 ? FHist1->GetUnitsPerBin() : 0;
      if (present2 && FHist2->GetUnitsPerBin() > unit) unit = FHist2->GetUnitsPerBin();
      // The limits start the wrong way round, so the first distribution present replaces both.
      float low = 2147483648.0f;
      float high = -2147483648.0f;
      for (const THist* hist : {present1 ? FHist1 : nullptr, present2 ? FHist2 : nullptr}) {
        if (!hist) continue;
        low = std::min(low, hist->GetMinimum());
        high = std::max(high, hist->GetMaximum());
      }
      if (FGenerousRange) {
        low -= unit;
        high += unit;
      }
      axis.SetMinValue(low);
      axis.SetMaxValue(high);
    }
  }
  if (FAutoYRange) {
    TPlotAxis& axis = AxisLeft();
    axis.SetMinValue(0);
    axis.SetMaxValue(1);
    if (present1 || present2) {
      // One scale serves both distributions: highest counts of 30 and 45 give an axis up to 50.
      float high = 0;
      if (present1) high = std::max(high, FHist1->GetMaxCount());
      if (present2) high = std::max(high, FHist2->GetMaxCount());
      axis.SetMinValue(0);
      // The highest bar reaches nine tenths of the plot.
      axis.SetMaxValue(high / 0.9f);
    }
  }
}

void THistPlot::DrawHistogram(const THist* AHist, TColour AColor, TBrushStyle APattern) {
  if (!Present(AHist)) return;
  TQtCanvas& canvas = *GetCanvas();
  const float unit = AHist->GetUnitsPerBin();
  // Shifts the bars by a part of a bin: with a width of 5, a carry of 0.5 moves them 2.5 to the
  // right.
  const float carry = AHist->GetCarry();
  int yPrev = 0;
  for (int i = AHist->GetMinBin(); i <= AHist->GetMaxBin(); ++i) {
    float start = 0;
    float end = 0;
    if (AHist->GetCenterBin()) {
      // With a width of 5 and no carry, bin 4 spans 17.5 to 22.5 when centred, and 20 to 25
      // otherwise.
      start = (static_cast<float>(i) + carry - 0.5f) * unit;
      end = (static_cast<float>(i) + carry + 0.5f) * unit;
    } else if (i < 0 && !FTovrel) {
      end = (static_cast<float>(i) + carry) * unit;
      start = end - unit;
    } else {
      start = (static_cast<float>(i) + carry) * unit;
      end = (static_cast<float>(i) + 1 + carry) * unit;
    }
    const float height = AHist->GetData(i);
    DrawBar(start, end, height, AColor, APattern, i == AHist->GetMinBin(), i == AHist->GetMaxBin(), yPrev);
    if (FFrameBars) {
      canvas.SetBrushStyle(TBrushStyle::bsSolid);
      canvas.SetBrushColour(ProcessColor(0x000000));
      // The extra pixel on the right makes the frames of neighbouring bars overlap at their common
      // edge.
      canvas.FrameRect({AxisBottom().Position(start), AxisLeft().Position(height), AxisBottom().Position(end) + 1,
                        PlotRect().Bottom + 1});
    }
  }
}

// A solid triangle pointing down at the mean, its tip 7 % of the plot height below the top.
void THistPlot::DrawMeanArrow(const THist& AHist) {
  TQtCanvas& canvas = *GetCanvas();
  const int x = AxisBottom().Position(AHist.GetMean());
  const int y0 = PlotRect().Top + static_cast<int>(0.07 * PlotRect().Height());
  // Height of the arrow in pixel rows, 20 for a plot 600 wide. Under 30 pixels the division gives
  // 0 and the loop draws nothing.
  const int n = PlotRect().Width() / 30;
  canvas.SetPenStyle(TPenStyle::psSolid);
  canvas.SetPenWidth(1);
  canvas.SetPenColour(ProcessColor(0x000000));
  // Each row up from the tip reaches one pixel further to either side.
  for (int i = 1; i <= n; ++i) {
    canvas.MoveTo(x - i, y0 - i);
    canvas.LineTo(x + i + 1, y0 - i);
  }
  // The loop starts one row above the tip, so this line joins the tip to the triangle.
  canvas.MoveTo(x, y0);
  canvas.LineTo(x, y0 - n);
}

void THistPlot::Paint() {
  // The frame has to be painted first, since the bars go on top of it.
  TPlotFrame::Paint();
  TQtCanvas& canvas = *GetCanvas();
  SetClippingRegion(canvas);
  struct TClipGuard {
    THistPlot& Plot;
    TQtCanvas& Canvas;
    ~TClipGuard() { Plot.ClearClippingRegion(Canvas); }
  };
  {
    // Ends the clipping with this block, also on an exception, so the grid and the axis line below
    // are drawn unclipped.
    TClipGuard guard{*this, canvas};
    DrawHistogram(FHist1, FColor1, FPattern1);
    DrawHistogram(FHist2, FColor2, FPattern2);
    if (FMeanArrow1 && Present(FHist1)) DrawMeanArrow(*FHist1);
    if (FMeanArrow2 && Present(FHist2)) DrawMeanArrow(*FHist2);
  }
  // The bars may have covered the grid and the bottom axis line, so both are drawn once more.
  RedrawGrid();
  AxisBottom().RedrawFrame();
}
