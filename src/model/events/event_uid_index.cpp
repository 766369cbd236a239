#include "model/events/event_uid_index.h"

#include <algorithm>
#include <stdexcept>

#include "model/events/event_list.h"
#include "model/events/mob_event.h"

TEventUIDIndex::TEventUIDIndex(const TEventList& AList) : FList(AList) {}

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
  FBuilt = true;
}

TMobEvent* TEventUIDIndex::AtIfUID(int APosition, int32_t AUID) {
  if (APosition < 0 || APosition >= FList.GetCount()) return nullptr;
  TMobEvent* e = FList.GetEvent(APosition);
  if (e->GetUID() != AUID) return nullptr;
  FNext = APosition + 1;
  return e;
}

TMobEvent* TEventUIDIndex::Find(int32_t AUID) {
  const int count = FList.GetCount();
  // Before the table is built, the events from the one after the last found on are looked through: the first
  // look-up passes over the user's own events to the generated ones, which follow in the order they are asked for.
  TMobEvent* next = FBuilt ? AtIfUID(FNext, AUID) : nullptr;
  for (int i = FNext; !FBuilt && !next && i < count; ++i) next = AtIfUID(i, AUID);
  if (next) {
#ifndef NDEBUG
    if (next != FList.FindByUID(AUID)) throw std::logic_error("An event's UID is not its own.");
#endif
    return next;
  }
  if (!FBuilt || count != FIndexed) Index(FBuilt && count > FIndexed ? FIndexed : 0);
  // The first position of a UID wins, as in the list's own search: the sorted part's positions come first.
  const auto sortedEnd = FPositions.begin() + FSorted;
  auto found = std::lower_bound(FPositions.begin(), sortedEnd, std::pair<int32_t, int>{AUID, -1});
  if (found == sortedEnd || found->first != AUID)
    found = std::find_if(sortedEnd, FPositions.end(), [AUID](const auto& AEntry) { return AEntry.first == AUID; });
  if (found != FPositions.end())
    if (TMobEvent* e = AtIfUID(found->second, AUID)) return e;
  TMobEvent* e = FList.FindByUID(AUID);
  if (e) FNext = FList.IndexOf(e) + 1;
  return e;
}
