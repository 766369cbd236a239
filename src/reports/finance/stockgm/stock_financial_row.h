#pragma once

#include <string>

// One line of the stock gross margin: three caption levels, the money and the head and kilograms behind it, and how
// far its first two captions reach down (set by the row list once all rows stand).
class TStockFinancialRow {
public:
  std::string Caption1;  // "Revenue", "Expenses" or "Gross Margin"
  std::string Caption2;
  std::string Caption3;  // empty for a line without a third level
  float DM = 0;          // kg DM eaten over the range, on the revenue lines and the two closing totals
  int RowSpan1 = 1;      // consecutive rows from this one with the same Caption1
  int RowSpan2 = 1;      // consecutive rows from this one with the same Caption2
  bool IsSubTotal = false;
  float Dollars = 0;
  float Number = 0;  // head
  float Weight = 0;  // kg per head

  float DollarsPerHead() const { return Number > 0 ? Dollars / Number : 0; }
  float DollarsPerKg() const {
    const float kg = Number * Weight;
    return kg != 0 ? Dollars / kg : 0;
  }
  float CentsPerKgDM() const { return DM > 0 ? Dollars * 100 / DM : 0; }
};
