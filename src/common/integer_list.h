#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// An ordered list of 32-bit integers (years, days, selected rows), in insertion order unless sorted. Never stored.
class TIntegerList {
public:
  int GetCount() const { return static_cast<int>(FList.size()); }
  bool Any() const { return !FList.empty(); }

  void Add(int32_t AValue);
  void AddIfNew(int32_t AValue);
  // The whole-day part of a date-time.
  void AddDate(double ADate);
  void AddDateIfNew(double ADate);
  void AddDate1(double ADate, bool ANoDuplicates);
  // For every month from the month of AFirstDay to the month of ALastDay, both included, appends the day numbers of
  // its 1st, 11th and 21st in that order.
  void BuildTenDailyPeriods(int32_t AFirstDay, int32_t ALastDay);

  // First index holding AValue, or -1.
  int IndexOf(int32_t AValue) const;
  int32_t GetValue(int AIndex) const { return FList.at(static_cast<size_t>(AIndex)); }

  void Clear() { FList.clear(); }
  void Sort();
  // Drops each value equal to its predecessor, so every duplicate goes only once the list is sorted.
  void RemoveDuplicates();

private:
  std::vector<int32_t> FList;
};
