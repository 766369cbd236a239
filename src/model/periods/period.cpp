/*
 * Holds a range of day numbers and answers calendar questions, nearly all from its start. The date
 * setters check and truncate, then hand over to the day setters. The start is decoded once when
 * set, and the getters read that held year, month and day.
 */
#include "model/periods/period.h"

#include <cmath>
#include <stdexcept>

#include "common/day_number.h"
#include "model/periods/period_list.h"

namespace {

// 1 January of year 1 and 31 December 9999 as day numbers.
constexpr double kFirstDay = -693593;
constexpr double kLastDay = 2958465;

[[noreturn]] void PeriodDayOutOfRange() {
  throw std::out_of_range("A period date lies outside the years 1 to 9999.");
}

int32_t CheckedPeriodDay(int32_t ADay) {
  if (!(ADay >= kFirstDay && ADay <= kLastDay)) PeriodDayOutOfRange();
  return ADay;
}

}  // namespace

int32_t PeriodDay(double ADate) {
  // Truncation comes first, so 45306.9 gives 45306; the negated comparison refuses NaN too, before
  // the cast.
  const double whole = std::trunc(ADate);
  if (!(whole >= kFirstDay && whole <= kLastDay)) PeriodDayOutOfRange();
  return static_cast<int32_t>(whole);
}

TPeriod::TPeriod(TPeriodList* AParent) : FParent(AParent) {}

void TPeriod::SetStartDate(double AValue) { SetStartDay(PeriodDay(AValue)); }

void TPeriod::SetStartDay(int32_t ADay) {
  FStartDate = CheckedPeriodDay(ADay);
  // The list keeps the month it last decoded, which spares a full decode for neighbouring days.
  int y, m, d;
  if (FParent)
    FParent->DecodeDay(FStartDate, y, m, d);
  else
    DecodeDate(FStartDate, y, m, d);
  FStartYear = static_cast<int16_t>(y);
  FStartMonth = static_cast<int8_t>(m);
  FStartDay = static_cast<int8_t>(d);
  FDays = FEndDate - FStartDate + 1;
}

void TPeriod::SetEndDate(double AValue) { SetEndDay(PeriodDay(AValue)); }

void TPeriod::SetEndDay(int32_t ADay) {
  FEndDate = CheckedPeriodDay(ADay);
  const int days = FEndDate - FStartDate + 1;
  if (days != FDays) SetDays(days);
}

void TPeriod::SetDays(int ADays) { FDays = ADays; }

void TPeriod::ClearRange() {
  FStartDate = 0;
  FEndDate = 0;
  // Equal dates would count as 1 day by the usual formula; a cleared range has 0.
  FDays = 0;
  FStartYear = 1899;
  FStartMonth = 12;
  FStartDay = 30;
}

int TPeriod::GetStartDay() const { return FStartDay; }

// Only the start is held decoded, so each call decodes the end.
int TPeriod::GetEndDay() const {
  int y, m, d;
  DecodeDate(FEndDate, y, m, d);
  return d;
}

int TPeriod::GetMonth() const { return FStartMonth; }

int TPeriod::GetYear() const { return FStartYear; }

int TPeriod::GetMonthCode() const { return FStartYear * 100 + FStartMonth; }

int TPeriod::GetSubCode() const {
  const int day = GetStartDay();
  return day <= 10 ? 1 : day <= 20 ? 2 : 3;
}

// 15 March gives 5 and 16 March gives 6.
int TPeriod::GetHalfMonth() const { return GetStartDay() < 16 ? GetMonth() * 2 - 1 : GetMonth() * 2; }

// The second half counts from 1 again and can reach 16, for day 31.
int TPeriod::GetHalfMonthDay() const {
  const int day = GetStartDay();
  return day > 15 ? day - 15 : day;
}

int TPeriod::GetDayNumber() const { return DayOfYearOf(FStartYear, FStartMonth, FStartDay); }

double TPeriod::GetMidDate() const {
  return std::trunc((static_cast<double>(FStartDate) + static_cast<double>(FEndDate)) / 2);
}

int TPeriod::GetStartDayOfYear(bool AUK) const {
  const int day = GetDayNumber();
  if (!AUK) return day;
  // Day 1 becomes 183, day 183 becomes 365 and day 184 becomes 1.
  return day < 184 ? day + 182 : day - 183;
}

void TPeriod::WriteJSONDay(TMemoryStream& /*AStream*/, const std::string& /*ATag*/, const std::string& /*AIndent*/,
                           const std::string& /*AComma*/, const std::string& /*ACode*/, int /*ADay*/) const {}

void TPeriod::WriteJSON(TMemoryStream& /*AStream*/, const std::string& /*ATag*/, const std::string& /*AIndent*/,
                        const std::string& /*AComma*/, const std::string& /*ACode*/) const {}
