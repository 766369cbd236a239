/*
 * Turns day numbers into flags by subtracting the first day. Days outside the range drop out in
 * Add, which lets BuildTenDailyPeriods mark whole months without trimming them first.
 */
#include "model/periods/date_cache.h"

#include <algorithm>

#include "common/day_number.h"

// The length is worked in 64 bits so the subtraction cannot overflow: days 100 to 109 give 10
// flags, while 109 to 100 gives −8, held at 0.
TDateCache::TDateCache(int32_t AStartDate, int32_t AEndDate)
    : FStartDate(AStartDate),
      FLength(static_cast<int32_t>(std::max<int64_t>(0, static_cast<int64_t>(AEndDate) - AStartDate + 1))) {
  FArray.assign(static_cast<size_t>(FLength), false);
}

void TDateCache::Add(int32_t ADate) {
  const int64_t index = static_cast<int64_t>(ADate) - FStartDate;
  if (index < 0 || index >= FLength) return;
  FArray[static_cast<size_t>(index)] = true;
}

bool TDateCache::GetValue(int AIndex) const {
  if (AIndex < 0 || AIndex >= FLength) return false;
  return FArray[static_cast<size_t>(AIndex)];
}

void TDateCache::BuildTenDailyPeriods() {
  if (FLength == 0) return;
  int year, month, day, endYear, endMonth;
  DecodeDate(FStartDate, year, month, day);
  DecodeDate(static_cast<double>(FStartDate) + FLength - 1, endYear, endMonth, day);
  while (year < endYear || (year == endYear && month <= endMonth)) {
    const auto first = static_cast<int32_t>(EncodeDate(year, month, 1));
    Add(first);
    Add(first + 10);
    Add(first + 20);
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
}
