#include "model/events/mating_link.h"

#include "common/persist/undo_list.h"
#include "model/events/mating.h"

TMating* TMatingLink::Get() const {
  if (!FMating || !TMating::IsLive(FMating, FSerial)) return nullptr;
  // Deleted or undone away: hidden in its list, or under an owner that is.
  for (const TUndoObject* object = FMating; object; object = object->GetParent()) {
    const auto* list = dynamic_cast<const TUndoList*>(object->GetParent());
    if (list && list->IndexOf(object) < 0) return nullptr;
  }
  return FMating;
}

void TMatingLink::Set(TMating* AMating) {
  FMating = AMating;
  FSerial = AMating ? AMating->GetSerial() : 0;
}
