/*
 * Turns the stock reconciliation on its side: its rows become columns and the months run down.
 * Refresh builds a row list for each species and joins them in FRows, which the callbacks index by
 * column minus one.
 */
#include "app/export/datadump/dd_stock_rec.h"

#include "model/calendar/month.h"
#include "reports/stock/rec/stock_rec_row.h"

TDDCell TDDStockRec::GetColHeaderCell(int ACol, int /*ARow*/) const {
  if (ACol == 0) return TDDCell::Of("Month (end)");
  return ACol <= FRows.Count() ? TDDCell::Of(FRows.GetRow(ACol - 1).Caption) : TDDCell{};
}

TDDCell TDDStockRec::GetDataCell(int ACol, int ARow) const {
  if (ACol == 0) return MonthCell(ARow);
  if (ACol > FRows.Count()) return {};
  const TStockRecRow& row = FRows.GetRow(ACol - 1);
  const TMonth* month = DisplayMonth(ARow);
  // Header and blank rows keep their column, so that columns and FRows stay in step, but they
  // carry no figures.
  if (row.IsHeader || row.IsBlank || !month) return {};
  return TDDCell::Number(row.GetByMonth(month->GetCode()));
}

void TDDStockRec::Refresh() {
  const TCalendar& cal = Calendar();
  // The whole farm (unit −1): the first farmlet alone would leave out every mob of the others.
  TStockRecOptions options;
  options.SelUnit = -1;
  const struct {
    TRecStockClassList& Classes;
    TStockRecRowList& Rows;
    TSpecies Species;
  } kSpecies[] = {{FSheep, FSheepRows, spSheep}, {FBeef, FBeefRows, spBeef}, {FDeer, FDeerRows, spDeer}};
  // FRows collects all three species, so it is cleared once here and not inside the loop.
  FRows.Clear();
  for (const auto& s : kSpecies) {
    s.Classes.FillAllStockClasses(s.Species);
    s.Classes.FillFromPlan(cal, *FPlan, s.Species, options);
    // Empty classes can be told only after the plan's figures are in, and must go before Fill1
    // makes rows of the classes.
    s.Classes.PurgeEmpties();
    s.Rows.Fill1(s.Classes, s.Species, cal);
    FRows.AddFrom(cal, s.Rows);
  }
  FColCount = 1 + FRows.Count();
  FDataRows = 12;
  FTotalRows = 0;
}
