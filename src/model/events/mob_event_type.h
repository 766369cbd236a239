#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The kinds of stock event. The ordinal is the type byte stored in front of every event in files and the key of the
// event list's factory.
enum TMobEventType : uint8_t {
  etSale = 0,
  etPurchase = 1,
  etShear = 2,
  etDeath = 3,
  etDummy = 4,
  etOldScan = 5,
  etWeanIn = 6,
  etWeanOut = 7,
  etMate = 8,
  etBirth = 9,
  etScan = 10,
  etTransferOut = 11,
  etTransferIn = 12,
  etWeight = 13,
  etTail = 14,
  etVelvet = 15,
  etMonthInitial = 16,
  etMonthFinal = 17,
  etMgte = 18,
  etMate2 = 19,
  etBirth2 = 20,
  etOnceADay = 21,
  etMate3 = 22,
  etNewDryOff = 23,
  etBCS = 24,
  etAdjustNotUsed = 25,
  etLost = 26,
  etFound = 27,
  etBirth3 = 28,
  etBirth4 = 29,
  etTail3 = 30,
  etSubMonthInitial = 31,
  etSubMonthFinal = 32,
  etShedMove = 33,
  etUnitMove2 = 34,
  etUnitMoveNotUsed = 35,
};

inline constexpr int kMobEventTypeCount = 36;

// The name of a type in the JSON form: "Sale", "Purchase", ... for the named types, else "EventType" and the code in
// decimal ("EventType8"); a byte outside the table is formed the same way.
std::string EventTypeToString(int AType);
// The first type whose name is the text exactly; etDummy when none is (so also for "Initial").
TMobEventType StringToEventType(std::string_view AText);
