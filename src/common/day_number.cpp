/*
 * Converts between calendar dates and day numbers by counting whole days from 1 January 1970 and
 * shifting the count by kUnixEpochDay. Encoding checks its parts first; the Try functions report a
 * failure, and their counterparts turn it into a TConvertError. Decoding first reduces the double
 * to whole days through Split or SplitDays, then finds the date with CivilFromDays.
 */
#include "common/day_number.h"

#include <cmath>
#include <cstdint>

#include "common/persist/read_error.h"

namespace {

constexpr int64_t kUnixEpochDay = 25569;  // 1 January 1970
constexpr int64_t kMsPerDay = 86400000;

// Days since 1 January 1970 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last, so January and February belong to
  // the year before. For 1 January 1970 y becomes 1969, era 4, yoe 369, doy 306 and doe 135080,
  // and 4 * 146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, through the same 400-year eras of 146097 days and years that start
// in March.
void CivilFromDays(int64_t z, int& AYear, int& AMonth, int& ADay) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // The leap days are taken out before dividing by 365. On an era's last day, doe 146096, this
  // leaves 145999, which gives year 399 and not 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  ADay = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  AMonth = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February end the March-based year, so they belong to the next calendar year.
  AYear = static_cast<int>(y + (AMonth <= 2));
}

// The day numbers of 1 January 0001 and 31 December 9999, the range dates can be written in.
constexpr double kFirstDay = -693593;
constexpr double kLastDay = 2958465;

// Splits a day number into whole days and milliseconds of the day, rounded to the nearest millisecond. A value that
// is no date at all (NaN, infinite, outside years 1-9999; a damaged file can hold one) splits as day 0, so that
// writing it out stays defined.
void Split(double ADateTime, int64_t& ADays, int64_t& AMs) {
  // Written as a negated range so that NaN fails it too. The lower bound lies a day below
  // kFirstDay because -693593.75 is still 1 January 0001, at 18:00.
  if (!(ADateTime > kFirstDay - 1 && ADateTime < kLastDay + 1)) ADateTime = 0;
  const double magnitude = std::fabs(ADateTime);
  // Rounding before the split lets a time just short of midnight carry into the next day. Working
  // on the magnitude keeps the time positive: -1.25 gives day -1 and 21600000 ms, which is 06:00.
  const int64_t total = static_cast<int64_t>(std::nearbyint(magnitude * static_cast<double>(kMsPerDay)));
  ADays = total / kMsPerDay;
  AMs = total % kMsPerDay;
  if (ADateTime < 0) ADays = -ADays;
}

// The whole days of Split, without its rounding to the millisecond for a date that is a whole day already (what the
// model passes on every day of a run).
int64_t SplitDays(double ADateTime) {
  // The range is tested first because converting NaN or a huge double to an integer is undefined.
  if (ADateTime > kFirstDay - 1 && ADateTime < kLastDay + 1) {
    const auto whole = static_cast<int64_t>(ADateTime);
    if (static_cast<double>(whole) == ADateTime) return whole;
  }
  // A date with a fraction takes the rounding path, so its day agrees with DecodeDateTime even
  // when the rounding reaches midnight.
  int64_t days = 0, ms = 0;
  Split(ADateTime, days, ms);
  return days;
}

}  // namespace

// Negated so that NaN, which fails both comparisons, counts as damaged.
bool IsDamagedDate(double ADate) { return !(ADate >= kFirstDay && ADate < kLastDay + 1); }

// Cuts without the rounding of Split: 1.9999999999 gives 1 here, but DecodeDate takes it as day 2.
// NaN needs its own test, as it would pass both bounds, and gives 0.
int WholeDay(double ADate) {
  if (std::isnan(ADate)) return 0;
  if (ADate < kFirstDay) return static_cast<int>(kFirstDay);
  if (ADate > kLastDay) return static_cast<int>(kLastDay);
  return static_cast<int>(std::trunc(ADate));
}

bool IsLeapYear(int AYear) { return (AYear % 4 == 0 && AYear % 100 != 0) || AYear % 400 == 0; }

int DaysInMonth(int AYear, int AMonth) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (AMonth < 1 || AMonth > 12) return 0;
  return AMonth == 2 && IsLeapYear(AYear) ? 29 : kDays[AMonth - 1];
}

