/*
 * Works out a month's figures by summing one value per event or per mob. Sale figures go through
 * SumSales and mob figures through SumMobs, each given a small function that picks the value and a
 * class to filter by; purchases have no class filter and loop over their events directly. The mob
 * figures look up the period's month code in each mob's own lists, where a missing month adds
 * nothing. TotalProduct stands apart: it asks the list's owner for its stock periods instead of
 * adding up mobs.
 */
#include "model/stock/month_period.h"

#include <stdexcept>

#include "model/events/acquire.h"
#include "model/events/acquire_age.h"
#include "model/events/dispose_age.h"
#include "model/events/dispose_event.h"
#include "model/events/mob_owner_query.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "model/stock/month_period_list.h"
#include "model/stock/single_precision.h"

namespace {

// Passed as the class to skip the class test altogether, so the totals and the by-class figures
// share one path.
constexpr int kAllClasses = -1;

// The all-units mob periods of a mob in one month; null when the month lies before the mob's list.
TMobPeriodSet* MobMonthSet(const TMob& AMob, int ACode) {
  return AMob.GetMobPeriods().GetAllUnits()->GetMonthByCode(ACode, 0);
}

}  // namespace

TMonthPeriod::TMonthPeriod(TPeriodList* AParent) : TPeriod(AParent) {}

TMonthPeriodList* TMonthPeriod::GetList() const { return dynamic_cast<TMonthPeriodList*>(GetParent()); }

// Sums AValue over the month's sales, of one class or of all. The class is looked up for this
// period's month, so the same mob may count under another class in another month.
template <class F>
double TMonthPeriod::SumSales(int AClass, F AValue) const {
  double sum = 0;
  for (const TDisposeEvent* sale : FSales) {
    if (AClass != kAllClasses) {
      const TMobOwnerQuery* mob = sale->GetMob();
      // A sale without a mob has no class, so it is left out of every by-class figure yet still
      // counts in the totals; the classes can therefore add up to less than the total.
      if (!mob || mob->GetStockClass1(GetMonthCode()) != AClass) continue;
    }
    sum += AValue(*sale);
  }
  return sum;
}

// Sums AValue over the list's mobs, with the same class rule as SumSales; a period whose parent is
// no month period list gives 0.
template <class F>
double TMonthPeriod::SumMobs(int AClass, F AValue) const {
  double sum = 0;
  const TMonthPeriodList* list = GetList();
  if (!list) return 0;
  for (int i = 0; i < list->MobCount(); ++i) {
    const TMob& mob = *list->GetMob(i);
    if (AClass != kAllClasses && mob.GetStockClass1(GetMonthCode()) != AClass) continue;
    sum += AValue(mob);
  }
  return sum;
}

int TMonthPeriod::PurchaseNum() const {
  int sum = 0;
  for (const TAcquire* purchase : FPurchases) sum += purchase->GetAdult().GetNumber();
  return sum;
}

// The sum is kept in double and goes through Single once at the end, so rounding does not build up
// from event to event; the other weight and money figures do the same.
float TMonthPeriod::PurchaseTotalLwt() const {
  double sum = 0;
  for (const TAcquire* purchase : FPurchases) sum += purchase->GetAdult().GetTotLiveWt();
  return Single(sum);
}

float TMonthPeriod::PurchaseTotalCwt() const {
  double sum = 0;
  for (const TAcquire* purchase : FPurchases) sum += purchase->GetAdult().GetTotCarcWt();
  return Single(sum);
}

float TMonthPeriod::PurchaseTotalCost() const {
  double sum = 0;
  for (const TAcquire* purchase : FPurchases) sum += purchase->GetPriceTotal();
  return Single(sum);
}

int TMonthPeriod::GetSaleNum(int AAge) const {
  return static_cast<int>(SumSales(kAllClasses, [AAge](const TDisposeEvent& ASale) {
    // A sale that has no part for this age counts as 0 head. The head pass through a double sum,
    // which holds whole numbers of this size exactly.
    const TDisposeAge* part = ASale.GetSold(AAge);
    return part ? part->GetNumber() : 0;
  }));
}

