#include "controls/fields/cal_month.h"

#include <cmath>

#include "common/day_number.h"
#include "common/text/date_time_format.h"

namespace {

constexpr double kCalFirstDay = -693593;  // 1 January 1
constexpr double kCalLastDay = 2958465;   // 31 December 9999

}  // namespace

int TCalMonth::StartDate() const { return static_cast<int>(EncodeDate(FYear, FMonth, 1)); }

int TCalMonth::Days() const { return DaysInMonth(FYear, FMonth); }

std::string TCalMonth::AsString() const { return FormatDateTime("mmmm yyyy", StartDate()); }

int WholeDay(double ADate) {
  if (std::isnan(ADate)) return 0;
  if (ADate < kCalFirstDay) return static_cast<int>(kCalFirstDay);
  if (ADate > kCalLastDay) return static_cast<int>(kCalLastDay);
  return static_cast<int>(std::trunc(ADate));
}
