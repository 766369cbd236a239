#pragma once

#include <cstdint>
#include <vector>

// The start days of the periods of a summed period list, collected while one fill runs: one flag per day of a closed
// range of day numbers (index 0 is the first day). Marks outside the range are ignored, so the cache never writes
// beyond its flags.
class TDateCache {
public:
  // A range with AEndDate before AStartDate holds no days.
  TDateCache(int32_t AStartDate, int32_t AEndDate);

  // Marks day ADate; a day outside the range is ignored.
  void Add(int32_t ADate);
  // Marks the 1st, 11th and 21st of every calendar month from the month of the first day to that of the last day;
  // the days of those months that lie outside the range are skipped.
  void BuildTenDailyPeriods();

  int32_t GetDate(int AIndex) const { return FStartDate + AIndex; }
  bool GetValue(int AIndex) const;  // false outside 0 to Count − 1
  int GetCount() const { return FLength; }

private:
  std::vector<bool> FArray;
  int32_t FStartDate;
  int32_t FLength;
};
