/*
 * Turns the joined reconciliation rows into cell texts, borders and fill for two tables. Update
 * must run first, as it stores the row list and caches the month codes and labels; each cell call
 * then applies the shared look through SetLook and adds its own text or number. Both tables read
 * the same row list by the same index, so a given row is the same class in each.
 */
#include "reports/stock/rec/stock_rec_cells.h"

#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "reports/stock/rec/stock_rec_row_list.h"

// The row list is kept by pointer, not copied, so it must outlive its use here. The months are
// cached, so a changed display range needs another call.
void TStockRecCells::Update(const TStockRecRowList* ARows, const TCalendar* ACal, bool AAlignedNames) {
  FRows = ARows;
  FMonthCodes.clear();
  FMonthLabels.clear();
  // Without a calendar the rows remain, but the monthly table is left with its class column alone.
  if (!ACal) return;
  const TMonthList& months = ACal->GetDisplay().GetMonths();
  const bool initials = months.GetCount() > 14;
  for (int i = 0; i < months.GetCount(); ++i) {
    const TMonth& month = *months.GetMonth(i);
    FMonthCodes.push_back(month.GetCode());
    FMonthLabels.push_back(initials ? month.GetInitial() : month.GetShortCaption1(AAlignedNames));
  }
}

int TStockRecCells::RowCount() const { return FRows ? FRows->Count() : 0; }

// Any row number may be asked for: the range test comes first, and with no list RowCount is 0, so
// FRows is not touched.
bool TStockRecCells::IsHeaderRow(int ARow) const {
  return ARow >= 0 && ARow < RowCount() && FRows->GetRow(ARow).IsHeader;
}

void TStockRecCells::SetLook(TReportCell& ACell, int ALastCol) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  ACell.Frame().SetVisible(false);
  ACell.SetBlankZero(true);
  ACell.SetDecimals(0);
  ACell.SetAlignment(caCenterRight);
  ACell.SetWideStr("0000");
  if (row == 0) ACell.Frame().Top().Show();
  if (col == 0) ACell.Frame().Left().Show();
  if (col == ALastCol) ACell.Frame().Right().Shadow();
  if (row == RowCount() - 1) ACell.Frame().Bottom().Shadow();
  if (row < 0 || row >= RowCount()) return;
  const TStockRecRow& data = FRows->GetRow(row);
  if (data.IsHeader) {
    // The header look stays the frame's.
    ACell.SetBold(true);
    ACell.Frame().Top().Show();
    ACell.Frame().Bottom().Show();
    return;
  }
  // A blank row is the gap between blocks, so the side borders set above for the outer columns are
  // taken off again.
  if (data.IsBlank) {
    ACell.Frame().Top().Show();
    ACell.Frame().Bottom().Show();
    ACell.Frame().Left().Hide();
    ACell.Frame().Right().Hide();
    ACell.SetOpaque(false);
    return;
  }
  if (data.IsFirst) ACell.Frame().Top().Show();
  if (data.IsTotal) {
    ACell.Frame().Top().Show();
    ACell.Frame().Bottom().Show();
    // Set again because the Show just above would otherwise replace the heavy border of the
    // table's last row.
    if (row == RowCount() - 1) ACell.Frame().Bottom().Shadow();
    ACell.SetBold(true);
  }
  // Shading follows the row's index in the whole table, not in its block: rows 1, 3 and 5 are
  // shaded unless they are totals.
  ACell.SetColor(row % 2 == 1 && !data.IsTotal ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
}

void TStockRecCells::ReconciliationCell(TReportCell& ACell) const {
  // Titles here and values further down are matched by column position, so a new column must go
  // into both at the same place and into kRecColCount.
  static const char* const kTitles[kRecColCount] = {"",     "Open", "Age Out", "Age In", "Born",    "Wean",
                                                    "Die",  "Buy",  "Sell",    "Tr. In", "Tr. Out", "Close"};
  const int row = ACell.Row();
  const int col = ACell.Col();
  SetLook(ACell, kRecColCount - 1);
  if (col == 0) {
    ACell.SetColWidth(2);
    ACell.SetAlignment(caCenter);
  }
  if (row < 0 || row >= RowCount()) return;
  const TStockRecRow& data = FRows->GetRow(row);
  if (data.IsBlank) return;
  if (data.IsHeader) {
    ACell.SetText(col == 0 ? data.Caption : kTitles[col]);
    return;
  }
  if (col == 0) {
    ACell.SetAlignment(caCenterLeft);
    ACell.SetWideStr("Pre-Wean Sales");
    ACell.SetText(data.SalesOnly ? std::string("Pre-Wean Sales") : data.Caption);
    return;
  }
  const int32_t values[kRecColCount] = {0,        data.Open, data.AgeOut, data.AgeIn, data.Born,  data.Wean,
                                        data.Die, data.Buy,  data.Sell,   data.TrIn,  data.TrOut, data.Close};
  ACell.SetAsFloat(values[col]);
}

void TStockRecCells::MonthCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  SetLook(ACell, MonthCount());
  ACell.SetAlignment(caCenter);
  if (col == 0) ACell.SetColWidth(2);
  if (row < 0 || row >= RowCount()) return;
  const TStockRecRow& data = FRows->GetRow(row);
  if (data.IsBlank) return;
  if (data.IsHeader) {
    ACell.SetText(col == 0 ? data.Caption : col <= MonthCount() ? MonthLabel(col - 1) : std::string());
    return;
  }
  if (col == 0) {
    ACell.SetAlignment(caCenterLeft);
    ACell.SetWideStr("pre-wean calves");
    // A sales-only row keeps its place but shows neither name nor numbers, since no monthly head
    // is gathered for it.
    if (!data.SalesOnly) ACell.SetText(data.Caption);
    return;
  }
  // Column 0 is the class, so column 1 reads month 0; the test on MonthCount keeps that index
  // inside FMonthCodes.
  if (data.SalesOnly || col > MonthCount()) return;
  ACell.SetAsFloat(data.GetByMonth(FMonthCodes[static_cast<size_t>(col - 1)]));
}
