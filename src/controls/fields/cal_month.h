#pragma once

#include <string>

#include "common/day_number.h"

// One month that the date field's calendar can show, by year and month number (1-12). Dates are whole-day numbers (days
// since 30 December 1899).
class TCalMonth {
public:
  TCalMonth(int AYear, int AMonth) : FYear(AYear), FMonth(AMonth) {}

  int Year() const { return FYear; }
  int Month() const { return FMonth; }
  // The first day of the month.
  int StartDate() const;
  int Days() const;
  // "March 2024".
  std::string AsString() const;
  // The date of day ADay of the month (1 is the first; others count on from it).
  int GetDateByDay(int ADay) const { return StartDate() + ADay - 1; }

private:
  int FYear;
  int FMonth;  // 1-12
};

