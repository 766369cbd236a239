#pragma once

#include "model/events/acquire.h"
#include "model/events/death.h"
#include "model/events/dispose_event.h"
#include "model/events/mob_event.h"
#include "model/events/sale.h"

// The kinds of event that the event sets and views sum over, and the casts that go with them.

inline bool IsSaleEvent(const TMobEvent* AEvent) { return AEvent->InheritsFrom(TSale::ClassInfo()); }

inline const TSale& AsSale(const TMobEvent* AEvent) { return *static_cast<const TSale*>(AEvent); }

inline bool IsDisposal(const TMobEvent* AEvent) { return AEvent->InheritsFrom(TDisposeEvent::ClassInfo()); }

inline const TDisposeEvent& AsDisposal(const TMobEvent* AEvent) { return *static_cast<const TDisposeEvent*>(AEvent); }

inline bool IsAcquisition(const TMobEvent* AEvent) { return AEvent->InheritsFrom(TAcquire::ClassInfo()); }

inline const TAcquire& AsAcquisition(const TMobEvent* AEvent) { return *static_cast<const TAcquire*>(AEvent); }

inline bool IsSaleOrTransferOut(const TMobEvent* AEvent) {
  return IsDisposal(AEvent) && (AEvent->GetEventType() == etSale || AEvent->GetEventType() == etTransferOut);
}

inline bool IsDeath(const TMobEvent* AEvent) { return AEvent->InheritsFrom(TDeath::ClassInfo()); }

// The source that draws from the whole of an age group: the mob for the adults, all the offspring for the young.
inline TSaleSource WholeGroupSource(int AAge) { return AAge == saMinor ? dpsOffspringAll : dpsAll; }
