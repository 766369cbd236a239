#pragma once

#include "model/periods/period_set.h"
#include "model/stock/month_period.h"

// A set of month periods (the whole list, the display range or one month) and the figures of its periods: sums,
// means weighted by days, and ratios that give 0 where the head count or weight they divide by is not positive.
class TMonthPeriodSet : public TPeriodSet {
public:
  using TPeriodSet::TPeriodSet;

  TMonthPeriod* GetPeriod(int AIndex) const { return static_cast<TMonthPeriod*>(GetItem(AIndex)); }

  int PurchaseNum() const;
  float PurchaseTotalLwt() const;
  float PurchaseTotalCwt() const;
  float PurchaseTotalCost() const;
  int SaleNum() const;  // adults
  float SaleTotalCwt() const;
  float SaleTotalLwt() const;
  float SaleTotalValue() const;
  float TotalDMEaten() const;
  float TotalProduct() const;
  int GetSaleNumByClass(int AClass) const;
  float GetSaleTotalCwtByClass(int AClass) const;
  float GetSaleTotalLwtByClass(int AClass) const;
  float GetSaleTotalValueByClass(int AClass) const;

  // Means over the set's days; 0 for a set of no days.
  float AvgNumber() const;
  float GetAvgNumberByClass(int AClass) const;
  float TotalLiveWtGain() const;
  float GetTotalLiveWtGainByClass(int AClass) const;

  float AvgLiveWtGain() const;  // kg/head/day
  float SaleCwtPerHead() const;
  float SaleLwtPerHead() const;
  float SaleValuePerHead() const;
  float SaleValuePerkgCwt() const;
  float SaleValuePerkgLwt() const;
  float PurchaseLwtPerHead() const;
  float PurchaseCostPerHead() const;
  float PurchaseCostPerKgLwt() const;
  // Some mob of the class holds stock in the set's months.
  bool GetAnyByClass(int AClass) const;

private:
  template <class F>
  double Sum(F AValue) const;
  template <class F>
  float DayMean(F AValue) const;
};
