/*
 * Registers the classes of four stock-in event types with the event list, keyed by type; run it
 * before loading files that hold such events.
 */
#include "model/events/stock_in_events.h"

#include "model/events/event_list.h"
#include "model/events/found.h"
#include "model/events/purchase.h"
#include "model/events/transfer_in.h"
#include "model/events/wean_in.h"

void RegisterStockInEvents() {
  TEventList::RegisterEventClass(etPurchase, &TPurchase::ClassInfo());
  TEventList::RegisterEventClass(etWeanIn, &TWeanIn::ClassInfo());
  TEventList::RegisterEventClass(etTransferIn, &TTransferIn::ClassInfo());
  TEventList::RegisterEventClass(etFound, &TFound::ClassInfo());
}
