#pragma once

#include <memory>
#include <vector>

#include "reports/summary/sales/sales_farm.h"

class TFarmContext;

// The sales by stock class of several farms side by side (owned, in the order added) and All, the union of their
// classes with a total per species, which carries no figures of its own. The context is given before filling so that
// the rows made get it.
class TSalesData {
public:
  TSalesFarm& Add();
  // Frees the farms, not All.
  void Clear() { FFarms.clear(); }
  int GetCount() const { return static_cast<int>(FFarms.size()); }
  const TSalesFarm& GetFarm(int AIndex) const { return *FFarms.at(static_cast<size_t>(AIndex)); }
  TSalesFarm& GetFarm(int AIndex) { return *FFarms.at(static_cast<size_t>(AIndex)); }
  TSalesFarm& All() { return FAll; }
  const TSalesFarm& All() const { return FAll; }
  void SetContext(const TFarmContext* AContext);
  // All: one row per class found in any farm, then the species totals.
  void Aggregate();

private:
  const TFarmContext* FContext = nullptr;
  std::vector<std::unique_ptr<TSalesFarm>> FFarms;
  TSalesFarm FAll;
};
