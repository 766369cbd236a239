#pragma once

// Day numbers: a date-time is a double of days since 30 December 1899, the time of day its fraction. For negative
// values the whole part is the date and the fraction's magnitude the time of day. Decoding rounds to the nearest
// millisecond. Nothing here depends on the process locale.

struct TDateParts {
  int Year = 1899, Month = 12, Day = 30;
  int Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
};

bool IsLeapYear(int AYear);
int DaysInMonth(int AYear, int AMonth);  // 0 for a month outside 1-12

// False (and ADate untouched) when the date does not exist.
bool TryEncodeDate(int AYear, int AMonth, int ADay, double& ADate);
// Raises TConvertError when the date does not exist (month 13, 31 February).
double EncodeDate(int AYear, int AMonth, int ADay);
bool TryEncodeTime(int AHour, int AMinute, int ASecond, int AMillisecond, double& ATime);
// Raises TConvertError for an hour above 23, a minute or second above 59 or a millisecond above 999.
double EncodeTime(int AHour, int AMinute, int ASecond, int AMillisecond = 0);
double EncodeDateTime(const TDateParts& AParts);

// A stored date that can be no day at all: not a number, before 1 January of year 1 or after 31 December 9999.
bool IsDamagedDate(double ADate);
// The whole day of a date-time: its fraction cut off, NaN and values past years 1 and 9999 held at those bounds, so a
// damaged stored date gives a day outside every run instead of an undefined conversion.
int WholeDay(double ADate);

// A value outside years 1-9999, or NaN, decodes as 30 December 1899.
TDateParts DecodeDateTime(double ADateTime);
void DecodeDate(double ADateTime, int& AYear, int& AMonth, int& ADay);

// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(double ADateTime);
// 1 for 1 January.
int DayOfYear(double ADateTime);
// The same from a date's year, month (1-12) and day, without decoding it.
int DayOfYearOf(int AYear, int AMonth, int ADay);
