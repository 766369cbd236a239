/*
 * Keeps the rows of one species, adds up their yearly averages and holds each day within its
 * month. Changing a month passes the stored day through its setter again, so the two agree
 * whichever is set first.
 */
#include "export/overseer/overseer_stock_rec_species.h"

#include <algorithm>

#include "common/day_number.h"
#include "common/text/month_names.h"

TOverseerStockRecClass& TOverseerStockRecSpecies::AddClass() {
  FClasses.push_back(std::make_unique<TOverseerStockRecClass>());
  return *FClasses.back();
}

double TOverseerStockRecSpecies::AvgNumber() const {
  double sum = 0;
  for (const auto& row : FClasses) sum += row->AvgNumber();
  // A total of the rows' averages, not their mean: rows averaging 100 and 50 give 150.
  return sum;
}

double TOverseerStockRecSpecies::AvgMANumber() const {
  double sum = 0;
  for (const auto& row : FClasses)
    if (row->MixedAge) sum += row->AvgNumber();
  return sum;
}

int TOverseerStockRecSpecies::LimitDay(int ADay, int AMonth) {
  if (ADay <= 0) return 0;
  // A year that is not a leap year, so the end of February is the 28th.
  return std::min(ADay, AMonth > 0 ? DaysInMonth(2023, AMonth) : 31);
}

void TOverseerStockRecSpecies::SetBirthMonth(int AValue) {
  FBirthMonth = std::clamp(AValue, 0, 12);
  // Day 31 becomes 28 when the month turns to 2, and stays 28 if the month then turns to 3.
  SetBirthDay(FBirthDay);
}

void TOverseerStockRecSpecies::SetWeanMonth(int AValue) {
  FWeanMonth = std::clamp(AValue, 0, 12);
  SetWeanDay(FWeanDay);
}

std::string TOverseerStockRecSpecies::BirthMonthAsString() const {
  return TMonthNames::English().GetShortName(FBirthMonth);
}

std::string TOverseerStockRecSpecies::WeanMonthAsString() const {
  return TMonthNames::English().GetShortName(FWeanMonth);
}
