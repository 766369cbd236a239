#pragma once

#include <vector>

#include "app/export/datadump/dd_report.h"

class TNitrogen;

// "Nitrogen": a label column, "Units", "Total", then a column per visible nitrogen application of every pastoral
// block (block by block, each in its visible order) with its date (" dd mmm"), rate, response, duration, area (one
// decimal), amount and best cost; the total column sums the areas, amounts and costs. Refresh gathers the
// applications (borrowed) and the totals.
class TDDNitrogen : public TDDReport {
public:
  TDDCell GetColHeaderCell(int ACol, int ARow) const override;
  TDDCell GetDataCell(int ACol, int ARow) const override;
  void Refresh() override;

  const std::vector<TNitrogen*>& Applications() const { return FNitrogen; }

private:
  std::vector<TNitrogen*> FNitrogen;
  float FTotalArea = 0;    // ha
  float FTotalAmount = 0;  // kg N
  float FTotalCost = 0;
};
