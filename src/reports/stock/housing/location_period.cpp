/*
 * Turns one period's shed move into a head count and applies it to the running count handed on
 * from the period before. Percentage and "all" moves are measured against the opening head, while
 * the result is limited by the closing head.
 */
#include "reports/stock/housing/location_period.h"

#include <algorithm>
#include <cstdint>

#include "common/number_format.h"

int TLocationPeriod::MoveAmount() const {
  switch (EventMeasure) {
    case smNumber:
      return RoundToInt32(EventValue);
    case smPct:
      // 25% of 90 head is 22.5, which rounds to 22.
      return RoundToInt32(static_cast<double>(EventValue) * NumInit / 100);
    case smAll:
      return NumInit;
    default:
      return 0;
  }
}

void TLocationPeriod::Update(int& AShed) {
  // In 64 bits: a stored value may be any number of head.
  const int64_t amount = MoveAmount();
  int64_t shed = AShed;
  switch (EventDirection) {
    case sdMoveIn:
      shed += amount;
      break;
    case sdMoveOut:
      shed -= amount;
      break;
    case sdSetTo:
      // Without a measure the amount is 0, and setting it would empty the shed instead of carrying
      // the count on.
      if (EventMeasure != smNone) shed = amount;
      break;
  }
  // With NumTot 80, moving 50 into a shed of 60 gives 110, cut to 80. The floor comes last, so the
  // result cannot be negative.
  shed = std::max<int64_t>(std::min<int64_t>(shed, NumTot), 0);
  AShed = static_cast<int>(shed);
  NumShed = AShed;
}
