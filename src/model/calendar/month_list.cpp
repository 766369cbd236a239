/*
 * Keeps months in the order they were added and finds them by code, date, day or axis width. The
 * date and width searches scan from the front and expect months in date order, which whoever fills
 * the list must ensure, as adding checks nothing. GetWidthByDate and GetDateByWidth add up widths
 * in the same way, so they share one scale.
 */
#include "model/calendar/month_list.h"

#include <cmath>
#include <stdexcept>

TMonthList::TMonthList(TCalendar* ACal) : FCal(ACal) {}

TMonthList::~TMonthList() { Clear(); }

TMonth* TMonthList::Add() {
  auto month = std::make_unique<TMonth>(this);
  month->SetCal(FCal);
  FList.push_back(std::move(month));
  return FList.back().get();
}

TMonth* TMonthList::AddExisting(std::unique_ptr<TMonth> AMonth) {
  FList.push_back(std::move(AMonth));
  return FList.back().get();
}

void TMonthList::Clear() {
  while (!FList.empty()) FList.pop_back();
}

TMonth* TMonthList::GetMonthByCode(int ACode) const {
  for (const auto& month : FList)
    if (month->GetCode() == ACode) return month.get();
  return nullptr;
}

TMonth* TMonthList::GetMonthByDate(double ADate) const {
  if (FList.empty()) return nullptr;
  // The time of day is dropped so that 18:00 on the last day still matches a month whose end date
  // is that day's midnight.
  const double day = std::trunc(ADate);
  if (day < FList.front()->GetStartDate() || day > FList.back()->GetEndDate()) return nullptr;
  for (const auto& month : FList)
    if (month->GetStartDate() <= day && day <= month->GetEndDate()) return month.get();
  return nullptr;
}

TMonth* TMonthList::GetMonthByDay(int ADay) const {
  if (FList.empty()) return nullptr;
  const double start = FList.front()->GetStartDate();
  TMonth* month = GetMonthByDate(start + ADay);
  if (!month && ADay == 366) month = GetMonthByDate(start + 365);
  return month;
}

double TMonthList::GetTotalWidth() const {
  double total = 0;
  for (const auto& month : FList) total += month->GetWidth();
  return total;
}

double TMonthList::GetWidthByDate(double ADate) const {
  if (FList.empty()) return 0;
  const double day = std::trunc(ADate);
  if (day < FList.front()->GetStartDate()) return 0;
  // With an expanded July at the front, 16 July passes the first part (0.7) and lies 5 of 10 days
  // into the second: 0.7 + 0.7 × 5 / 10 = 1.05.
  double before = 0;
  for (const auto& month : FList) {
    if (month->GetStartDate() <= day && day <= month->GetEndDate())
      return before + month->GetWidth() * (day - month->GetStartDate()) / month->GetDays();
    before += month->GetWidth();
  }
  return before;
}

double TMonthList::GetWidthByDay(int ADay) const {
  if (FList.empty()) return 0;
  return GetWidthByDate(FList.front()->GetStartDate() + ADay);
}

double TMonthList::GetDateByWidth(double AWidth) const {
  if (FList.empty()) throw std::logic_error("A date by width needs a month list with months.");
  double fallback = 0;
  if (AWidth < 0) fallback = FList.front()->GetStartDate();
  if (AWidth > GetTotalWidth()) fallback = FList.back()->GetEndDate();
  double left = 0;
  for (const auto& month : FList) {
    const double width = month->GetWidth();
    // With July and August whole, width 1.5 leaves 0.5 for August: 1 August + 31 × 0.5 is noon on
    // 16 August.
    if (left <= AWidth && AWidth <= left + width) return month->GetStartDate() + month->GetDays() * (AWidth - left) / width;
    left += width;
  }
  return fallback;
}
