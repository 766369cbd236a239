/*
 * Captures an event's identity, address and UID while it is alive, and later matches live events
 * against them without dereferencing the stored address.
 */
#include "frames/events/list/event_ref.h"

#include "common/persist/undo_guid.h"
#include "model/core/lifetime_id.h"
#include "model/events/mob_event.h"

TEventRef::TEventRef(const TMobEvent* AEvent) {
  if (!AEvent) return;
  FSet = true;
  const TUndoGUID& guid = *AEvent->GetLifetimeID().GetGUID();
  FHasIdentity = guid.Any();
  FIdentity = guid.GetBytes();
  FAddress = AEvent;
  FUID = AEvent->GetUID();
}

bool TEventRef::Names(const TMobEvent& AEvent) const {
  if (!FSet) return false;
  const TUndoGUID& guid = *AEvent.GetLifetimeID().GetGUID();
  if (FHasIdentity) return guid.Any() && guid.GetBytes() == FIdentity;
  // An address can be reused after an event is freed, so the UID must match too and the candidate
  // must have no identity of its own.
  return &AEvent == FAddress && AEvent.GetUID() == FUID && !guid.Any();
}

TMobEvent* TEventRef::FindIn(const std::vector<TMobEvent*>& AEvents) const {
  if (!FSet) return nullptr;
  for (TMobEvent* event : AEvents)
    if (event && Names(*event)) return event;
  return nullptr;
}
