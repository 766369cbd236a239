#pragma once

#include <memory>
#include <vector>

#include "reports/summary/modules/rm_cell.h"

// One column of a report module: the cells it owns, top to bottom.
class TRMCol {
public:
  // A default cell appended at the bottom.
  TRMCell& Add() { return *FCells.emplace_back(std::make_unique<TRMCell>()); }
  void Clear() { FCells.clear(); }
  // The cell at local row ARow; std::out_of_range outside the column.
  TRMCell& GetCell(int ARow) const { return *FCells.at(static_cast<size_t>(ARow)); }
  int Count() const { return static_cast<int>(FCells.size()); }

private:
  std::vector<std::unique_ptr<TRMCell>> FCells;
};
