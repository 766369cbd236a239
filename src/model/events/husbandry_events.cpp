/*
 * Ties four event types to their class descriptors in the event list's factory; a further
 * husbandry event needs its own line here with its own type.
 */
#include "model/events/husbandry_events.h"

#include "model/events/event_list.h"
#include "model/events/mgt_event.h"
#include "model/events/shear.h"
#include "model/events/shed_move.h"
#include "model/events/unit_move2.h"

void RegisterHusbandryEvents() {
  TEventList::RegisterEventClass(etShear, &TShear::ClassInfo());
  TEventList::RegisterEventClass(etMgte, &TMgtEvent::ClassInfo());
  TEventList::RegisterEventClass(etShedMove, &TShedMove::ClassInfo());
  TEventList::RegisterEventClass(etUnitMove2, &TUnitMove2::ClassInfo());
}
