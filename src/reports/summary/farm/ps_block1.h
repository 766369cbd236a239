#pragma once

#include "reports/summary/modules/report_module.h"

// The pasture summary's monthly table of land use, nitrogen, growth and cover: 2m + 8 columns and 6n + 2 rows for n
// compared items and m display months, sections "Graze Area", "Crop Area", "N. Area", "N. Rate", "Potential Growth"
// (a row per item) and "Cover" (the first farm's target, then a row per item); nothing when there is no item.
class TPSBlock1 : public TReportModule {
public:
  void Build(bool AIsOffset);
};
