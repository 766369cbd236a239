#pragma once

#include <memory>
#include <vector>

#include "reports/stock/housing/location_period.h"

class TMob;

// A node of the housing plot's in-shed line: the period it sets, where that period starts (days from the display
// range's first day) and the head in the shed there.
struct TLocationHandle {
  int Index = 0;
  int Day = 0;
  int NumShed = 0;
};

// The housing page's working copy of one mob over the display range: a location period per model period of the
// mob's all-units list, with its head counts and the shed move of its first day. A drag changes the copy alone
// (SetEvent); the copy reaches the mob through UpdateMobEvents. The periods are owned; the mob is not kept.
class TLocationData {
public:
  int Count() const { return static_cast<int>(FPeriods.size()); }
  TLocationPeriod& GetPeriod(int AIndex) const { return *FPeriods.at(static_cast<size_t>(AIndex)); }
  TLocationPeriod& Add();
  void Clear() { FPeriods.clear(); }
  // The first period starting on day number ADay; null when none does.
  TLocationPeriod* FindByStartDay(int ADay) const;

  // Rebuilt from the mob's periods and display events: sub-month starts, shed moves, then sales, purchases and
  // transfers (over a move, whose fields stay).
  void FillFromMob(TMob& AMob);
  // Period AIndex sets the shed to AHead head (0 when negative), then the shed counts are recomputed. Out-of-range
  // indices change nothing.
  void SetEvent(int AIndex, int AHead);
  // The shed counts from the periods' moves, in order, from an empty shed.
  void Run();
  // Moves that leave the shed where the period before left it are marked for deletion.
  void DeleteDeadEvents();
  // The periods' moves written to the mob's events: a move rewrites the shed move of its day or adds one; a dead move
  // deletes the shed move of its day; other periods write nothing.
  void UpdateMobEvents(TMob& AMob) const;

  // The in-shed line's nodes: every period where a sub-month starts, a move applies or stock is traded.
  std::vector<TLocationHandle> Handles() const;
  // Days from the display range's first day to the start of period AIndex (the total days at Count()).
  int DayOf(int AIndex) const;

private:
  std::vector<std::unique_ptr<TLocationPeriod>> FPeriods;
  int FFirstDay = 0;  // day number of the display range's first day
};
