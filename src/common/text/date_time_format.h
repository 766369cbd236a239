#pragma once

#include <string>
#include <string_view>

// Date-time texts written with a format pattern, in English whatever the process locale: month and day names are
// English, the time separator is ":" and the date separator "/".
//
// Pattern letters (case-insensitive): yyyy and yy (year), m, mm, mmm, mmmm (month; m and mm written straight after
// an hour mean minutes), d, dd, ddd, dddd (day; ddd and dddd are the day's name), h and hh (hour, on a 12-hour
// clock when the pattern holds am/pm or a/p), n and nn (minute), s and ss (second), z and zzz (millisecond), am/pm
// and a/p (written in the case of the pattern). Text between single or double quotes is copied; any other character
// is copied as it stands. The value is decoded to the nearest millisecond first.
std::string FormatDateTime(std::string_view AFormat, double ADateTime);

// A short date pattern made to show four-digit years: a pattern holding "yyyy" stays; otherwise "yy" goes in front of
// its first "yy" ("d/MM/yy" becomes "d/MM/yyyy"), or at the front when it has none.
std::string FourDigitYearFormat(std::string_view AFormat);
// The program's short date pattern in FormatDateTime's letters: "d/mm/yyyy" until the windowed start sets the
// system's pattern, made four-digit by FourDigitYearFormat. Main thread only.
const std::string& GetShortDateFormat();
void SetShortDateFormat(std::string_view AFormat);

// "Jan" ... "Dec" for 1-12, "January" ... "December".
std::string ShortMonthName(int AMonth);
std::string LongMonthName(int AMonth);
// "Sun" ... "Sat" for 1 (Sunday) to 7, "Sunday" ... "Saturday".
std::string ShortDayName(int ADayOfWeek);
std::string LongDayName(int ADayOfWeek);
