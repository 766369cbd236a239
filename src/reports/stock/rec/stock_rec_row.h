#pragma once

#include <cstdint>
#include <map>
#include <string>

class TCalendar;

// One row of the stock reconciliation tables: a species header, a stock class, a species total or the blank row
// between two species. The counts are a class's, or their sums on a total row.
struct TStockRecRow {
  std::string Caption;
  bool IsHeader = false;
  bool IsFirst = false;  // the first class row under a header
  bool IsTotal = false;
  bool IsBlank = false;
  int32_t Open = 0;
  int32_t AgeIn = 0;
  int32_t AgeOut = 0;
  int32_t Born = 0;
  int32_t Wean = 0;
  int32_t Die = 0;
  int32_t Buy = 0;
  int32_t Sell = 0;
  int32_t TrIn = 0;
  int32_t TrOut = 0;
  int32_t Close = 0;
  bool SalesOnly = false;
  std::map<int, int32_t> ByMonth;  // head at the end of each display month, by month code

  // Zeroes the counts and SalesOnly and empties ByMonth; the caption and the kind stay.
  void Clear();
  // Adds ARow's counts and its head of every display month of ACal; SalesOnly when either is.
  void AddFrom(const TCalendar& ACal, const TStockRecRow& ARow);
  // Clear and AddFrom, then the caption, SalesOnly and the kind flags but IsBlank.
  void CopyFrom(const TCalendar& ACal, const TStockRecRow& ARow);
  int32_t GetByMonth(int ACode) const {
    const auto found = ByMonth.find(ACode);
    return found == ByMonth.end() ? 0 : found->second;
  }
};
