/*
 * Resets, sums and copies one row of head counts. CopyFrom is built on the other two: it clears
 * the target and adds the source to zeroes, so a new count must be handled in both Clear and
 * AddFrom or copies will be wrong.
 */
#include "reports/stock/rec/stock_rec_row.h"

#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"

void TStockRecRow::Clear() {
  Open = AgeIn = AgeOut = Born = Wean = Die = Buy = Sell = TrIn = TrOut = Close = 0;
  SalesOnly = false;
  ByMonth.clear();
}

void TStockRecRow::AddFrom(const TCalendar& ACal, const TStockRecRow& ARow) {
  Open += ARow.Open;
  AgeIn += ARow.AgeIn;
  AgeOut += ARow.AgeOut;
  Born += ARow.Born;
  Wean += ARow.Wean;
  Die += ARow.Die;
  Buy += ARow.Buy;
  Sell += ARow.Sell;
  TrIn += ARow.TrIn;
  TrOut += ARow.TrOut;
  Close += ARow.Close;
  SalesOnly = SalesOnly || ARow.SalesOnly;
  const TMonthList& months = ACal.GetDisplay().GetMonths();
  for (int i = 0; i < months.GetCount(); ++i) {
    const int code = months.GetMonth(i)->GetCode();
    // A month missing here is created at 0 before the addition, while the source is read without
    // inserting.
    ByMonth[code] += ARow.GetByMonth(code);
  }
}

void TStockRecRow::CopyFrom(const TCalendar& ACal, const TStockRecRow& ARow) {
  Clear();
  AddFrom(ACal, ARow);
  Caption = ARow.Caption;
  SalesOnly = ARow.SalesOnly;
  IsTotal = ARow.IsTotal;
  IsFirst = ARow.IsFirst;
  IsHeader = ARow.IsHeader;
}
