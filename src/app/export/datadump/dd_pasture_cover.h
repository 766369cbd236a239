#pragma once

#include "app/export/datadump/dd_report.h"

// "Pasture Cover": "Month (end)", "Minimum" and "Model" over the plan's all-units model periods; a "Start" row with
// the display range's opening minimum cover (per grazed hectare) and cover, then per display month its closing
// minimum cover and the model's closing cover, whole kg DM/ha.
class TDDPastureCover : public TDDReport {
public:
  TDDCell GetColHeaderCell(int ACol, int ARow) const override;
  TDDCell GetDataCell(int ACol, int ARow) const override;
  void Refresh() override;
};
