#include "model/core/farm_list.h"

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
