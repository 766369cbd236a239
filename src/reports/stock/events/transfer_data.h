#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "reports/stock/events/transfer_row.h"

class TEnterprise;
class TMob;
class TPlan;
class TSpeciesGroup;

// The rows of the transfers report, owned, in the order they were added until sorted: one per transfer out or in
// (weaning transfers and unit moves are no transfers here) of the mobs walked. With a unit (0 or more) an event counts
// only when the mob's allocation places the mob in that unit on the event's day. The fills also note the offspring
// word of the last mob walked ("Lambs", "Calves", "Fawns").
class TTransferData {
public:
  int GetCount() const { return static_cast<int>(FRows.size()); }
  const TTransferRow& GetRow(int AIndex) const { return *FRows.at(static_cast<size_t>(AIndex)); }
  TTransferRow& Add();
  void Clear() { FRows.clear(); }
  // Drops the rows whose four numbers are all 0.
  void PurgeEmptyRows();
  // By date, then by mob name in ordinal (case-sensitive) order; ties keep the order they were added in.
  void Sort();

  int32_t TotEwesIn() const;
  int32_t TotEwesOut() const;
  int32_t TotLambsIn() const;
  int32_t TotLambsOut() const;
  // The first of the longest texts of a column (in characters); empty without rows.
  std::string LongestMob() const;
  std::string LongestSource() const;
  std::string LongestDest() const;
  const std::string& GetOffspringName() const { return FOffspringName; }

  // With AEnterpriseNames each row's mob is "<enterprise>: <mob>".
  void FillFromMob(TMob& AMob, int AUnit, bool AEnterpriseNames);
  // Every mob of the enterprise's list, hidden ones included.
  void FillFromEnterprise(TEnterprise& AEnterprise, int AUnit, bool AEnterpriseNames);
  void FillFromGroup(TSpeciesGroup& AGroup, int AUnit);
  void FillFromPlan(TPlan& APlan, int AUnit, bool AEnterpriseNames);

private:
  std::vector<std::unique_ptr<TTransferRow>> FRows;
  std::string FOffspringName = "Lambs";
};
