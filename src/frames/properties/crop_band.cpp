/*
 * Converts land periods into pixel steps along the plot's axes, then scans such steps for runs
 * tall and wide enough to carry a label.
 */
#include "frames/properties/crop_band.h"

#include <algorithm>

#include "controls/plot/plot_axis.h"

std::vector<TBandStep> CropBandSteps(const std::vector<TBandPeriod>& APeriods, float AScale, const TPlotAxis& ABottom,
                                     const TPlotAxis& ALeft) {
  std::vector<TBandStep> steps;
  int d0 = 0;
  for (const TBandPeriod& period : APeriods) {
    TBandStep step;
    step.X0 = ABottom.Position(static_cast<float>(d0));
    // The running day count makes one period's end the next one's start: periods of 31 and 28 days
    // meet at day 31 and end at day 59.
    d0 += period.Days;
    step.X1 = ABottom.Position(static_cast<float>(d0));
    step.Y = ALeft.Position(AScale - period.PastureArea);
    steps.push_back(step);
  }
  return steps;
}

std::vector<TPoint> CropAreaLabelSpots(const std::vector<TBandStep>& ASteps, int AH, int ALabelWidth,
                                       int ALabelHeight) {
  std::vector<TPoint> spots;
  bool open = false;
  TRect run;
  const auto close = [&] {
    if (open && run.Width() >= ALabelWidth && run.Height() >= ALabelHeight)
      spots.push_back({(run.Left + run.Right - ALabelWidth) / 2, (run.Top + run.Bottom - ALabelHeight) / 2});
    open = false;
  };
  for (const TBandStep& step : ASteps) {
    if (AH - step.Y > ALabelHeight) {
      if (!open) run = {step.X0, step.Y, step.X1, AH};
      run.Right = step.X1;
      // Pixel rows count downwards, so the smallest Y is the run's highest edge.
      run.Top = std::min(run.Top, step.Y);
      open = true;
    } else {
      close();
    }
  }
  close();
  return spots;
}
