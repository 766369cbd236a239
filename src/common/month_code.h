#pragma once

#include <string>

// Month codes: year × 100 + month (202307 is July 2023), with year and month split by integer division toward zero.
// A part (sub-code) splits a month in three: 0 the whole month, 1 days 1-10, 2 days 11-20, 3 day 21 to the last day;
// any other part selects nothing and the routines answer 0 for it. Dates are day numbers (common/day_number.h).
//
// The routines that build a date from a code raise TConvertError when the code's month part is not 1-12 (code 0, for
// instance), or its year lies outside 1-9999.

int NextMonthCode(int ACode);
int PrevMonthCode(int ACode);
// Months from ACode1 to ACode2, negative when ACode2 is earlier.
int MonthCodeDiff(int ACode1, int ACode2);
int MonthCodeYear(int ACode);
int MonthCodeMonth(int ACode);
// "mmm yy" with English month names whatever the locale ("Jul 23"); empty for code 0.
std::string MonthCodeCaption(int ACode);

int SubMonthDays(int ACode, int APart);
double SubMonthStartDate(int ACode, int APart);
int SubMonthStartDay(int ACode, int APart);
double SubMonthEndDate(int ACode, int APart);
int SubMonthEndDay(int ACode, int APart);

int DateToMonthCode(double ADate);
int DayToMonthCode(int ADay);

// The first code at or after ACode whose month part is AMonth. Raises std::invalid_argument for a month outside 1-12,
// which would otherwise never be reached.
int NextCodeOfMonth(int ACode, int AMonth);

// ADate moved by whole years to its first occurrence on or after AOnOrAfter. A 29 February that passes through a
// non-leap year stays on 28 February from then on.
double AnniversaryOnOrAfter(double ADate, double AOnOrAfter);

// ADate moved by AMonths calendar months, keeping the day of the month where the target month has it and otherwise
// taking its last day; the time of day is kept.
double IncMonth(double ADate, int AMonths);
