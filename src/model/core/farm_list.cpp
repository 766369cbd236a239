#include "model/core/farm_list.h"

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
