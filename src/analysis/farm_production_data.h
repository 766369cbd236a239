#pragma once

#include <memory>
#include <vector>

#include "analysis/farm_production_row.h"

class TPlan;

// The production reconciliation of a plan over the display range: carcass weight of sheep, beef and deer, wool of
// sheep and velvet of deer, with species totals and a farm total, from production trees of the plan's mobs that are
// on the farm. Rows that hold nothing are purged, and a species total stays only under two shown rows; "Farm Total"
// always stays, last.
class TFarmProductionData {
public:
  TFarmProductionData() = default;
  TFarmProductionData(const TFarmProductionData&) = delete;
  TFarmProductionData& operator=(const TFarmProductionData&) = delete;

  // AUnit: an allocation unit, -1 for all.
  void Build(TPlan& APlan, int AUnit);

  int GetRowCount() const { return static_cast<int>(FRows.size()); }
  TFarmProductionRow* GetRow(int AIndex) const;  // none outside 0 .. RowCount - 1
  // The last row ("Farm Total" after Build); none without rows.
  TFarmProductionRow* GetGrandTotal() const { return FRows.empty() ? nullptr : FRows.back().get(); }

  // Net kilograms, set by Build.
  float FTotWool = 0;
  float FTotVelvet = 0;
  float FTotMeat = 0;
  float FTotSheepMeat = 0;
  float FTotBeefMeat = 0;
  float FTotDeerMeat = 0;

private:
  TFarmProductionRow& AddRow(const char* ACaption, int AGroup, bool AIsHeading, bool AIsTotal);
  void Purge();

  std::vector<std::unique_ptr<TFarmProductionRow>> FRows;
};
