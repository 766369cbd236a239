#pragma once

#include <vector>

#include "app/export/datadump/dd_report.h"

class TSupplement;

// "Supplements": a label column "Supplement", then a column per supplement of the plan that has a feed and something
// to show in the display range, in list order (captioned by the feed's unit and name), with the feed's dry matter
// per cent, its mean ME and the display range's opening stock, purchases (automatic ones included), production,
// sales, feeding (to the farm and to mobs) and closing stock. Refresh gathers the supplements (borrowed).
class TDDSupplements : public TDDReport {
public:
  TDDCell GetColHeaderCell(int ACol, int ARow) const override;
  TDDCell GetDataCell(int ACol, int ARow) const override;
  void Refresh() override;

  const std::vector<TSupplement*>& Supplements() const { return FSupps; }

private:
  std::vector<TSupplement*> FSupps;
};
