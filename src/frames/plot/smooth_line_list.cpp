/*
 * Groups the days of smoothed lines into periods and finds the value range of the result.
 * TSmoothLine::Output files each day under a key chosen by the interval, and a period then answers
 * with the mean date and mean value of its days. The grouping is reused while Intact is set, so a
 * changed interval shows only after the line is marked stale. Periods hold plain pointers to the
 * days, which must therefore outlive any use of the periods.
 */
#include "frames/plot/smooth_line_list.h"

#include <algorithm>
#include <cmath>

#include "common/day_number.h"
#include "common/month_code.h"
#include "model/calendar/calendar.h"

int TSmoothDay::MonthCode() const { return DayToMonthCode(DateInt); }

int TSmoothDay::TenDayCode() const {
  int year = 0;
  int month = 0;
  int day = 0;
  DecodeDate(DateInt, year, month, day);
  // Days 1 to 10 give 1, 11 to 20 give 2 and the rest 3, so the 31st joins the 21st. The factor 10
  // keeps the last digit free for this part.
  return MonthCode() * 10 + (day <= 10 ? 1 : day <= 20 ? 2 : 3);
}

TSmoothDay& TSmoothDayList::Add() {
  FDays.push_back(std::make_unique<TSmoothDay>());
  return *FDays.back();
}

void TSmoothDayList::Clear() {
  while (!FDays.empty()) FDays.pop_back();
}

int32_t TSmoothPeriod::DateInt() const {
  if (FDays.empty()) return 0;
  float sum = 0;
  for (const TSmoothDay* day : FDays) sum += static_cast<float>(day->DateInt);
  // Day numbers 100 and 101 average 100.5 and give 100, while 101 and 102 average 101.5 and give
  // 102.
  return static_cast<int32_t>(std::nearbyint(sum / static_cast<float>(FDays.size())));
}

float TSmoothPeriod::Value() const {
  if (FDays.empty()) return 0;
  float sum = 0;
  for (const TSmoothDay* day : FDays) sum += day->Value;
  return sum / static_cast<float>(FDays.size());
}

TSmoothPeriod& TSmoothPeriodList::Add() {
  FPeriods.push_back(std::make_unique<TSmoothPeriod>());
  return *FPeriods.back();
}

void TSmoothPeriodList::Clear() {
  while (!FPeriods.empty()) FPeriods.pop_back();
}

TSmoothPeriod& TSmoothPeriodList::FindOrCreateByID(int32_t AID) {
  // The whole list is searched, so days with the same key join one period even when other days lie
  // between them.
  for (const auto& period : FPeriods)
    if (period->ID == AID) return *period;
  TSmoothPeriod& period = Add();
  period.ID = AID;
  return period;
}

float TSmoothPeriodList::MaxValue1(const TCalendar& ACalendar) const {
  float result = 0;
  // A period counts whole or not at all, by its mean date: a month whose mean day is outside the
  // range is left out even if some of its days are inside.
  for (const auto& period : FPeriods)
    if (ACalendar.GetDisplay().GetDateInRange(period->DateInt())) result = std::max(result, period->Value());
  return result;
}

float TSmoothPeriodList::MinValue1(const TCalendar& ACalendar) const {
  float result = MaxValue1(ACalendar);
  for (const auto& period : FPeriods)
    if (ACalendar.GetDisplay().GetDateInRange(period->DateInt())) result = std::min(result, period->Value());
  return result;
}

float TSmoothPeriodList::MaxValue() const {
  float result = 0;
  for (const auto& period : FPeriods) result = std::max(result, period->Value());
  return result;
}

float TSmoothPeriodList::MinValue() const {
  // Starting at the maximum rather than at 0 finds the least of all-positive values: 4 and 7 give
  // a maximum of 7, then 4. With -3 and -1 the maximum is 0 and the minimum -3.
  float result = MaxValue();
  for (const auto& period : FPeriods) result = std::min(result, period->Value());
  return result;
}

TSmoothPeriodList* TSmoothLine::Output() {
  // Hidden lines have no output; the grouping is kept for when the interval comes back.
  const TSmoothInterval interval = FParent ? FParent->GetInterval() : siDaily;
  if (interval == siHide) return nullptr;
  if (FOutput.Intact) return &FOutput;
  // Emptied before regrouping, as periods left from another interval would keep their old keys and
  // days.
  FOutput.Clear();
  for (int i = 0; i < FDays.Count(); ++i) {
    const TSmoothDay& day = FDays.GetDay(i);
    const int32_t key = interval == siDaily ? day.DateInt : interval == siTenDaily ? day.TenDayCode() : day.MonthCode();
    FOutput.FindOrCreateByID(key).Add(&day);
  }
  FOutput.Intact = true;
  return &FOutput;
}

void TSmoothLineList::SetInterval(TSmoothInterval AValue) {
  if (AValue == FInterval) return;
  FInterval = AValue;
  if (AValue != siHide) Touch();
}

TSmoothLine& TSmoothLineList::Add() {
  FLines.push_back(std::make_unique<TSmoothLine>(this));
  return *FLines.back();
}

void TSmoothLineList::Clear() {
  while (!FLines.empty()) FLines.pop_back();
}

void TSmoothLineList::Touch() {
  for (const auto& line : FLines) {
    line->Output();
    line->MarkStale();
  }
}

float TSmoothLineList::MaxValue1(const TCalendar& ACalendar) const {
  float result = 0;
  for (const auto& line : FLines)
    if (const TSmoothPeriodList* output = line->Output()) result = std::max(result, output->MaxValue1(ACalendar));
  return result;
}

float TSmoothLineList::MinValue1(const TCalendar& ACalendar) const {
  float result = MaxValue1(ACalendar);
  for (const auto& line : FLines)
    if (const TSmoothPeriodList* output = line->Output()) result = std::min(result, output->MinValue1(ACalendar));
  return result;
}

float TSmoothLineList::MaxValue() const {
  float result = 0;
  for (const auto& line : FLines)
    if (const TSmoothPeriodList* output = line->Output()) result = std::max(result, output->MaxValue());
  return result;
}

float TSmoothLineList::MinValue() const {
  float result = MaxValue();
  for (const auto& line : FLines)
    if (const TSmoothPeriodList* output = line->Output()) result = std::min(result, output->MinValue());
  return result;
}
