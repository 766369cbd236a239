#include "model/events/mating_link.h"

#include "common/persist/undo_list.h"
#include "model/events/mating.h"

TMating* TMatingLink::Get() const {
  if (!FMating || !TMating::IsLive(FMating, FSerial)) return nullptr;
  // Deleted or undone away: hidden in its list, or under an owner that is. The class reference tells a list for
  // much less than a cross-cast that fails at most levels.
  const TUndoClassInfo& listClass = TUndoList::ClassInfo();
  for (const TUndoObject* object = FMating; object; object = object->GetParent()) {
    const TUndoObject* parent = object->GetParent();
    if (parent && parent->InheritsFrom(listClass) && static_cast<const TUndoList*>(parent)->IndexOf(object) < 0)
      return nullptr;
  }
  return FMating;
}

void TMatingLink::Set(TMating* AMating) {
  FMating = AMating;
  FSerial = AMating ? AMating->GetSerial() : 0;
}
