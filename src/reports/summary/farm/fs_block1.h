#pragma once

#include "reports/summary/modules/report_module.h"

// Block 1 of the farm summary: the monthly table of pasture cover (with the first farm's target), potential pasture
// growth and feed demand, a row per compared item in each section: 2m + 8 columns and 3n + 2 rows for n items and m
// display months; nothing when there is no item.
class TFSBlock1 : public TReportModule {
public:
  void Build(bool AIsOffset);
};