float TMonthPeriod::SaleTotalLwt() const { return GetSaleTotalLwtByClass(kAllClasses); }
float TMonthPeriod::SaleTotalCwt() const { return GetSaleTotalCwtByClass(kAllClasses); }
float TMonthPeriod::SaleTotalValue() const { return GetSaleTotalValueByClass(kAllClasses); }

int TMonthPeriod::GetSaleNumByClass(int AClass) const {
  return static_cast<int>(SumSales(AClass, [](const TDisposeEvent& ASale) { return ASale.GetAdult().GetNumber(); }));
}

float TMonthPeriod::GetSaleTotalLwtByClass(int AClass) const {
  return Single(SumSales(AClass, [](const TDisposeEvent& ASale) { return ASale.GetAdult().GetTotalLiveWt(); }));
}

float TMonthPeriod::GetSaleTotalCwtByClass(int AClass) const {
  return Single(SumSales(AClass, [](const TDisposeEvent& ASale) { return ASale.GetAdult().GetTotalCarcWt(); }));
}

float TMonthPeriod::GetSaleTotalValueByClass(int AClass) const {
  return Single(SumSales(AClass, [](const TDisposeEvent& ASale) { return ASale.GetPriceTotal(); }));
}

float TMonthPeriod::AvgNumber() const { return GetAvgNumberByClass(kAllClasses); }
float TMonthPeriod::TotalLiveWtGain() const { return GetTotalLiveWtGainByClass(kAllClasses); }

float TMonthPeriod::GetAvgNumberByClass(int AClass) const {
  const int code = GetMonthCode();
  return Single(SumMobs(AClass, [code](const TMob& AMob) {
    const TMobPeriodSet* month = MobMonthSet(AMob, code);
    return month ? month->AvgNumber() : 0.0f;
  }));
}

float TMonthPeriod::GetTotalLiveWtGainByClass(int AClass) const {
  const int code = GetMonthCode();
  return Single(SumMobs(AClass, [code](const TMob& AMob) {
    const TMobPeriodSet* month = MobMonthSet(AMob, code);
    // Head times gain is formed for each mob before adding, so larger mobs weigh more: 100 head at
    // 0.5 and 50 head at 0.2 give 50 + 10 = 60 kg a day, a daily rate that is not multiplied by
    // the days of the month.
    return month ? static_cast<double>(month->AvgNumber()) * month->AvgLiveWtGain() : 0.0;
  }));
}

float TMonthPeriod::TotalDMEaten() const {
  const int code = GetMonthCode();
  const double days = GetDays();
  return Single(SumMobs(kAllClasses, [code, days](const TMob& AMob) {
    // Stock grazed off the farm does not eat the farm's feed.
    if (AMob.GetOwnership() == osGrazedOff) return 0.0;
    const TStockPeriodSet* month = AMob.GetStockPeriods().GetAllUnits()->GetMonthByCode(code, 0);
    if (!month) return 0.0;
    const TIntakeField& eaten = month->GetData().GetInclOffFarm().GetDemandInclShed().GetTotal();
    // The daily figure is scaled to the period's length: 200 kg a day over 30 days gives 6000 kg.
    return static_cast<double>(eaten.GetEaten().GetStdDM().GetDaily()) * days;
  }));
}

float TMonthPeriod::TotalProduct() const {
  TMonthPeriodList* list = GetList();
  // A missing list and an owner of another kind both end in the exception, whereas an owner
  // without stock periods, or without this month in them, gives 0.
  auto* owner = list ? dynamic_cast<TMonthPeriodOwner*>(list->GetParent()) : nullptr;
  if (!owner) throw std::logic_error("The product of a month period is read from an enterprise's stock periods.");
  TStockPeriodList* stock = owner->GetMonthStockPeriods();
  const TStockPeriodSet* month = stock ? stock->GetMonthByCode(GetMonthCode(), 0) : nullptr;
  if (!month) return 0;
  const TStockSubData& onFarm = month->GetData().GetOnFarm();
  // The cast on the first term makes the whole sum run in double.
  return Single(static_cast<double>(onFarm.GetWoolWtChange()) + onFarm.GetSimpleTotal(TStockSubData::scWoolShorn) +
                onFarm.GetSimpleTotal(TStockSubData::scVelvet) + onFarm.GetCarcassWtChange());
}
