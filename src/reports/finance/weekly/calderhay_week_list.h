#pragma once

#include <memory>
#include <string>
#include <vector>

// One week of the weekly report: its first and last day (day numbers; the span's ends may cut it short) and the
// count of the block being filled.
class TCalderhayWeek {
public:
  bool GetContains(int ADay) const { return Date1 <= ADay && ADay <= Date2; }
  std::string TotalAsString() const { return Total == 0 ? std::string() : std::to_string(Total); }
  // "Oct 12-18", "Oct 26 - Nov 1", "Jul 1*"; "*" marks a week cut short.
  std::string Caption() const;

  int Date1 = 0;
  int Date2 = 0;
  int Total = 0;
};

// The weeks, Sunday to Saturday, of a span of days, and the run of weeks chosen: SelIndex the first (-1: the week
// that holds today), SelCount how many.
class TCalderhayWeekList {
public:
  // Weeks from the Sunday on or before AMinDate to the Saturday on or after AMaxDate, the first starting at
  // AMinDate and the last ending at AMaxDate.
  void Build(int AMinDate, int AMaxDate);
  void Clear() { FWeeks.clear(); }
  int GetCount() const { return static_cast<int>(FWeeks.size()); }
  const TCalderhayWeek& GetWeek(int AIndex) const { return *FWeeks.at(static_cast<size_t>(AIndex)); }
  TCalderhayWeek& GetWeek(int AIndex) { return *FWeeks.at(static_cast<size_t>(AIndex)); }

  // The first chosen week: with SelIndex negative the week that holds ADay (today), or 0 when none does; never
  // beyond the last week.
  int GetSelIndex(int AToday) const;
  void SetSelIndex(int AValue, int AToday);
  // SelCount, but no more than the weeks from the first chosen to the last.
  int GetSelCount(int AToday) const;
  void SetSelCount(int AValue) { FSelCount = AValue; }
  int GetStoredSelIndex() const { return FSelIndex; }
  std::string GetSelCaption(int AToday) const;
  // "12 Oct - 1 Nov 2025" and its shorter forms for one day, one month or one year.
  std::string GetRangeAsString(int AToday) const;
  // The last chosen week's last day, "Sat 1 Nov 25".
  std::string GetEndDateAsString(int AToday) const;

private:
  std::vector<std::unique_ptr<TCalderhayWeek>> FWeeks;
  int FSelIndex = -1;
  int FSelCount = 1;
};
