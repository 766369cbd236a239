#pragma once

#include <memory>
#include <vector>

#include "frames/plot/smooth_line.h"
#include "model/land/smooth_interval.h"

class TCalendar;

// The smoothed lines of one plot, owned, and the interval they are grouped by (daily at first). A plot clears the
// list, sets the interval, adds a line per series and fills its days in date order, reads MaxValue1 for its value
// axis and draws each line's output. While the interval is siHide no line has an output; the maxima and minima then
// count no line.
class TSmoothLineList {
public:
  TSmoothInterval GetInterval() const { return FInterval; }
  // A new interval other than siHide touches the lines.
  void SetInterval(TSmoothInterval AValue);

  int Count() const { return static_cast<int>(FLines.size()); }
  TSmoothLine& GetLine(int AIndex) const { return *FLines.at(static_cast<size_t>(AIndex)); }
  TSmoothLine& Add();
  void Clear();
  // Reads each line's output and then marks it stale, so the next reading regroups its days.
  void Touch();

  // Over the lines' outputs: the greatest MaxValue1 starting at 0; the least MinValue1 starting at MaxValue1.
  float MaxValue1(const TCalendar& ACalendar) const;
  float MinValue1(const TCalendar& ACalendar) const;
  float MaxValue() const;
  float MinValue() const;

private:
  TSmoothInterval FInterval = siDaily;
  std::vector<std::unique_ptr<TSmoothLine>> FLines;
};
