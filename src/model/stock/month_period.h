#pragma once

#include <vector>

#include "model/periods/period.h"

class TAcquire;
class TDisposeEvent;
class TMob;
class TMonthPeriodList;
class TPeriodList;

// One month of a month period list: the stock events of the month that count as sales (sale events, and transfers
// out valued inside or outside the business) and as purchases (purchase events, and transfers in so valued), not
// owned, and the figures read from them and from the list's mobs. Nothing is kept: every figure walks the events or
// the mobs' lists again (which fill themselves on first reading). Head counts are head, weights kg, money dollars;
// the class of a mob is its stock class in the period's month.
class TMonthPeriod : public TPeriod {
public:
  explicit TMonthPeriod(TPeriodList* AParent);

  // The list; null for a period made for another list class.
  TMonthPeriodList* GetList() const;

  void AddSale1(TDisposeEvent* AEvent) { FSales.push_back(AEvent); }
  void AddPurchase1(TAcquire* AEvent) { FPurchases.push_back(AEvent); }
  TDisposeEvent* GetSale1(int AIndex) const { return FSales.at(static_cast<size_t>(AIndex)); }
  TAcquire* GetPurchase1(int AIndex) const { return FPurchases.at(static_cast<size_t>(AIndex)); }
  int SaleCount() const { return static_cast<int>(FSales.size()); }
  int PurchaseCount() const { return static_cast<int>(FPurchases.size()); }

  // Purchases: adults' head, live and carcass weight; the price of the whole event.
  int PurchaseNum() const;
  float PurchaseTotalLwt() const;
  float PurchaseTotalCwt() const;
  float PurchaseTotalCost() const;
  // Sales: head of one age (TStockAge: saMain, saMinor); adults' live and carcass weight; the price of the event.
  int GetSaleNum(int AAge) const;
  float SaleTotalLwt() const;
  float SaleTotalCwt() const;
  float SaleTotalValue() const;
  // The sales of the mobs of one stock class.
  int GetSaleNumByClass(int AClass) const;
  float GetSaleTotalLwtByClass(int AClass) const;
  float GetSaleTotalCwtByClass(int AClass) const;
  float GetSaleTotalValueByClass(int AClass) const;

  // From the mobs: mean head (all-units mob periods of the month), head × daily gain (kg/day), standard dry matter
  // eaten over the month by stock that feeds on the farm (kg), and the owner's product (kg): wool and carcass weight
  // gained, wool shorn and velvet.
  float AvgNumber() const;
  float TotalLiveWtGain() const;
  float GetAvgNumberByClass(int AClass) const;
  float GetTotalLiveWtGainByClass(int AClass) const;
  float TotalDMEaten() const;
  // std::logic_error when the list's owner does not answer its stock periods (a species list of a plan).
  float TotalProduct() const;

private:
  template <class F>
  double SumSales(int AClass, F AValue) const;
  template <class F>
  double SumMobs(int AClass, F AValue) const;

  std::vector<TDisposeEvent*> FSales;
  std::vector<TAcquire*> FPurchases;
};
