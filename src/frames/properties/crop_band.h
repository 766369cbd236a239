#pragma once

#include <vector>

#include "platform/canvas/canvas.h"

class TPlotAxis;

// One land period of the display range as the nitrogen editor's crop band shows it: its days and the block's pasture
// area in it (ha); the rest of the block is out of pasture.
struct TBandPeriod {
  int Days = 0;
  float PastureArea = 0;  // ha
};

// A period's stretch of the band in plot pixels: from X0 to X1 across, from Y (its upper edge) down to the plot's
// bottom.
struct TBandStep {
  int X0 = 0;
  int X1 = 0;
  int Y = 0;
};

// The band's steps, period after period from the display range's first day: the bottom axis in days from that day,
// the left axis in ha from 0 (bottom) to AScale (the block's area), the upper edge at scale − pasture area.
std::vector<TBandStep> CropBandSteps(const std::vector<TBandPeriod>& APeriods, float AScale, const TPlotAxis& ABottom,
                                     const TPlotAxis& ALeft);

// Where the "Crop Area" labels go over the band whose bottom is at pixel AH: consecutive steps higher than the label
// form a run from the first step's X0 to the last's X1, topped by their highest edge; a step not higher than the label
// ends the run, as does the last step. A run is labelled, centred in (start, top, end, AH), only when that rectangle
// holds the label. Returns the labels' top-left corners in order.
std::vector<TPoint> CropAreaLabelSpots(const std::vector<TBandStep>& ASteps, int AH, int ALabelWidth,
                                       int ALabelHeight);
