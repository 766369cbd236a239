#pragma once

#include "common/cache_single.h"
#include "common/period_pos.h"

// Three cached floats for the start, the middle and the end of a period.
class TCachePeriodSingle {
public:
  TCacheSingle& Start() { return FStart; }
  TCacheSingle& Mean() { return FMean; }
  TCacheSingle& Finish() { return FFinish; }

  // The cache of that position; nullptr for a value outside the enumeration.
  TCacheSingle* GetField(TPeriodPos AWhen);

  void Touch() {
    FStart.Touch();
    FMean.Touch();
    FFinish.Touch();
  }

private:
  TCacheSingle FStart;
  TCacheSingle FMean;
  TCacheSingle FFinish;
};
