/*
 * Translates event type codes to their JSON names and back, with one switch as the only table of
 * names: the reverse lookup forms each code's name in turn and compares it, so the two directions
 * cannot disagree.
 */
#include "model/events/mob_event_type.h"

namespace {

const char* NamedEventType(int AType) {
  switch (AType) {
    case etSale:
      return "Sale";
    case etPurchase:
      return "Purchase";
    case etShear:
      return "Shear";
    case etDeath:
      return "Death";
    case etWeanIn:
      return "WeanIn";
    case etWeanOut:
      return "WeanOut";
    case etTransferOut:
      return "TransferOut";
    case etTransferIn:
      return "TransferIn";
    case etWeight:
      return "Weight";
    case etVelvet:
      return "Velvet";
    case etMgte:
      return "Management";
    case etLost:
      return "Lost";
    case etFound:
      return "Found";
    case etShedMove:
      return "ShedMove";
    case etUnitMove2:
      return "UnitMove";
    default:
      return nullptr;
  }
}

}  // namespace

std::string EventTypeToString(int AType) {
  if (const char* name = NamedEventType(AType)) return name;
  return "EventType" + std::to_string(AType);
}

TMobEventType StringToEventType(std::string_view AText) {
  // "EventType8" gives 8, but "EventType0" gives etDummy, because code 0 is formed as "Sale".
  for (int t = 0; t < kMobEventTypeCount; ++t)
    if (EventTypeToString(t) == AText) return static_cast<TMobEventType>(t);
  return etDummy;
}
