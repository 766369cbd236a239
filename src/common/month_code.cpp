#include "common/month_code.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "common/day_number.h"

namespace {

// The 1st of the code's month; EncodeDate raises for a month part outside 1-12.
double FirstOfMonth(int ACode) { return EncodeDate(MonthCodeYear(ACode), MonthCodeMonth(ACode), 1); }

double FirstOfNextMonth(int ACode) {
  FirstOfMonth(ACode);  // a month part of 13 or more would otherwise step to a real January
  return FirstOfMonth(NextMonthCode(ACode));
}

}  // namespace

int MonthCodeYear(int ACode) { return ACode / 100; }

int MonthCodeMonth(int ACode) { return ACode - MonthCodeYear(ACode) * 100; }

int NextMonthCode(int ACode) {
  const int64_t year = MonthCodeYear(ACode);
  if (MonthCodeMonth(ACode) < 12) return static_cast<int>(static_cast<int64_t>(ACode) + 1);
  return static_cast<int>((year + 1) * 100 + 1);
}

int PrevMonthCode(int ACode) {
  const int64_t year = MonthCodeYear(ACode);
  if (MonthCodeMonth(ACode) > 1) return static_cast<int>(static_cast<int64_t>(ACode) - 1);
  return static_cast<int>((year - 1) * 100 + 12);
}

int MonthCodeDiff(int ACode1, int ACode2) {
  const int64_t y1 = MonthCodeYear(ACode1), y2 = MonthCodeYear(ACode2);
  return static_cast<int>((y2 * 12 + MonthCodeMonth(ACode2)) - (y1 * 12 + MonthCodeMonth(ACode1)));
}

std::string MonthCodeCaption(int ACode) {
  static const char* const kNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  if (ACode == 0) return "";
  int year = 0, month = 0, day = 0;
  DecodeDate(FirstOfMonth(ACode), year, month, day);
  const int yy = year % 100;
  std::string s = kNames[month - 1];
  s += ' ';
  s += static_cast<char>('0' + yy / 10);
  s += static_cast<char>('0' + yy % 10);
  return s;
}

int SubMonthDays(int ACode, int APart) {
  switch (APart) {
    case 0:
      return static_cast<int>(FirstOfNextMonth(ACode) - FirstOfMonth(ACode));
    case 1:
    case 2:
      return 10;
    case 3:
      return static_cast<int>(FirstOfNextMonth(ACode) - FirstOfMonth(ACode)) - 20;
    default:
      return 0;
  }
}

double SubMonthStartDate(int ACode, int APart) {
  switch (APart) {
    case 0:
    case 1:
      return FirstOfMonth(ACode);
    case 2:
      return FirstOfMonth(ACode) + 10;
    case 3:
      return FirstOfMonth(ACode) + 20;
    default:
      return 0.0;
  }
}

int SubMonthStartDay(int ACode, int APart) { return static_cast<int>(SubMonthStartDate(ACode, APart)); }

double SubMonthEndDate(int ACode, int APart) {
  switch (APart) {
    case 0:
    case 3:
      return FirstOfNextMonth(ACode) - 1;
    case 1:
      return FirstOfMonth(ACode) + 9;
    case 2:
      return FirstOfMonth(ACode) + 19;
    default:
      return 0.0;
  }
}

int SubMonthEndDay(int ACode, int APart) { return static_cast<int>(SubMonthEndDate(ACode, APart)); }

int DateToMonthCode(double ADate) {
  int year = 0, month = 0, day = 0;
  DecodeDate(ADate, year, month, day);
  return year * 100 + month;
}

int DayToMonthCode(int ADay) { return DateToMonthCode(static_cast<double>(ADay)); }

int NextCodeOfMonth(int ACode, int AMonth) {
  if (AMonth < 1 || AMonth > 12)
    throw std::invalid_argument("NextCodeOfMonth: month " + std::to_string(AMonth) + " is not 1-12.");
  int code = ACode;
  // A code whose own month part is outside 1-12 reaches a real month within a year: NextMonthCode moves any month
  // part of 12 or more to January and any smaller one up by one.
  while (MonthCodeMonth(code) != AMonth) code = NextMonthCode(code);
  return code;
}

double IncMonth(double ADate, int AMonths) {
  int year = 0, month = 0, day = 0;
  DecodeDate(ADate, year, month, day);
  const double whole = std::trunc(ADate);
  const double time = std::fabs(ADate - whole);
  const int64_t months = static_cast<int64_t>(year) * 12 + (month - 1) + AMonths;
  const int64_t newYear64 = months >= 0 ? months / 12 : (months - 11) / 12;
  const int newYear = static_cast<int>(newYear64);
  const int newMonth = static_cast<int>(months - newYear64 * 12) + 1;
  const int lastDay = DaysInMonth(newYear, newMonth);
  const double date = EncodeDate(newYear, newMonth, day < lastDay ? day : lastDay);
  return date >= 0 ? date + time : date - time;
}

namespace {

// Whole years by which a date AFar days from its target can move without passing it (no year has more than 366
// days); 0 when it is not further than that. Bounded, so that no distance overflows the count.
int YearsShortOf(double AFar) {
  const double years = std::floor(AFar / 366);
  return years > 0 ? static_cast<int>(std::min(years, 1e6)) : 0;
}

}  // namespace

double AnniversaryOnOrAfter(double ADate, double AOnOrAfter) {
  // Year-by-year steps, with the years that cannot reach the target taken at once: the same date, since a year's
  // step changes the day only from 29 February, and the first step has already moved that to the 28th.
  double a = ADate;
  if (AOnOrAfter < a) {
    a = IncMonth(a, -12);
    if (const int years = YearsShortOf(a - AOnOrAfter); years > 0) a = IncMonth(a, -12 * years);
  }
  while (AOnOrAfter < a) a = IncMonth(a, -12);
  if (AOnOrAfter > a) {
    a = IncMonth(a, 12);
    if (const int years = YearsShortOf(AOnOrAfter - a); years > 0) a = IncMonth(a, 12 * years);
  }
  while (AOnOrAfter > a) a = IncMonth(a, 12);
  return a;
}
