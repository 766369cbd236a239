/*
 * Manages the farm's price sets, above all the automatic one at the front and its refresh from a
 * downloaded list. New sets are built with notices suppressed, and one change is told once they
 * are complete. Change passes that on to the farm, whose financial results depend on the prices.
 * UpdateFrom makes sure the automatic set exists, picks a source by island, copies it and then
 * restores what marks the set as automatic.
 */
#include "model/finance/price_list.h"

#include <stdexcept>

#include "common/day_number.h"
#include "common/persist/suppressed_notices.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/finance/price.h"
#include "platform/clock/clock.h"

TPriceList::TPriceList(TUndoObject* AParent) : TFarmList(AParent, &TPrice::ClassInfo()) {}

TPrice* TPriceList::GetPrice(int AIndex) const {
  if (AIndex < 0 || AIndex >= GetCount()) throw std::out_of_range("price set index");
  return static_cast<TPrice*>(GetItem(AIndex));
}

TPrice* TPriceList::GetAutoPrices() const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetPrice(i)->GetAuto()) return GetPrice(i);
  return nullptr;
}

// The new set names itself as it is made (its Auto switch is set off). Its thousands of default prices are no
// change of the farm's prices one by one: the list tells the farm once.
TUndoObject* TPriceList::AddItem() {
  TUndoObject* item = nullptr;
  {
    const TSuppressedNotices quiet(*this);
    item = TFarmList::AddItem();
  }
  // Must stay outside the block above: while notices are suppressed, Change does not touch the
  // farm's financial results.
  Change();
  return item;
}

void TPriceList::EnsureAutoPriceExists() {
  // Only item 0 is looked at, so an automatic set further down does not prevent the insertion.
  if (GetCount() > 0 && GetPrice(0)->GetAuto()) return;
  std::unique_ptr<TPrice> price;
  {
    // Made quietly as a new set is; inserting it tells the farm.
    const TSuppressedNotices quiet(*this);
    price = std::make_unique<TPrice>(this);
    price->SetName("Auto-Prices");
    // Switching Auto on works the name out again: "Auto-Prices" is stripped to "Prices" and gets
    // its prefix back.
    price->SetAuto(true);
    price->SetAutoLastUpdated(0);
    price->SetSystem(true);
    price->GetPriceCal().GetDisplay().SetStart1Code(201006);
    price->GetPriceCal().GetDisplay().SetCount(12);
    price->SetAutoLastUpdated(EncodeDate(2011, 7, 1));
  }
  Insert(0, std::move(price));
}

TPrice* TPriceList::FirstNonAuto() const {
  for (int i = 0; i < GetCount(); ++i)
    if (!GetPrice(i)->GetAuto()) return GetPrice(i);
  return nullptr;
}

TPrice* TPriceList::SecondNonAuto() const {
  TPrice* first = nullptr;
  for (int i = 0; i < GetCount(); ++i) {
    if (GetPrice(i)->GetAuto()) continue;
    if (first) return GetPrice(i);
    first = GetPrice(i);
  }
  return first;
}

void TPriceList::RemoveAutoPrices() {
  for (int i = 0; i < GetCount(); ++i) GetPrice(i)->SetAuto(false);
}

bool TPriceList::GetSouthIsland() const {
  const auto* farm = dynamic_cast<const TFarm*>(GetFarm());
  if (!farm) return false;
  if (farm->GetContext().GetRegion() <= 0) {
    const int farmClass = farm->GetFarmClass();
    // Without a region, farm classes 1 and 5 to 8 count as South Island: class 4 gives false,
    // class 5 true.
    return farmClass == 1 || (farmClass >= 5 && farmClass <= 8);
  }
  return farm->GetContext().GetSouthIsland();
}

void TPriceList::UpdateFrom(const TPriceList& ASource) {
  EnsureAutoPriceExists();
  TPrice* autoPrices = GetAutoPrices();
  if (!autoPrices) return;
  TPrice* source = nullptr;
  if (GetSouthIsland()) source = ASource.SecondNonAuto();
  // Also the way out for a South Island farm when the downloaded list has no ordinary set: both
  // lookups give nullptr and nothing is copied.
  if (!source) source = ASource.FirstNonAuto();
  if (source) autoPrices->Assign(*source);
  // The date and the switch come after the copy, because the source is a set with Auto off.
  // Setting Auto last also renames the copy: "Beef" becomes "Auto-Beef".
  autoPrices->SetAutoLastUpdated(GetClock().Now());
  autoPrices->SetAuto(true);
}

void TPriceList::Change() {
  // Suppression holds back only the farm's part; the base class is told either way.
  if (!GetSuppressed())
    if (TFarmObject* farm = GetFarm()) farm->TouchFinancial();
  TFarmList::Change();
}
