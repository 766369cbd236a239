/*
 * Gathers shearing or velvetting events, orders them and reads their figures on demand. The wider
 * fills work down to FillFromMob, which does the filtering, while FOrder steps once per enterprise
 * so that Sort can keep enterprises apart. Items hold pointers, so Values asks the event itself
 * each time and Totals adds up Values over the list. Fills append and carry FOrder on, so call
 * Clear before a new selection and Sort after the last fill.
 */
#include "reports/stock/events/product_event_list.h"

#include <algorithm>

#include "model/core/allocation.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/shear.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/velvet.h"

namespace {

int PlaceInEnterprise(const TMob& AMob) {
  const TEnterprise* enterprise = AMob.GetEnterprise();
  return enterprise ? enterprise->GetMobs().IndexOf(&AMob) : 0;
}

}  // namespace

// FOrder restarts with the items, so the next selection numbers its enterprises from 0 again.
void TProductEventList::Clear() {
  FItems.clear();
  FOrder = 0;
}

void TProductEventList::FillFromMob(TMob& AMob, int AUnit) {
  // Has to come before the loop, because the head number read there decides whether an event is
  // kept at all. A mob that has no all-units periods skips the run.
  if (auto* all = AMob.GetStockPeriods().GetAllUnits()) all->ForceRun(false);
  const int mobIndex = PlaceInEnterprise(AMob);
  for (TMobEvent* event : AMob.GetEvents().GetDisplay().GetEvents()) {
    if (!event || event->GetIsNull()) continue;
    // Stays 0 for an event that is not of the list's kind, so the single test below drops those
    // together with harvests of no head.
    int32_t number = 0;
    if (FKind == pkShearing) {
      if (const auto* shear = dynamic_cast<const TShear*>(event)) number = shear->GetBestNumberShorn();
    } else if (const auto* velvet = dynamic_cast<const TVelvet*>(event)) {
      number = velvet->GetBestNumberVelveted();
    }
    if (number <= 0) continue;
    if (AUnit >= 0 && AMob.GetAllocation().GetByDate(event->GetDateInt()) != AUnit) continue;
    FItems.push_back({event, &AMob, FOrder, mobIndex});
  }
}

void TProductEventList::FillFromEnterprise(TEnterprise& AEnterprise, int AUnit) {
  const TMobList& mobs = AEnterprise.GetMobs();
  for (int i = 0; i < mobs.GetCount(); ++i) FillFromMob(*mobs.GetMob(i), AUnit);
  // Steps even when the enterprise added no items, which is harmless since only the relative order
  // counts. A direct FillFromMob uses the current number without stepping it.
  ++FOrder;
}

void TProductEventList::FillFromGroup(TSpeciesGroup& AGroup, int AUnit) {
  for (int i = 0; i < AGroup.GetCount(); ++i) FillFromEnterprise(*AGroup.GetEnterprise(i), AUnit);
}

void TProductEventList::FillFromPlan(TPlan& APlan, int AUnit) {
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int i = 0; i < enterprises.GetCount(); ++i) FillFromEnterprise(*enterprises.GetEnterprise(i), AUnit);
}

void TProductEventList::Sort() {
  std::stable_sort(FItems.begin(), FItems.end(), [](const TItem& A, const TItem& B) {
    const double dateA = A.Event->GetEventDate();
    const double dateB = B.Event->GetEventDate();
    if (dateA != dateB) return dateA < dateB;
    // On one day, mob 3 of the enterprise filled first comes before mob 0 of the next one.
    // Comparing places alone would mix the two enterprises.
    if (A.Order != B.Order) return A.Order < B.Order;
    return A.MobIndex < B.MobIndex;
  });
}

TProductEventList::TValues TProductEventList::Values(int AIndex) const {
  TValues v;
  const TMobEvent* event = GetItem(AIndex).Event;
  // The kind is tested along with the cast. If neither branch matches, the caller gets a row of
  // zeros.
  if (const auto* shear = FKind == pkShearing ? dynamic_cast<const TShear*>(event) : nullptr) {
    v.Number = shear->GetBestNumberShorn();
    v.PerHead = shear->GetBestFleeceWeight();
    v.Total = shear->GetTotalFleece();
    v.PricePerKg = shear->GetBestPricePerKg();
    v.PricePerHead = shear->GetPricePerHead();
    v.Income = shear->GetTotalPrice();
    v.CostPerHead = shear->GetBestShearCostPerHead();
    v.Cost = shear->GetTotalShearCost();
  } else if (const auto* velvet = FKind == pkVelvet ? dynamic_cast<const TVelvet*>(event) : nullptr) {
    v.Number = velvet->GetBestNumberVelveted();
    v.PerHead = velvet->GetBestVelvetWeight();
    v.Total = velvet->GetTotalVelvet();
    v.PricePerKg = velvet->GetBestPricePerKg();
    v.PricePerHead = velvet->GetPricePerHead();
    v.Income = velvet->GetTotalPrice();
    v.CostPerHead = velvet->GetBestCostPerHead();
    v.Cost = velvet->GetTotalCost();
  }
  return v;
}

TProductEventList::TValues TProductEventList::Totals() const {
  TValues sum;
  for (int i = 0; i < GetCount(); ++i) {
    const TValues v = Values(i);
    // Only the additive columns are summed. The per-head and per-kg fields stay 0, because adding
    // rates from different rows gives no meaningful figure.
    sum.Number += v.Number;
    sum.Total += v.Total;
    sum.Income += v.Income;
    sum.Cost += v.Cost;
  }
  return sum;
}
