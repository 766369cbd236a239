#pragma once

#include "frames/plot/smooth_day_list.h"
#include "frames/plot/smooth_period_list.h"

class TSmoothLineList;

// One smoothed line: its daily values and their grouping under the list's interval, built on first reading and
// kept until the list touches it.
class TSmoothLine {
public:
  explicit TSmoothLine(TSmoothLineList* AParent) : FParent(AParent) {}

  TSmoothLineList* GetParent() const { return FParent; }
  TSmoothDayList& Days() { return FDays; }
  const TSmoothDayList& Days() const { return FDays; }
  // The periods under the list's interval, regrouped when not intact; null while the interval is siHide.
  TSmoothPeriodList* Output();
  // Marks the output stale.
  void MarkStale() { FOutput.Intact = false; }

private:
  TSmoothLineList* FParent;
  TSmoothDayList FDays;
  TSmoothPeriodList FOutput;
};
