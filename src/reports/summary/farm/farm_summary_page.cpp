/*
 * Rebuilds the farm summary for a newly selected object and lays its four blocks out on one grid.
 * The blocks get their data before they are built, and their origins are set afterwards because
 * they depend on the finished row and column counts.
 */
#include "reports/summary/farm/farm_summary_page.h"

#include "model/calendar/calendar.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"

void TFarmSummaryPage::Refresh(TStoreObject* ASelObject) {
  TakeSelObject(ASelObject);
  switch (Items().Code()) {
    case 'A': FContext = &static_cast<TFarmData*>(FSelObject)->GetContext(); break;
    case 'F': FContext = &static_cast<TFarm*>(FSelObject)->GetContext(); break;
    case 'P': FContext = static_cast<TPlan*>(FSelObject)->GetContext(); break;
    default: FContext = nullptr;
  }
  const bool offset = IsOffset();
  CalcScales(offset);
  for (TReportModule* block : std::initializer_list<TReportModule*>{&FBlock1, &FBlock2, &FBlock3, &FBlock4})
    block->SetData(FSelObject);
  FBlock1.Build(offset);
  FBlock2.Build(offset);
  FBlock3.Build(offset, FContext);
  FBlock4.Build(offset, FContext);
  const int r1 = FBlock1.RowCount();
  const int c2 = FBlock2.ColCount();
  const int c3 = FBlock3.ColCount();
  FBlock1.SetOrigin(0, 15);
  FBlock2.SetOrigin(0, r1 + 16);
  FBlock3.SetOrigin(c2 + 1, r1 + 16);
  FBlock4.SetOrigin(c2 + c3 + 2, r1 + 16);
  FGraphW = GraphWidth(FBlock1.ColCount());
  const int months = FCal ? FCal->GetDisplay().GetMonths().GetCount() : 0;
  // Both limits are last indexes, not counts: 12 months give block 1 32 columns, so the last is
  // 31. Block 2 stands for the height of its neighbours, as blocks 2 to 4 all have three rows per
  // item.
  FMaxCol = 2 * months + 7;
  FMaxRow = r1 + FBlock2.RowCount() + 15;
}
