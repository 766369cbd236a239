#pragma once

#include <memory>
#include <string>
#include <vector>

#include "export/dumps/column_dump_col.h"

// The columns of a column dump, owned, in order, with the value axis of the text chart worked out over all of them.
//
// Add gives a column the mark of its position: o # ~ ^ @ x - % $ ! & = for the first twelve, then "a", "b", ...;
// the caption column (AddHeader) stands first and keeps ".". The axis: the gap between labels is a power of ten, or
// twice one when that would make more than six steps (1 when all values are equal); labels run from the smallest
// multiple of the gap at or above the largest value down to the largest at or below the smallest value (never above
// 0), formatted by the gap's size and padded on the left to one width.
class TColumnDumpColList {
public:
  TColumnDumpColList() = default;
  TColumnDumpColList(const TColumnDumpColList&) = delete;
  TColumnDumpColList& operator=(const TColumnDumpColList&) = delete;

  TColumnDumpCol& Add();
  // A new caption column at position 0.
  TColumnDumpCol& AddHeader();
  void Clear() { FCols.clear(); }
  int Count() const { return static_cast<int>(FCols.size()); }
  bool Any() const { return !FCols.empty(); }
  // std::out_of_range outside 0 .. Count - 1.
  TColumnDumpCol& GetColumn(int AIndex) const;

  // The largest column maximum (0 without columns); the smallest column minimum, never above 0.
  float GetMaxValue() const;
  float GetMinValue() const;
  double GetAxisLabelGap() const;
  int GetAxisLabelMaxIndex() const;
  int GetAxisLabelMinIndex() const;
  std::string GetAxisLabelFormat() const;
  int GetAxisLabelWidth() const;
  std::string GetAxisLabelBlank() const { return std::string(static_cast<size_t>(GetAxisLabelWidth()), ' '); }
  // Index × gap in the label format and a blank, padded on the left to the label width.
  std::string GetAxisLabel(int AIndex) const;

private:
  std::vector<std::unique_ptr<TColumnDumpCol>> FCols;
};
