/*
 * Enters seven event classes in the event list's factory, each under its type code, so that the
 * code leads to the class. Call it before loading files that hold these events, and keep each code
 * paired with its own class.
 */
#include "model/events/stock_out_events.h"

#include "model/events/adjust_not_used.h"
#include "model/events/death.h"
#include "model/events/event_list.h"
#include "model/events/lost.h"
#include "model/events/old_scan.h"
#include "model/events/sale.h"
#include "model/events/transfer_out.h"
#include "model/events/weight.h"

void RegisterStockOutEvents() {
  TEventList::RegisterEventClass(etSale, &TSale::ClassInfo());
  TEventList::RegisterEventClass(etDeath, &TDeath::ClassInfo());
  TEventList::RegisterEventClass(etOldScan, &TOldScan::ClassInfo());
  TEventList::RegisterEventClass(etWeight, &TWeight::ClassInfo());
  TEventList::RegisterEventClass(etAdjustNotUsed, &TAdjustNotUsed::ClassInfo());
  TEventList::RegisterEventClass(etLost, &TLost::ClassInfo());
  TEventList::RegisterEventClass(etTransferOut, &TTransferOut::ClassInfo());
}
