#include "model/core/farm_object.h"

#include <stdexcept>
#include <string>

TFarmObject* TFarmObject::FindFarm(const TUndoObject* AObject) {
  // Every object asks this on its first question about its farm, most of them while a farm is read: the class
  // reference tells a farm object from the others at each level for much less than a dynamic_cast that fails.
  const TUndoClassInfo& farmObject = ClassInfo();
  for (const TUndoObject* o = AObject; o; o = o->GetParent()) {
    if (!o->InheritsFrom(farmObject)) continue;
    const auto* candidate = static_cast<const TFarmObject*>(o);
    if (candidate->GetIsFarm()) return const_cast<TFarmObject*>(candidate);
  }
  return nullptr;
}

TFarmObject* TFarmObject::GetFarm() const {
  if (!FFarm) FFarm = FindFarm(this);
  return FFarm;
}

TCalendar* TFarmObject::GetCal() const {
  const TFarmObject* farm = GetFarm();
  // A farm that does not answer for its calendar itself has none.
  return farm && farm != this ? farm->GetCal() : nullptr;
}

bool TFarmObject::GetLongTerm() const {
  const TFarmObject* farm = GetFarm();
  return farm && farm != this ? farm->GetLongTerm() : false;
}

bool TFarmObject::GetCloudMonitoring() const {
  const TFarmObject* farm = GetFarm();
  return farm && farm != this ? farm->GetCloudMonitoring() : false;
}

int32_t TFarmObject::GetCloudFarmID() const {
  const TFarmObject* farm = GetFarm();
  return farm && farm != this ? farm->GetCloudFarmID() : 0;
}

std::string TFarmObject::GetSavedBy() const {
  const TFarmObject* farm = GetFarm();
  return farm && farm != this ? farm->GetSavedBy() : std::string();
}

float TFarmObject::GetDenom(char /*ACode*/, int /*ADate1*/, int /*ADate2*/, int /*AFarmlet*/) {
  throw std::logic_error(std::string(GetClass().Name) + " does not answer GetDenom");
}
