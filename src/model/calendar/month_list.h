#pragma once

#include <memory>
#include <vector>

#include "model/calendar/month.h"

class TCalendar;

// An ordered list of months that owns them: a month range's cache of its months or of their ten-day parts. Months
// handed out stay valid until the list is cleared. Widths place dates on a horizontal axis in which a whole month is
// 1 wide and each of its ten-day parts 0.7 wide.
class TMonthList {
public:
  explicit TMonthList(TCalendar* ACal);  // ACal may be null for a list that no calendar owns
  ~TMonthList();
  TMonthList(const TMonthList&) = delete;
  TMonthList& operator=(const TMonthList&) = delete;

  TCalendar* GetCal() const { return FCal; }
  bool GetIntact() const { return FIntact; }
  void SetIntact(bool AValue) { FIntact = AValue; }

  // A new month (code 0, sub-code 0) of this list's calendar, appended.
  TMonth* Add();
  // Appends a month made elsewhere; the list frees it with the others.
  TMonth* AddExisting(std::unique_ptr<TMonth> AMonth);
  // Frees every month, last first.
  void Clear();

  int GetCount() const { return static_cast<int>(FList.size()); }
  // Null for an index outside 0 to Count − 1.
  TMonth* GetMonth(int AIndex) const {
    return AIndex >= 0 && AIndex < GetCount() ? FList[static_cast<size_t>(AIndex)].get() : nullptr;
  }
  TMonth* GetFirst() const { return GetMonth(0); }
  TMonth* GetLast() const { return GetMonth(GetCount() - 1); }
  // The first month with that code, else null.
  TMonth* GetMonthByCode(int ACode) const;
  // The first month whose days hold the whole day of ADate, else null.
  TMonth* GetMonthByDate(double ADate) const;
  // The month of the first month's start + ADay; day 366 of a year without one gives the month of day 365.
  TMonth* GetMonthByDay(int ADay) const;

  double GetTotalWidth() const;
  // Position of the whole day of ADate: 0 before the first month, TotalWidth after the last; within a month its
  // share of the month's width by days from the month's start.
  double GetWidthByDate(double ADate) const;
  double GetWidthByDay(int ADay) const;
  // The inverse: the first month whose span holds AWidth gives its start + Days × the share (so a width on a boundary
  // gives the earlier month's start + Days, the next month's first day); below 0 the first month's start, beyond the
  // total the last month's end. Raises std::logic_error for an empty list.
  double GetDateByWidth(double AWidth) const;

private:
  std::vector<std::unique_ptr<TMonth>> FList;
  TCalendar* FCal;
  bool FIntact = false;
};
