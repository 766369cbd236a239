#include "model/events/event_uid_index.h"

#include <algorithm>

#include "model/events/event_list.h"
#include "model/events/mob_event.h"

TEventUIDIndex::TEventUIDIndex(const TEventList& AList) : FList(AList) { Index(0); }

void TEventUIDIndex::Index(int AFrom) {
  const int count = FList.GetCount();
  if (AFrom == 0) {
    FPositions.clear();
    FPositions.reserve(static_cast<size_t>(count));
  }
  for (int i = AFrom; i < count; ++i) FPositions.emplace_back(FList.GetEvent(i)->GetUID(), i);
  if (AFrom == 0) {
    std::sort(FPositions.begin(), FPositions.end());
    FSorted = count;
  }
  FIndexed = count;
}

TMobEvent* TEventUIDIndex::Find(int32_t AUID) {
  const int count = FList.GetCount();
  if (count != FIndexed) Index(count > FIndexed ? FIndexed : 0);
  // The first position of a UID wins, as in the list's own search: the sorted part's positions come first.
  const auto sortedEnd = FPositions.begin() + FSorted;
  auto found = std::lower_bound(FPositions.begin(), sortedEnd, std::pair<int32_t, int>{AUID, -1});
  if (found == sortedEnd || found->first != AUID)
    found = std::find_if(sortedEnd, FPositions.end(), [AUID](const auto& AEntry) { return AEntry.first == AUID; });
  if (found != FPositions.end()) {
    TMobEvent* e = FList.GetEvent(found->second);
    if (e->GetUID() == AUID) return e;
  }
  return FList.FindByUID(AUID);
}
