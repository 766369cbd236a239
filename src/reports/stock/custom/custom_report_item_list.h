#pragma once

#include <memory>
#include <vector>

#include "reports/stock/custom/custom_report_item.h"

// The blocks of the custom report in row order, owned. Report rows are counted from 0 over the blocks that are not
// suppressed.
class TCustomReportItemList {
public:
  int GetCount() const { return static_cast<int>(FList.size()); }
  TCustomReportItem& GetItem(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }
  void Add(TFarmObject* AObject, int ARows, bool AIsMob);
  void Clear() { FList.clear(); }
  int GetRowCount() const;
  // The block holding report row ARow and the row's index within it (ARowInItem); none when no block holds it.
  TCustomReportItem* FindByRow(int ARow, int& ARowInItem) const;

private:
  std::vector<std::unique_ptr<TCustomReportItem>> FList;
};
