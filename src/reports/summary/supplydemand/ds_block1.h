#pragma once

#include "reports/summary/modules/report_module.h"

#include <string>

// The demand table of the supply and demand summary: 2m + 10 columns and (E + 1) n + 1 rows for n compared items, m
// display months and E enterprise names over the compared plans (in order of first appearance): what each
// enterprise's stock eats on the farm, a row per item, then the plans' "Total"; daily kg DM per the denominator
// ADenom, whose button caption ADenomLabel heads the table. Nothing when there is no item.
class TDSBlock1 : public TReportModule {
public:
  void Build(bool AIsOffset, char ADenom, const std::string& ADenomLabel);
};
