#pragma once

#include <memory>
#include <string>
#include <vector>

#include "reports/finance/stockgm/stock_financial_row.h"

class TMob;
class TPlanFinancialData;
class TStockFinancialData;

// The rows of the stock gross margin of an enterprise or a species group over the display range: revenue (sales less
// purchases, contract grazing, internal trade, wool, velvet, the change in capital value), the stock's direct costs
// (the model's costs scaled by the plan's ratio of charged to modelled cost) with the model's interest on capital,
// and the margin. Rebuilt from scratch by every Build; owns its rows.
class TStockFinancialData1 {
public:
  // Sums the mobs' average head over the display range (all units) and sets the wool line for sheep and the velvet
  // line when a mob is a stag mob.
  void SetFromMobs(const std::vector<TMob*>& AMobs, bool AIsSheep);

  // AStock: the selection's stock money over the display range; APlan: the plan's money of the same unit and range;
  // AWorks: the word for works sales ("Works", "Slaughter"). Without either record no rows are made. Reads the records
  // only: the health line takes the average head without writing it into the model's result.
  void Build(const TStockFinancialData* AStock, const TPlanFinancialData* APlan, const std::string& AWorks);

  int RowCount() const { return static_cast<int>(FList.size()); }
  const TStockFinancialRow& GetRow(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }

  float AvgNumber() const { return FAvgNumber; }
  void SetAvgNumber(float AValue) { FAvgNumber = AValue; }
  bool HasWool() const { return FHasWool; }
  void SetHasWool(bool AValue) { FHasWool = AValue; }
  bool HasVelvet() const { return FHasVelvet; }
  void SetHasVelvet(bool AValue) { FHasVelvet = AValue; }

private:
  void AddRow(const std::string& ACaption1, const std::string& ACaption2, const std::string& ACaption3, float ADM,
              bool ASubTotal, float ADollars, float ANumber, float AWeight);
  void ClearRows() { FList.clear(); }
  void SetRowSpans();

  std::vector<std::unique_ptr<TStockFinancialRow>> FList;
  float FAvgNumber = 0;  // head
  bool FHasWool = false;
  bool FHasVelvet = false;
};
