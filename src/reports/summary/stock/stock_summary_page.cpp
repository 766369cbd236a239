/*
 * Rebuilds the page from the model: it lays out the table, fills one list by stock class and one
 * by mob from each compared plan, then writes the chosen item into the table.
 */
#include "reports/summary/stock/stock_summary_page.h"

#include "reports/summary/modules/report_items.h"

void TStockSummaryPage::Refresh(TStoreObject* ASelObject) {
  TakeSelObject(ASelObject);
  const bool offset = IsOffset();
  // Points into lists whose items are freed below, so it is dropped first.
  FSelItem = nullptr;
  FBlock1.SetData(FSelObject);
  FBlock1.Build(offset);
  FBlock1.SetOrigin(0, 15);
  FSCData.SetCal(FCal);
  FMobData.SetCal(FCal);
  FSCData.FillAllStockClasses(offset);
  FMobData.Clear();
  const TReportItems items = Items();
  const int n = items.GetItemCount();
  FMaxCol = FBlock1.ColCount() - 1;
  FMaxRow = FBlock1.RowCount() + 14;
  FGraphW = StockGraphWidth(FBlock1.ColCount(), n);
  for (int i = 0; i < n; ++i)
    if (TPlan* plan = items.GetPlan(i)) {
      FSCData.FillFromPlan(*plan, i, offset, false);
      FMobData.FillFromPlan(*plan, i, offset, true);
    }
  // Must precede the choice, whose index counts the items that remain.
  FSCData.PurgeEmpties();
  FMobData.PurgeEmpties();
  FSelItem = ChooseStockItem(FSCData, FMobData, FSelIndex);
  if (FSelItem) {
    FBlock1.SetOrigin(0, 0);
    FBlock1.UpdateByStockClass(*FSelItem, offset);
    FBlock1.SetOrigin(0, 15);
  }
}
