#include "model/core/farm_list.h"

#include <cstring>
#include <string>
#include <utility>

#include "model/core/farm_object.h"

TFarmObject* TFarmList::GetFarm() const {
  if (!FFarm) FFarm = TFarmObject::FindFarm(GetParent());
  return FFarm;
}

TCalendar* TFarmList::GetCal() const {
  const TFarmObject* farm = GetFarm();
  return farm ? farm->GetCal() : nullptr;
}

bool TFarmList::GetLongTerm() const {
  const TFarmObject* farm = GetFarm();
  return farm && farm->GetLongTerm();
}

TUndoObject* TFarmList::AddNamedItem(std::string_view APrefix) {
  const std::string name = UniqueName(APrefix, true);
  TUndoObject* item = TStoreList::AddItem();
  static_cast<TStoreObject*>(item)->SetName(name);
  Change();
  return item;
}

TUndoObject* TFarmList::AddNamedItem(std::string_view APrefix, std::unique_ptr<TUndoObject> AItem) {
  const std::string name = UniqueName(APrefix, true);
  TUndoObject* item = Add(std::move(AItem));
  static_cast<TStoreObject*>(item)->SetName(name);
  Change();
  return item;
}

namespace {

// The bounds by the name of the item class, so that this file needs none of their headers. Each is many times the
// largest list of its kind in the largest farms we know, and small enough that a file of that many items, each with
// nothing of its own, reads in a fraction of a second.
struct TListBound {
  const char* ItemClass;
  TUndoList::TReadBound Bound;
};

constexpr TListBound kBounds[] = {
    {"TPrice", {2000, "price sets"}},
    {"TFeed", {2000, "feeds"}},
    {"TUtilisation", {1000, "utilisation profiles"}},
    {"TExpensePlan", {1000, "expense plans"}},
    {"TLegacyPasture", {1000, "pastures"}},
    {"TPastureType", {500, "pasture types"}},
    {"TPastureSite", {1000, "pasture curves"}},
    {"TNote", {10000, "notes"}},
    {"TContact", {10000, "contacts"}},
    {"TDairyShare", {1000, "dairy shares"}},
    {"TTaxYear", {1000, "tax years"}},
    {"TBirthSpread", {1000, "birth spreads"}},
    {"TMilkContract", {1000, "milk contracts"}},
    {"TPlan", {200, "plans"}},
    {"TPastoralBlock", {2000, "pastoral blocks", "a plan"}},
    {"TForestryBlock", {2000, "forestry blocks", "a plan"}},
    {"TUndevelopedBlock", {2000, "other blocks", "a plan"}},
    {"TEnterprise", {1000, "enterprises", "a plan"}},
    {"TMob", {2000, "mobs", "an enterprise"}},
    {"TMobSystem", {1000, "mob systems", "a plan"}},
    {"TPaddock", {2000, "paddocks", "a plan"}},
    {"TPaddock1", {2000, "paddocks", "a block"}},
    {"TSupplement", {1000, "supplements", "a plan"}},
    {"TCoverEvent", {2000, "cover events", "a plan"}},
    {"TCoverPointP", {50000, "cover measurements", "a plan"}},
    {"TDecayRecord", {50000, "decay records", "a plan"}},
    {"TFarmlet", {1000, "farmlets", "a plan"}},
};

}  // namespace

TUndoList::TReadBound FarmListBound(TUndoObjectClass AItemClass) {
  const char* name = AItemClass->Name;
  for (const TListBound& bound : kBounds)
    if (std::strcmp(bound.ItemClass, name) == 0) return bound.Bound;
  return {};
}
