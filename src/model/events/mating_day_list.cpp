/*
 * Grows, splits and reverses an ordered list of mating days.
 */
#include "model/events/mating_day_list.h"

#include <algorithm>

TMatingDay* TMatingDayList::AddDay() {
  FDays.push_back(std::make_unique<TMatingDay>());
  return FDays.back().get();
}

void TMatingDayList::SplitDay(int AIndex, int32_t AKeep) {
  TMatingDay* day = GetDay(AIndex);
  auto copy = std::make_unique<TMatingDay>();
  copy->Assign(*day);
  // A day of 10 cows split with AKeep 4 keeps 4, and the copy after it holds 6.
  copy->RemoveCows(AKeep);
  day->Number = AKeep;
  FDays.insert(FDays.begin() + AIndex + 1, std::move(copy));
}

void TMatingDayList::Reverse() { std::reverse(FDays.begin(), FDays.end()); }
