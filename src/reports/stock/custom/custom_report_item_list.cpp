/*
 * Keeps the report's blocks in the order they were added and finds the block behind a report row
 * by walking them.
 */
#include "reports/stock/custom/custom_report_item_list.h"

void TCustomReportItemList::Add(TFarmObject* AObject, int ARows, bool AIsMob) {
  FList.push_back(std::make_unique<TCustomReportItem>(AObject, ARows, AIsMob));
}

int TCustomReportItemList::GetRowCount() const {
  int rows = 0;
  for (const auto& item : FList)
    if (!item->GetSuppressed()) rows += item->GetRowCount();
  return rows;
}

TCustomReportItem* TCustomReportItemList::FindByRow(int ARow, int& ARowInItem) const {
  ARowInItem = 0;
  if (ARow < 0) return nullptr;
  int first = 0;
  for (const auto& item : FList) {
    if (item->GetSuppressed()) continue;
    // With blocks of 3, 2 (suppressed) and 4 rows, row 5 gives row 2 of the last block.
    if (ARow < first + item->GetRowCount()) {
      ARowInItem = ARow - first;
      return item.get();
    }
    first += item->GetRowCount();
  }
  return nullptr;
}
