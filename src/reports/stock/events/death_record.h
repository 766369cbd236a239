#pragma once

#include <cstdint>
#include <string>

// One row of the deaths report: adult stock that died, was lost (counted as deaths) or was found again (counted back,
// so negative).
struct TDeathRecord {
  int Date = 0;          // day number of the event
  std::string MobName;   // the mob's name, or "<enterprise>: <mob>" with long names
  int MobIndex = 0;      // the mob's place in its enterprise's mob list, which orders a day's records
  int32_t Number = 0;    // head; negative for head found
  std::string Comment;   // the event's comment, after "Lost " or "Found " for those events

  // The date as "dd mmm yy".
  std::string DateAsString() const;
};
