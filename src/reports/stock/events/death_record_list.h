#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "reports/stock/events/death_record.h"

class TEnterprise;
class TMob;
class TPlan;
class TSpeciesGroup;

// The rows of the deaths report, owned, in the order they were added until sorted. The fills read each mob's event
// view for the unit (-1 all units): a mob never in the unit adds nothing, one that stays in a single unit the whole
// run shows all its events. Deaths of adults count as they are, losses of adults as deaths ("Lost <comment>"), finds
// of adults back ("Found <comment>", negative); deaths of offspring only add nothing.
class TDeathRecordList {
public:
  int GetCount() const { return static_cast<int>(FRecords.size()); }
  const TDeathRecord& GetRecord(int AIndex) const { return *FRecords.at(static_cast<size_t>(AIndex)); }
  TDeathRecord& Add();
  void Clear() { FRecords.clear(); }
  // By date, a day's records by the mob's place in its enterprise; ties keep the order they were added in.
  void Sort();
  int32_t Total() const;
  // The first of the longest names and comments (in characters); empty without records.
  std::string LongestName() const;
  std::string LongestComment() const;

  // With ALongNames the rows name each mob "<enterprise>: <mob>".
  void FillFromMob(TMob& AMob, int AUnit, bool ALongNames);
  // Every mob of the enterprise's list, hidden ones included.
  void FillFromEnterprise(TEnterprise& AEnterprise, int AUnit, bool ALongNames);
  void FillFromGroup(TSpeciesGroup& AGroup, int AUnit, bool ALongNames);
  // Always with long names.
  void FillFromPlan(TPlan& APlan, int AUnit);

private:
  std::vector<std::unique_ptr<TDeathRecord>> FRecords;
};
