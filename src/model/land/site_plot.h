#pragma once

#include <cstdint>
#include <vector>

#include "model/land/smooth_interval.h"

// A growth curve drawn as plot geometry, free of any canvas: the plot engine draws the polylines in the site's colour
// and fills each band segment as a four-cornered polygon. x is in days (or the display's scaled positions), y in
// kg DM/ha/day.
struct TSitePoint {
  double X = 0;
  double Y = 0;
  bool operator==(const TSitePoint&) const = default;
};

// One piece of a minimum-maximum band: from (X1, Low1..High1) to (X2, Low2..High2). First and Last mark the pieces
// that open and close the band's outline.
struct TSiteBand {
  double X1 = 0;
  double Low1 = 0;
  double High1 = 0;
  double X2 = 0;
  double Low2 = 0;
  double High2 = 0;
  int32_t LineColor = 0;
  int32_t FillColor = 0;
  bool First = false;
  bool Last = false;
};

struct TSitePlot {
  // Runs of joined points; a part without a value ends one run and the next part with a value starts another.
  std::vector<std::vector<TSitePoint>> Lines;
  std::vector<TSiteBand> Bands;

  // Adds a point to the current run, starting one after a gap.
  void AddPoint(double AX, double AY);
  // Ends the current run: the next point starts a new one.
  void Break() { FOpen = false; }

private:
  bool FOpen = false;
};
