#pragma once

#include "reports/stock/custom/custom_report_field_list.h"

// The custom report's three farm values, owned, in row order: the pasture cover and the minimum cover at the start of
// the month (kg DM/ha) and the pasture growth rate (kg DM/ha/day).
class TCustomReportFarmFields : public TCustomReportFieldList {
public:
  TCustomReportFarmFields() {
    for (TCustomReportField* field : {&StartCover, &StartMinCover, &PastureGrowth}) Add(*field);
  }

  TCustomReportField StartCover{u'A', "Cover (kg/ha)", "kg/ha", 0};
  TCustomReportField StartMinCover{u'B', "Min. Cover (kg/ha)", "kg/ha", 0};
  TCustomReportField PastureGrowth{u'C', "Past. Gr. (kgDM/ha/d)", "kg/ha/d", 1};
};
