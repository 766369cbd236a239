/*
 * Ties each birth event type code to the class that the event list uses for it.
 */
#include "model/events/birth_events.h"

#include "model/events/birth3.h"
#include "model/events/birth4.h"
#include "model/events/event_list.h"

void RegisterBirthEvents() {
  TEventList::RegisterEventClass(etBirth3, &TBirth3::ClassInfo());
  TEventList::RegisterEventClass(etBirth4, &TBirth4::ClassInfo());
}
