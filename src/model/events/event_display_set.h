#pragma once

#include "model/events/event_sequence.h"

class TEventData;

// A read-only view of a mob's events for the reports: the events of one allocation unit (or of all units) over a
// month, a third of a month (Code and SubCode as an event set's) or a whole range (Code 0), with the event set's read
// operations. It belongs to an event data object (Parent) and holds references to events of the mob's event list,
// valid while the mob does not change: the mob touches its event data whenever it changes or frees events.
class TEventDisplaySet : public TEventSequence {
public:
  TEventDisplaySet(TEventData* AParent, int ACode, int ASubCode, double AStartDate, double AEndDate);

  TEventData* GetParent() const { return FParent; }
  void SetParent(TEventData* AParent) { FParent = AParent; }

  // Sorts by date, then class order (SortOrder1), then UID; then, unless the view holds one event, lets each event
  // move by its SortIndex within its own day, later at most to the second-last place of the view. This is not the
  // event list's order, which weighs the sort index before the class order.
  void SortByDate();

private:
  TEventData* FParent;
};
