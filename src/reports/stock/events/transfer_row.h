#pragma once

#include <cstdint>
#include <string>

// One row of the transfers report: a transfer of stock into or out of a mob on a day, adults and offspring apart,
// with the other mob of the move.
struct TTransferRow {
  double Date = 0;
  std::string Mob;  // the mob's name in the event's month; "<enterprise>: <mob>" for a plan
  int32_t EwesIn = 0;
  int32_t EwesOut = 0;
  int32_t LambsIn = 0;
  int32_t LambsOut = 0;
  std::string Source;  // the mob the stock came from (transfers in)
  std::string Dest;    // the mob the stock went to (transfers out)

  // The date as "dd mmm yy".
  std::string DateAsString() const;
  bool Empty() const { return EwesIn == 0 && EwesOut == 0 && LambsIn == 0 && LambsOut == 0; }
};
