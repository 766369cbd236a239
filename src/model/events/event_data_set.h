#pragma once

#include <memory>
#include <vector>

class TEventData;
class TMobOwnerQuery;

// A mob's events for the reports, by allocation unit: AllUnits (UnitIndex -1) and one event data object per unit
// asked for, made on first request and kept until the mob is freed (or Clear). The mob makes it with itself and
// touches it from its change notice and whenever its event list frees events, so that no view outlives the events it
// shows.
class TEventDataSet {
public:
  explicit TEventDataSet(TMobOwnerQuery* AParent);
  ~TEventDataSet();
  TEventDataSet(const TEventDataSet&) = delete;
  TEventDataSet& operator=(const TEventDataSet&) = delete;

  TMobOwnerQuery* GetParent() const { return FParent; }
  TEventData& GetAllUnits() const { return *FAllUnits; }
  // The per-unit objects made so far.
  int GetCount() const { return static_cast<int>(FUnits.size()); }
  // The data of a unit: AllUnits for -1; for a unit below 1000, none when the mob is never in it during the run
  // range and AllUnits when the mob stays in one unit throughout; otherwise (a plan grouping from 1000 on included)
  // the unit's own object.
  TEventData* GetByUnit(int AUnit);
  // AllUnits for a negative index, else the index-th per-unit object.
  TEventData* GetList(int AIndex) const;
  // Frees the per-unit objects.
  void Clear();
  // Marks AllUnits and every per-unit object for refilling.
  void Touch();

private:
  TMobOwnerQuery* FParent;  // the mob, which owns this set
  std::unique_ptr<TEventData> FAllUnits;
  std::vector<std::unique_ptr<TEventData>> FUnits;
};
