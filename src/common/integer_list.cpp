/*
 * Keeps day numbers and other integers in one vector. The date methods cut the time off and go
 * through the plain ones, and the ten-day builder walks month codes from month_code.
 */
#include "common/integer_list.h"

#include <algorithm>
#include <cmath>

#include "common/day_number.h"
#include "common/month_code.h"

void TIntegerList::Add(int32_t AValue) { FList.push_back(AValue); }

void TIntegerList::AddIfNew(int32_t AValue) {
  if (IndexOf(AValue) < 0) Add(AValue);
}

void TIntegerList::AddDate(double ADate) { Add(static_cast<int32_t>(std::trunc(ADate))); }

// Truncation comes before the search, so two times on one day count as duplicates.
void TIntegerList::AddDateIfNew(double ADate) { AddIfNew(static_cast<int32_t>(std::trunc(ADate))); }

void TIntegerList::AddDate1(double ADate, bool ANoDuplicates) {
  if (ANoDuplicates)
    AddDateIfNew(ADate);
  else
    AddDate(ADate);
}

void TIntegerList::BuildTenDailyPeriods(int32_t AFirstDay, int32_t ALastDay) {
  const int lastCode = DayToMonthCode(ALastDay);
  // NextMonthCode steps over the year end, 202312 to 202401. A last day in an earlier month
  // appends nothing.
  for (int code = DayToMonthCode(AFirstDay); code <= lastCode; code = NextMonthCode(code)) {
    const int32_t first = SubMonthStartDay(code, 1);
    Add(first);
    Add(first + 10);
    Add(first + 20);
  }
}

int TIntegerList::IndexOf(int32_t AValue) const {
  const auto it = std::find(FList.begin(), FList.end(), AValue);
  return it == FList.end() ? -1 : static_cast<int>(it - FList.begin());
}

void TIntegerList::Sort() { std::sort(FList.begin(), FList.end()); }

void TIntegerList::RemoveDuplicates() { FList.erase(std::unique(FList.begin(), FList.end()), FList.end()); }
