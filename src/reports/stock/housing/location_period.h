#pragma once

#include <cstdint>

#include "model/events/shed_move.h"

class TLocationData;

// What a housing period holds of the mob's events, as the page reads and writes them. Stored as one byte.
enum TLocationStatus : uint8_t {
  lsNone = 0,
  lsSubMonth = 1,  // a display sub-month starts here
  lsMove = 2,      // a shed move applies here
  lsDeadMove = 3,  // the shed move here changes nothing and is to be deleted
  lsTrade = 4,     // a sale, purchase, transfer out or transfer in happens here
};

// One model period of a mob on the housing page: its head counts, its days and the shed move that applies on its first
// day. A new period counts nothing and moves nothing (in, no measure). Owned by its TLocationData.
class TLocationPeriod {
public:
  explicit TLocationPeriod(TLocationData* AOwner) : FOwner(AOwner) {}

  TLocationData* GetOwner() const { return FOwner; }
  int GetNumGraze() const { return NumTot - NumShed; }

  // The period's move applied to the running shed count AShed (head): the count is never above the period's head nor
  // below 0, and becomes NumShed. Without a move the count carries on.
  void Update(int& AShed);
  // The head the move amounts to: its number, its share of NumInit or all of NumInit, rounded halves to even.
  int MoveAmount() const;

  int NumInit = 0;   // head at the end of the previous period (0 for the first)
  int NumTot = 0;    // head at the end of this period
  int NumShed = 0;   // head in the shed in this period
  int StartDay = 0;  // day number of the period's first day
  int Days = 0;
  TLocationStatus Status = lsNone;
  TShedMoveMeasure EventMeasure = smNone;
  float EventValue = 0;  // head, or % of NumInit
  TShedMoveDirection EventDirection = sdMoveIn;

private:
  TLocationData* FOwner;
};
