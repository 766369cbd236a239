/*
 * Looks up health costs by stock-class code, redirecting the mixed classes to another class's
 * entry, and fills in the default costs.
 */
#include "model/finance/expense_health.h"

#include <utility>

float TExpenseHealth::GetByStockClass(int ACode) const {
  // The mixed classes read the male class of the same age and species.
  static constexpr int kMixed[] = {3, 4, 13, 25, 5, 16, 29};
  // Code 33 gives position 3 and so reads entry 25.
  if (ACode >= 30 && ACode <= 36) return GetByIndex(kMixed[ACode - 30]);
  return GetByIndex(ACode);
}

void TExpenseHealth::SetDefault() {
  for (int i = 0; i <= 8; ++i) SetByIndex(i, 2.4f);
  for (int i = 9; i <= 20; ++i) SetByIndex(i, 7);
  for (int i = 21; i <= 29; ++i) SetByIndex(i, 5);
  static constexpr std::pair<int, float> kOwn[] = {{2, 3.65f}, {5, 5},   {8, 2},   {9, 12},  {10, 8},
                                                   {12, 12},   {13, 18}, {14, 8},  {16, 20}, {18, 8},
                                                   {22, 7},    {24, 4},  {26, 7}};
  // Must follow the range loops, which would otherwise overwrite these exceptions: code 9 gets 7
  // first, then 12.
  for (const auto& [code, cost] : kOwn) SetByIndex(code, cost);
}
