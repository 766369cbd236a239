#include "model/events/event_uid_index.h"

#include "model/events/event_list.h"
#include "model/events/mob_event.h"

TEventUIDIndex::TEventUIDIndex(const TEventList& AList) : FList(AList) {
  FPositions.reserve(static_cast<size_t>(AList.GetCount()) * 2);
  Index(0);
}

void TEventUIDIndex::Index(int AFrom) {
  if (AFrom == 0) FPositions.clear();
  const int count = FList.GetCount();
  // The first position of a UID wins, as in the list's own search.
  for (int i = AFrom; i < count; ++i) FPositions.try_emplace(FList.GetEvent(i)->GetUID(), i);
  FIndexed = count;
}

TMobEvent* TEventUIDIndex::Find(int32_t AUID) {
  const int count = FList.GetCount();
  if (count != FIndexed) Index(count > FIndexed ? FIndexed : 0);
  if (const auto found = FPositions.find(AUID); found != FPositions.end()) {
    TMobEvent* e = FList.GetEvent(found->second);
    if (e->GetUID() == AUID) return e;
  }
  return FList.FindByUID(AUID);
}
