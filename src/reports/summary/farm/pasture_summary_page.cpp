/*
 * Rebuilds the pasture summary for the selected object; the block must be built before its row and
 * column counts can set the graph width and the page's last row.
 */
#include "reports/summary/farm/pasture_summary_page.h"

#include "model/calendar/calendar.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"

void TPastureSummaryPage::Refresh(TStoreObject* ASelObject) {
  TakeSelObject(ASelObject);
  const bool offset = IsOffset();
  FBlock1.SetData(FSelObject);
  FBlock1.Build(offset);
  FBlock1.SetOrigin(0, 15);
  FGraphW = GraphWidth(FBlock1.ColCount());
  CalcScales(offset);
  const int months = FCal ? FCal->GetDisplay().GetMonths().GetCount() : 0;
  FMaxCol = 2 * months + 7;
  FMaxRow = FBlock1.RowCount() + 14;
}
