#pragma once

#include <memory>
#include <vector>

#include "model/events/mating_day.h"

// The mating days of one dairy mating, owned by the list; made and freed by whoever expands the mating.
class TMatingDayList {
public:
  TMatingDay* AddDay();
  // std::out_of_range outside the list.
  TMatingDay* GetDay(int AIndex) const { return FDays.at(static_cast<size_t>(AIndex)).get(); }
  int GetCount() const { return static_cast<int>(FDays.size()); }
  void Clear() { FDays.clear(); }
  // Inserts after the day a copy of it less AKeep cows; the day keeps AKeep.
  void SplitDay(int AIndex, int32_t AKeep);
  void Reverse();

private:
  std::vector<std::unique_ptr<TMatingDay>> FDays;
};