// A month outside 1-12 needs no test of its own: DaysInMonth gives 0 for it, so no ADay from 1 up
// can pass.
bool TryEncodeDate(int AYear, int AMonth, int ADay, double& ADate) {
  if (AYear < 1 || AYear > 9999 || ADay < 1 || ADay > DaysInMonth(AYear, AMonth)) return false;
  ADate = static_cast<double>(DaysFromCivil(AYear, static_cast<unsigned>(AMonth), static_cast<unsigned>(ADay)) +
                              kUnixEpochDay);
  return true;
}

double EncodeDate(int AYear, int AMonth, int ADay) {
  double result = 0;
  if (!TryEncodeDate(AYear, AMonth, ADay, result))
    throw TConvertError("Invalid date: year " + std::to_string(AYear) + ", month " + std::to_string(AMonth) +
                        ", day " + std::to_string(ADay) + ".");
  return result;
}

bool TryEncodeTime(int AHour, int AMinute, int ASecond, int AMillisecond, double& ATime) {
  if (AHour < 0 || AHour > 23 || AMinute < 0 || AMinute > 59 || ASecond < 0 || ASecond > 59 || AMillisecond < 0 ||
      AMillisecond > 999)
    return false;
  // The fraction of a day: noon is 43200000 / 86400000 = 0.5. ATime is written only once the parts
  // have passed.
  ATime = (((AHour * 60.0 + AMinute) * 60.0 + ASecond) * 1000.0 + AMillisecond) / static_cast<double>(kMsPerDay);
  return true;
}

double EncodeTime(int AHour, int AMinute, int ASecond, int AMillisecond) {
  double result = 0;
  if (!TryEncodeTime(AHour, AMinute, ASecond, AMillisecond, result))
    throw TConvertError("Invalid time: " + std::to_string(AHour) + ":" + std::to_string(AMinute) + ":" +
                        std::to_string(ASecond) + ".");
  return result;
}

double EncodeDateTime(const TDateParts& AParts) {
  const double date = EncodeDate(AParts.Year, AParts.Month, AParts.Day);
  const double time = EncodeTime(AParts.Hour, AParts.Minute, AParts.Second, AParts.Millisecond);
  // Below zero the time must be subtracted for Split to read it back: 29 December 1899, 06:00, is
  // -1 - 0.25 = -1.25.
  return date >= 0 ? date + time : date - time;
}

TDateParts DecodeDateTime(double ADateTime) {
  int64_t days = 0, ms = 0;
  Split(ADateTime, days, ms);
  TDateParts parts;
  CivilFromDays(days - kUnixEpochDay, parts.Year, parts.Month, parts.Day);
  parts.Millisecond = static_cast<int>(ms % 1000);
  parts.Second = static_cast<int>(ms / 1000 % 60);
  parts.Minute = static_cast<int>(ms / 60000 % 60);
  parts.Hour = static_cast<int>(ms / 3600000);
  return parts;
}

void DecodeDate(double ADateTime, int& AYear, int& AMonth, int& ADay) {
  CivilFromDays(SplitDays(ADateTime) - kUnixEpochDay, AYear, AMonth, ADay);
}

// A C++ remainder takes the sign of the dividend, so 7 is added to bring it back into 0-6. Day 0
// gives -1, then 6, and returns 7, a Saturday.
int DayOfWeek(double ADateTime) {
  int64_t days = 0, ms = 0;
  Split(ADateTime, days, ms);
  // Day 1 (31 December 1899) was a Sunday.
  const int64_t r = ((days - 1) % 7 + 7) % 7;
  return static_cast<int>(r) + 1;
}

int DayOfYear(double ADateTime) {
  const int64_t days = SplitDays(ADateTime);
  int y = 0, m = 0, d = 0;
  CivilFromDays(days - kUnixEpochDay, y, m, d);
  return static_cast<int>(days - kUnixEpochDay - DaysFromCivil(y, 1, 1)) + 1;
}

// AMonth indexes the table unchecked, so it must be 1-12. The table is that of a common year, and
// a leap day counts from March on: 1 March 2000 gives 59 + 1 + 1 = 61.
int DayOfYearOf(int AYear, int AMonth, int ADay) {
  static const int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  return kDaysBefore[AMonth - 1] + ADay + (AMonth > 2 && IsLeapYear(AYear) ? 1 : 0);
}
