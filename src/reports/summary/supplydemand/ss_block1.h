#pragma once

#include "reports/summary/modules/report_module.h"

#include <string>

class TFarmContext;

// The supply table of the supply and demand summary: 2m + 10 columns and 3n + 1 rows for n compared items and m
// display months, groups "Pasture" (net growth), the supplement eaten and "Total", a row per item, and each row's
// day-weighted average; daily kg DM per the denominator ADenom, whose button caption ADenomLabel heads the table.
// Nothing when there is no item.
class TSSBlock1 : public TReportModule {
public:
  void Build(bool AIsOffset, const TFarmContext* AContext, char ADenom, const std::string& ADenomLabel);
};
