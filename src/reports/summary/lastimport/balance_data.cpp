/*
 * Holds a section's rows and judges their balance; a row asks its section whether it is unmatched
 * when choosing its colour.
 */
#include "reports/summary/lastimport/balance_data.h"

#include <algorithm>
#include <stdexcept>

TColour TBalanceRow::GetTextColor() const {
  return GetBalanced() || (FParent && FParent->GetUnmatched()) ? kBalancedText : kUnbalancedText;
}

// The row keeps a plain pointer to this section, which must therefore stay at its address.
// Returned references survive later additions.
TBalanceRow& TBalanceData::Add() { return *FList.emplace_back(std::make_unique<TBalanceRow>(this)); }

TBalanceRow& TBalanceData::GetRow(int AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) throw std::out_of_range("No balance row " + std::to_string(AIndex));
  return *FList[static_cast<size_t>(AIndex)];
}

bool TBalanceData::GetBalanced() const {
  return std::all_of(FList.begin(), FList.end(), [](const auto& ARow) { return ARow->GetBalanced(); });
}
