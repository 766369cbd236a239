#pragma once

#include <memory>

#include "app/export/datadump/dd_report.h"
#include "reports/stock/rec/rec_stock_class_list.h"
#include "reports/stock/rec/stock_rec_row_list.h"

// "Stock Reconciliation": "Month (end)", then a column per row of the stock reconciliation of the whole plan (sheep,
// beef and deer one after another, each with its header row, its stock classes and its total, a blank row between
// species), each display month holding the row's head at the month's end; the species header and blank columns stay
// empty. Counted as the stock reconciliation page counts without its options: no mobs grazed off the farm, no class
// change in the first month, no young at foot, the whole farm. Refresh fills the lists it owns.
class TDDStockRec : public TDDReport {
public:
  TDDCell GetColHeaderCell(int ACol, int ARow) const override;
  TDDCell GetDataCell(int ACol, int ARow) const override;
  void Refresh() override;

  const TStockRecRowList& Rows() const { return FRows; }

private:
  TRecStockClassList FSheep, FBeef, FDeer;
  TStockRecRowList FSheepRows, FBeefRows, FDeerRows;
  TStockRecRowList FRows;  // the three species joined
};
