/*
 * Works out the figures of a group of month periods by passing a small function for one period to
 * a shared loop. Sum adds the monthly values, DayMean weights them by the days of each month, and
 * MonthRatio divides one finished set figure by another. The ratios are therefore taken from the
 * set's own totals and are not averages of the monthly ratios. Nothing is cached, so each call
 * walks the periods again.
 */
#include "model/stock/month_period_set.h"

#include "model/events/acquire.h"
#include "model/stock/single_precision.h"

namespace {

// Divides in double and narrows once at the end. The test also turns a negative denominator into
// 0, not just a zero one.
float MonthRatio(double ANumerator, double ADenominator) {
  return ADenominator > 0 ? Single(ANumerator / ADenominator) : 0.0f;
}

}  // namespace

// Adds in double, so that rounding to single happens once on the result and not at every month. An
// empty set gives 0.
template <class F>
double TMonthPeriodSet::Sum(F AValue) const {
  double sum = 0;
  for (int i = 0; i < GetCount(); ++i) sum += AValue(*GetPeriod(i));
  return sum;
}

// Takes the mean of a daily figure: 100 head over 31 days and 50 over 28 give (3100 + 1400) / 59,
// about 76.3, where a plain mean of the months would give 75. The early return keeps a set without
// days from dividing by zero.
template <class F>
float TMonthPeriodSet::DayMean(F AValue) const {
  if (GetDays() <= 0) return 0;
  return Single(
      Sum([&AValue](const TMonthPeriod& P) { return static_cast<double>(AValue(P)) * P.GetDays(); }) / GetDays());
}

// The sum is a double, which holds whole head counts exactly, so the cast back to int loses
// nothing from them.
int TMonthPeriodSet::PurchaseNum() const {
  return static_cast<int>(Sum([](const TMonthPeriod& P) { return P.PurchaseNum(); }));
}

float TMonthPeriodSet::PurchaseTotalLwt() const {
  return Single(Sum([](const TMonthPeriod& P) { return P.PurchaseTotalLwt(); }));
}

float TMonthPeriodSet::PurchaseTotalCwt() const {
  return Single(Sum([](const TMonthPeriod& P) { return P.PurchaseTotalCwt(); }));
}

float TMonthPeriodSet::PurchaseTotalCost() const {
  return Single(Sum([](const TMonthPeriod& P) { return P.PurchaseTotalCost(); }));
}

int TMonthPeriodSet::SaleNum() const {
  return static_cast<int>(Sum([](const TMonthPeriod& P) { return P.GetSaleNum(saMain); }));
}

float TMonthPeriodSet::SaleTotalCwt() const {
  return Single(Sum([](const TMonthPeriod& P) { return P.SaleTotalCwt(); }));
}

float TMonthPeriodSet::SaleTotalLwt() const {
  return Single(Sum([](const TMonthPeriod& P) { return P.SaleTotalLwt(); }));
}

float TMonthPeriodSet::SaleTotalValue() const {
  return Single(Sum([](const TMonthPeriod& P) { return P.SaleTotalValue(); }));
}

float TMonthPeriodSet::TotalDMEaten() const {
  return Single(Sum([](const TMonthPeriod& P) { return P.TotalDMEaten(); }));
}

float TMonthPeriodSet::TotalProduct() const {
  return Single(Sum([](const TMonthPeriod& P) { return P.TotalProduct(); }));
}

int TMonthPeriodSet::GetSaleNumByClass(int AClass) const {
  return static_cast<int>(Sum([AClass](const TMonthPeriod& P) { return P.GetSaleNumByClass(AClass); }));
}

float TMonthPeriodSet::GetSaleTotalCwtByClass(int AClass) const {
  return Single(Sum([AClass](const TMonthPeriod& P) { return P.GetSaleTotalCwtByClass(AClass); }));
}

float TMonthPeriodSet::GetSaleTotalLwtByClass(int AClass) const {
  return Single(Sum([AClass](const TMonthPeriod& P) { return P.GetSaleTotalLwtByClass(AClass); }));
}

float TMonthPeriodSet::GetSaleTotalValueByClass(int AClass) const {
  return Single(Sum([AClass](const TMonthPeriod& P) { return P.GetSaleTotalValueByClass(AClass); }));
}

float TMonthPeriodSet::AvgNumber() const {
  return DayMean([](const TMonthPeriod& P) { return P.AvgNumber(); });
}

float TMonthPeriodSet::GetAvgNumberByClass(int AClass) const {
  return DayMean([AClass](const TMonthPeriod& P) { return P.GetAvgNumberByClass(AClass); });
}

// A mean over days, not a sum over months: adding another month with the same gain leaves the
// figure unchanged.
float TMonthPeriodSet::TotalLiveWtGain() const {
  return DayMean([](const TMonthPeriod& P) { return P.TotalLiveWtGain(); });
}

float TMonthPeriodSet::GetTotalLiveWtGainByClass(int AClass) const {
  return DayMean([AClass](const TMonthPeriod& P) { return P.GetTotalLiveWtGainByClass(AClass); });
}

// Both figures are means over the same days, so the day count cancels and the gain per head
// remains.
float TMonthPeriodSet::AvgLiveWtGain() const { return MonthRatio(TotalLiveWtGain(), AvgNumber()); }
float TMonthPeriodSet::SaleCwtPerHead() const { return MonthRatio(SaleTotalCwt(), SaleNum()); }
float TMonthPeriodSet::SaleLwtPerHead() const { return MonthRatio(SaleTotalLwt(), SaleNum()); }
// Weighted by head: 10 head for 2000 and 30 for 9000 give 11000 / 40 = 275, not the 250 midway
// between 200 and 300.
float TMonthPeriodSet::SaleValuePerHead() const { return MonthRatio(SaleTotalValue(), SaleNum()); }
float TMonthPeriodSet::SaleValuePerkgCwt() const { return MonthRatio(SaleTotalValue(), SaleTotalCwt()); }
float TMonthPeriodSet::SaleValuePerkgLwt() const { return MonthRatio(SaleTotalValue(), SaleTotalLwt()); }
float TMonthPeriodSet::PurchaseLwtPerHead() const { return MonthRatio(PurchaseTotalLwt(), PurchaseNum()); }
float TMonthPeriodSet::PurchaseCostPerHead() const { return MonthRatio(PurchaseTotalCost(), PurchaseNum()); }
float TMonthPeriodSet::PurchaseCostPerKgLwt() const { return MonthRatio(PurchaseTotalCost(), PurchaseTotalLwt()); }

// One month with stock is enough, since the other months add nothing to the mean; a set without
// days gives false.
bool TMonthPeriodSet::GetAnyByClass(int AClass) const { return GetAvgNumberByClass(AClass) > 0; }
