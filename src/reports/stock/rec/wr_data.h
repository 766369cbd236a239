#pragma once

#include <memory>
#include <string>
#include <vector>

#include "reports/stock/rec/wr_row.h"

class TEnterprise;
class TMob;
class TPlan;

// The mob numbers reconciliation of an enterprise (one row per mob) or of a plan (one row per enterprise), owned,
// with a total row kept apart. Counts come from each mob's display-range events after its run; rows without any count
// are dropped, the total row stays.
class TWRData {
public:
  int Count() const { return static_cast<int>(FRows.size()); }
  const TWRRow& GetRow(int AIndex) const { return *FRows.at(static_cast<size_t>(AIndex)); }
  const TWRRow& Total() const { return FTotal; }

  void Clear();
  // Runs the mob's all-units periods when they are not intact, then counts its display-range events on ARow.
  static void FillFromMob(TMob& AMob, TWRRow& ARow);
  void FillFromEnterprise(TEnterprise& AEnt);
  void FillFromPlan(TPlan& APlan);
  // The first of the longest row names; empty without rows.
  std::string LongestName() const;

private:
  void PurgeEmpties();

  std::vector<std::unique_ptr<TWRRow>> FRows;
  TWRRow FTotal;
};
