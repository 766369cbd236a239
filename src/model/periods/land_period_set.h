#pragma once

#include "model/periods/land_data.h"
#include "model/periods/land_period.h"
#include "model/periods/summed_period_set.h"

// A set of land periods with their results summed.
class TLandPeriodSet : public TSummedPeriodSet<TLandPeriod, TLandData> {
public:
  using TSummedPeriodSet::TSummedPeriodSet;
};
