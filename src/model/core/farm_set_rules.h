#pragma once

#include <cstdint>
#include <string_view>

// Rules of the set of open farms as plain functions, kept apart so that they can be checked on their own.

// A run of months: Count months from the month code Start1Code on.
struct TMonthSpan {
  int Start1Code = 0;
  int Count = 0;
};

// The display range of the set from the union of the farms' runs (ARunStart to ARunEnd, month codes, the set's run)
// and their intersection (the latest first month ALatestStart to the earliest last month AEarliestEnd): ALatestStart
// on for 24 months when the intersection holds exactly 24 months, else for 12 (also when it holds more than 24 or
// is empty); when that display would begin or end outside the union, the union itself.
TMonthSpan AlignedDisplayRange(int ARunStart, int ARunEnd, int ALatestStart, int AEarliestEnd);

// The loose farm-name match of the name look-up: AName begins with AFarmName when the letters a-z and A-Z are taken
// as the same (every other character must match exactly). An empty farm name matches any name.
bool NameBeginsWithFarmName(std::string_view AName, std::string_view AFarmName);

// The month code AMonths months after ACode (before it when negative). Codes come from files: a result beyond the
// integer range stops at its end.
int AddMonthsToCode(int ACode, int AMonths);
// AValue, stopped at the ends of the integer range.
int ClampToInt(int64_t AValue);
