/*
 * Keeps each row in its own heap allocation, so a reference returned by Add survives later growth
 * of the list until Clear.
 */
#include "reports/pasture/perf/intake_rows.h"

TIntakeRow& TIntakeRows::Add(TIntakeRowType ARowType) {
  auto& row = FList.emplace_back(std::make_unique<TIntakeRow>());
  row->FRowType = ARowType;
  return *row;
}

void TIntakeRows::Clear() {
  while (!FList.empty()) FList.pop_back();
}

TIntakeRow* TIntakeRows::GetRow(int AIndex) const {
  return AIndex >= 0 && AIndex < Count() ? FList[static_cast<size_t>(AIndex)].get() : nullptr;
}
