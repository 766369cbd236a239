#pragma once

#include "app/export/datadump/dd_report.h"

// "Pasture Growth Rates": "Month", then a column per pastoral block of the plan in block order (its name) with the
// block's daily potential growth per farm hectare in each display month (one decimal) and a "Total" row of the
// display range's growth per farm hectare (whole kg DM), read from each block's own model periods of all units.
class TDDPastureGrowth : public TDDReport {
public:
  TDDCell GetColHeaderCell(int ACol, int ARow) const override;
  TDDCell GetDataCell(int ACol, int ARow) const override;
  TDDCell GetTotalCell(int ACol, int ARow) const override;
  void Refresh() override;
};
