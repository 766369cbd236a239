#pragma once

#include <cstdint>
#include <map>
#include <string>

// One stock class of the stock reconciliation: the head that opens in it at the start of the first display month,
// ages into and out of it, is born, weaned, dies, is bought, sold and transferred, and closes in it at the end of the
// last display month, with its head at the end of each display month. Counts start at 0.
struct TRecStockClass {
  std::string Name;  // the scheme's class name, or the pre-wean class's "Pre-Wean Lambs" ...
  int32_t Open = 0;
  int32_t Close = 0;
  int32_t Die = 0;  // deaths and losses less finds: may go below 0
  int32_t Buy = 0;
  int32_t Sell = 0;
  int32_t TrIn = 0;
  int32_t TrOut = 0;
  int32_t AgeIn = 0;
  int32_t AgeOut = 0;
  int32_t Born = 0;  // the pre-wean class only: the young that balance its row
  int32_t Wean = 0;
  bool SalesOnly = false;  // the pre-wean class while pre-weaned stock is left out: only its sales count
  // Head at the end of each display month by month code (year × 100 + month); a plain map, as the rows are rebuilt
  // on every refresh and never undone.
  std::map<int, int32_t> ByMonth;

  // No count above 0; the monthly head is not looked at.
  bool Empty() const {
    return Open <= 0 && Close <= 0 && Die <= 0 && Buy <= 0 && Sell <= 0 && TrIn <= 0 && TrOut <= 0 && AgeIn <= 0 &&
           AgeOut <= 0 && Born <= 0 && Wean <= 0;
  }
  int32_t GetByMonth(int ACode) const {
    const auto found = ByMonth.find(ACode);
    return found == ByMonth.end() ? 0 : found->second;
  }
};
