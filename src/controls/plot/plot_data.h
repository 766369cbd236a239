#pragma once

#include <memory>
#include <vector>

#include "platform/canvas/bitmap.h"

class TPlotFrame;

// One segment of a plot from (X1, Y1) to (X2, Y2), in plot values.
struct TPlotDataItem {
  float X1 = 0;
  float X2 = 0;
  float Y1 = 0;
  float Y2 = 0;
};

// A list of segments that draws itself on a plot as one joined line: each segment's start is joined to the previous
// segment's end. Owns its items; the plot does not know the list.
class TPlotData {
public:
  // A zeroed item, appended.
  TPlotDataItem& Add();
  void Clear() { FList.clear(); }
  TPlotDataItem& GetItem(int AIndex) { return *FList.at(static_cast<size_t>(AIndex)); }
  int Count() const { return static_cast<int>(FList.size()); }

  // On the plot's canvas with a pen of AColor as given (not faded), through the bottom (x) and left (y) axes.
  void DrawLine(TPlotFrame& APlot, TColour AColor) const;
  // The largest Y1 or Y2; 0 for an empty list.
  float HighestValue() const;
  // The least Y1 or Y2, or with AExcludeZero the least above 0; 0 for an empty list or when none is above 0.
  float LowestValue(bool AExcludeZero) const;

private:
  std::vector<std::unique_ptr<TPlotDataItem>> FList;
};
