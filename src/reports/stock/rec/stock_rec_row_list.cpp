/*
 * Builds the rows of one species and joins such lists into one. Fill1 writes a header, then a row
 * per class while adding each to a separate total, and appends that total last. AddFrom stacks a
 * finished list under another by copying its rows, so the source keeps its own.
 */
#include "reports/stock/rec/stock_rec_row_list.h"

#include <string>

#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "reports/stock/rec/rec_stock_class_list.h"

std::string TStockRecRowList::SpeciesCaption(TSpecies ASpecies) {
  std::string caption;
  if (ASpecies == spSheep || ASpecies == spBeef || ASpecies == spDeer) SpeciesToString(ASpecies, caption);
  return caption;
}

void TStockRecRowList::Fill1(const TRecStockClassList& AData, TSpecies ASpecies, const TCalendar& ACal) {
  Clear();
  if (AData.Count() == 0) return;
  TStockRecRow& header = Add();
  header.IsHeader = true;
  header.Caption = SpeciesCaption(ASpecies);
  // The total stays outside the list until the classes are summed. Each row has its own heap
  // object, so references from Add survive growth of the vector.
  TStockRecRow total;
  total.IsTotal = true;
  total.Caption = "Total " + SpeciesCaption(ASpecies);
  const TMonthList& months = ACal.GetDisplay().GetMonths();
  for (int i = 0; i < AData.Count(); ++i) {
    const TRecStockClass& item = AData.GetItem(i);
    TStockRecRow& row = Add();
    row.Caption = item.Name;
    row.IsFirst = i == 0;
    row.Open = item.Open;
    row.AgeIn = item.AgeIn;
    row.AgeOut = item.AgeOut;
    row.Born = item.Born;
    row.Wean = item.Wean;
    row.Die = item.Die;
    row.Buy = item.Buy;
    row.Sell = item.Sell;
    row.TrIn = item.TrIn;
    row.TrOut = item.TrOut;
    row.Close = item.Close;
    row.SalesOnly = item.SalesOnly;
    for (int m = 0; m < months.GetCount(); ++m) {
      const int code = months.GetMonth(m)->GetCode();
      row.ByMonth[code] = item.GetByMonth(code);
    }
    total.AddFrom(ACal, row);
  }
  // AddFrom ORs this flag in, so a single sales-only class would otherwise mark the whole total.
  total.SalesOnly = false;
  Add() = std::move(total);
}

void TStockRecRowList::AddFrom(const TCalendar& ACal, const TStockRecRowList& AOther) {
  if (AOther.Count() == 0) return;
  if (Count() > 0) Add().IsBlank = true;
  for (int i = 0; i < AOther.Count(); ++i) Add().CopyFrom(ACal, AOther.GetRow(i));
}
