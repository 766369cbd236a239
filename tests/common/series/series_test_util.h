/*
 * Gives the series tests short ways to make day numbers, to read a series out as comparable pairs
 * of day and value, and to fill a daily series directly.
 */
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "common/day_number.h"
#include "common/series/annual_single.h"
#include "common/series/daily_boolean.h"
#include "common/series/daily_byte.h"
#include "common/series/daily_single.h"

inline int32_t Day(int AYear, int AMonth, int ADay) { return static_cast<int32_t>(EncodeDate(AYear, AMonth, ADay)); }

using TSteps = std::vector<std::pair<int32_t, float>>;

// Pairs come in stored order, unsorted, so comparing two results also compares the order of the
// steps.
inline TSteps StepsOf(const TDailySingle& ASeries) {
  TSteps steps;
  for (int i = 0; i < ASeries.GetCount(); ++i)
    steps.emplace_back(ASeries.GetItem(i)->GetDate(), ASeries.GetItem(i)->GetValue());
  return steps;
}

inline TSteps StepsOf(const TAnnualSingle& ASeries) {
  TSteps steps;
  for (int i = 0; i < ASeries.GetCount(); ++i)
    steps.emplace_back(ASeries.GetItem(i)->GetDay(), ASeries.GetItem(i)->GetValue());
  return steps;
}

// Values are widened to int, which GoogleTest prints as a plain number on a failure.
inline std::vector<std::pair<int32_t, int>> StepsOf(const TDailyByte& ASeries) {
  std::vector<std::pair<int32_t, int>> steps;
  for (int i = 0; i < ASeries.GetCount(); ++i)
    steps.emplace_back(ASeries.GetItem(i)->GetDate(), ASeries.GetItem(i)->GetValue());
  return steps;
}

// Builds a series from steps without going through the step rules.
inline void Fill(TDailySingle& ASeries, const TSteps& ASteps) {
  // Steps are appended as given, without clearing or sorting, so unordered or repeated days stay
  // that way.
  for (const auto& [day, value] : ASteps) {
    auto* item = static_cast<TDailySingleItem*>(ASeries.GetList().AddItem());
    item->SetDate(day);
    item->SetValue(value);
  }
}
