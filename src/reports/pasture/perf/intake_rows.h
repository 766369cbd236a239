#pragma once

#include <memory>
#include <vector>

#include "reports/pasture/perf/intake_row.h"

// The rows of the mob intake table, owned, in table order.
class TIntakeRows {
public:
  // A new row of that kind at the end.
  TIntakeRow& Add(TIntakeRowType ARowType);
  // Frees every row, the last first.
  void Clear();
  int Count() const { return static_cast<int>(FList.size()); }
  // The row at AIndex; null outside the list.
  TIntakeRow* GetRow(int AIndex) const;

private:
  std::vector<std::unique_ptr<TIntakeRow>> FList;
};
